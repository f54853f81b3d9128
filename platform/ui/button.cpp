/*
 * Makes a Qt push button or check box and passes its clicks to the parent window. Create has the
 * widget placed in the parent before it connects the signal; the other methods look the widget up
 * and do nothing, or give 0, when it is gone.
 */
#include "platform/ui/button.h"

#include <QCheckBox>
#include <QPushButton>

#include "platform/ui/internal/child_control_access.h"

BOOL CButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                     UINT nID) {
    const QString text = QString::fromUtf8(lpszCaption != nullptr ? lpszCaption : "");
    QAbstractButton* pButton = (dwStyle & BS_AUTOCHECKBOX) == BS_AUTOCHECKBOX
                                   ? static_cast<QAbstractButton*>(new QCheckBox(text))
                                   : new QPushButton(text);
    // Adopt deletes pButton when it fails, so nothing may use it afterwards.
    if (!ChildControlAccess::Adopt(*this, pButton, rect, pParentWnd, nID, dwStyle)) {
        return FALSE;
    }
    QObject::connect(pButton, &QAbstractButton::clicked, pButton,
                     [this] { ChildControlAccess::Notify(*this, BN_CLICKED); });
    return TRUE;
}

int CButton::GetCheck() const {
    const auto* pButton = qobject_cast<QAbstractButton*>(ChildControlAccess::Widget(*this));
    return pButton != nullptr && pButton->isChecked() ? 1 : 0;
}

void CButton::SetCheck(int nCheck) {
    if (auto* pButton = qobject_cast<QAbstractButton*>(ChildControlAccess::Widget(*this))) {
        // setChecked emits no clicked signal, so the parent is not told, unlike with Click.
        pButton->setChecked(nCheck != 0);
    }
}

void CButton::Click() {
    if (auto* pButton = qobject_cast<QAbstractButton*>(ChildControlAccess::Widget(*this))) {
        pButton->click();
    }
}
