// The program as it starts, and the parts of its main window: menu, toolbar, status bar.
#include <ostream>
#include <set>
#include <vector>

#include <QLabel>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include "app/status_panes.h"
#include "platform/ui/framework_ids.h"
#include "platform/ui/internal/window_widget.h"
#include "platform/ui/testing/status_bar_panes.h"
#include "res/resource.h"
#include "tests/app/app_fixture.h"

namespace {

using AppStartTest = AppTest;

// A start without a file argument must leave a usable map: the frame, the docked toolbar, the idle
// text and the grid's defaults are checked together.
TEST_F(AppStartTest, ShowsAnUntitledDefaultMapWithToolbarAtTheTopAndReady) {
    ASSERT_TRUE(Start());
    EXPECT_TRUE(FrameWidget()->isVisible());
    EXPECT_EQ(Caption(), "Untitled - Korvel Programm");
    EXPECT_FALSE(FrameWidget()->windowIcon().isNull());

    ASSERT_NE(ToolBar(), nullptr);
    EXPECT_TRUE(ToolBar()->isVisible());
    EXPECT_FALSE(ToolBar()->isFloating());
    EXPECT_EQ(Host()->toolBarArea(ToolBar()), Qt::TopToolBarArea);
    EXPECT_EQ(GetPaneText(Frame()->m_wndStatusBar, ID_SEPARATOR), "Ready");
    EXPECT_TRUE(Host()->statusBar()->isVisible());

    // The arguments are the map in cells, the cell size, the gaps, the end point and the start
    // point. The two points stand one cell in from opposite corners of the 32 by 32 map.
    ExpectGeometry(Map(), {32, 32}, {8, 8}, {1, 1}, {1, 1}, {30, 30});
    EXPECT_EQ(Grid().GetBrush(), CELL_WALL);
    EXPECT_EQ(Grid().m_nDelay, 33);
    EXPECT_EQ(Doc()->GetPathName(), "");
}

TEST_F(AppStartTest, TheMapWindowFillsTheViewAsTheFrameIsResized) {
    ASSERT_TRUE(Start());
    // The sizes shrink and then grow, so the map window has to follow the frame in both
    // directions.
    for (const QSize size : {QSize(700, 500), QSize(420, 380), QSize(900, 650)}) {
        FrameWidget()->resize(size);
        Settle();
        CRect view;
        View()->GetClientRect(&view);
        CRect grid;
        Grid().GetWindowRect(&grid);
        // GetWindowRect gives screen coordinates and GetClientRect gives client ones, so a copy is
        // converted before the corners are compared; the sizes need no conversion.
        CRect viewOnScreen = view;
        View()->ClientToScreen(&viewOnScreen);
        EXPECT_EQ(grid.left, viewOnScreen.left);
        EXPECT_EQ(grid.top, viewOnScreen.top);
        EXPECT_EQ(grid.Width(), view.Width()) << size.width();
        EXPECT_EQ(grid.Height(), view.Height()) << size.height();
        // Two empty rectangles would pass the comparisons above, so the view must also have some
        // width.
        EXPECT_GT(view.Width(), 0);
    }
}

// Before a run there is nothing to undo, redo or study, and the map is at its own size; every
// other item can be chosen, and the View items carry check marks for the bars that are shown.
TEST_F(AppStartTest, AtStartOnlyWhatCannotBeDoneYetIsDisabled) {
    ASSERT_TRUE(Start());
    const std::set<UINT> disabled = {ID_EDIT_UNDO,      ID_EDIT_REDO,         ID_VIEW_ZOOM_OUT,
                                     ID_PATH_WAVE_BACK, ID_PATH_WAVE_FORWARD, ID_PATH_STUDY_START,
                                     ID_PATH_STUDY_END, ID_PATH_REPLAY,       ID_PATH_LAST_WAVE,
                                     ID_PATH_TRACE_END, ID_FILE_MRU_FILE1};
    // A submenu is listed by its own path, because the loop below skips the entry that opens it.
    for (const QStringList& path :
         {QStringList{"&File"}, QStringList{"&Edit"}, QStringList{"&View"}, QStringList{"Путь"},
          QStringList{"Путь", "Точка"}, QStringList{"&Help"}}) {
        Glance(path);
        for (QAction* action : Menu(path)->actions()) {
            if (action->isSeparator() || action->menu() != nullptr) {
                continue;
            }
            // count() is 0 or 1 here, so the check works both ways: ID_EDIT_UNDO gives 1 and must
            // be disabled, while an id outside the set gives 0 and must be enabled.
            EXPECT_EQ(action->isEnabled(), disabled.count(action->data().toUInt()) == 0)
                << action->text().toStdString();
        }
    }
    EXPECT_TRUE(MenuItem(ID_VIEW_TOOLBAR)->isChecked());
    EXPECT_TRUE(MenuItem(ID_VIEW_STATUS_BAR)->isChecked());
    EXPECT_FALSE(MenuItem(ID_VIEW_WAVES)->isChecked());
}

TEST_F(AppStartTest, TheStatusBarShowsAMenuItemsPromptWhileItIsHighlighted) {
    ASSERT_TRUE(Start());
    QMenu* menu = Open({"Путь"});
    ASSERT_NE(menu, nullptr);
    // Making the item active highlights it without choosing it, so its command does not run.
    menu->setActiveAction(MenuItem(ID_PATH_SIZES));
    Settle();
    EXPECT_EQ(GetPaneText(Frame()->m_wndStatusBar, ID_SEPARATOR),
              "Установить размеры карты и ячейки");
    // Going straight to a second item shows that one prompt replaces another while the menu stays
    // open.
    menu->setActiveAction(MenuItem(ID_PATH_DELAY));
    Settle();
    EXPECT_EQ(GetPaneText(Frame()->m_wndStatusBar, ID_SEPARATOR),
              "Задержка между волнами (в милисекундах)");
    menu->hide();
    Settle();
    EXPECT_EQ(GetPaneText(Frame()->m_wndStatusBar, ID_SEPARATOR), "Ready");
}

TEST_F(AppStartTest, TheStatusBarShowsAButtonsPromptWhileTheMouseIsOverIt) {
    ASSERT_TRUE(Start());
    QWidget* button = ToolBar()->widgetForAction(ToolButton(ID_PATH_ERASE_WAVES));
    QTest::mouseMove(button, button->rect().center());
    Settle();
    EXPECT_EQ(GetPaneText(Frame()->m_wndStatusBar, ID_SEPARATOR), "Убрать волны с карты");
    // Moving onto the view takes the mouse off the button, which must bring the idle text back.
    QTest::mouseMove(static_cast<QWidget*>(View()->GetSafeHwnd()), QPoint(300, 300));
    Settle();
    EXPECT_EQ(GetPaneText(Frame()->m_wndStatusBar, ID_SEPARATOR), "Ready");
}

TEST_F(AppStartTest, TheToolbarDocksAtAnySideAndFloats) {
    ASSERT_TRUE(Start());
    EXPECT_TRUE(ToolBar()->isMovable());
    EXPECT_TRUE(ToolBar()->isFloatable());
    EXPECT_EQ(ToolBar()->allowedAreas(), Qt::AllToolBarAreas);
    // The toolbar starts at the top, so the top comes last: each pass then really moves it to
    // another side.
    for (const Qt::ToolBarArea area :
         {Qt::LeftToolBarArea, Qt::BottomToolBarArea, Qt::RightToolBarArea, Qt::TopToolBarArea}) {
        Host()->addToolBar(area, ToolBar());
        Settle();
        EXPECT_EQ(Host()->toolBarArea(ToolBar()), area);
    }
    const DWORD dwStyle = Frame()->m_wndToolBar.GetBarStyle();
    EXPECT_TRUE(dwStyle & CBRS_TOOLTIPS);
    EXPECT_TRUE(dwStyle & CBRS_FLYBY);
    EXPECT_TRUE(dwStyle & CBRS_SIZE_DYNAMIC);
}

// nID is the View menu's command, and it also selects the widget that the test watches.
struct BarCase {
    const char* name;
    UINT nID;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const BarCase& c, std::ostream* os) {
    *os << c.name;
}

class AppBarTest : public AppTest, public testing::WithParamInterface<BarCase> {};

TEST_P(AppBarTest, TheViewItemHidesAndShowsItsBarAndFollowsWithItsCheckMark) {
    ASSERT_TRUE(Start());
    // The cast gives both branches the common type QWidget*. An id other than ID_VIEW_TOOLBAR
    // selects the status bar.
    QWidget* bar =
        GetParam().nID == ID_VIEW_TOOLBAR ? static_cast<QWidget*>(ToolBar()) : Host()->statusBar();
    Choose({"&View"}, GetParam().nID);
    EXPECT_FALSE(bar->isVisible());
    Glance({"&View"});
    EXPECT_FALSE(MenuItem(GetParam().nID)->isChecked());

    // The same command is a toggle, so choosing it again must bring back the same widget.
    Choose({"&View"}, GetParam().nID);
    EXPECT_TRUE(bar->isVisible());
    Glance({"&View"});
    EXPECT_TRUE(MenuItem(GetParam().nID)->isChecked());
}

INSTANTIATE_TEST_SUITE_P(Bars, AppBarTest,
                         testing::Values(BarCase{"Toolbar", ID_VIEW_TOOLBAR},
                                         BarCase{"StatusBar", ID_VIEW_STATUS_BAR}),
                         [](const testing::TestParamInfo<BarCase>& info) {
                             // The name becomes part of the test's name, so it must be unique in
                             // the suite and free of spaces and punctuation.
                             return std::string(info.param.name);
                         });

TEST_F(AppStartTest, TheIndicatorPanesShowNothingWhileTheirLocksAreOff) {
    ASSERT_TRUE(Start());
    const CStatusBar& bar = Frame()->m_wndStatusBar;
    // The panes stand in the order of their table, each with a label of some width.
    std::vector<UINT> table;
    for (const StatusPane& pane : STATUS_PANES) {
        table.push_back(pane.nID);
    }
    EXPECT_EQ(GetPaneIDs(bar), table);
    // findChildren searches the whole tree below the status bar, so a QLabel added there for
    // another purpose would break this count.
    EXPECT_EQ(Host()->statusBar()->findChildren<QLabel*>().size(), qsizetype(table.size()));
    // Without an X display the locks read as off, and the idle update blanks their panes and
    // the study's; nothing is studied and the mouse is over no cell.
    Idle();
    // The message pane, ID_SEPARATOR, is left out because it shows text when idle.
    for (const UINT nID : {ID_INDICATOR_STEP, ID_INDICATOR_CELL, ID_INDICATOR_CAPS,
                           ID_INDICATOR_NUM, ID_INDICATOR_SCRL}) {
        SCOPED_TRACE(nID);
        EXPECT_EQ(GetPaneText(bar, nID), "");
        // A label's object name is "pane" followed by the pane's index, not its command id, so the
        // id is converted first. The text is thus checked both in the framework's pane and in the
        // widget.
        const auto* label = Host()->statusBar()->findChild<QLabel*>(
            QStringLiteral("pane%1").arg(bar.CommandToIndex(nID)));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), "");
        // A blank pane must keep its width and not collapse.
        EXPECT_GT(label->width(), 0);
    }
}

TEST_F(AppStartTest, ExitAfterARunAloneEndsWithoutAQuestion) {
    ASSERT_TRUE(Start());
    Grid().m_nDelay = 0;
    Click(ID_PATH_RUN);
    // Without a path found, the exit below would not show that a completed run leaves nothing to
    // save.
    ASSERT_GT(Grid().m_nPathLength, 0);
    Choose({"&File"}, ID_APP_EXIT);
    Settle();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // No modal window would also be the result if Exit had done nothing; the null handle shows
    // that the frame's window is gone.
    EXPECT_EQ(Frame()->GetSafeHwnd(), nullptr);
}

}  // namespace
