// The map window's keyboard cursor, driven with key events on the focused window: where the keys
// take it (kept inside the ring), the outline it shows while the window has the focus, the scroll
// that keeps it in sight at every zoom, Enter applying the tool or carrying a point, and Shift
// moves drawing a line that the release of Shift writes.
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <string>
#include <vector>

#include "map/cursor_outline.h"
#include "map/map_drag.h"
#include "platform/ui/internal/window_widget.h"
#include "tests/grid/grid_window_fixture.h"
#include "tests/map/map_test_util.h"

namespace {

const Rgb BLACK{0, 0, 0};
const Rgb WHITE{255, 255, 255};

class GridKeysTest : public GridWindowTest {
protected:
    void SetUp() override {
        GridWindowTest::SetUp();
        m_host.m_hWnd->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_host.m_hWnd));
        m_grid.m_hWnd->setFocus();
        ASSERT_TRUE(m_grid.m_hWnd->hasFocus());
        PaintAll();
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(m_grid.m_hWnd, key, modifiers);
    }

    // Shift held down over the arrows, then let go.
    void ShiftKeys(const std::vector<Qt::Key>& keys) {
        Send(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
        for (const Qt::Key key : keys) {
            Send(QEvent::KeyPress, key, Qt::ShiftModifier);
            Send(QEvent::KeyRelease, key, Qt::ShiftModifier);
        }
    }
    void ShiftUp() { Send(QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier); }

    void Send(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(type, key, modifiers);
        QApplication::sendEvent(m_grid.m_hWnd, &event);
    }

    POINT Cursor() const {
        POINT cell{-1, -1};
        EXPECT_TRUE(m_grid.GetCursorCell(cell));
        return cell;
    }

    // The colour in the middle of the cell's block, which no outline of a neighbour reaches.
    Rgb Middle(int x, int y) const {
        RECT block;
        m_grid.GetCellRect(x, y, &block);
        return Pixel((block.left + block.right) / 2, (block.top + block.bottom) / 2);
    }

    // The outline's two frames round the cell, as the surface shows them at the scroll position,
    // and the cell's own block as the map has it.
    void ExpectOutline(POINT cell) {
        RECT block;
        m_grid.GetCellRect(cell.x, cell.y, &block);
        const int s = m_grid.GetView().scale;
        EXPECT_EQ(Pixel(block.left - 1, block.top - 1), BLACK);
        EXPECT_EQ(Pixel(block.right, block.bottom), BLACK);
        EXPECT_EQ(Pixel(block.left - s - 1, block.top), WHITE);
        EXPECT_EQ(Pixel(block.right + s, block.bottom - 1), WHITE);
        EXPECT_EQ(CellColour(cell.x, cell.y), CodeColour(CellAt(m_grid, cell.x, cell.y)));
    }
    // Left of the cell (at pitch 8, gap 1, no zoom): the gap column and the left neighbour's
    // block as the map shows them.
    void ExpectNoOutline(POINT cell) {
        RECT block;
        m_grid.GetCellRect(cell.x, cell.y, &block);
        EXPECT_EQ(Pixel(block.left - 1, block.top + 1), GAP_COLOUR);
        EXPECT_EQ(Pixel(block.left - 2, block.top + 1),
                  CodeColour(CellAt(m_grid, cell.x - 1, cell.y)));
    }
};

struct KeysCase {
    const char* name;
    std::vector<Qt::Key> keys;
    POINT cell;
};

void PrintTo(const KeysCase& c, std::ostream* os) {
    *os << c.name;
}

class GridCursorKeys : public GridKeysTest, public testing::WithParamInterface<KeysCase> {};

}  // namespace

// On the default map of 32 x 32 cells of 8 pixels in a client area of 300 x 300 (pages of 37 rows,
// more than the map's 30).
TEST_P(GridCursorKeys, TakeTheCursorWithinTheRing) {
    for (const Qt::Key key : GetParam().keys) {
        Key(key);
    }
    EXPECT_EQ(Cursor(), GetParam().cell);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, GridCursorKeys,
    testing::Values(
        KeysCase{"TheFirstKeyShowsTheCursorWhereItStands", {Qt::Key_Down}, {1, 1}},
        KeysCase{
            "ArrowsMoveACell", {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Right}, {3, 2}},
        KeysCase{
            "LeftAndUpStopAtTheRing", {Qt::Key_Left, Qt::Key_Left, Qt::Key_Up, Qt::Key_Up}, {1, 1}},
        KeysCase{
            "EndGoesToTheRowsLastInteriorCell", {Qt::Key_Down, Qt::Key_Down, Qt::Key_End}, {30, 2}},
        KeysCase{"RightStopsAtTheRing", {Qt::Key_End, Qt::Key_End, Qt::Key_Right}, {30, 1}},
        KeysCase{"HomeComesBack", {Qt::Key_End, Qt::Key_End, Qt::Key_Home}, {1, 1}},
        KeysCase{
            "PageDownStopsAtTheRing", {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_Down}, {1, 30}},
        KeysCase{"PageUpComesBack", {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageUp}, {1, 1}}),
    [](const testing::TestParamInfo<KeysCase>& info) { return std::string(info.param.name); });

