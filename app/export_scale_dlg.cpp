/*
 * Offers the scales as a list and converts between a scale and its index there.
 */
#include "app/export_scale_dlg.h"

#include <string>

#include "map/map_view.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/data_exchange.h"

CExportScaleDlg::CExportScaleDlg(int nLargestScale, CWnd* pParent)
    : CExportScaleDlg(IDD, nLargestScale, pParent) {}

// A derived dialog's template must contain IDC_SCALE, which both methods below use.
CExportScaleDlg::CExportScaleDlg(UINT nIDTemplate, int nLargestScale, CWnd* pParent)
    : CDialog(nIDTemplate, pParent), m_nScale(MIN_VIEW_SCALE), m_nLargestScale(nLargestScale) {}

BOOL CExportScaleDlg::OnInitDialog() {
    CComboBox list(this, IDC_SCALE);
    for (int nScale = MIN_VIEW_SCALE; nScale <= m_nLargestScale; ++nScale) {
        list.InsertString(-1, std::to_string(nScale).c_str());
    }
    return CDialog::OnInitDialog();
}

void CExportScaleDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    // The list holds the scales in order from the smallest.
    int nIndex = m_nScale - MIN_VIEW_SCALE;
    // The index is the scale less MIN_VIEW_SCALE: with a smallest scale of 1, scale 3 is index 2.
    DDX_CBIndex(pDX, IDC_SCALE, nIndex);
    m_nScale = nIndex + MIN_VIEW_SCALE;
}
