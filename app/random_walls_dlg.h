// CRandomWallsDlg: the Random Walls dialog: the seed, as the Maze dialog asks for it, and the
// share of the interior the walls cover, a whole percentage from 0 to MAX_WALL_DENSITY.
#pragma once

#include "app/seed_dlg.h"

class CRandomWallsDlg : public CSeedDlg {
public:
    enum { IDD = IDD_RANDOM_WALLS };

    explicit CRandomWallsDlg(CWnd* pParent = nullptr);

    int m_nDensity;  // percent; the caller takes it only after IDOK

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