TEST_F(GridKeysTest, NoCursorUntilAKeyAndNoneWithCtrlOrAlt) {
    POINT cell;
    EXPECT_FALSE(m_grid.GetCursorCell(cell));
    Key(Qt::Key_Right, Qt::ControlModifier);
    Key(Qt::Key_Right, Qt::AltModifier);
    EXPECT_FALSE(m_grid.GetCursorCell(cell));
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    Key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(Cursor(), (POINT{2, 1}));
}

TEST_F(GridKeysTest, TheOutlineShowsWhileTheWindowHasTheFocus) {
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    Key(Qt::Key_Down);
    m_grid.UpdateWindow();
    ExpectOutline(POINT{2, 2});
    ExpectNoOutline(POINT{2, 1});
    m_grid.m_hWnd->clearFocus();
    m_grid.UpdateWindow();
    ExpectNoOutline(POINT{2, 2});
    m_grid.m_hWnd->setFocus();
    m_grid.UpdateWindow();
    ExpectOutline(POINT{2, 2});
    // A whole repaint draws it again over the map.
    PaintAll();
    ExpectOutline(POINT{2, 2});
}

class GridCursorZoom : public GridKeysTest, public testing::WithParamInterface<int> {};

// In a client area of 120 x 100 the outline of every cell the keys reach is whole in sight.
TEST_P(GridCursorZoom, KeepsTheCursorInSight) {
    m_grid.SetView(MapView{GetParam(), false, false}, POINT{0, 0});
    SetClientSize(120, 100);
    const Qt::Key keys[] = {Qt::Key_Right, Qt::Key_End,      Qt::Key_PageDown, Qt::Key_PageDown,
                            Qt::Key_Home,  Qt::Key_PageDown, Qt::Key_Up,       Qt::Key_PageUp};
    for (const Qt::Key key : keys) {
        Key(key);
        RECT outline = CursorOutlineBounds(LayoutOf(m_grid), m_grid.GetView(), Cursor());
        OffsetRect(&outline, -m_grid.m_nScrollX, -m_grid.m_nScrollY);
        EXPECT_GE(outline.left, 0) << key;
        EXPECT_GE(outline.top, 0) << key;
        EXPECT_LE(outline.right, 120) << key;
        EXPECT_LE(outline.bottom, 100) << key;
    }
    Key(Qt::Key_End);
    Key(Qt::Key_PageDown);
    Key(Qt::Key_PageDown);
    Key(Qt::Key_PageDown);
    m_grid.UpdateWindow();
    ExpectOutline(Cursor());
}

INSTANTIATE_TEST_SUITE_P(Zooms, GridCursorZoom, testing::ValuesIn(VIEW_SCALES));

TEST_F(GridKeysTest, EnterAppliesTheToolAsAClickWould) {
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    Key(Qt::Key_Return);
    EXPECT_EQ(CellAt(m_grid, 2, 1), CELL_WALL);
    m_grid.SetBrush(CELL_FREE);
    Key(Qt::Key_Enter);
    EXPECT_EQ(CellAt(m_grid, 2, 1), CELL_FREE);
    m_grid.SetBrush(CELL_START);
    Key(Qt::Key_Down);
    Key(Qt::Key_Return);
    EXPECT_EQ(m_grid.m_ptStart, (POINT{2, 2}));
    EXPECT_EQ(CellAt(m_grid, 2, 2), CELL_START);
    EXPECT_EQ(CellAt(m_grid, 30, 30), CELL_FREE);
    m_grid.UpdateWindow();
    ExpectOutline(POINT{2, 2});
}

