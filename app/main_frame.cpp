#include "app/main_frame.h"

#include <cstdio>

#include "platform/ui/win_app.h"
#include "res/resource.h"

IMPLEMENT_DYNCREATE(CMainFrame, 1)

namespace {

constexpr UINT INDICATORS[] = {
    ID_SEPARATOR,
    ID_INDICATOR_CAPS,
    ID_INDICATOR_NUM,
    ID_INDICATOR_SCRL,
};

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
    if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
        !m_wndStatusBar.SetIndicators(INDICATORS, int(std::size(INDICATORS)))) {
        return -1;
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
