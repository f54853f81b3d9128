// The drag rules that the map window and the browser page share: the hit test, the preview's
// marks after a move and the cells a release writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/map.h"
#include "map/map_drag.h"

namespace {

std::string Describe(const std::vector<MarkedCell>& marks) {
    std::string text;
    for (const MarkedCell& m : marks) {
        const char kind = m.mark == DragMark::map ? 'm' : m.mark == DragMark::line ? 'd' : 'L';
        text += std::to_string(m.cell.x) + "," + std::to_string(m.cell.y) + kind + " ";
    }
    return text;
}

struct MoveCase {
    const char* name;
    bool point;
    POINT anchor, previous, current;
    const char* marks;  // cell and how it is painted: m map colour, d line, L line end
};

class DragMoveMarksTest : public testing::TestWithParam<MoveCase> {};

TEST_P(DragMoveMarksTest, MarksInOrder) {
    const MoveCase& c = GetParam();
    EXPECT_EQ(Describe(DragMoveMarks(c.point, c.anchor, c.previous, c.current)), c.marks);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, DragMoveMarksTest,
    testing::Values(
        MoveCase{"FirstMoveOfTwoCells", false, {2, 2}, {2, 2}, {3, 2}, "3,2L "},
        MoveCase{"LongerLine", false, {2, 2}, {3, 2}, {5, 2}, "3,2d 4,2d 5,2L "},
        MoveCase{"ShorterLineTakesBackItsEnd", false, {2, 2}, {5, 2}, {3, 2}, "4,2m 5,2m 3,2L "},
        MoveCase{"BackOnTheAnchorMarksNothingNew", false, {2, 2}, {4, 2}, {2, 2}, "3,2m 4,2m "},
        MoveCase{"TurnedLineKeepsSharedCells", false, {2, 2}, {4, 2}, {4, 3}, "4,2m 3,2d 4,3L "},
        MoveCase{"PointDrag", true, {2, 2}, {2, 2}, {6, 7}, "2,2m 6,7d "}),
    [](const testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

TEST(DragCommitCellsTest, LineWritesEveryCellInTheCode) {
    const std::vector<CodedCell> cells = DragCommitCells(nullptr, {2, 2}, {4, 3}, CELL_WALL);
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells.front().cell.x, 2);
    EXPECT_EQ(cells.back().cell.x, 4);
    EXPECT_EQ(cells.back().cell.y, 3);
    for (const CodedCell& c : cells) {
        EXPECT_EQ(c.code, CELL_WALL);
    }
}

TEST(DragCommitCellsTest, PointFreesItsOldCellFirst) {
    const POINT start{5, 5};
    const std::vector<CodedCell> onto = DragCommitCells(&start, {7, 7}, {8, 8}, CELL_START);
    ASSERT_EQ(onto.size(), 2u);
    EXPECT_EQ(onto[0].cell.x, 5);
    EXPECT_EQ(onto[0].code, CELL_FREE);
    EXPECT_EQ(onto[1].cell.x, 8);
    EXPECT_EQ(onto[1].code, CELL_START);
    // Dropped on its own cell, the point's code is written last and stays.
    const std::vector<CodedCell> own = DragCommitCells(&start, {5, 5}, {5, 5}, CELL_START);
    EXPECT_EQ(own.back().code, CELL_START);
}

TEST(CellAtPixelTest, GapsBelongToTheCellBeforeThemAndTheRingIsRefused) {
    CGridMap map;
    map.Init(10, 8, 6, 4, 1, 1);
    POINT cell;
    EXPECT_TRUE(CellAtPixel(map, 11, 7, cell));  // the gap pixels of cell (1, 1)
    EXPECT_EQ(cell.x, 1);
    EXPECT_EQ(cell.y, 1);
    EXPECT_FALSE(CellAtPixel(map, 5, 10, cell));   // column 0
    EXPECT_FALSE(CellAtPixel(map, 54, 10, cell));  // column 9, the ring
    EXPECT_EQ(cell.x, 9);
    EXPECT_TRUE(CellAtPixel(map, 53, 27, cell));  // the last interior cell
    EXPECT_EQ(cell.y, 6);
    EXPECT_EQ(DraggedPoint(map, CELL_START), &map.m_ptStart);
    EXPECT_EQ(DraggedPoint(map, CELL_END), &map.m_ptEnd);
    EXPECT_EQ(DraggedPoint(map, CELL_WALL), nullptr);
}

}  // namespace
