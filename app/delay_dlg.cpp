/*
 * Moves the pause between the edit field and m_nDelay, refusing values outside 0 to 1000.
 */
#include "app/delay_dlg.h"

#include "platform/ui/data_exchange.h"

CDelayDlg::CDelayDlg(CWnd* pParent) : CDialog(IDD, pParent), m_nDelay(0) {}

void CDelayDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_DELAY, m_nDelay);
    DDV_MinMaxInt(pDX, m_nDelay, 0, 1000);
}
