/*
 * Maps the optional second algorithm to a list index and back, on a list that is filled before the
 * base class's OnInitDialog so that the exchange has entries to select.
 */
#include "app/compare_dlg.h"

#include "app/study_texts.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/string_table.h"

CCompareDlg::CCompareDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

// The list: none first, then the algorithms as the Algorithm menu names them, in its order.
BOOL CCompareDlg::OnInitDialog() {
    CComboBox list(this, IDC_COMPARE_ALGORITHM);
    list.InsertString(-1, AfxLoadString(IDS_COMPARE_NONE).c_str());
    for (const Algorithm algorithm : ALGORITHMS) {
        list.InsertString(-1, AlgorithmShownName(algorithm).c_str());
    }
    return CDialog::OnInitDialog();
}

void CCompareDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    // Index 0 is none and ALGORITHMS[i] stands at index i + 1, so an algorithm of value 2 is shown
    // at index 3. The enum's values must therefore follow the array's order.
    int nIndex = m_second ? int(*m_second) + 1 : 0;
    DDX_CBIndex(pDX, IDC_COMPARE_ALGORITHM, nIndex);
    m_second = nIndex > 0 ? std::optional<Algorithm>(ALGORITHMS[nIndex - 1]) : std::nullopt;
}
