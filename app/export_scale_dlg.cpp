/*
 * Moves the scale between its edit field and m_nScale, checking it against the limits the map view
 * defines.
 */
#include "app/export_scale_dlg.h"

#include "map/map_view.h"
#include "platform/ui/data_exchange.h"

CExportScaleDlg::CExportScaleDlg(CWnd* pParent) : CDialog(IDD, pParent), m_nScale(1) {}

void CExportScaleDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_SCALE, m_nScale);
    DDV_MinMaxInt(pDX, m_nScale, MIN_VIEW_SCALE, MAX_VIEW_SCALE);
}
