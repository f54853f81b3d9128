// Undo and redo of the drawing through their keys: each kind of edit taken back and brought
// back, the map and the window each time; undo after a run; the history across Open and New;
// the commands' update handlers.
#include <algorithm>
#include <string>
#include <utility>

#include <QApplication>
#include <QImage>

#include "platform/ui/cmd_ui.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/framework_ids.h"
#include "platform/ui/internal/client_widget.h"
#include "platform/ui/internal/window_widget.h"
#include "res/resource.h"
#include "tests/app/app_fixture.h"
#include "tests/dialogs/dialog_driver.h"
#include "tests/support/failing_allocator.h"
#include "tests/support/soak_checks.h"

namespace {

// Drives the running application through the fixture's clicks, strokes, menu choices and key
// presses, and compares snapshots of the map, the scroll bars and the painted surface.
// AppUndoEditTest runs every entry of EDITS through one sequence: draw, snapshot, edit, snapshot,
// undo, redo, undo, then a search checked against a separate CGrid. The AppUndoTest cases cover
// what falls outside single edits, down to an undo that runs out of memory. Dialog and message box
// answers are given before the command that asks for them.
const QStringList PATH = {"Путь"};

// The scroll bars of the map window: range, page and position of each.
struct Bars {
    SCROLLINFO horz, vert;

    // Only range, page and position count; cbSize, which ScrollBars fills in for the call, is left
    // out.
    bool operator==(const Bars& o) const {
        auto same = [](const SCROLLINFO& a, const SCROLLINFO& b) {
            return a.nMin == b.nMin && a.nMax == b.nMax && a.nPage == b.nPage && a.nPos == b.nPos;
        };
        return same(horz, o.horz) && same(vert, o.vert);
    }
};

// GoogleTest finds this by argument type and uses it to show both sides when two Bars differ.
void PrintTo(const Bars& b, std::ostream* os) {
    for (const SCROLLINFO& si : {b.horz, b.vert}) {
        *os << "[" << si.nMin << ".." << si.nMax << " page " << si.nPage << " at " << si.nPos
            << "] ";
    }
}

class AppUndoTest : public AppTest {
protected:
    Bars ScrollBars() const {
        Bars b{};
        // GetScrollInfo follows the Win32 rule that the caller sets cbSize first.
        b.horz.cbSize = b.vert.cbSize = sizeof(SCROLLINFO);
        Grid().GetScrollInfo(SB_HORZ, &b.horz, SIF_ALL);
        Grid().GetScrollInfo(SB_VERT, &b.vert, SIF_ALL);
        return b;
    }

    // The window shows the map as it is: the bitmap at the scroll position, no path.
    void ExpectWindowShowsTheMap() const {
        Settle();
        EXPECT_FALSE(Grid().m_bShowPath);
        EXPECT_EQ(Grid().m_nPathLength, 0);
        EXPECT_EQ(ScreenMismatch(Grid(), Grid().m_hWnd->client()->surface()), "");
    }

    void Undo() const { Press(Qt::Key_Z, Qt::ControlModifier); }
    void Redo() const { Press(Qt::Key_Y, Qt::ControlModifier); }

    // A drawing to start from: two walls, the start point moved, waves and a path shown.
    void DrawSomething() const {
        Click(ID_POINT_WALL);
        Stroke({4, 4}, {4, 12});
        Click(ID_POINT_START);
        Stroke({30, 30}, {20, 25});
        Click(ID_POINT_WALL);
        Click(ID_PATH_RUN);
        ASSERT_GT(Grid().m_nPathLength, 0);
    }
};

// The edits are lambdas without captures, so they convert to plain function pointers and reach the
// application only through the fixture passed in.
struct EditCase {
    const char* name;
    void (*edit)(const AppUndoTest&);
};

void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.name;
}

