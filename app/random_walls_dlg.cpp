/*
 * Adds the density to the generator dialog's exchange; its range check directly follows its
 * transfer, as MFC expects.
 */
#include "app/random_walls_dlg.h"

#include "map/map_generator.h"
#include "platform/ui/data_exchange.h"

CRandomWallsDlg::CRandomWallsDlg(CWnd* pParent) : CGeneratorDlg(pParent, IDD), m_nDensity(0) {}

void CRandomWallsDlg::DoDataExchange(CDataExchange* pDX) {
    CGeneratorDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_DENSITY, m_nDensity);
    DDV_MinMaxInt(pDX, m_nDensity, 0, MAX_WALL_DENSITY);
}
