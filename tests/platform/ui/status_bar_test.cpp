// The status bar's panes: found by their identifiers, their text set by an update handler and
// told to screen readers when it changes, their width set apart from it.
#include <iterator>
#include <string>
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QStatusBar>

#include <gtest/gtest.h>

#include "platform/ui/cmd_ui.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/internal/frame_host.h"
#include "platform/ui/internal/window_widget.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/string_table.h"
#include "platform/ui/testing/status_bar_panes.h"
#include "tests/support/heard_events.h"

namespace {

constexpr UINT ID_STEP_PANE = 41001;   // its text comes from its update handler
constexpr UINT ID_FIXED_PANE = 41002;  // no update handler: shows its string, disabled
constexpr UINT ID_ADDED_PANE = 41003;  // a pane put in before the others
constexpr UINT FRAME_ID = 901;
constexpr UINT INDICATORS[] = {ID_SEPARATOR, ID_STEP_PANE, ID_FIXED_PANE};
constexpr StringResource STRINGS[] = {
    {ID_STEP_PANE, "wide initial text"}, {ID_FIXED_PANE, "FIX"}, {ID_ADDED_PANE, "NEW"}};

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
    int LabelWidth(UINT nID) {
        const auto* label = m_frame.GetHost()->statusBar()->findChild<QLabel*>(
            QStringLiteral("pane%1").arg(m_frame.m_bar.CommandToIndex(nID)));
        return label != nullptr ? label->width() : -1;
    }

    PaneFrame m_frame;
};

}  // namespace

TEST_F(StatusBarTest, AnUpdateHandlerSetsThePaneTextWhichShowsWhileItIsEnabled) {
    EXPECT_EQ(GetPaneText(m_frame.m_bar, ID_STEP_PANE), "wide initial text");
    m_frame.m_text = "step 3";
    m_frame.m_bar.OnUpdateCmdUI(&m_frame, FALSE);
    EXPECT_EQ(GetPaneText(m_frame.m_bar, ID_STEP_PANE), "step 3");
    m_frame.m_bShow = FALSE;
    m_frame.m_bar.OnUpdateCmdUI(&m_frame, FALSE);
    EXPECT_EQ(GetPaneText(m_frame.m_bar, ID_STEP_PANE), "");
    m_frame.m_bShow = TRUE;
    m_frame.m_text = "step 4";
    m_frame.m_bar.OnUpdateCmdUI(&m_frame, FALSE);
    EXPECT_EQ(GetPaneText(m_frame.m_bar, ID_STEP_PANE), "step 4");
    // A pane without an update handler keeps its string.
    EXPECT_EQ(GetPaneText(m_frame.m_bar, ID_FIXED_PANE), "FIX");
}

// The panes are updated at every idle time: a screen reader hears a pane's text when it is new,
// not at each update.
TEST_F(StatusBarTest, ScreenReadersHearAPanesNewTextOnce) {
    HeardEvents heard;
    for (const char* text : {"step 3", "step 3", "step 3", "step 4", "step 4"}) {
        m_frame.m_text = text;
        m_frame.m_bar.OnUpdateCmdUI(&m_frame, FALSE);
    }
    EXPECT_EQ(heard.Said(QAccessible::DescriptionChanged, QAccessible::StaticText),
              QStringList({"step 3", "step 4"}));
}

TEST_F(StatusBarTest, APanesWidthIsItsOwnWhateverTextItShows) {
    UINT nID = 0;
    UINT nStyle = 1;
    int cxWidth = 0;
    const int nIndex = m_frame.m_bar.CommandToIndex(ID_STEP_PANE);
    m_frame.m_bar.GetPaneInfo(nIndex, nID, nStyle, cxWidth);
    EXPECT_EQ(nID, ID_STEP_PANE);
    EXPECT_EQ(nStyle, SBPS_NORMAL);
    EXPECT_GT(cxWidth, 0);  // the initial text's width
    const int nInitial = LabelWidth(ID_STEP_PANE);
    const int cxInitial = cxWidth;

    m_frame.m_bar.SetPaneInfo(nIndex, ID_STEP_PANE, SBPS_NORMAL, cxInitial + 100);
    m_frame.m_bar.GetPaneInfo(nIndex, nID, nStyle, cxWidth);
    EXPECT_EQ(cxWidth, cxInitial + 100);
    EXPECT_EQ(LabelWidth(ID_STEP_PANE), nInitial + 100);
    m_frame.m_text = "x";
    m_frame.m_bar.OnUpdateCmdUI(&m_frame, FALSE);
    EXPECT_EQ(LabelWidth(ID_STEP_PANE), nInitial + 100);
    EXPECT_EQ(GetPaneText(m_frame.m_bar, ID_STEP_PANE), "x");
}

