// CMenu: a menu bar or a popup menu, built from a menu resource. Items are addressed by
// position (MF_BYPOSITION) or by command (MF_BYCOMMAND, searching submenus too). Choosing an
// item sends its command to the frame window whose menu it is.
#pragma once

#include <string>

#include "frame_resources.h"
#include "types.h"

using HMENU = struct HMENU__*;

// Radio mark state, as GetMenuState reports it.
constexpr UINT MFT_RADIOCHECK = 0x0200;

class CMenu {
public:
    CMenu() = default;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;
    // Destroys a menu that this object loaded and did not give away.
    ~CMenu();

    // The lasting CMenu of a menu; null for a null handle.
    static CMenu* FromHandle(HMENU hMenu);
    HMENU GetSafeHmenu() const { return m_hMenu; }
    // Builds a menu bar from the menu resource; FALSE when there is none.
    BOOL LoadMenu(UINT nIDResource);
    // Gives the menu away: the object no longer destroys it.
    HMENU Detach();
    BOOL DestroyMenu();

    UINT GetMenuItemCount() const;
    // The item's command; 0 for a separator, (UINT)-1 for a submenu or a position past the end.
    UINT GetMenuItemID(int nPos) const;
    // The item's text; 0, with rString empty, when there is no such item.
    int GetMenuString(UINT nIDItem, std::string& rString, UINT nFlags) const;
    // MF_GRAYED, MF_CHECKED, MFT_RADIOCHECK, MF_SEPARATOR, MF_POPUP as they apply; (UINT)-1
    // when there is no such item.
    UINT GetMenuState(UINT nID, UINT nFlags) const;
    // The submenu at the position, or null.
    CMenu* GetSubMenu(int nPos) const;

    // Inserts a command item (MF_STRING) or a separator (MF_SEPARATOR) before the item at
    // nPosition (MF_BYPOSITION; past the end appends), or before the item with that command.
    BOOL InsertMenu(UINT nPosition, UINT nFlags, UINT nIDNewItem = 0,
                    LPCTSTR lpszNewItem = nullptr);
    BOOL DeleteMenu(UINT nPosition, UINT nFlags);
    // nEnable is MF_ENABLED or MF_GRAYED with MF_BYPOSITION or MF_BYCOMMAND; returns the
    // previous state, or (UINT)-1 when there is no such item.
    UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable);
    UINT CheckMenuItem(UINT nIDCheckItem, UINT nCheck);
    // Gives nIDItem a radio mark and clears the marks of the other items from nIDFirst to nIDLast.
    BOOL CheckMenuRadioItem(UINT nIDFirst, UINT nIDLast, UINT nIDItem, UINT nFlags);

    HMENU m_hMenu = nullptr;

private:
    friend struct HMENU__;
    bool m_bOwner = false;
};
