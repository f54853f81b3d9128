// CToolBar: a frame's toolbar: a row of picture buttons, one per command, with separators,
// loaded from a toolbar resource. A button sends its command to the frame; while the program
// is idle its update handler enables it and presses it (SetCheck, SetRadio). With CBRS_TOOLTIPS
// a button whose prompt has a part after the line feed shows that part as its tooltip; with
// CBRS_FLYBY the status bar shows the prompt while the mouse is over the button.
#pragma once

#include "platform/ui/control_bar.h"
#include "platform/ui/framework_ids.h"

class CToolBar : public CControlBar {
public:
    // Makes the bar in the frame pParentWnd at the side that the alignment of dwStyle names,
    // shown with WS_VISIBLE. It stays there until docking is enabled. FALSE when pParentWnd is
    // not a frame window that exists.
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP,
                UINT nID = AFX_IDW_TOOLBAR);
    // Replaces the buttons by those of the toolbar resource. FALSE when the bar is not made or
    // there is no such resource.
    BOOL LoadToolBar(UINT nIDResource);

    void SetBarStyle(DWORD dwStyle) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

private:
    void ApplyPrompts();
};
