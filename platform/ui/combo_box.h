// CComboBox: the list of a combo box in an open dialog, reached through the dialog and the
// control's identifier. A dialog changes a list the template gave in OnInitDialog, before the
// data exchange selects a position in it.
#pragma once

#include "platform/core/types.h"

class CDialog;

class CComboBox {
public:
    // The combo box nIDC of pDlg, which must be open and have one.
    CComboBox(CDialog* pDlg, int nIDC) : m_pDlg(pDlg), m_nIDC(nIDC) {}

    int GetCount() const;
    // Puts the text in at the position (-1: after the last entry); returns its position.
    int InsertString(int nIndex, LPCTSTR lpszString);

private:
    CDialog* m_pDlg;
    int m_nIDC;
};
