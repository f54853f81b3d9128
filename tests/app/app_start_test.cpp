// The program as it starts, and the parts of its main window: menu, toolbar, status bar.
#include <ostream>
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

    ExpectGeometry(Map(), {32, 32}, {8, 8}, {1, 1}, {1, 1}, {30, 30});
    EXPECT_EQ(Grid().GetBrush(), CELL_WALL);
    EXPECT_EQ(Grid().m_nDelay, 33);
    EXPECT_EQ(Doc()->GetPathName(), "");
}

TEST_F(AppStartTest, TheMapWindowFillsTheViewAsTheFrameIsResized) {
    ASSERT_TRUE(Start());
    for (const QSize size : {QSize(700, 500), QSize(420, 380), QSize(900, 650)}) {
        FrameWidget()->resize(size);
        Settle();
        CRect view;
        View()->GetClientRect(&view);
        CRect grid;
        Grid().GetWindowRect(&grid);
        CRect viewOnScreen = view;
        View()->ClientToScreen(&viewOnScreen);
        EXPECT_EQ(grid.left, viewOnScreen.left);
        EXPECT_EQ(grid.top, viewOnScreen.top);
        EXPECT_EQ(grid.Width(), view.Width()) << size.width();
        EXPECT_EQ(grid.Height(), view.Height()) << size.height();
        EXPECT_GT(view.Width(), 0);
    }
}

struct ItemSeen {
    QString text;
    UINT nID;  // 0 for a separator, -1 for a submenu
    bool bEnabled;
};

std::vector<ItemSeen> Items(QMenu* menu) {
    std::vector<ItemSeen> items;
    for (QAction* action : menu->actions()) {
        const UINT nID = action->isSeparator()       ? 0
                         : action->menu() != nullptr ? UINT(-1)
                                                     : action->data().toUInt();
        items.push_back(
            {action->isSeparator() ? QString() : action->text(), nID, action->isEnabled()});
    }
    return items;
}

void ExpectItems(QMenu* menu, const std::vector<ItemSeen>& expected) {
    ASSERT_NE(menu, nullptr);
    const std::vector<ItemSeen> items = Items(menu);
    ASSERT_EQ(items.size(), expected.size()) << menu->title().toStdString();
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].text, expected[i].text) << "item " << i;
        EXPECT_EQ(items[i].nID, expected[i].nID) << expected[i].text.toStdString();
        EXPECT_EQ(items[i].bEnabled, expected[i].bEnabled) << expected[i].text.toStdString();
    }
}

