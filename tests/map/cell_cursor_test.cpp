// The keyboard cursor's rules that the map window and the browser page share: where a key takes
// the cursor, what Enter edits, a point picked up and put down or back, and a Shift line drawn
// as a drag draws it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/cell_cursor.h"
#include "tests/map/map_test_util.h"

namespace {

// One key press on the cursor: where it stands, the move, and where it must end. The name becomes
// the test's suffix, so it must be unique and made of letters and digits.
struct MoveCase {
    const char* name;
    POINT from;
    CursorMove move;
    POINT to;
};

class CursorMoveCase : public testing::TestWithParam<MoveCase> {};

// On a map of 10 x 8 cells, interior 1..8 x 1..6, with pages of 4 rows.
TEST_P(CursorMoveCase, KeepsToTheInterior) {
    const MoveCase& c = GetParam();
    // The arguments are columns, rows and rows in a page. A page down from row 4 would reach row 8
    // and is held at 6; a page up from row 2 would reach -2 and is held at 1.
    const POINT to = MovedCursor(c.from, c.move, 10, 8, 4);
    EXPECT_EQ(to.x, c.to.x);
    EXPECT_EQ(to.y, c.to.y);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, CursorMoveCase,
    testing::Values(MoveCase{"RightInside", {3, 3}, CursorMove::Right, {4, 3}},
                    MoveCase{"LeftAtTheRing", {1, 3}, CursorMove::Left, {1, 3}},
                    MoveCase{"UpAtTheRing", {4, 1}, CursorMove::Up, {4, 1}},
                    MoveCase{"DownAtTheRing", {4, 6}, CursorMove::Down, {4, 6}},
                    MoveCase{"RightAtTheRing", {8, 2}, CursorMove::Right, {8, 2}},
                    MoveCase{"RowStart", {6, 2}, CursorMove::RowStart, {1, 2}},
                    MoveCase{"RowEnd", {2, 5}, CursorMove::RowEnd, {8, 5}},
                    MoveCase{"PageDownWithin", {3, 1}, CursorMove::PageDown, {3, 5}},
                    MoveCase{"PageDownPastTheRing", {3, 4}, CursorMove::PageDown, {3, 6}},
                    MoveCase{"PageUpPastTheRing", {3, 2}, CursorMove::PageUp, {3, 1}}),
    [](const testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

// A cursor cell that may lie outside the map's new sides, and the interior cell it must be brought
// to.
struct KeptCase {
    const char* name;
    POINT cell;
    POINT kept;
};

class CursorKeptInsideCase : public testing::TestWithParam<KeptCase> {};

// On a map of 10 x 8 cells, interior 1..8 x 1..6.
TEST_P(CursorKeptInsideCase, OnAMapOfNewSides) {
    const KeptCase& c = GetParam();
    // Each axis is held on its own: {30, 20} comes back to {8, 6}, while {0, 7} has its column
    // raised to 1 and its row lowered to 6.
    const POINT kept = KeptInside(c.cell, 10, 8);
    EXPECT_EQ(kept.x, c.kept.x);
    EXPECT_EQ(kept.y, c.kept.y);
}

INSTANTIATE_TEST_SUITE_P(Cells, CursorKeptInsideCase,
                         testing::Values(KeptCase{"InsideStays", {4, 5}, {4, 5}},
                                         KeptCase{"BeyondTheRightAndBottom", {30, 20}, {8, 6}},
                                         KeptCase{"OnTheRing", {0, 7}, {1, 6}}),
                         [](const testing::TestParamInfo<KeptCase>& info) {
                             return std::string(info.param.name);
                         });

// The cursor does not edit the map itself: Enter and ShiftReleased return an edit, or nothing, and
// Apply carries it out. Tests can therefore look at the map between the key and the edit.
class CellCursorTest : public testing::Test {
protected:
    // The end point is at (1, 1) and the start point at (4, 4), which the tests below rely on.
    void SetUp() override { OpenSixBySix(m_map, POINT{1, 1}, POINT{4, 4}); }

    void Apply(const std::optional<CursorEdit>& edit) {
        // An absent edit fails here, before it is dereferenced. The ASSERT leaves only Apply, so
        // the calling test goes on.
        ASSERT_TRUE(edit.has_value());
        m_map.EditCells(edit->cells, edit->pPoint, edit->to);
    }

    CGridMap m_map;
    CellCursor m_cursor;
};

TEST_F(CellCursorTest, EnterWithAWallOrAFreeCellSetsTheCell) {
    m_cursor.MoveTo(POINT{2, 3});
    Apply(m_cursor.Enter(m_map, CELL_WALL));
    EXPECT_EQ(CellAt(m_map, 2, 3), CELL_WALL);
    // The cursor has not moved since the wall was set, so this Enter edits the same cell.
    Apply(m_cursor.Enter(m_map, CELL_FREE));
    EXPECT_EQ(CellAt(m_map, 2, 3), CELL_FREE);
}

TEST_F(CellCursorTest, EnterWithAPointToolMovesThatPointThere) {
    m_cursor.MoveTo(POINT{3, 2});
    Apply(m_cursor.Enter(m_map, CELL_START));
    EXPECT_EQ(m_map.m_ptStart.x, 3);
    EXPECT_EQ(m_map.m_ptStart.y, 2);
    EXPECT_EQ(CellAt(m_map, 3, 2), CELL_START);
    // The start point's old cell is freed by the same edit that moves the point.
    EXPECT_EQ(CellAt(m_map, 4, 4), CELL_FREE);
}

TEST_F(CellCursorTest, APointPickedUpIsPutDownAtTheCursorByTheNextEnter) {
    m_cursor.MoveTo(POINT{1, 1});
    // The point under the cursor counts before the tool: with the start tool chosen, Enter on the
    // end point's cell picks up the end point and returns no edit.
    EXPECT_FALSE(m_cursor.Enter(m_map, CELL_START).has_value());
    ASSERT_EQ(m_cursor.CarriedPoint(), &m_map.m_ptEnd);
    // The map keeps the point in its old cell while it is carried; that cell is freed only when
    // the point is put down.
    EXPECT_EQ(CellAt(m_map, 1, 1), CELL_END);
    m_cursor.MoveTo(POINT{2, 4});
    // The tool is again the start, yet the carried end point is what lands at (2, 4).
    Apply(m_cursor.Enter(m_map, CELL_START));
    EXPECT_EQ(m_cursor.CarriedPoint(), nullptr);
    EXPECT_EQ(m_map.m_ptEnd.x, 2);
    EXPECT_EQ(m_map.m_ptEnd.y, 4);
    EXPECT_EQ(CellAt(m_map, 2, 4), CELL_END);
    EXPECT_EQ(CellAt(m_map, 1, 1), CELL_FREE);
}

TEST_F(CellCursorTest, EscPutsACarriedPointBack) {
    m_cursor.MoveTo(POINT{4, 4});
    EXPECT_FALSE(m_cursor.Enter(m_map, CELL_END).has_value());
    m_cursor.MoveTo(POINT{2, 2});
    EXPECT_TRUE(m_cursor.PutBack());
    EXPECT_EQ(m_cursor.CarriedPoint(), nullptr);
    // The first PutBack reports that a point was carried; with none left, the second reports
    // false.
    EXPECT_FALSE(m_cursor.PutBack());
    // Picking up changed nothing in the map, so putting back needs no edit and the cell passed
    // over stays free.
    EXPECT_EQ(CellAt(m_map, 4, 4), CELL_START);
    EXPECT_EQ(CellAt(m_map, 2, 2), CELL_FREE);
}

// As a drop of the mouse: the cell takes the dropped point's code, and both points name it.
TEST_F(CellCursorTest, APointPutDownOnTheOtherPointTakesItsCell) {
    // The end point is lifted from (1, 1) and dropped on the start point's cell. The start point
    // is not moved away, so both points then share (4, 4) and the cell holds the end code.
    m_cursor.MoveTo(POINT{1, 1});
    EXPECT_FALSE(m_cursor.Enter(m_map, CELL_END).has_value());
    m_cursor.MoveTo(POINT{4, 4});
    Apply(m_cursor.Enter(m_map, CELL_END));
    EXPECT_EQ(CellAt(m_map, 4, 4), CELL_END);
    EXPECT_EQ(m_map.m_ptEnd.x, 4);
    EXPECT_EQ(m_map.m_ptStart.x, 4);
}

TEST_F(CellCursorTest, ShiftMovesDrawTheLineADragWouldAndCommitItOnRelease) {
    m_cursor.MoveTo(POINT{1, 3});
    // The drag's arguments are the anchor, the previous cell and the new one; on the first step
    // the anchor is also the previous cell.
    EXPECT_EQ(m_cursor.ShiftMove(m_map, POINT{2, 3}, CELL_WALL).size(),
              DragMoveMarks(false, POINT{1, 3}, POINT{1, 3}, POINT{2, 3}).size());
    const std::vector<MarkedCell> marks = m_cursor.ShiftMove(m_map, POINT{3, 4}, CELL_WALL);
    // The anchor stays at (1, 3) while the previous cell advances to (2, 3), so the marks are
    // those of the change from the last step.
    const std::vector<MarkedCell> dragged =
        DragMoveMarks(false, POINT{1, 3}, POINT{2, 3}, POINT{3, 4});
    // Equal sizes are required before the loop, which indexes both lists by the length of one.
    ASSERT_EQ(marks.size(), dragged.size());
    for (size_t i = 0; i < marks.size(); ++i) {
        EXPECT_EQ(marks[i].cell.x, dragged[i].cell.x);
        EXPECT_EQ(marks[i].cell.y, dragged[i].cell.y);
        EXPECT_EQ(marks[i].mark, dragged[i].mark);
    }
    EXPECT_TRUE(m_cursor.IsDrawing());
    Apply(m_cursor.ShiftReleased(m_map, CELL_WALL));
    EXPECT_FALSE(m_cursor.IsDrawing());
    // The committed cells are those of one line from the anchor to the last cell, (1, 3) to (3,
    // 4), whatever steps were made between.
    for (const CodedCell& c : DragCommitCells(nullptr, POINT{1, 3}, POINT{3, 4}, CELL_WALL)) {
        EXPECT_EQ(CellAt(m_map, c.cell.x, c.cell.y), CELL_WALL);
    }
    // The release ended the line, so a second one has nothing to commit.
    EXPECT_FALSE(m_cursor.ShiftReleased(m_map, CELL_WALL).has_value());
}

// The line starts on a free cell, not on the end point. The tool alone decides that the end point
// moves, from (1, 1) to the last cell reached, (3, 3).
TEST_F(CellCursorTest, ShiftMovesWithAPointToolMoveThePointAsADrag) {
    m_cursor.MoveTo(POINT{2, 2});
    m_cursor.ShiftMove(m_map, POINT{3, 2}, CELL_END);
    m_cursor.ShiftMove(m_map, POINT{3, 3}, CELL_END);
    Apply(m_cursor.ShiftReleased(m_map, CELL_END));
    EXPECT_EQ(m_map.m_ptEnd.x, 3);
    EXPECT_EQ(m_map.m_ptEnd.y, 3);
    EXPECT_EQ(CellAt(m_map, 1, 1), CELL_FREE);
    EXPECT_EQ(CellAt(m_map, 3, 3), CELL_END);
}

TEST_F(CellCursorTest, CancelDropsACarriedPointAndALineWithNoEdit) {
    m_cursor.MoveTo(POINT{4, 4});
    EXPECT_FALSE(m_cursor.Enter(m_map, CELL_START).has_value());
    // The start point is still carried when this line begins, so Cancel has both to drop.
    m_cursor.ShiftMove(m_map, POINT{4, 3}, CELL_WALL);
    m_cursor.Cancel();
    EXPECT_EQ(m_cursor.CarriedPoint(), nullptr);
    EXPECT_FALSE(m_cursor.IsDrawing());
    // Neither a release nor a put-back finds anything after Cancel, and the map still has its
    // start point at (4, 4).
    EXPECT_FALSE(m_cursor.ShiftReleased(m_map, CELL_WALL).has_value());
    EXPECT_FALSE(m_cursor.PutBack());
    EXPECT_EQ(CellAt(m_map, 4, 4), CELL_START);
    EXPECT_EQ(CellAt(m_map, 4, 3), CELL_FREE);
}

}  // namespace