// Each entry has to change the map that DrawSomething leaves, as the test asserts that the
// snapshots before and after the edit differ.
const EditCase EDITS[] = {
    {"Line",
     [](const AppUndoTest& t) {
         t.Click(ID_POINT_WALL);
         t.Stroke({6, 20}, {16, 14});
     }},
    {"PassableLine",
     [](const AppUndoTest& t) {
         t.Click(ID_POINT_PASSABLE);
         // Runs over the wall DrawSomething drew from {4, 4} to {4, 12}, one cell further at each
         // end. On cells already free a passable line would change nothing.
         t.Stroke({4, 3}, {4, 13});
     }},
    {"PointMove",
     [](const AppUndoTest& t) {
         t.Click(ID_POINT_END);
         t.Stroke({1, 1}, {9, 3});
     }},
    {"ClearAll", [](const AppUndoTest& t) { t.Choose(PATH, ID_PATH_CLEAR_ALL); }},
    {"Rebuild",
     [](const AppUndoTest& t) {
         AnswerSizes({{IDC_MAP_WIDTH, "128"}, {IDC_MAP_HEIGHT, "96"}}, IDOK);
         t.Click(ID_PATH_SIZES);
     }},
    {"Maze",
     [](const AppUndoTest& t) {
         AnswerGenerator({.seed = "31"}, IDOK);
         t.Choose(PATH, ID_PATH_MAZE);
     }},
    {"MazeOfAnotherSizeAndPitch",
     [](const AppUndoTest& t) {
         // Changes the dimensions and the end point together with the cells, so a single step has
         // to restore them all.
         AnswerGenerator({.cols = "200", .rows = "150", .seed = "31", .bRandomEnd = true}, IDOK);
         t.Choose(PATH, ID_PATH_MAZE);
     }},
    {"RandomWalls",
     [](const AppUndoTest& t) {
         AnswerGenerator({.seed = "31", .density = "45"}, IDOK);
         t.Choose(PATH, ID_PATH_RANDOM_WALLS);
     }},
    {"Repitch",
     [](const AppUndoTest& t) {
         // Answers only the cell and border fields, so the step has to hold the pitch as well as
         // the cells.
         AnswerSizes({{IDC_CELL_WIDTH, "16"}, {IDC_CELL_HEIGHT, "12"}, {IDC_BORDER, "3"}}, IDOK);
         t.Click(ID_PATH_SIZES);
     }},
};

class AppUndoEditTest : public AppUndoTest, public testing::WithParamInterface<EditCase> {};

TEST_P(AppUndoEditTest, UndoShowsTheDrawingBeforeTheEditAndRedoTheOneAfter) {
    ASSERT_TRUE(Start());
    Grid().m_nDelay = 0;
    FrameWidget()->resize(500, 400);
    Settle();
    DrawSomething();
    // Map() includes the wave marks a run leaves in the cells, while an undo gives the drawing
    // without them. Unless the waves were erased before this snapshot, the comparison after the
    // undo would fail.
    Choose(PATH, ID_PATH_ERASE_WAVES);
    const MapState before = Map();
    const Bars barsBefore = ScrollBars();

    GetParam().edit(*this);
    const MapState after = Map();
    const Bars barsAfter = ScrollBars();
    // If the edit changed nothing, the comparisons after undo and redo would pass without proving
    // anything.
    ASSERT_FALSE(after == before);
    EXPECT_TRUE(Doc()->IsModified());

    // The edit has already set the flag; clearing it here shows that the undo sets it by itself.
    // The same is done before the redo.
    Doc()->SetModifiedFlag(FALSE);
    Undo();
    EXPECT_EQ(Map(), before);
    EXPECT_EQ(ScrollBars(), barsBefore);
    ExpectWindowShowsTheMap();
    EXPECT_TRUE(Doc()->IsModified());

    Doc()->SetModifiedFlag(FALSE);
    Redo();
    EXPECT_EQ(Map(), after);
    EXPECT_EQ(ScrollBars(), barsAfter);
    ExpectWindowShowsTheMap();
    EXPECT_TRUE(Doc()->IsModified());

    // The map undone is the one the next run searches.
    Undo();
    Click(ID_PATH_RUN);
    // A second grid, built from the snapshot alone, runs the same search. Equal path length and
    // waves show that the undo restored all that the search depends on: dimensions, cells, start
    // and end. Init comes before the copy because the copy writes into the array behind m_pCells.
    CGrid model;
    model.Init(before.map.cx, before.map.cy, before.cell.cx, before.cell.cy, before.border.cx,
               before.border.cy);
    std::copy(before.cells.begin(), before.cells.end(), model.m_pCells);
    model.m_ptStart = before.start;
    model.m_ptEnd = before.end;
    model.m_nDelay = 0;
    model.FindPath();
    EXPECT_EQ(Grid().m_nPathLength, model.m_nPathLength);
    EXPECT_TRUE(std::equal(model.m_pCells, model.m_pCells + before.cells.size(), Grid().m_pCells))
        << "the run on the undone map left other waves";
}