TEST_F(AppStartTest, TheMenusHoldTheirItemsWithTheirTextsAndCommands) {
    ASSERT_TRUE(Start());
    QStringList titles;
    for (QAction* action : MenuBar()->actions()) {
        titles << action->text();
    }
    EXPECT_EQ(titles, QStringList({"&File", "&Edit", "&View", "Путь", "&Help"}));

    Glance({"&File"});
    ExpectItems(Menu({"&File"}),
                {{"&New\tCtrl+N", ID_FILE_NEW, true},
                 {"&Open...\tCtrl+O", ID_FILE_OPEN, true},
                 {"&Save\tCtrl+S", ID_FILE_SAVE, true},
                 {"Save &As...\tCtrl+Shift+S", ID_FILE_SAVE_AS, true},
                 {"", 0, true},
                 {"&Export Picture...\tCtrl+E", ID_FILE_EXPORT_PICTURE, true},
                 {"Export A&nimation...\tCtrl+Shift+E", ID_FILE_EXPORT_ANIMATION, true},
                 {"", 0, true},
                 {"&Print...\tCtrl+P", ID_FILE_PRINT, true},
                 {"", 0, true},
                 {"Recent File", ID_FILE_MRU_FILE1, false},
                 {"", 0, true},
                 {"E&xit\tCtrl+Q", ID_APP_EXIT, true}});
    // Nothing to undo or redo in a new map yet.
    Glance({"&Edit"});
    ExpectItems(Menu({"&Edit"}), {{"&Undo\tCtrl+Z", ID_EDIT_UNDO, false},
                                  {"&Redo\tCtrl+Y", ID_EDIT_REDO, false},
                                  {"", 0, true},
                                  {"&Copy\tCtrl+C", ID_EDIT_COPY, true}});
    Glance({"&View"});
    ExpectItems(Menu({"&View"}), {{"&Toolbar", ID_VIEW_TOOLBAR, true},
                                  {"&Status Bar", ID_VIEW_STATUS_BAR, true},
                                  {"", 0, true},
                                  {"Zoom &In\tCtrl++", ID_VIEW_ZOOM_IN, true},
                                  {"Zoom &Out\tCtrl+-", ID_VIEW_ZOOM_OUT, false},
                                  {"&Actual Size\tCtrl+0", ID_VIEW_ACTUAL_SIZE, true},
                                  {"", 0, true},
                                  {"Wave &Numbers", ID_VIEW_WAVE_NUMBERS, true},
                                  {"&Readable Colours", ID_VIEW_READABLE_COLORS, true},

                                  {"&Waves", ID_VIEW_WAVES, true}});
    Glance({"Путь"});
    ExpectItems(Menu({"Путь"}), {{"Запуск\tF5", ID_PATH_RUN, true},
                                 {"Размеры", ID_PATH_SIZES, true},
                                 {"Показать/Скрыть путь", ID_PATH_SHOWHIDE, true},
                                 {"Стереть волны", ID_PATH_ERASE_WAVES, true},
                                 {"Очистить все", ID_PATH_CLEAR_ALL, true},
                                 {"Задержка", ID_PATH_DELAY, true},
                                 {"Точка", UINT(-1), true},
                                 {"", 0, true},
                                 // Nothing to study before a run.
                                 {"Волна назад\tCtrl+Left", ID_PATH_WAVE_BACK, false},
                                 {"Волна вперёд\tCtrl+Right", ID_PATH_WAVE_FORWARD, false},
                                 {"К началу\tCtrl+Home", ID_PATH_STUDY_START, false},
                                 {"К концу\tCtrl+End", ID_PATH_STUDY_END, false},
                                 {"Просмотр\tSpace", ID_PATH_REPLAY, false},
                                 {"", 0, true},

                                 {"Лабиринт...", ID_PATH_MAZE, true},
                                 {"Случайные стены...", ID_PATH_RANDOM_WALLS, true}});
    Glance({"Путь", "Точка"});
    ExpectItems(Menu({"Путь", "Точка"}), {{"Начальная", ID_POINT_START, true},
                                          {"Конечная", ID_POINT_END, true},
                                          {"Проходимя", ID_POINT_PASSABLE, true},
                                          {"Непроходимая", ID_POINT_WALL, true}});
    Glance({"&Help"});
    ExpectItems(Menu({"&Help"}), {{"Korvel &Help\tF1", ID_HELP_FINDER, true},
                                  {"&About Korvel", ID_APP_ABOUT, true}});
    // The View items carry check marks for the bars that are shown.
    EXPECT_TRUE(MenuItem(ID_VIEW_TOOLBAR)->isChecked());
    EXPECT_TRUE(MenuItem(ID_VIEW_STATUS_BAR)->isChecked());
    EXPECT_FALSE(MenuItem(ID_VIEW_WAVES)->isChecked());
}

TEST_F(AppStartTest, TheStatusBarShowsAMenuItemsPromptWhileItIsHighlighted) {
    ASSERT_TRUE(Start());
    QMenu* menu = Open({"Путь"});
    ASSERT_NE(menu, nullptr);
    menu->setActiveAction(MenuItem(ID_PATH_SIZES));
    Settle();
    EXPECT_EQ(GetPaneText(Frame()->m_wndStatusBar, ID_SEPARATOR),
              "Установить размеры карты и ячейки");
    menu->setActiveAction(MenuItem(ID_PATH_DELAY));
    Settle();
    EXPECT_EQ(GetPaneText(Frame()->m_wndStatusBar, ID_SEPARATOR),
              "Задержка между волнами (в милисекундах)");
    menu->hide();
    Settle();
    EXPECT_EQ(GetPaneText(Frame()->m_wndStatusBar, ID_SEPARATOR), "Ready");
}

