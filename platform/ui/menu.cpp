/*
 * Builds Qt menus from templates, then finds, reads and changes their items through handles.
 * LoadMenu turns a template into a bar of QActions that carry their command as data, and a handle
 * hangs on each menu widget as a child once it is asked for. The methods that read or change an
 * item resolve a position or command through FindItem and work on the action it returns. A loaded
 * bar belongs to its CMenu until Detach.
 */
#include "menu.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QVariant>

#include "internal/frame_host.h"
#include "internal/menu_handle.h"
#include "string_table.h"

namespace {

constexpr UINT kNoItem = static_cast<UINT>(-1);

// A command item: its text, the command as data, the command's prompt as status tip; choosing
// it sends the command to the frame that shows the menu.
void SetItem(QAction* action, UINT nFlags, UINT nID, LPCTSTR lpszText) {
    action->setText(QString::fromUtf8(lpszText != nullptr ? lpszText : ""));
    action->setData(nID);
    std::string prompt;
    AfxExtractSubString(prompt, AfxLoadString(nID).c_str(), 0);
    action->setStatusTip(QString::fromStdString(prompt));
    action->setEnabled((nFlags & MF_GRAYED) == 0);
    action->setCheckable((nFlags & MF_CHECKED) != 0);
    action->setChecked((nFlags & MF_CHECKED) != 0);
}

// Separators return before the command is set or the signal connected, so they carry no data and
// CommandOf reads 0 for them.
QAction* NewItem(QWidget* menu, UINT nFlags, UINT nID, LPCTSTR lpszText) {
    auto* action = new QAction(menu);
    if (nFlags & MF_SEPARATOR) {
        action->setSeparator(true);
        return action;
    }
    SetItem(action, nFlags, nID, lpszText);
    // The action is also the connection's context, so the captured pointer cannot outlive it; the
    // command is read when the item is chosen, not now.
    QObject::connect(action, &QAction::triggered, action,
                     [action] { FrameHost::RouteCommand(action, HMENU__::CommandOf(action)); });
    return action;
}

// Recurses into templates that have a popup; each submenu is a child of the menu above it, so
// deleting the bar deletes the whole tree.
void AddItems(QWidget* menu, std::span<const MenuItemTemplate> items) {
    for (const MenuItemTemplate& item : items) {
        if (!item.popup.empty()) {
            auto* popup = new QMenu(QString::fromUtf8(item.lpszText), menu);
            AddItems(popup, item.popup);
            menu->addAction(popup->menuAction());
        } else {
            const UINT nFlags = item.nFlags | (item.lpszText == nullptr ? MF_SEPARATOR : 0);
            menu->addAction(NewItem(menu, nFlags, item.nID, item.lpszText));
        }
    }
}

// The item by position in this menu, or by command in this menu and its submenus; the menu
// that holds it goes to *pOwner.
QAction* FindItem(QWidget* menu, UINT nItem, UINT nFlags, QWidget** pOwner) {
    if (menu == nullptr) {
        return nullptr;
    }
    const QList<QAction*> actions = menu->actions();
    if (nFlags & MF_BYPOSITION) {
        *pOwner = menu;
        // The owner is set even when the position is past the end, which lets InsertMenu append
        // there.
        return nItem < UINT(actions.size()) ? actions[nItem] : nullptr;
    }
    for (QAction* action : actions) {
        // The search goes depth first and the first match wins; an item that opens a submenu is
        // searched, never matched itself.
        if (QMenu* sub = action->menu()) {
            if (QAction* found = FindItem(sub, nItem, nFlags, pOwner)) {
                return found;
            }
        } else if (!action->isSeparator() && HMENU__::CommandOf(action) == nItem) {
            *pOwner = menu;
            return action;
        }
    }
    return nullptr;
}

QAction* FindItem(QWidget* menu, UINT nItem, UINT nFlags) {
    QWidget* owner = nullptr;
    return FindItem(menu, nItem, nFlags, &owner);
}

// Each action gets a group of its own, as its child, because Qt draws a radio mark for a checkable
// action in an exclusive group. With one member the group cannot uncheck other items;
// CheckMenuRadioItem does that.
void SetRadioMark(QAction* action, bool bOn) {
    QActionGroup* group = action->findChild<QActionGroup*>();
    if (bOn) {
        if (group == nullptr) {
            group = new QActionGroup(action);
        }
        action->setActionGroup(group);
    } else if (action->actionGroup() != nullptr) {
        action->setActionGroup(nullptr);
    }
    // An item without a mark shows no mark at all, as an unchecked menu item does.
    action->setCheckable(bOn);
    action->setChecked(bOn);
}

// Group membership tells a radio mark from a plain check, and it counts only while the item is
// checked.
UINT StateOf(const QAction* action) {
    UINT nState = 0;
    if (action->menu() != nullptr) {
        nState |= MF_POPUP;
    }
    if (action->isSeparator()) {
        nState |= MF_SEPARATOR;
    }
    if (!action->isEnabled()) {
        nState |= MF_GRAYED;
    }
    if (action->isChecked()) {
        nState |= MF_CHECKED;
        if (action->actionGroup() != nullptr) {
            nState |= MFT_RADIOCHECK;
        }
    }
    return nState;
}

}  // namespace

