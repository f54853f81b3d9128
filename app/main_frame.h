// CMainFrame: the program's main window: the frame with the menu, a toolbar that docks at any
// side or floats, and a status bar with the message pane and the lock-key indicators.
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

    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;
};
