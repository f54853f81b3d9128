/*
 * Moves values between a dialog's controls and its members and checks them on the way back. Each
 * DDX function first records its control in the CDataExchange, then copies in the direction that
 * m_bSaveAndValidate gives. Fail uses that record to return the focus and leaves by an exception,
 * so the steps after it do not run.
 */
#include "platform/ui/data_exchange.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <algorithm>
#include <cassert>
#include <climits>
#include <cstdint>

#include "platform/ui/dialog.h"
#include "platform/ui/framework_ids.h"
#include "platform/ui/internal/dialog_window.h"
#include "platform/ui/message_box.h"
#include "platform/ui/string_table.h"

namespace {

// The dialog must have a control nIDC of type T: the callers use the result without a test of
// their own.
template <typename T>
T* ControlOf(CDataExchange* pDX, int nIDC) {
    auto* pControl = qobject_cast<T*>(DialogWindowOf(pDX->m_pDlgWnd)->Control(nIDC));
    assert(pControl);
    return pControl;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

CDataExchange::CDataExchange(CDialog* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate),
      m_pDlgWnd(pDlgWnd),
      m_idLastControl(0),
      m_bEditLastControl(FALSE) {}

void CDataExchange::PrepareCtrl(int nIDC) {
    m_idLastControl = nIDC;
    m_bEditLastControl = FALSE;
}

void CDataExchange::PrepareEditCtrl(int nIDC) {
    m_idLastControl = nIDC;
    m_bEditLastControl = TRUE;
}

void CDataExchange::Fail() {
    QWidget* pControl = DialogWindowOf(m_pDlgWnd)->Control(m_idLastControl);
    if (m_bSaveAndValidate && pControl) {
        pControl->setFocus(Qt::OtherFocusReason);
        if (auto* pEdit = qobject_cast<QLineEdit*>(pControl); pEdit && m_bEditLastControl) {
            pEdit->selectAll();
        }
    }
    throw DataExchangeFailure{};
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index) {
    pDX->PrepareCtrl(nIDC);
    auto* pCombo = ControlOf<QComboBox>(pDX, nIDC);
    if (pDX->m_bSaveAndValidate) {
        index = pCombo->currentIndex();
    } else {
        pCombo->setCurrentIndex(index);
    }
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
    pDX->PrepareCtrl(nIDC);
    auto* pCheck = ControlOf<QCheckBox>(pDX, nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = pCheck->isChecked() ? 1 : 0;
    } else {
        pCheck->setChecked(value != 0);
    }
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) {
    pDX->PrepareEditCtrl(nIDC);
    auto* pEdit = ControlOf<QLineEdit>(pDX, nIDC);
    if (!pDX->m_bSaveAndValidate) {
        pEdit->setText(QString::number(value));
    } else if (!AfxParseInt(pEdit->text().toUtf8().constData(), value)) {
        // The message comes before Fail, which does not return; value keeps its old content
        // because AfxParseInt writes only on success.
        AfxMessageBox(AfxLoadString(AFX_IDP_PARSE_INT).c_str());
        pDX->Fail();
    }
}

// Names no control itself: a failure goes back to the one prepared last, so the call belongs right
// after the DDX call for the same value.
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) {
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal)) {
        return;
    }
    const QString prompt =
        QString::fromStdString(AfxLoadString(AFX_IDP_PARSE_INT_RANGE)).arg(minVal).arg(maxVal);
    AfxMessageBox(prompt.toUtf8().constData(), MB_ICONEXCLAMATION);
    pDX->Fail();
}

BOOL AfxParseInt(LPCTSTR lpszText, int& nValue) {
    const char* p = lpszText;
    while (IsBlank(*p)) {
        ++p;
    }
    const char chFirst = *p;
    const bool bNegative = *p == '-';
    if (*p == '-' || *p == '+') {
        ++p;
    }
    if (!IsDigit(*p)) {
        return FALSE;
    }
    // The magnitude stops growing one past INT_MAX, enough for either bound.
    constexpr std::int64_t LIMIT = std::int64_t(INT_MAX) + 1;
    std::int64_t magnitude = 0;
    for (; IsDigit(*p); ++p) {
        // Capping at each digit keeps the 64-bit product from overflowing however long the text
        // is: 99999999999 stops at 2147483648, which becomes INT_MIN with a minus sign and is cut
        // to INT_MAX without.
        magnitude = std::min(magnitude * 10 + (*p - '0'), LIMIT);
    }
    // chFirst is the first character after the blanks, so "0" and "00" pass while "-0" does not;
    // "-05" has magnitude 5 and is not affected.
    if (magnitude == 0 && chFirst != '0') {
        return FALSE;
    }
    while (IsBlank(*p)) {
        ++p;
    }
    // Anything left over refuses the whole text, as in "12a" or "1 2".
    if (*p != '\0') {
        return FALSE;
    }
    nValue = bNegative ? int(-magnitude) : int(std::min<std::int64_t>(magnitude, INT_MAX));
    return TRUE;
}
