// CCompareDlg: the Compare dialog. It picks the algorithm whose run the map window shows beside
// the run of the map's own algorithm, or none, which ends the comparison.
#pragma once

#include <optional>

#include "platform/ui/dialog.h"
#include "res/resource.h"
#include "search/route_search.h"

class CCompareDlg : public CDialog {
public:
    enum { IDD = IDD_COMPARE };

    explicit CCompareDlg(CWnd* pParent = nullptr);

    // The second algorithm, none for no comparison; the caller takes it only after IDOK.
    std::optional<Algorithm> m_second;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
