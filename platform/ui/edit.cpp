/*
 * Puts a Qt line edit behind the framework's edit box: Create makes it and hands it over, and
 * SelectAll fetches it back.
 */
#include "platform/ui/edit.h"

#include <QLineEdit>

#include "platform/ui/internal/child_control_access.h"

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    auto* pEdit = new QLineEdit;
    if (!ChildControlAccess::Adopt(*this, pEdit, rect, pParentWnd, nID, dwStyle)) {
        return FALSE;
    }
    // With the widget as context, Qt drops this connection when the widget dies.
    QObject::connect(pEdit, &QLineEdit::returnPressed, pEdit,
                     [this] { ChildControlAccess::Notify(*this, EN_RETURN); });
    return TRUE;
}

void CEdit::SelectAll() {
    if (auto* pEdit = qobject_cast<QLineEdit*>(ChildControlAccess::Widget(*this))) {
        pEdit->selectAll();
    }
}
