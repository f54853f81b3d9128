/*
 * Checks GetLineCells, which fills a CELLLINE with the cells of a line between two points, both
 * ends included. Line wraps the call and returns a vector. The tests compare it with exact lists
 * for simple lines, and with general rules on length, contact and bounds where the exact course is
 * left open.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/test_map.h"
#include "wave/cell_line.h"

namespace {

std::vector<POINT> Line(POINT from, POINT to) {
    // Starts as no valid line, so the count and array used below must come from the call.
    CELLLINE line{-1, nullptr};
    GetLineCells(from, to, line);
    // The array is the caller's to free with delete[], so the cells are copied out first.
    std::vector<POINT> cells(line.pPoints, line.pPoints + line.nCount);
    delete[] line.pPoints;
    return cells;
}

struct LineCase {
    const char* name;
    POINT from;
    POINT to;
    std::vector<POINT> cells;
};

void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

class CellLine : public testing::TestWithParam<LineCase> {};

TEST_P(CellLine, ListsTheCellsFromFirstToLast) {
    EXPECT_EQ(Line(GetParam().from, GetParam().to), GetParam().cells);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CellLine,
    testing::Values(
        LineCase{"SameCell", {3, 4}, {3, 4}, {{3, 4}}},
        LineCase{
            "HorizontalRight", {2, 5}, {7, 5}, {{2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}}},
        LineCase{
            "HorizontalLeft", {7, 5}, {2, 5}, {{7, 5}, {6, 5}, {5, 5}, {4, 5}, {3, 5}, {2, 5}}},
        LineCase{"VerticalUp", {4, 6}, {4, 2}, {{4, 6}, {4, 5}, {4, 4}, {4, 3}, {4, 2}}},
        LineCase{"Diagonal", {1, 1}, {4, 4}, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        LineCase{"Neighbour", {5, 5}, {4, 6}, {{5, 5}, {4, 6}}}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// The line moves one row over four columns. Which column takes that move is left open, but y may
// not go back from 2 to 1.
TEST(CellLine, ShallowLineKeepsEveryColumnAndNeverTurnsBack) {
    const std::vector<POINT> cells = Line({1, 1}, {4, 2});
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells.front(), (POINT{1, 1}));
    EXPECT_EQ(cells.back(), (POINT{4, 2}));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(cells[i].x, 1 + i);
        EXPECT_TRUE(cells[i].y == 1 || cells[i].y == 2);
        if (i > 0) {
            EXPECT_GE(cells[i].y, cells[i - 1].y);
        }
    }
}

// Every cell touches the previous one and stays inside the rectangle of the two ends, so a
// line between interior cells never reaches the ring.
TEST(CellLine, CellsTouchAndStayInsideTheEndsRectangle) {
    for (int dx = -9; dx <= 9; ++dx) {
        for (int dy = -9; dy <= 9; ++dy) {
            const POINT from{10, 10};
            const POINT to{10 + dx, 10 + dy};
            const std::vector<POINT> cells = Line(from, to);
            SCOPED_TRACE(testing::Message() << "to (" << to.x << "," << to.y << ")");
            // The longer axis sets the length: to (1,14), dx is -9 and dy is 4, which makes nine
            // moves and ten cells. With both at 0 the line is a single cell.
            ASSERT_EQ(int(cells.size()), std::max(std::abs(dx), std::abs(dy)) + 1);
            EXPECT_EQ(cells.front(), from);
            EXPECT_EQ(cells.back(), to);
            for (size_t i = 0; i < cells.size(); ++i) {
                EXPECT_GE(cells[i].x, std::min(from.x, to.x));
                EXPECT_LE(cells[i].x, std::max(from.x, to.x));
                EXPECT_GE(cells[i].y, std::min(from.y, to.y));
                EXPECT_LE(cells[i].y, std::max(from.y, to.y));
                if (i > 0) {
                    EXPECT_LE(std::abs(cells[i].x - cells[i - 1].x), 1);
                    EXPECT_LE(std::abs(cells[i].y - cells[i - 1].y), 1);
                    EXPECT_FALSE(cells[i] == cells[i - 1]);
                }
            }
        }
    }
}

}  // namespace
