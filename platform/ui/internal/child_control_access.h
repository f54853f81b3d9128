// How CButton and CEdit make their widgets and reach them: a control takes its widget into the
// parent window's client area, and gives it back while it lives.
#pragma once

#include <QWidget>

#include "platform/ui/child_control.h"

struct ChildControlAccess {
    // The widget into the parent's client area at the rectangle, shown with WS_VISIBLE; FALSE,
    // deleting it, without a parent window.
    static BOOL Adopt(CChildControl& control, QWidget* pWidget, const RECT& rect, CWnd* pParentWnd,
                      UINT nID, DWORD dwStyle);
    // The control's widget; null before creation or once the parent has gone.
    static QWidget* Widget(const CChildControl& control);
    // Tells the control's parent window of the notification.
    static void Notify(const CChildControl& control, int nCode);
};
