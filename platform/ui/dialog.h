// CDialog: a modal dialog built from its dialog template. DoModal loads the controls from the
// members through DoDataExchange, runs the dialog and returns how it ended. OK saves and checks
// the controls into the members and closes only when that succeeds; Cancel, Esc and the close
// box close without an exchange.
//
// While the dialog is open, every control with an identifier is a widget whose object name is
// that identifier in decimal ("1000"), so that tests can find it.
#pragma once

#include "platform/core/types.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/wnd.h"

class CDataExchange;
class DialogWindow;

class CDialog : public CWnd {
public:
    // The open dialog is owned by pParentWnd's window; without one by the application's main
    // window, or the active window while there is none.
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // IDOK or IDCANCEL (or what EndDialog was given); -1 when no template has the identifier.
    virtual int DoModal();
    // TRUE saves and checks the controls into the members, FALSE loads the controls from the
    // members. FALSE when a check failed (the user has been told) or the dialog is not open.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    // Closes the open dialog; DoModal returns nResult.
    void EndDialog(int nResult);
    // Shows the text in the open dialog's label or edit box nIDDlgItem; nothing when the dialog
    // is not open or has no such control.
    void SetDlgItemText(int nIDDlgItem, LPCTSTR lpszString);

protected:
    // Called once the controls are made, before the dialog shows: loads the controls from the
    // members (UpdateData(FALSE)). An override that changes the controls does so first.
    virtual BOOL OnInitDialog();
    virtual void DoDataExchange(CDataExchange* pDX);
    // The OK button: UpdateData(TRUE), then EndDialog(IDOK) when it succeeded.
    virtual void OnOK();
    // The Cancel button, Esc and the close box: EndDialog(IDCANCEL).
    virtual void OnCancel();

private:
    friend class DialogWindow;
    friend DialogWindow* DialogWindowOf(CDialog* pDlg);

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;
    DialogWindow* m_pWindow = nullptr;  // the open dialog's window, only during DoModal
};