struct ButtonSeen {
    UINT nID;
    QString toolTip;
    QString prompt;
};

TEST_F(AppStartTest, TheToolbarHasItsEntriesWithPicturesTooltipsAndPrompts) {
    ASSERT_TRUE(Start());
    const std::vector<ButtonSeen> expected = {
        {ID_FILE_OPEN, "Open", "Open an existing document"},
        {ID_FILE_SAVE, "Save", "Save the active document"},
        {ID_SEPARATOR, "", ""},
        {ID_PATH_SIZES, "Размеры", "Установить размеры карты и ячейки"},
        {ID_SEPARATOR, "", ""},
        {ID_PATH_RUN, "Запуск", "Запуск"},
        {ID_PATH_DELAY, "Задержка", "Задержка между волнами (в милисекундах)"},
        {ID_PATH_SHOWHIDE, "Показать/Скрыть путь", "Показать или скрыть путь на карте"},
        {ID_PATH_ERASE_WAVES, "Стереть волны", "Убрать волны с карты"},
        {ID_SEPARATOR, "", ""},
        {ID_POINT_WALL, "Непроходимая", "Непроходимая точка"},
        {ID_POINT_PASSABLE, "Проходимая", "Проходимая точка"},
        {ID_POINT_END, "Конечная", "Конечная точка"},
        {ID_POINT_START, "Начальная", "Начальная точка"},
        {ID_SEPARATOR, "", ""},
        {ID_PATH_WAVE_BACK, "Волна назад", "Показать карту на волну или шаг пути раньше"},
        {ID_PATH_WAVE_FORWARD, "Волна вперёд", "Показать карту на волну или шаг пути позже"},
        {ID_PATH_STUDY_START, "К началу", "Показать карту до первой волны"},
        {ID_PATH_STUDY_END, "К концу", "Показать карту, какой её оставил поиск"},
        {ID_PATH_REPLAY, "Просмотр", "Проиграть поиск с показанного шага или остановить просмотр"},
        {ID_SEPARATOR, "", ""},
        {ID_APP_ABOUT, "About", "Display program information, version number and copyright"},
    };
    const QList<QAction*> actions = ToolBar()->actions();
    ASSERT_EQ(actions.size(), qsizetype(expected.size()));
    EXPECT_EQ(ToolBar()->iconSize(), QSize(16, 15));
    std::vector<QImage> pictures;
    for (size_t i = 0; i < expected.size(); ++i) {
        QAction* action = actions[qsizetype(i)];
        EXPECT_EQ(action->isSeparator() ? ID_SEPARATOR : action->data().toUInt(), expected[i].nID)
            << i;
        if (expected[i].nID == ID_SEPARATOR) {
            EXPECT_TRUE(action->isSeparator()) << i;
            continue;
        }
        EXPECT_EQ(action->toolTip(), expected[i].toolTip) << i;
        EXPECT_EQ(action->statusTip(), expected[i].prompt) << i;
        auto* button = qobject_cast<QToolButton*>(ToolBar()->widgetForAction(action));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->toolTip(), expected[i].toolTip) << i;
        const QImage picture = action->icon().pixmap(QSize(16, 15)).toImage();
        EXPECT_EQ(picture.size(), QSize(16, 15)) << i;
        pictures.push_back(picture);
    }
    // Seventeen pictures, each cut from its own place in the strip.
    ASSERT_EQ(pictures.size(), 17u);
    for (size_t i = 0; i < pictures.size(); ++i) {
        for (size_t j = i + 1; j < pictures.size(); ++j) {
            EXPECT_NE(pictures[i], pictures[j]) << i << " " << j;
        }
    }
}

