/*
 * Exchanges a generator's settings with the dialog's controls, checking each number's range right
 * after it is read, so that a refusal concerns the field just exchanged.
 */
#include "app/generator_dlg.h"

#include "map/map_generator.h"
#include "platform/ui/data_exchange.h"

// A derived dialog's template must hold all the controls exchanged below.
CGeneratorDlg::CGeneratorDlg(CWnd* pParent, UINT nIDTemplate)
    : CDialog(nIDTemplate, pParent),
      m_nCols(GENERATED_MIN_SIDE),
      m_nRows(GENERATED_MIN_SIDE),
      m_nSeed(0),
      m_bRandomEnd(FALSE) {}

void CGeneratorDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_MAP_WIDTH, m_nCols);
    DDV_MinMaxInt(pDX, m_nCols, GENERATED_MIN_SIDE, GENERATED_MAX_SIDE);
    DDX_Text(pDX, IDC_MAP_HEIGHT, m_nRows);
    DDV_MinMaxInt(pDX, m_nRows, GENERATED_MIN_SIDE, GENERATED_MAX_SIDE);
    DDX_Text(pDX, IDC_SEED, m_nSeed);
    DDV_MinMaxInt(pDX, m_nSeed, 0, int(SEED_COUNT - 1));
    DDX_Check(pDX, IDC_RANDOM_END, m_bRandomEnd);
}
