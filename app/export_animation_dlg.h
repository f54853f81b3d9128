// CExportAnimationDlg: asks how an exported animation of the run plays: its scale, as the export
// scale dialog asks it, whether the back-trace follows the waves cell by cell, and how long the
// last frame shows (korvel-solve's --scale, --trace and --hold).
#pragma once

#include "app/export_scale_dlg.h"
#include "map/run_gif.h"

class CExportAnimationDlg : public CExportScaleDlg {
public:
    enum { IDD = IDD_EXPORT_ANIMATION };

    explicit CExportAnimationDlg(int nLargestScale, CWnd* pParent = nullptr);

    // The animation with the frames' delay; the caller takes it only after IDOK.
    RunAnimation Animation(int nDelayMs) const;

    int m_nTrace = 0;  // the check box: 1 plays the back-trace
    int m_nHoldMs = LAST_FRAME_HOLD_MS;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
