// CMainFrame: the program's main window: the frame with the menu, a toolbar that docks at any
// side or floats, and a status bar with the panes of STATUS_PANES (app/status_panes.h). It keeps
// its place on the screen between runs: its geometry (where it stood, its size, whether it was
// maximised) goes to the settings as it closes and is taken up again as it first shows.
#pragma once

#include "platform/ui/frame_wnd.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/tool_bar.h"

class CMainFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)

public:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // Makes the toolbar and the status bar and docks the toolbar at the top; -1 when a bar
    // cannot be made.
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    // The first time: the geometry of the last run, when the settings hold one whose window is
    // large enough to work in.
    void ActivateFrame(int nCmdShow) override;
    // Keeps the geometry in the settings, then closes as the framework does.
    void OnClose() override;

    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;

private:
    BOOL m_bPlaced = FALSE;
};
