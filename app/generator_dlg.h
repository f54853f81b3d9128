// CGeneratorDlg: the dialog of a map generator, which asks for the map to make: its sides (5 to
// 4096 cells, as the generators take them), the seed, a whole number from 0 to SEED_COUNT - 1
// shown so that the same map can be made again, and whether the end point is placed at random.
// On its own it is the Maze dialog; CRandomWallsDlg adds the density.
#pragma once

#include "platform/ui/dialog.h"
#include "res/resource.h"

class CGeneratorDlg : public CDialog {
public:
    enum { IDD = IDD_MAZE };

    explicit CGeneratorDlg(CWnd* pParent = nullptr, UINT nIDTemplate = IDD);

    // The caller takes them only after IDOK.
    int m_nCols;
    int m_nRows;
    int m_nSeed;
    BOOL m_bRandomEnd;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
