#include "app/main_frame.h"

#include <string>
#include <utility>

#include "platform/ui/client_dc.h"
#include "platform/ui/string_table.h"
#include "res/resource.h"

IMPLEMENT_DYNCREATE(CMainFrame, 1)

namespace {

constexpr UINT INDICATORS[] = {
    ID_SEPARATOR,      ID_INDICATOR_STEP, ID_INDICATOR_CELL,
    ID_INDICATOR_CAPS, ID_INDICATOR_NUM,  ID_INDICATOR_SCRL,
};

// The panes of the study, by their place in INDICATORS, and the strings that give their widths.
constexpr std::pair<int, UINT> STUDY_PANE_WIDTHS[] = {{1, IDS_STEP_WIDEST}, {2, IDS_CELL_WIDEST}};

}  // namespace

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
    return CFrameWnd::PreCreateWindow(cs);
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1) {
        return -1;
    }
    if (!m_wndToolBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR) ||
        !m_wndToolBar.LoadToolBar(IDR_MAINFRAME)) {
        return -1;
    }
    if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
        !m_wndStatusBar.SetIndicators(INDICATORS, int(std::size(INDICATORS)))) {
        return -1;
    }
    // The study's panes start blank, as wide as the widest texts they show.
    CClientDC dc(this);
    for (const auto [nIndex, nWidest] : STUDY_PANE_WIDTHS) {
        UINT nID = 0;
        UINT nStyle = 0;
        int cxWidth = 0;
        m_wndStatusBar.GetPaneInfo(nIndex, nID, nStyle, cxWidth);
        const std::string widest = AfxLoadString(nWidest);
        m_wndStatusBar.SetPaneInfo(nIndex, nID, nStyle,
                                   dc.GetTextExtent(widest.c_str(), int(widest.size())).cx);
    }

    m_wndToolBar.SetBarStyle(m_wndToolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY |
                             CBRS_SIZE_DYNAMIC);

    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);
    return 0;
}