// As a child of the widget, the handle is deleted with its menu. The wrapper points back here
// without owning, so its destructor leaves the menu alone.
HMENU__::HMENU__(QWidget* menu) : QObject(menu), widget(menu) {
    wrapper.m_hMenu = this;
}

// Reuses the handle found among the children, so a menu keeps one handle and one lasting CMenu
// however often it is asked for.
HMENU HMENU__::Of(QWidget* menu) {
    if (menu == nullptr) {
        return nullptr;
    }
    for (QObject* child : menu->children()) {
        if (auto* handle = dynamic_cast<HMENU__*>(child)) {
            return handle;
        }
    }
    return new HMENU__(menu);
}

UINT HMENU__::CommandOf(const QAction* action) {
    return action->data().toUInt();
}

CMenu::~CMenu() {
    if (m_bOwner) {
        DestroyMenu();
    }
}

CMenu* CMenu::FromHandle(HMENU hMenu) {
    return hMenu != nullptr ? &hMenu->wrapper : nullptr;
}

BOOL CMenu::LoadMenu(UINT nIDResource) {
    const MenuTemplate* pTemplate = AfxFindMenu(nIDResource);
    if (pTemplate == nullptr || m_hMenu != nullptr) {
        return FALSE;
    }
    // The bar has no parent, so until Detach this object must delete it.
    auto* bar = new QMenuBar;
    AddItems(bar, pTemplate->items);
    m_hMenu = HMENU__::Of(bar);
    m_bOwner = true;
    return TRUE;
}

HMENU CMenu::Detach() {
    const HMENU hMenu = m_hMenu;
    m_hMenu = nullptr;
    m_bOwner = false;
    return hMenu;
}

BOOL CMenu::DestroyMenu() {
    if (m_hMenu == nullptr) {
        return FALSE;
    }
    // The members are cleared before the delete because the handle goes with the widget, and this
    // object may be the wrapper inside that handle; nothing here may be touched afterwards.
    QWidget* widget = m_hMenu->widget;
    m_hMenu = nullptr;
    m_bOwner = false;
    delete widget;
    return TRUE;
}

UINT CMenu::GetMenuItemCount() const {
    return m_hMenu != nullptr && m_hMenu->widget ? UINT(m_hMenu->widget->actions().size()) : 0;
}

UINT CMenu::GetMenuItemID(int nPos) const {
    const QAction* action =
        m_hMenu != nullptr ? FindItem(m_hMenu->widget, nPos, MF_BYPOSITION) : nullptr;
    if (action == nullptr || action->menu() != nullptr) {
        return kNoItem;
    }
    return action->isSeparator() ? 0 : HMENU__::CommandOf(action);
}

