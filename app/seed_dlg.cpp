/*
 * Moves the seed between its edit box and m_nSeed and holds it to the range of seeds.
 */
#include "app/seed_dlg.h"

#include "map/map_generator.h"
#include "platform/ui/data_exchange.h"

CSeedDlg::CSeedDlg(CWnd* pParent, UINT nIDTemplate) : CDialog(nIDTemplate, pParent), m_nSeed(0) {}

void CSeedDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_SEED, m_nSeed);
    DDV_MinMaxInt(pDX, m_nSeed, 0, int(SEED_COUNT - 1));
}
