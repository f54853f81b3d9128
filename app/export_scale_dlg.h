// CExportScaleDlg: asks the scale of an exported picture or animation, a whole number from 1 to
// 8: each pixel of the map's bitmap becomes a block of that many pixels each way.
#pragma once

#include "platform/ui/dialog.h"
#include "res/resource.h"

class CExportScaleDlg : public CDialog {
public:
    enum { IDD = IDD_EXPORT_SCALE };

    explicit CExportScaleDlg(CWnd* pParent = nullptr);

    int m_nScale;  // the caller takes it only after IDOK

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