INSTANTIATE_TEST_SUITE_P(Edits, AppUndoEditTest, testing::ValuesIn(EDITS),
                         [](const testing::TestParamInfo<EditCase>& info) {
                             // GoogleTest needs these names to be unique and made of letters and
                             // digits, which holds for new entries of EDITS too.
                             return std::string(info.param.name);
                         });

TEST_F(AppUndoTest, UndoAfterARunGivesTheDrawingWithoutWavesOrPath) {
    ASSERT_TRUE(Start());
    Grid().m_nDelay = 0;
    const MapState fresh = Map();
    Click(ID_POINT_WALL);
    Stroke({10, 2}, {10, 28});
    const MapState walled = Map();
    Click(ID_PATH_RUN);
    ASSERT_GT(Grid().m_nPathLength, 0);
    // Makes sure the run did mark the cells, so that the equalities below show the marks are gone.
    ASSERT_FALSE(Map() == walled);

    // The run is no edit: undo takes back the stroke.
    Undo();
    EXPECT_EQ(Map(), fresh);
    ExpectWindowShowsTheMap();
    // The redo gives the drawing as the stroke left it, not as the run left it.
    Redo();
    EXPECT_EQ(Map(), walled);
    ExpectWindowShowsTheMap();
    EXPECT_EQ(ScreenMismatch(Grid(), Grid().m_hWnd->client()->surface()), "");
}

TEST_F(AppUndoTest, ARunAndErasingTheWavesAreNotEdits) {
    ASSERT_TRUE(Start());
    Grid().m_nDelay = 0;
    Click(ID_PATH_RUN);
    Choose(PATH, ID_PATH_ERASE_WAVES);
    Click(ID_PATH_SHOWHIDE);
    EXPECT_FALSE(View()->m_history.CanUndo());
    EXPECT_FALSE(Doc()->IsModified());
}

// What the update handler of the command says; the menu item or button follows it.
bool Enabled(CFrameWnd* pFrame, UINT nID) {
    class EnableSeen : public CCmdUI {
    public:
        void Enable(BOOL bOn) override {
            m_bOn = bOn != FALSE;
            // In MFC, DoUpdate called with TRUE enables or disables the item by whether a command
            // handler exists if this flag stays unset, which would overwrite the handler's answer.
            m_bEnableChanged = TRUE;
        }
        // Starts true, so a command counts as enabled unless Enable is called with FALSE.
        bool m_bOn = true;
    } state;
    state.m_nID = nID;
    EXPECT_TRUE(state.DoUpdate(pFrame, TRUE)) << "no update handler for " << nID;
    return state.m_bOn;
}

TEST_F(AppUndoTest, UndoAndRedoAreEnabledOnlyWithSomethingToTakeOrBringBack) {
    ASSERT_TRUE(Start());
    auto expect = [this](bool bUndo, bool bRedo, const char* when) {
        EXPECT_EQ(Enabled(Frame(), ID_EDIT_UNDO), bUndo) << when;
        EXPECT_EQ(Enabled(Frame(), ID_EDIT_REDO), bRedo) << when;
    };
    expect(false, false, "at start");
    const MapState fresh = Map();
    // With an empty history the key must change neither the map nor the modified flag.
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Map(), fresh);
    EXPECT_FALSE(Doc()->IsModified());

    Stroke({5, 5}, {9, 9});
    expect(true, false, "after a stroke");
    Undo();
    expect(false, true, "after the undo");
    // Ctrl+Shift+Z is a second key for redo, and Alt+Backspace below a second one for undo.
    Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(Map() == fresh);
    expect(true, false, "after Ctrl+Shift+Z");
    Press(Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_EQ(Map(), fresh);
    Stroke({3, 7}, {7, 3});
    expect(true, false, "after a new stroke, which drops the redo side");
}

