// Dialog data exchange: CDataExchange carries one exchange between a dialog's controls and
// its members, in the load direction (members to controls) or the save direction (controls
// to members, with validation). The DDX functions move one value, the DDV functions check one;
// a failed check tells the user, returns the focus to the control and ends the exchange.
#pragma once

#include "platform/core/types.h"

class CDialog;

class CDataExchange {
public:
    CDataExchange(CDialog* pDlgWnd, BOOL bSaveAndValidate);

    // Makes the control the one that a failure returns the focus to.
    void PrepareCtrl(int nIDC);
    // The same for an edit box, whose whole text a failure also selects.
    void PrepareEditCtrl(int nIDC);
    // Ends the exchange as failed: in the save direction the focus goes back to the last
    // prepared control first. UpdateData then returns FALSE.
    [[noreturn]] void Fail();

    BOOL m_bSaveAndValidate;
    CDialog* m_pDlgWnd;
    int m_idLastControl;
    BOOL m_bEditLastControl;
};

// The selected position of the combo box nIDC: selects it on load (-1 or a position past the
// list selects nothing), reads it on save (-1 when nothing is selected).
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
// The check box nIDC: checked for a nonzero value on load; on save 1 when checked, else 0.
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// The decimal text of the edit box nIDC. On save, text that AfxParseInt refuses shows the
// string AFX_IDP_PARSE_INT ("Please enter an integer.") and fails.
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
// On save, a value outside minVal..maxVal shows the string AFX_IDP_PARSE_INT_RANGE ("Please
// enter an integer between %1 and %2.") with the bounds and fails. Checks nothing on load.
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);

// Reads a decimal integer as the data exchange does: spaces and tabs may stand before and
// after it, a sign may lead it, and a zero must be written with the digit 0 first (so "-0" and
// "+0" are refused). A number beyond the int range gives the nearest bound. FALSE, with nValue
// untouched, for anything else.
BOOL AfxParseInt(LPCTSTR lpszText, int& nValue);
