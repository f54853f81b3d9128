// CButton: a push button or a check box of a window (platform/ui/child_control.h). A click, and
// a check box's change by the user, tell the parent window: OnCmdMsg(identifier, BN_CLICKED).
#pragma once

#include "platform/ui/child_control.h"

constexpr DWORD BS_PUSHBUTTON = 0x0000;
constexpr DWORD BS_AUTOCHECKBOX = 0x0003;
constexpr int BN_CLICKED = 1000;  // a notification code apart from the program's own

class CButton : public CChildControl {
public:
    // A push button (BS_PUSHBUTTON) or a check box (BS_AUTOCHECKBOX) with the text, '&' marking
    // its mnemonic; WS_VISIBLE shows it.
    BOOL Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // A check box's state: 1 checked, 0 not.
    int GetCheck() const;
    void SetCheck(int nCheck);
    // As if the user clicked it: the parent hears of it.
    void Click();
};
