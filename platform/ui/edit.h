// CEdit: a one-line edit box of a window (platform/ui/child_control.h), framed, whose text the
// user types. Enter in it tells the parent window: OnCmdMsg(identifier, EN_RETURN).
#pragma once

#include "platform/ui/child_control.h"

constexpr int EN_RETURN = 1001;  // a notification code apart from the program's own

class CEdit : public CChildControl {
public:
    // WS_VISIBLE shows it.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // Selects the whole text, so that what is typed next replaces it.
    void SelectAll();
};
