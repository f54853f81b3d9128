#include "app/main_frame.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/status_panes.h"
#include "platform/ui/client_dc.h"
#include "platform/ui/translation.h"
#include "platform/ui/win_app.h"
#include "res/resource.h"

IMPLEMENT_DYNCREATE(CMainFrame, 1)

namespace {

// The placement in the settings: "left,top,right,bottom,maximised".
constexpr LPCTSTR SETTINGS = "Settings";
constexpr LPCTSTR WINDOW_PLACEMENT = "WindowPlacement";
// A window smaller than this was not one the user could work in.
constexpr int MIN_SIDE = 100;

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
    std::vector<UINT> indicators;
    for (const StatusPane& pane : STATUS_PANES) {
        indicators.push_back(pane.nID);
    }
    if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
        !m_wndStatusBar.SetIndicators(indicators.data(), int(indicators.size()))) {
        return -1;
    }
    // The program's panes start blank, as wide as the widest texts they show.
    CClientDC dc(this);
    for (const StatusPane& pane : STATUS_PANES) {
        if (pane.lpszWidest == nullptr) {
            continue;
        }
        const int nIndex = m_wndStatusBar.CommandToIndex(pane.nID);
        UINT nID = 0;
        UINT nStyle = 0;
        int cxWidth = 0;
        m_wndStatusBar.GetPaneInfo(nIndex, nID, nStyle, cxWidth);
        const std::string widest = AfxTranslate(WIDEST_CONTEXT, pane.lpszWidest);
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

void CMainFrame::ActivateFrame(int nCmdShow) {
    if (!m_bPlaced) {
        m_bPlaced = TRUE;
        const std::string text = AfxGetApp()->GetProfileString(SETTINGS, WINDOW_PLACEMENT);
        WINDOWPLACEMENT wp{};
        RECT& rc = wp.rcNormalPosition;
        int nMaximized = 0;
        char end = 0;
        if (std::sscanf(text.c_str(), "%d,%d,%d,%d,%d%c", &rc.left, &rc.top, &rc.right, &rc.bottom,
                        &nMaximized, &end) == 5 &&
            rc.right - rc.left >= MIN_SIDE && rc.bottom - rc.top >= MIN_SIDE) {
            wp.showCmd = nMaximized != 0 ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
            SetWindowPlacement(&wp);
        }
    }
    CFrameWnd::ActivateFrame(nCmdShow);
}

void CMainFrame::OnClose() {
    WINDOWPLACEMENT wp{};
    if (GetWindowPlacement(&wp)) {
        const RECT& rc = wp.rcNormalPosition;
        char text[80];
        std::snprintf(text, sizeof text, "%d,%d,%d,%d,%d", rc.left, rc.top, rc.right, rc.bottom,
                      wp.showCmd == SW_SHOWMAXIMIZED ? 1 : 0);
        AfxGetApp()->WriteProfileString(SETTINGS, WINDOW_PLACEMENT, text);
    }
    CFrameWnd::OnClose();
}
