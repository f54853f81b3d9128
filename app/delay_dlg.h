// CDelayDlg: the Delay dialog. It edits the pause between waves, in milliseconds, and accepts
// only a whole number from 0 to 1000.
#pragma once

#include "platform/ui/dialog.h"
#include "res/resource.h"

class CDelayDlg : public CDialog {
public:
    enum { IDD = IDD_DELAY };

    explicit CDelayDlg(CWnd* pParent = nullptr);

    int m_nDelay;  // the caller takes it only after IDOK

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
