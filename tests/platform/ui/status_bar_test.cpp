// The status bar's panes: their text set by an update handler, their width set apart from it.
#include <string>

#include <QLabel>
#include <QStatusBar>

#include <gtest/gtest.h>

#include "platform/ui/cmd_ui.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/internal/frame_host.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/string_table.h"
#include "platform/ui/testing/status_bar_panes.h"

namespace {

// Loads a frame with a status bar and checks what an update pass does to its panes. SetUp
// registers the strings before it loads the frame, because PaneFrame::OnCreate builds the bar and
// its panes take their first texts from them. A test then sets m_text and m_bShow and calls
// OnUpdateCmdUI, which reaches OnUpdateStep through the frame's command table. The result is read
// back from the pane's text and from the width of its label.
constexpr UINT ID_STEP_PANE = 41001;   // its text comes from its update handler
constexpr UINT ID_FIXED_PANE = 41002;  // no update handler: shows its string, disabled
constexpr UINT FRAME_ID = 901;
// The order gives the pane indexes the tests use: the separator is 0, the step pane 1 and the
// fixed pane 2.
constexpr UINT INDICATORS[] = {ID_SEPARATOR, ID_STEP_PANE, ID_FIXED_PANE};
constexpr StringResource STRINGS[] = {{ID_STEP_PANE, "wide initial text"}, {ID_FIXED_PANE, "FIX"}};

class PaneFrame : public CFrameWnd {
public:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override {
        // The order matters: the frame exists before the bar is created in it, and the bar before
        // it gets its indicators. The first failure stops the chain, and -1 makes the frame's
        // creation fail.
        if (CFrameWnd::OnCreate(lpCreateStruct) == -1 || !m_bar.Create(this) ||
            !m_bar.SetIndicators(INDICATORS, int(std::size(INDICATORS)))) {
            return -1;
        }
        return 0;
    }
    void OnUpdateStep(CCmdUI* pCmdUI) {
        pCmdUI->Enable(m_bShow);
        pCmdUI->SetText(m_text.c_str());
    }

    CStatusBar m_bar;
    BOOL m_bShow = TRUE;
    std::string m_text;

protected:
    BOOL OnCommandTable(UINT nID, int nCode, CCmdUI* pCmdUI) override;

private:
    static const CmdEntry<PaneFrame> s_commands[];
};

const CmdEntry<PaneFrame> PaneFrame::s_commands[] = {
    {ID_STEP_PANE, &PaneFrame::OnUpdateStep},
};

BOOL PaneFrame::OnCommandTable(UINT nID, int nCode, CCmdUI* pCmdUI) {
    // The frame's own table is asked first, and what it does not handle goes on to the base class.
    return DispatchCmdMsg(this, s_commands, nID, nCode, pCmdUI) ||
           CFrameWnd::OnCommandTable(nID, nCode, pCmdUI);
}

class StatusBarTest : public testing::Test {
protected:
    void SetUp() override {
        AfxRegisterStrings(STRINGS);
        ASSERT_TRUE(m_frame.LoadFrame(FRAME_ID, WS_OVERLAPPEDWINDOW, nullptr, nullptr));
    }

    // The width of the pane's label on the screen.
    int LabelWidth(int nIndex) {
        // Labels are found by object name, such as "pane1". A missing label gives -1, which cannot
        // be mistaken for a width of zero.
        const auto* label = m_frame.GetHost()->statusBar()->findChild<QLabel*>(
            QStringLiteral("pane%1").arg(nIndex));
        return label != nullptr ? label->width() : -1;
    }

    PaneFrame m_frame;
};

}  // namespace

TEST_F(StatusBarTest, AnUpdateHandlerSetsThePaneTextWhichShowsWhileItIsEnabled) {
    EXPECT_EQ(GetPaneText(m_frame.m_bar, 1), "wide initial text");
    m_frame.m_text = "step 3";
    m_frame.m_bar.OnUpdateCmdUI(&m_frame, FALSE);
    EXPECT_EQ(GetPaneText(m_frame.m_bar, 1), "step 3");
    // m_text still holds "step 3" here, so the empty pane comes from the disabled state alone.
    m_frame.m_bShow = FALSE;
    m_frame.m_bar.OnUpdateCmdUI(&m_frame, FALSE);
    EXPECT_EQ(GetPaneText(m_frame.m_bar, 1), "");
    m_frame.m_bShow = TRUE;
    m_frame.m_text = "step 4";
    m_frame.m_bar.OnUpdateCmdUI(&m_frame, FALSE);
    EXPECT_EQ(GetPaneText(m_frame.m_bar, 1), "step 4");
    // A pane without an update handler keeps its string.
    EXPECT_EQ(GetPaneText(m_frame.m_bar, 2), "FIX");
}

TEST_F(StatusBarTest, APanesWidthIsItsOwnWhateverTextItShows) {
    // The starting values differ from the expected ones, so the checks pass only if GetPaneInfo
    // writes all three.
    UINT nID = 0;
    UINT nStyle = 1;
    int cxWidth = 0;
    m_frame.m_bar.GetPaneInfo(1, nID, nStyle, cxWidth);
    EXPECT_EQ(nID, ID_STEP_PANE);
    EXPECT_EQ(nStyle, SBPS_NORMAL);
    EXPECT_GT(cxWidth, 0);  // the initial text's width
    // The label need not be as wide as the pane's stated width, so the test compares growth: 100
    // more in one must give 100 more in the other.
    const int nInitial = LabelWidth(1);
    const int cxInitial = cxWidth;

    m_frame.m_bar.SetPaneInfo(1, ID_STEP_PANE, SBPS_NORMAL, cxInitial + 100);
    m_frame.m_bar.GetPaneInfo(1, nID, nStyle, cxWidth);
    EXPECT_EQ(cxWidth, cxInitial + 100);
    EXPECT_EQ(LabelWidth(1), nInitial + 100);
    // One letter is far narrower than the initial text, so a label that followed its text would
    // shrink here.
    m_frame.m_text = "x";
    m_frame.m_bar.OnUpdateCmdUI(&m_frame, FALSE);
    EXPECT_EQ(LabelWidth(1), nInitial + 100);
    EXPECT_EQ(GetPaneText(m_frame.m_bar, 1), "x");
}
