/*
 * Builds the main window's bars and carries its place from one run to the next. OnCreate makes the
 * toolbar, then the status bar from STATUS_PANES, and gives up at the first that fails. OnClose
 * writes the geometry under a settings key, and the first ActivateFrame reads the same key back.
 */
#include "app/main_frame.h"

#include <string>
#include <vector>

#include "app/status_panes.h"
#include "platform/ui/client_dc.h"
#include "platform/ui/translation.h"
#include "platform/ui/win_app.h"
#include "res/resource.h"

IMPLEMENT_DYNCREATE(CMainFrame, 1)

namespace {

// The window's geometry in the settings, as CWnd::SaveWindowGeometry gives it.
constexpr LPCTSTR SETTINGS = "Settings";
constexpr LPCTSTR WINDOW_GEOMETRY = "WindowGeometry";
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
    // The program's panes start blank, as wide as the widest texts they show, with their names.
    CClientDC dc(this);
    for (const StatusPane& pane : STATUS_PANES) {
        // A pane with no widest text keeps the width and name it already has.
        if (pane.lpszWidest == nullptr) {
            continue;
        }
        const int nIndex = m_wndStatusBar.CommandToIndex(pane.nID);
        m_wndStatusBar.SetPaneName(nIndex, AfxTranslate(PANE_CONTEXT, pane.lpszName).c_str());
        UINT nID = 0;
        UINT nStyle = 0;
        int cxWidth = 0;
        // Reads the pane's ID and style so that SetPaneInfo below changes only the width, which is
        // measured on the translated text.
        m_wndStatusBar.GetPaneInfo(nIndex, nID, nStyle, cxWidth);
        const std::string widest = AfxTranslate(PANE_CONTEXT, pane.lpszWidest);
        m_wndStatusBar.SetPaneInfo(nIndex, nID, nStyle,
                                   dc.GetTextExtent(widest.c_str(), int(widest.size())).cx);
    }

    m_wndToolBar.SetBarStyle(m_wndToolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY |
                             CBRS_SIZE_DYNAMIC);

    // Docking is allowed on both the bar and the frame before the bar is docked.
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);
    return 0;
}

void CMainFrame::ActivateFrame(int nCmdShow) {
    if (!m_bPlaced) {
        // Set before anything else, so later activations leave the window where the user has put
        // it.
        m_bPlaced = TRUE;
        WINDOWPLACEMENT before{};
        GetWindowPlacement(&before);
        if (RestoreWindowGeometry(AfxGetApp()->GetProfileString(SETTINGS, WINDOW_GEOMETRY))) {
            WINDOWPLACEMENT wp{};
            GetWindowPlacement(&wp);
            const RECT& rc = wp.rcNormalPosition;
            // One short side is enough to go back to the placement from before: 99 by 600 is
            // undone, 100 by 100 stays.
            if (rc.right - rc.left < MIN_SIDE || rc.bottom - rc.top < MIN_SIDE) {
                SetWindowPlacement(&before);
            }
        }
    }
    CFrameWnd::ActivateFrame(nCmdShow);
}

void CMainFrame::OnClose() {
    // Taken before the base class closes the window; an empty result leaves the geometry stored
    // earlier in place.
    const std::string geometry = SaveWindowGeometry();
    if (!geometry.empty()) {
        AfxGetApp()->WriteProfileString(SETTINGS, WINDOW_GEOMETRY, geometry.c_str());
    }
    CFrameWnd::OnClose();
}
