/*
 * Turns grid states recorded around an action into gtest expectations: a path kept or forgotten, a
 * geometry, the contents of a new map. The Expect functions use EXPECT macros, so one call can
 * report several differences, while FirstDifference returns text and stops at the first.
 */
#include "tests/soak/soak_state.h"

#include <algorithm>
#include <sstream>

size_t IndexOf(const CGridMap& grid, POINT p) {
    return size_t(p.y) * grid.m_nCols + p.x;
}

std::string FirstDifference(const std::vector<BYTE>& actual, const std::vector<BYTE>& expected,
                            int cols) {
    if (actual.size() != expected.size()) {
        return "the map has " + std::to_string(actual.size()) + " cells, expected " +
               std::to_string(expected.size());
    }
    for (size_t i = 0; i < actual.size(); ++i) {
        if (actual[i] != expected[i]) {
            std::ostringstream out;
            // With 5 columns, index 7 is reported as cell (2,1).
            out << "cell (" << i % cols << "," << i / cols << ") holds " << int(actual[i])
                << ", expected " << int(expected[i]);
            return out.str();
        }
    }
    return {};
}

void ExpectSamePath(const GridState& a, const GridState& b) {
    EXPECT_EQ(a.showPath, b.showPath);
    EXPECT_EQ(a.pathLength, b.pathLength);
    // A negative length counts as no cells, which keeps the end iterator from lying before the
    // beginning.
    EXPECT_TRUE(
        std::equal(a.path.begin(), a.path.begin() + std::max(a.pathLength, 0), b.path.begin()))
        << "the path's cells changed";
}

void ExpectPathForgotten(const GridState& s) {
    EXPECT_FALSE(s.showPath);
    EXPECT_EQ(s.pathLength, 0);
}

void ExpectGeometry(const GridState& s, int cols, int rows, int cellWidth, int cellHeight,
                    int border) {
    EXPECT_EQ(s.cols, cols);
    EXPECT_EQ(s.rows, rows);
    EXPECT_EQ(s.cellWidth, cellWidth);
    EXPECT_EQ(s.cellHeight, cellHeight);
    EXPECT_EQ(s.borderX, border);
    EXPECT_EQ(s.borderY, border);
}

void ExpectFreshMap(const GridState& s) {
    EXPECT_EQ(FirstDifference(s.cells, RingCells(s.cols, s.rows), s.cols), "");
    EXPECT_EQ(s.end, (POINT{1, 1}));
    // The start is the last interior cell: (8,6) on a map of 10 by 8.
    EXPECT_EQ(s.start, (POINT{s.cols - 2, s.rows - 2}));
}