TEST_F(GridKeysTest, APointIsCarriedToTheCursorAndPutDownOrBack) {
    m_grid.SetBrush(CELL_END);
    Key(Qt::Key_Right);
    Key(Qt::Key_Return);
    EXPECT_TRUE(m_grid.IsCarryingPoint());
    EXPECT_EQ(Middle(1, 1), LINE_COLOUR);
    Key(Qt::Key_Right);
    Key(Qt::Key_Down);
    EXPECT_EQ(Middle(1, 1), END_COLOUR);
    EXPECT_EQ(Middle(2, 2), LINE_COLOUR);
    EXPECT_EQ(m_grid.m_ptEnd, (POINT{1, 1}));
    Key(Qt::Key_Return);
    EXPECT_FALSE(m_grid.IsCarryingPoint());
    EXPECT_EQ(m_grid.m_ptEnd, (POINT{2, 2}));
    EXPECT_EQ(Middle(2, 2), END_COLOUR);
    EXPECT_EQ(Middle(1, 1), FREE_COLOUR);

    Key(Qt::Key_Return);
    Key(Qt::Key_Down);
    EXPECT_EQ(Middle(2, 3), LINE_COLOUR);
    EXPECT_TRUE(m_grid.PutBackPoint());
    EXPECT_FALSE(m_grid.PutBackPoint());
    EXPECT_EQ(m_grid.m_ptEnd, (POINT{2, 2}));
    EXPECT_EQ(Middle(2, 3), FREE_COLOUR);
    EXPECT_EQ(Middle(2, 2), END_COLOUR);
}

// As a drag from the cell where the Shift moves began: the pressed cell and the last light, the
// cells between dark, the map untouched until Shift is let go.
TEST_F(GridKeysTest, ShiftMovesDrawALineThatTheReleaseOfShiftWrites) {
    Key(Qt::Key_Right);
    Key(Qt::Key_Down);
    const std::vector<BYTE> before = Cells(m_grid);
    ShiftKeys({Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down});
    EXPECT_EQ(Cells(m_grid), before);
    EXPECT_EQ(Middle(1, 2), LINE_END_COLOUR);
    EXPECT_EQ(Middle(4, 3), LINE_END_COLOUR);
    for (const MarkedCell& marked : DragMoveMarks(false, {1, 2}, {4, 2}, {4, 3})) {
        EXPECT_EQ(Middle(marked.cell.x, marked.cell.y),
                  marked.mark == DragMark::line ? LINE_COLOUR
                  : marked.mark == DragMark::lineEnd
                      ? LINE_END_COLOUR
                      : CodeColour(CellAt(m_grid, marked.cell.x, marked.cell.y)))
            << marked.cell.x << "," << marked.cell.y;
    }
    PaintAll();
    EXPECT_EQ(Middle(2, 2), LINE_COLOUR);

    ShiftUp();
    std::vector<BYTE> expected = before;
    for (const CodedCell& coded : DragCommitCells(nullptr, {1, 2}, {4, 3}, CELL_WALL)) {
        expected[size_t(coded.cell.y) * m_grid.m_nCols + coded.cell.x] = CELL_WALL;
    }
    EXPECT_EQ(Cells(m_grid), expected);
    EXPECT_EQ(Middle(2, 2), WALL_COLOUR);
    EXPECT_EQ(Middle(1, 2), WALL_COLOUR);
    EXPECT_EQ(Cursor(), (POINT{4, 3}));
}

TEST_F(GridKeysTest, ShiftMovesWithAPointToolDragThePoint) {
    m_grid.SetBrush(CELL_START);
    Key(Qt::Key_Right);
    ShiftKeys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Right});
    EXPECT_EQ(Middle(2, 3), LINE_COLOUR);
    EXPECT_EQ(Middle(1, 3), FREE_COLOUR);
    EXPECT_EQ(m_grid.m_ptStart, (POINT{30, 30}));
    ShiftUp();
    EXPECT_EQ(m_grid.m_ptStart, (POINT{2, 3}));
    EXPECT_EQ(CellAt(m_grid, 2, 3), CELL_START);
    EXPECT_EQ(CellAt(m_grid, 30, 30), CELL_FREE);
}

TEST_F(GridKeysTest, ALineUnderWayIsWrittenWhenTheFocusGoes) {
    Key(Qt::Key_Right);
    ShiftKeys({Qt::Key_Right, Qt::Key_Right});
    m_grid.m_hWnd->clearFocus();
    EXPECT_EQ(CellAt(m_grid, 1, 1), CELL_WALL);
    EXPECT_EQ(CellAt(m_grid, 3, 1), CELL_WALL);
    m_grid.m_hWnd->setFocus();
    ShiftUp();
    EXPECT_EQ(CellAt(m_grid, 4, 1), CELL_FREE);
}

TEST_F(GridKeysTest, ANewMapKeepsTheCursorInsideAndDropsACarriedPoint) {
    Key(Qt::Key_Right);
    Key(Qt::Key_End);
    Key(Qt::Key_PageDown);
    m_grid.SetBrush(CELL_START);
    Key(Qt::Key_Return);
    EXPECT_TRUE(m_grid.IsCarryingPoint());
    m_grid.Init(12, 10, 8, 8, 1, 1);
    EXPECT_FALSE(m_grid.IsCarryingPoint());
    EXPECT_EQ(Cursor(), (POINT{10, 8}));
}
