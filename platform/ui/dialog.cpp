/*
 * Runs a modal dialog on top of a DialogWindow that lives on DoModal's stack. DoModal publishes
 * that window in m_pWindow, and UpdateData, EndDialog and SetDlgItemText work through it and have
 * no effect while it is null. Data moves in both directions through DoDataExchange, with the flag
 * handed to CDataExchange choosing the direction.
 */
#include "platform/ui/dialog.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include "platform/ui/data_exchange.h"
#include "platform/ui/internal/dialog_window.h"
#include "platform/ui/internal/window_widget.h"
#include "platform/ui/resource_table.h"
#include "platform/ui/win_app.h"

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() = default;

int CDialog::DoModal() {
    const DialogTemplate* pTemplate = AfxFindDialogTemplate(m_nIDTemplate);
    if (!pTemplate) {
        return -1;
    }
    const CWnd* pOwner = m_pParentWnd != nullptr ? m_pParentWnd : AfxGetMainWnd();
    // An owner without a window handle counts as none, so the active window, possibly null, takes
    // its place.
    QWidget* pOwnerWidget = pOwner != nullptr && pOwner->GetSafeHwnd() != nullptr
                                ? pOwner->GetSafeHwnd()->window()
                                : QApplication::activeWindow();
    DialogWindow window(*pTemplate, *this, pOwnerWidget);
    // Must be set before OnInitDialog, whose UpdateData(FALSE) would otherwise return without
    // loading the controls.
    m_pWindow = &window;
    OnInitDialog();
    window.FocusFirstControl();
    const int nResult = window.exec();
    m_pWindow = nullptr;
    return nResult;
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
    if (!m_pWindow) {
        return FALSE;
    }
    CDataExchange dx(this, bSaveAndValidate);
    try {
        // A failed check leaves by exception, so the exchanges after it do not run.
        DoDataExchange(&dx);
    } catch (const DataExchangeFailure&) {
        return FALSE;
    }
    return TRUE;
}

void CDialog::EndDialog(int nResult) {
    if (m_pWindow) {
        m_pWindow->End(nResult);
    }
}

void CDialog::SetDlgItemText(int nIDDlgItem, LPCTSTR lpszString) {
    QWidget* pControl = m_pWindow ? m_pWindow->Control(nIDDlgItem) : nullptr;
    const QString text = QString::fromUtf8(lpszString ? lpszString : "");
    if (auto* pLabel = qobject_cast<QLabel*>(pControl)) {
        pLabel->setText(text);
    } else if (auto* pEdit = qobject_cast<QLineEdit*>(pControl)) {
        pEdit->setText(text);
    }
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnOK() {
    if (UpdateData(TRUE)) {
        EndDialog(IDOK);
    }
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}
