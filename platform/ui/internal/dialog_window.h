// DialogWindow: the Qt dialog behind an open CDialog, built from its template. Internal to the
// platform layer.
#pragma once

#include <QDialog>
#include <QHash>
#include <QList>

#include "platform/ui/dialog_template.h"

class CDialog;

// What CDataExchange::Fail throws; UpdateData catches it.
struct DataExchangeFailure {};

class DialogWindow : public QDialog {
public:
    DialogWindow(const DialogTemplate& dialogTemplate, CDialog& owner, QWidget* pParent);

    // The control with the identifier, or null.
    QWidget* Control(int nID) const;
    // Gives the focus to the first control with a tab stop, an edit box with its text selected.
    void FocusFirstControl();
    // Closes the dialog; exec returns nResult.
    void End(int nResult) { QDialog::done(nResult); }

    // Esc and the close box.
    void reject() override;

private:
    QWidget* CreateControl(const DialogControl& control);
    void SetMnemonics(const DialogTemplate& dialogTemplate, const QList<QWidget*>& widgets);

    CDialog& m_owner;
    QHash<int, QWidget*> m_controls;
    QWidget* m_pFirstTabStop = nullptr;
};

DialogWindow* DialogWindowOf(CDialog* pDlg);
