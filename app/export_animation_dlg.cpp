/*
 * Adds the back-trace choice and the last frame's hold to the scale that the base dialog exchanges
 * first.
 */
#include "app/export_animation_dlg.h"

#include "platform/ui/data_exchange.h"

CExportAnimationDlg::CExportAnimationDlg(int nLargestScale, CWnd* pParent)
    : CExportScaleDlg(IDD, nLargestScale, pParent) {}

RunAnimation CExportAnimationDlg::Animation(int nDelayMs) const {
    // The frame delay comes from the caller, as the dialog has no field for it.
    return RunAnimation{nDelayMs, m_nTrace != 0, m_nHoldMs};
}

void CExportAnimationDlg::DoDataExchange(CDataExchange* pDX) {
    CExportScaleDlg::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_TRACE, m_nTrace);
    DDX_Text(pDX, IDC_HOLD, m_nHoldMs);
    DDV_MinMaxInt(pDX, m_nHoldMs, 0, MAX_FRAME_MS);
}
