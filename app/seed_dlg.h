// CSeedDlg: the dialog of a map generator, which asks for the seed of the map to make: a whole
// number from 0 to SEED_COUNT - 1, shown so that the same map can be made again. On its own it
// is the dialog of the Maze template; CMazeDlg adds what a maze promises, CRandomWallsDlg the
// density.
#pragma once

#include "platform/ui/dialog.h"
#include "res/resource.h"

class CSeedDlg : public CDialog {
public:
    enum { IDD = IDD_MAZE };

    explicit CSeedDlg(CWnd* pParent = nullptr, UINT nIDTemplate = IDD);

    int m_nSeed;  // the caller takes it only after IDOK

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