TEST_F(AppStartTest, TheStatusBarShowsAButtonsPromptWhileTheMouseIsOverIt) {
    ASSERT_TRUE(Start());
    QWidget* button = ToolBar()->widgetForAction(ToolButton(ID_PATH_ERASE_WAVES));
    QTest::mouseMove(button, button->rect().center());
    Settle();
    EXPECT_EQ(GetPaneText(Frame()->m_wndStatusBar, ID_SEPARATOR), "Убрать волны с карты");
    QTest::mouseMove(static_cast<QWidget*>(View()->GetSafeHwnd()), QPoint(300, 300));
    Settle();
    EXPECT_EQ(GetPaneText(Frame()->m_wndStatusBar, ID_SEPARATOR), "Ready");
}

TEST_F(AppStartTest, TheToolbarDocksAtAnySideAndFloats) {
    ASSERT_TRUE(Start());
    EXPECT_TRUE(ToolBar()->isMovable());
    EXPECT_TRUE(ToolBar()->isFloatable());
    EXPECT_EQ(ToolBar()->allowedAreas(), Qt::AllToolBarAreas);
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

struct BarCase {
    const char* name;
    UINT nID;
};

void PrintTo(const BarCase& c, std::ostream* os) {
    *os << c.name;
}

class AppBarTest : public AppTest, public testing::WithParamInterface<BarCase> {};

TEST_P(AppBarTest, TheViewItemHidesAndShowsItsBarAndFollowsWithItsCheckMark) {
    ASSERT_TRUE(Start());
    QWidget* bar =
        GetParam().nID == ID_VIEW_TOOLBAR ? static_cast<QWidget*>(ToolBar()) : Host()->statusBar();
    Choose({"&View"}, GetParam().nID);
    EXPECT_FALSE(bar->isVisible());
    Glance({"&View"});
    EXPECT_FALSE(MenuItem(GetParam().nID)->isChecked());

    Choose({"&View"}, GetParam().nID);
    EXPECT_TRUE(bar->isVisible());
    Glance({"&View"});
    EXPECT_TRUE(MenuItem(GetParam().nID)->isChecked());
}

INSTANTIATE_TEST_SUITE_P(Bars, AppBarTest,
                         testing::Values(BarCase{"Toolbar", ID_VIEW_TOOLBAR},
                                         BarCase{"StatusBar", ID_VIEW_STATUS_BAR}),
                         [](const testing::TestParamInfo<BarCase>& info) {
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
    EXPECT_EQ(Host()->statusBar()->findChildren<QLabel*>().size(), qsizetype(table.size()));
    // Without an X display the locks read as off, and the idle update blanks their panes and
    // the study's; nothing is studied and the mouse is over no cell.
    Idle();
    for (const UINT nID : {ID_INDICATOR_STEP, ID_INDICATOR_CELL, ID_INDICATOR_CAPS,
                           ID_INDICATOR_NUM, ID_INDICATOR_SCRL}) {
        SCOPED_TRACE(nID);
        EXPECT_EQ(GetPaneText(bar, nID), "");
        const auto* label = Host()->statusBar()->findChild<QLabel*>(
            QStringLiteral("pane%1").arg(bar.CommandToIndex(nID)));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), "");
        EXPECT_GT(label->width(), 0);
    }
}

TEST_F(AppStartTest, ExitAfterARunAloneEndsWithoutAQuestion) {
    ASSERT_TRUE(Start());
    Grid().m_nDelay = 0;
    Click(ID_PATH_RUN);
    ASSERT_GT(Grid().m_nPathLength, 0);
    Choose({"&File"}, ID_APP_EXIT);
    Settle();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Frame()->GetSafeHwnd(), nullptr);
}

}  // namespace