TEST_F(AppUndoTest, OpenStartsANewHistory) {
    const std::string path = WriteMap("other.map", 20, 20, 6, 6, 1, 1, {1, 1}, {18, 18});
    ASSERT_TRUE(Start());
    Stroke({5, 5}, {9, 9});
    // The stroke left the document modified, so opening another file asks about saving; No drops
    // the drawing.
    AnswerMessageBox(QMessageBox::No);
    OpenFile(path);
    ASSERT_EQ(Map().map.cx, 20);
    const MapState opened = Map();
    EXPECT_FALSE(View()->m_history.CanUndo());
    // Must not bring back the drawing made before the file was opened.
    Undo();
    EXPECT_EQ(Map(), opened);
    Stroke({3, 3}, {3, 8});
    Undo();
    EXPECT_EQ(Map(), opened);
}

TEST_F(AppUndoTest, NewKeepsTheHistoryAsItKeepsTheMap) {
    ASSERT_TRUE(Start());
    const MapState fresh = Map();
    Stroke({5, 5}, {9, 9});
    const MapState drawn = Map();
    Press(Qt::Key_N, Qt::ControlModifier);
    // New asks nothing here, although the document is modified.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Map(), drawn);
    EXPECT_TRUE(Doc()->IsModified());
    Undo();
    EXPECT_EQ(Map(), fresh);
    Redo();
    EXPECT_EQ(Map(), drawn);
}

// An undo back to a large map for which there is no memory: the framework's out-of-memory
// message, the map as it was, and the undo still there to be done once memory is back.
TEST_F(AppUndoTest, AnUndoThatFindsNoMemoryKeepsTheMapAndTheStep) {
    ASSERT_TRUE(Start());
    // The large map comes first and the small one second, so that the undo has to go back to the
    // large one. 112 cells of 16 pixels make 1,792 pixels a side, 3,211,264 in all, just above the
    // 3 << 20 = 3,145,728 given to FailingAllocations; 32 cells of 8 make 256 a side, only 65,536.
    AnswerSizes({{IDC_MAP_WIDTH, "112"},
                 {IDC_MAP_HEIGHT, "112"},
                 {IDC_CELL_WIDTH, "16"},
                 {IDC_CELL_HEIGHT, "16"}},
                IDOK);
    Click(ID_PATH_SIZES);
    const MapState large = Map();
    ASSERT_EQ(large.map.cy, 112);
    AnswerSizes({{IDC_MAP_WIDTH, "32"},
                 {IDC_MAP_HEIGHT, "32"},
                 {IDC_CELL_WIDTH, "8"},
                 {IDC_CELL_HEIGHT, "8"}},
                IDOK);
    Click(ID_PATH_SIZES);
    const MapState small = Map();
    ASSERT_EQ(small.map.cy, 32);

    MessageBoxWatch watch;
    {
        // Lives only for this block, so memory is back before the checks and the second undo.
        const FailingAllocations failing(0, 3 << 20);
        Undo();
        // Shows that an allocation really was refused; otherwise the checks below would test an
        // ordinary undo.
        EXPECT_TRUE(failing.Failed());
    }
    EXPECT_EQ(watch.Seen().text, "Insufficient memory to perform operation.");
    EXPECT_EQ(Map(), small);
    ExpectWindowShowsTheMap();
    // The failed undo neither used up its step nor put one on the redo side.
    EXPECT_TRUE(Enabled(Frame(), ID_EDIT_UNDO));
    EXPECT_FALSE(Enabled(Frame(), ID_EDIT_REDO));

    // The same step now succeeds, and the redo after it shows that the failure left the history in
    // order.
    Undo();
    EXPECT_EQ(Map(), large);
    Redo();
    EXPECT_EQ(Map(), small);
}

}  // namespace