int CMenu::GetMenuString(UINT nIDItem, std::string& rString, UINT nFlags) const {
    const QAction* action =
        m_hMenu != nullptr ? FindItem(m_hMenu->widget, nIDItem, nFlags) : nullptr;
    rString = action != nullptr ? action->text().toStdString() : std::string();
    return int(rString.size());
}

UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const {
    const QAction* action = m_hMenu != nullptr ? FindItem(m_hMenu->widget, nID, nFlags) : nullptr;
    return action != nullptr ? StateOf(action) : kNoItem;
}

CMenu* CMenu::GetSubMenu(int nPos) const {
    const QAction* action =
        m_hMenu != nullptr ? FindItem(m_hMenu->widget, nPos, MF_BYPOSITION) : nullptr;
    return action != nullptr && action->menu() != nullptr ? FromHandle(HMENU__::Of(action->menu()))
                                                          : nullptr;
}

BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT nIDNewItem, LPCTSTR lpszNewItem) {
    if (m_hMenu == nullptr || !m_hMenu->widget) {
        return FALSE;
    }
    QWidget* owner = m_hMenu->widget;
    // By command, the owner becomes the submenu that holds the item, so the new item lands beside
    // it. By position only this menu counts, and a null item means append.
    QAction* before = FindItem(owner, nPosition, nFlags, &owner);
    if (before == nullptr && !(nFlags & MF_BYPOSITION)) {
        return FALSE;
    }
    owner->insertAction(before, NewItem(owner, nFlags, nIDNewItem, lpszNewItem));
    return TRUE;
}

BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags) {
    QAction* action = m_hMenu != nullptr ? FindItem(m_hMenu->widget, nPosition, nFlags) : nullptr;
    if (action == nullptr) {
        return FALSE;
    }
    if (QMenu* sub = action->menu()) {
        delete sub;
    } else {
        delete action;
    }
    return TRUE;
}

UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable) {
    QAction* action =
        m_hMenu != nullptr ? FindItem(m_hMenu->widget, nIDEnableItem, nEnable) : nullptr;
    if (action == nullptr) {
        return kNoItem;
    }
    // nEnable serves twice: its MF_BYPOSITION bit steers the lookup, its MF_GRAYED bit gives the
    // new state.
    const UINT nPrevious = StateOf(action) & MF_GRAYED;
    action->setEnabled((nEnable & MF_GRAYED) == 0);
    return nPrevious;
}

UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck) {
    QAction* action =
        m_hMenu != nullptr ? FindItem(m_hMenu->widget, nIDCheckItem, nCheck) : nullptr;
    if (action == nullptr) {
        return kNoItem;
    }
    const UINT nPrevious = StateOf(action) & MF_CHECKED;
    // Leaves the radio group first, so that the check shows as a plain one.
    SetRadioMark(action, false);
    action->setCheckable((nCheck & MF_CHECKED) != 0);
    action->setChecked((nCheck & MF_CHECKED) != 0);
    return nPrevious;
}

BOOL CMenu::CheckMenuRadioItem(UINT nIDFirst, UINT nIDLast, UINT nIDItem, UINT nFlags) {
    if (m_hMenu == nullptr || !m_hMenu->widget) {
        return FALSE;
    }
    QAction* marked = FindItem(m_hMenu->widget, nIDItem, nFlags);
    if (marked == nullptr) {
        return FALSE;
    }
    // Numbers without an item are skipped. With 10 to 12 and item 11, 10 and 12 lose their marks
    // and 11 gets one.
    for (UINT n = nIDFirst; n <= nIDLast; ++n) {
        if (QAction* action = FindItem(m_hMenu->widget, n, nFlags); action && action != marked) {
            SetRadioMark(action, false);
        }
    }
    SetRadioMark(marked, true);
    return TRUE;
}
