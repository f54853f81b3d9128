// CRandomWallsDlg: the Random Walls dialog: the sides, the seed and the end point, as the Maze
// dialog asks for them, and the share of the interior the walls cover, a whole percentage from
// 0 to MAX_WALL_DENSITY.
#pragma once

#include "app/generator_dlg.h"

class CRandomWallsDlg : public CGeneratorDlg {
public:
    enum { IDD = IDD_RANDOM_WALLS };

    explicit CRandomWallsDlg(CWnd* pParent = nullptr);

    int m_nDensity;  // percent; the caller takes it only after IDOK

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