TEST_F(StatusBarTest, APaneIsFoundByItsIdentifierWhereverItStands) {
    CStatusBar& bar = m_frame.m_bar;
    EXPECT_EQ(GetPaneIDs(bar), std::vector<UINT>(std::begin(INDICATORS), std::end(INDICATORS)));
    for (const UINT nID : INDICATORS) {
        UINT nFound = 1;
        UINT nStyle = 0;
        int cxWidth = 0;
        bar.GetPaneInfo(bar.CommandToIndex(nID), nFound, nStyle, cxWidth);
        EXPECT_EQ(nFound, nID);
    }
    EXPECT_EQ(bar.CommandToIndex(ID_ADDED_PANE), -1);
    EXPECT_EQ(GetPaneText(bar, ID_ADDED_PANE), "");

    // A pane put in before the others moves them along; each is still found, and told, by its
    // identifier.
    constexpr UINT MORE[] = {ID_SEPARATOR, ID_ADDED_PANE, ID_STEP_PANE, ID_FIXED_PANE};
    ASSERT_TRUE(bar.SetIndicators(MORE, int(std::size(MORE))));
    m_frame.m_text = "step 5";
    bar.OnUpdateCmdUI(&m_frame, FALSE);
    EXPECT_EQ(GetPaneIDs(bar), std::vector<UINT>(std::begin(MORE), std::end(MORE)));
    EXPECT_EQ(GetPaneText(bar, ID_ADDED_PANE), "NEW");
    EXPECT_EQ(GetPaneText(bar, ID_STEP_PANE), "step 5");
    EXPECT_EQ(GetPaneText(bar, ID_FIXED_PANE), "FIX");

    // A pane given another identifier answers to that one only.
    bar.SetPaneInfo(bar.CommandToIndex(ID_FIXED_PANE), ID_ADDED_PANE + 1, SBPS_NORMAL, 10);
    EXPECT_EQ(bar.CommandToIndex(ID_FIXED_PANE), -1);
    EXPECT_EQ(GetPaneText(bar, ID_ADDED_PANE + 1), "FIX");
}

// A message wider than its pane is cut off: the other panes keep their places in the bar.
TEST_F(StatusBarTest, ALongMessageLeavesTheOtherPanesInTheBar) {
    QWidget* window = m_frame.GetSafeHwnd();
    window->resize(400, 300);
    window->show();
    QStatusBar* bar = m_frame.GetHost()->statusBar();
    const auto paneRight = [&](UINT nID) {
        const auto* label = bar->findChild<QLabel*>(
            QStringLiteral("pane%1").arg(m_frame.m_bar.CommandToIndex(nID)));
        return label->geometry().right();
    };
    QApplication::processEvents();
    const int nStepRight = paneRight(ID_STEP_PANE);
    const int nFixedRight = paneRight(ID_FIXED_PANE);
    m_frame.m_bar.SetWindowText(std::string(300, 'm').c_str());
    bar->layout()->activate();
    QApplication::processEvents();
    EXPECT_EQ(paneRight(ID_STEP_PANE), nStepRight);
    EXPECT_EQ(paneRight(ID_FIXED_PANE), nFixedRight);
    EXPECT_LT(nFixedRight, bar->width());
    EXPECT_EQ(GetPaneText(m_frame.m_bar, ID_SEPARATOR), std::string(300, 'm'));
}
