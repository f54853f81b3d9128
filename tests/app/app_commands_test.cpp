// The commands of the "Путь" menu, its "Точка" submenu and the toolbar, used as a user does.
#include <ostream>

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/ui/framework_ids.h"
#include "platform/ui/testing/surface.h"
#include "res/resource.h"
#include "tests/app/app_fixture.h"
#include "tests/dialogs/dialog_driver.h"
#include "tests/support/failing_allocator.h"

namespace {

// Menus are named by their captions from the menu bar downwards, so POINT_MENU leads through the
// first menu to its submenu.
const QStringList PATH = {"Путь"};
const QStringList POINT_MENU = {"Путь", "Точка"};
// The colour of a shown path; the tests look for it in the map window's pixels.
constexpr COLORREF MAGENTA = RGB(255, 0, 255);

using AppCommandTest = AppTest;

// The centre of a cell in the map window's client area, at scroll position (0, 0).
COLORREF CellColor(const CGrid& grid, int x, int y) {
    // With a cell width of 8, column 15 covers pixels 120 to 127 and the one read is 15 * 8 + 4 -
    // 1 = 123.
    return GetSurfacePixel(&grid, x * grid.m_nCellWidth + grid.m_nCellWidth / 2 - 1,
                           y * grid.m_nCellHeight + grid.m_nCellHeight / 2 - 1);
}

// A drawing command, the cell code it must select, and whether it is given by button or by menu.
struct CodeCase {
    const char* name;
    UINT nID;
    BYTE code;
    bool bToolbar;
};

void PrintTo(const CodeCase& c, std::ostream* os) {
    *os << c.name;
}

class AppPointTest : public AppTest, public testing::WithParamInterface<CodeCase> {};

TEST_P(AppPointTest, OnlyTheChosenDrawingCodeIsMarkedInTheMenuAndOnTheToolbar) {
    ASSERT_TRUE(Start());
    if (GetParam().bToolbar) {
        Click(GetParam().nID);
    } else {
        Choose(POINT_MENU, GetParam().nID);
    }
    EXPECT_EQ(Grid().GetBrush(), GetParam().code);

    // Idle and Glance let the toolbar and the menu bring their marks up to date; without them the
    // checks could read the state from before the command.
    Idle();
    Glance(POINT_MENU);
    for (const UINT nID : {ID_POINT_START, ID_POINT_END, ID_POINT_PASSABLE, ID_POINT_WALL}) {
        // Checking all four commands, not just the chosen one, also catches an old mark that was
        // not removed.
        const bool bMarked = nID == GetParam().nID;
        EXPECT_EQ(ToolButton(nID)->isChecked(), bMarked) << "button " << nID;
        EXPECT_EQ(MenuItem(nID)->isChecked(), bMarked) << "item " << nID;
        // A marked item belongs to an action group, which gives it a radio mark instead of a tick;
        // an unmarked item belongs to none.
        EXPECT_EQ(MenuItem(nID)->actionGroup() != nullptr, bMarked) << "radio mark " << nID;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Codes, AppPointTest,
    testing::Values(CodeCase{"StartByMenu", ID_POINT_START, CELL_START, false},
                    CodeCase{"EndByMenu", ID_POINT_END, CELL_END, false},
                    CodeCase{"PassableByMenu", ID_POINT_PASSABLE, CELL_FREE, false},
                    CodeCase{"WallByMenu", ID_POINT_WALL, CELL_WALL, false},
                    CodeCase{"StartByButton", ID_POINT_START, CELL_START, true},
                    CodeCase{"EndByButton", ID_POINT_END, CELL_END, true},
                    CodeCase{"PassableByButton", ID_POINT_PASSABLE, CELL_FREE, true},
                    CodeCase{"WallByButton", ID_POINT_WALL, CELL_WALL, true}),
    [](const testing::TestParamInfo<CodeCase>& info) { return std::string(info.param.name); });

TEST_F(AppCommandTest, AtStartTheWallCodeIsMarkedAndItsButtonPressed) {
    ASSERT_TRUE(Start());
    Idle();
    Glance(POINT_MENU);
    EXPECT_TRUE(ToolButton(ID_POINT_WALL)->isChecked());
    EXPECT_TRUE(MenuItem(ID_POINT_WALL)->isChecked());
    EXPECT_FALSE(ToolButton(ID_POINT_START)->isChecked());
    EXPECT_FALSE(MenuItem(ID_POINT_START)->isChecked());
}

TEST_F(AppCommandTest, RunShowsThePathAndShowHideAndEraseAndClearActOnIt) {
    ASSERT_TRUE(Start());
    // Removes the pause between waves, so that the search ends without waiting.
    Grid().m_nDelay = 0;
    Choose(PATH, ID_PATH_RUN);
    // The default map is open: the path runs straight along the diagonal.
    EXPECT_EQ(Grid().m_nPathLength, 29);
    EXPECT_TRUE(Grid().m_bShowPath);
    EXPECT_EQ(CellColor(Grid(), 15, 15), MAGENTA);
    // Cells are stored row by row, so this is column 20 of row 15 on a map 32 cells wide. The
    // value 19 is the larger of its distances from cell (1, 1), 19 across and 14 down.
    EXPECT_EQ(Grid().m_pCells[15 * 32 + 20], 19);  // its wave number stays in the map

    // The button hides the path and the menu item shows it again, so one pass covers both ways to
    // the same toggle.
    Click(ID_PATH_SHOWHIDE);
    EXPECT_FALSE(Grid().m_bShowPath);
    EXPECT_NE(CellColor(Grid(), 15, 15), MAGENTA);
    Choose(PATH, ID_PATH_SHOWHIDE);
    EXPECT_TRUE(Grid().m_bShowPath);
    EXPECT_EQ(CellColor(Grid(), 15, 15), MAGENTA);

    // Only the wave numbers go: the free cell gets its old code back, while the path keeps its
    // length.
    Click(ID_PATH_ERASE_WAVES);
    EXPECT_EQ(Grid().m_pCells[15 * 32 + 20], CELL_FREE);
    EXPECT_EQ(Grid().m_nPathLength, 29);

    // SetCell takes the column first, so this wall is at index 12 * 32 + 10 below. Clearing must
    // remove walls as well as the path.
    Grid().SetCell(10, 12, CELL_WALL);
    Choose(PATH, ID_PATH_CLEAR_ALL);
    EXPECT_EQ(Grid().m_pCells[12 * 32 + 10], CELL_FREE);
    EXPECT_FALSE(Grid().m_bShowPath);
    EXPECT_EQ(Grid().m_nPathLength, 0);
}

TEST_F(AppCommandTest, TheRunButtonRunsTheSearch) {
    ASSERT_TRUE(Start());
    Grid().m_nDelay = 0;
    Click(ID_PATH_RUN);
    EXPECT_EQ(Grid().m_nPathLength, 29);
    EXPECT_EQ(CellColor(Grid(), 2, 2), MAGENTA);
}

TEST_F(AppCommandTest, SizesWithANewMapSizeRebuildsTheMapEmpty) {
    ASSERT_TRUE(Start());
    Grid().m_nDelay = 0;
    Grid().SetCell(4, 4, CELL_WALL);
    Choose(PATH, ID_PATH_RUN);
    // The answers are set up before the command, because the dialog is modal and holds Choose
    // until it is closed.
    AnswerSizes({{IDC_MAP_WIDTH, "64"}, {IDC_MAP_HEIGHT, "48"}, {IDC_CELL_WIDTH, "5"}}, IDOK);
    Choose(PATH, ID_PATH_SIZES);

    // The cell height was not picked and stays 8. The points return to opposite corners, one cell
    // in from the edges: (1, 1) and (64 - 2, 48 - 2) = (62, 46).
    ExpectGeometry(Map(), {64, 48}, {5, 8}, {1, 1}, {1, 1}, {62, 46});
    EXPECT_EQ(Grid().m_pCells[4 * 64 + 4], CELL_FREE);
    EXPECT_FALSE(Grid().m_bShowPath);
    EXPECT_EQ(Grid().m_nPathLength, 0);
}

TEST_F(AppCommandTest, SizesWithOnlyANewPitchKeepsCellsPointsAndPath) {
    ASSERT_TRUE(Start());
    Grid().m_nDelay = 0;
    Grid().SetCell(4, 9, CELL_WALL);
    Choose(PATH, ID_PATH_RUN);
    // Taken after the run, so the comparison also covers what the search left in the map.
    const MapState before = Map();
    const int nPath = Grid().m_nPathLength;

    AnswerSizes({{IDC_CELL_WIDTH, "4"}, {IDC_CELL_HEIGHT, "6"}, {IDC_BORDER, "2"}}, IDOK);
    Click(ID_PATH_SIZES);

    MapState after = Map();
    EXPECT_EQ(after.cell.cx, 4);
    EXPECT_EQ(after.cell.cy, 6);
    EXPECT_EQ(after.border.cx, 2);
    EXPECT_EQ(after.border.cy, 2);
    // Once the new pitch and border are checked, the old values are put back, so that one
    // comparison covers everything else in the state.
    after.cell = before.cell;
    after.border = before.border;
    EXPECT_EQ(after, before);
    EXPECT_EQ(Grid().m_nPathLength, nPath);
    EXPECT_TRUE(Grid().m_bShowPath);
    // Cell (10, 10) lies on the diagonal path. At pitch 4 by 6 it starts at pixel (40, 60), so
    // (41, 61) is inside it.
    EXPECT_EQ(GetSurfacePixel(&Grid(), 10 * 4 + 1, 10 * 6 + 1), MAGENTA);
}

// A map of sizes the lists lack, as a map file may hold: OK with nothing changed keeps it, and a
// new cell width alone re-pitches it and keeps the rest.
TEST_F(AppCommandTest, SizesKeepsWhatTheListsLackAndANewPitchOnlyRepitches) {
    ASSERT_TRUE(Start());
    Grid().Init(33, 33, 8, 8, 1, 2);
    Grid().SetCell(4, 9, CELL_WALL);
    const MapState before = Map();

    // No picks: the dialog is confirmed exactly as it came up, so a size missing from its lists
    // must not turn into a listed one.
    AnswerSizes({}, IDOK);
    Click(ID_PATH_SIZES);
    EXPECT_EQ(Map(), before);

    AnswerSizes({{IDC_CELL_WIDTH, "5"}}, IDOK);
    Click(ID_PATH_SIZES);
    MapState after = Map();
    ExpectGeometry(after, {33, 33}, {5, 8}, {1, 2}, before.end, before.start);
    after.cell = before.cell;
    EXPECT_EQ(after, before);
}

TEST_F(AppCommandTest, SizesCancelledLeavesTheMap) {
    ASSERT_TRUE(Start());
    Grid().SetCell(7, 7, CELL_WALL);
    const MapState before = Map();
    // Both picks would change the map if they were applied, so an equal state shows that Cancel
    // discards them.
    AnswerSizes({{IDC_MAP_WIDTH, "128"}, {IDC_CELL_WIDTH, "1"}}, IDCANCEL);
    Choose(PATH, ID_PATH_SIZES);
    EXPECT_EQ(Map(), before);
}

// A rebuild from the Sizes dialog for which there is no memory: the new bitmap (of 3.5 MiB and
// more, near the largest the dialog offers) cannot be had. The framework's out-of-memory message
// appears, and the map, its path and its picture stay as they were; the next run works.
struct SizesMemoryCase {
    const char* name;
    std::vector<std::pair<int, QString>> picks;
};

void PrintTo(const SizesMemoryCase& c, std::ostream* os) {
    *os << c.name;
}

class AppSizesMemoryTest : public AppTest, public testing::WithParamInterface<SizesMemoryCase> {};

// Starts from a map with a visible path, makes the large allocation fail during the command, and
// then checks that state, path and pixels are the old ones.
TEST_P(AppSizesMemoryTest, SaysMemoryIsShortAndKeepsTheMapAndPath) {
    ASSERT_TRUE(Start());
    Grid().Init(128, 128, 8, 8, 1, 1);
    Grid().m_nDelay = 0;
    Grid().SetCell(9, 4, CELL_WALL);
    Choose(PATH, ID_PATH_RUN);
    Settle();
    const MapState before = Map();
    const int nPath = Grid().m_nPathLength;
    // Assertions, because without a path on the screen at the start its survival later would prove
    // nothing.
    ASSERT_GT(nPath, 0);
    ASSERT_EQ(CellColor(Grid(), 5, 5), MAGENTA);

    MessageBoxWatch watch;
    AnswerSizes(GetParam().picks, IDOK);
    {
        // The limit is 3 MiB. At pitch 16, 128 by 112 cells make 2048 x 1792 pixels, 3.5 MiB at
        // one byte each, and 128 by 128 cells make 4 MiB, so both bitmaps exceed it. The block
        // ends the failures before the checks.
        const FailingAllocations failing(0, 3 << 20);
        Choose(PATH, ID_PATH_SIZES);
        // Confirms that an allocation was really refused, so the unchanged map is not just the
        // result of a command that did nothing.
        EXPECT_TRUE(failing.Failed());
    }
    EXPECT_TRUE(watch.Seen().bShown);
    EXPECT_EQ(watch.Seen().text, "Insufficient memory to perform operation.");
    EXPECT_EQ(Map(), before);
    EXPECT_TRUE(Grid().m_bShowPath);
    EXPECT_EQ(Grid().m_nPathLength, nPath);
    // Lets pending repaints finish, so the pixel shows what the window draws after the failure.
    Settle();
    EXPECT_EQ(CellColor(Grid(), 5, 5), MAGENTA);

    Click(ID_PATH_RUN);
    EXPECT_EQ(Grid().m_nPathLength, nPath);
}

INSTANTIATE_TEST_SUITE_P(
    Rebuilds, AppSizesMemoryTest,
    testing::Values(
        SizesMemoryCase{"NewMapSize",
                        {{IDC_MAP_HEIGHT, "112"}, {IDC_CELL_WIDTH, "16"}, {IDC_CELL_HEIGHT, "16"}}},
        SizesMemoryCase{"NewPitch", {{IDC_CELL_WIDTH, "16"}, {IDC_CELL_HEIGHT, "16"}}}),
    [](const testing::TestParamInfo<SizesMemoryCase>& info) {
        return std::string(info.param.name);
    });

// Drives the next Delay dialog: types the text, then OK or Cancel.
void AnswerDelay(const QString& text, int nButton, QString* pShown = nullptr) {
    // Captured by value, because the handler runs after AnswerDelay has returned. The string
    // behind pShown must live until the dialog is closed.
    WhenModal<QDialog>([text, nButton, pShown](QDialog* dlg) {
        auto* edit = Control<QLineEdit>(*dlg, IDC_DELAY);
        // Read before typing, which replaces the text the dialog came up with.
        if (pShown != nullptr) {
            *pShown = edit->text();
        }
        TypeText(edit, text);
        Control<QPushButton>(*dlg, nButton)->click();
    });
}

TEST_F(AppCommandTest, DelaySetsThePauseBetweenWavesAndCancelKeepsIt) {
    ASSERT_TRUE(Start());
    QString shown;
    AnswerDelay("250", IDOK, &shown);
    Choose(PATH, ID_PATH_DELAY);
    EXPECT_EQ(shown, "33");
    EXPECT_EQ(Grid().m_nDelay, 250);

    // The value typed before Cancel must not surface later: the next dialog has to show 250, not
    // 7.
    AnswerDelay("7", IDCANCEL);
    Click(ID_PATH_DELAY);
    EXPECT_EQ(Grid().m_nDelay, 250);

    AnswerDelay("0", IDOK, &shown);
    Click(ID_PATH_DELAY);
    EXPECT_EQ(shown, "250");
    EXPECT_EQ(Grid().m_nDelay, 0);
}

TEST_F(AppCommandTest, TheAboutButtonShowsTheAboutBoxOverTheMainWindow) {
    ASSERT_TRUE(Start());
    QString caption;
    QWidget* owner = nullptr;
    // The caption and owner are read while the dialog is open; pressing OK then closes it and lets
    // Click return.
    WhenModal<QDialog>([&](QDialog* dlg) {
        caption = dlg->windowTitle();
        owner = dlg->parentWidget();
        Control<QPushButton>(*dlg, IDOK)->click();
    });
    Click(ID_APP_ABOUT);
    EXPECT_EQ(caption, "About Korvel");
    EXPECT_EQ(owner, FrameWidget());
}

}  // namespace
