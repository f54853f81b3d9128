// CStatusBar: a frame's status bar: a message pane, which shows the idle message ("Ready"), a
// text the program gives it, or the prompt of the menu item or button under the mouse, and
// indicator panes, each showing its text only while its update handler enables it; the handler
// may also set the text (CCmdUI::SetText). A prompt replaces the program's text for good: once
// the prompt goes, the idle message is back.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/control_bar.h"
#include "platform/ui/framework_ids.h"

// The style of a pane: sunken, as wide as its width says.
constexpr UINT SBPS_NORMAL = 0x0000;

class CStatusBar : public CControlBar {
public:
    // Makes the bar at the bottom of the frame pParentWnd, shown with WS_VISIBLE. FALSE when
    // pParentWnd is not a frame window that exists.
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                UINT nID = AFX_IDW_STATUS_BAR);
    // One pane per identifier, in order: ID_SEPARATOR makes the message pane, any other an
    // indicator pane whose text is that identifier's string and as wide as that text. FALSE
    // before Create.
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);
    // The pane's identifier, style and the width of its text in pixels, whatever text it shows
    // (the message pane takes the width the others leave, whatever its width says). A new
    // identifier gives the pane that identifier's update handler.
    void SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth);
    void GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const;
    // The index of the first pane made for the identifier, -1 when none is.
    int CommandToIndex(UINT nIDFind) const;

    BOOL SetPaneText(int nIndex, LPCTSTR lpszNewText);
    // What a screen reader calls the pane; it reads the pane's text as the description. The
    // message pane and the lock-key indicators are named from the start.
    void SetPaneName(int nIndex, LPCTSTR lpszName);
    // The message pane shows the text at once, in place of a prompt on show, until the next
    // prompt.
    void SetWindowText(LPCTSTR lpszString);

    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

private:
    friend class StatusCmdUI;
    // Test support reads the panes back.
    friend std::string GetPaneText(const CStatusBar& bar, UINT nID);
    friend std::vector<UINT> GetPaneIDs(const CStatusBar& bar);

    struct Pane {
        UINT nID;
        std::string text;
        bool bEnabled;
        UINT nStyle;
        int cxWidth;
    };
    void ShowPane(int nIndex);
    // Gives the pane's label its width, with a margin of a character each side.
    void SizePane(int nIndex);
    void EnablePane(int nIndex, bool bEnabled);

    std::vector<Pane> m_panes;
};
