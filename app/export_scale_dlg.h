// CExportScaleDlg: asks the scale of an exported picture or animation from a list of the whole
// numbers from 1 to the largest at which the map's picture fits (8 at most): each pixel of the
// map's bitmap becomes a block of that many pixels each way.
#pragma once

#include "platform/ui/dialog.h"
#include "res/resource.h"

class CExportScaleDlg : public CDialog {
public:
    enum { IDD = IDD_EXPORT_SCALE };

    // The list offers the scales from 1 to nLargestScale.
    explicit CExportScaleDlg(int nLargestScale, CWnd* pParent = nullptr);

    int m_nScale;  // 1 to the largest scale; the caller takes it only after IDOK

protected:
    // A dialog of its own template that asks the scale among other things.
    CExportScaleDlg(UINT nIDTemplate, int nLargestScale, CWnd* pParent);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    int m_nLargestScale;
};
