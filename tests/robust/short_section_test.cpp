// Map files whose cells hold an end or start code away from the file's two points, in the cell
// section or in the part of the map that a short section leaves out: every such cell is read as
// a free cell, and a run finds the route between the file's points.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <vector>

#include "map/map.h"
#include "tests/map/map_test_util.h"

namespace {

struct ShortSectionCase {
    const char* name;
    int cols, rows;
    POINT end, start;
    int result;
    // The cell section as the file holds it, row-major; shorter than cols x rows it is a short
    // section. '#' wall, '.' free, 'E' end, 'S' start.
    const char* section;
};

void PrintTo(const ShortSectionCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<BYTE> SectionFile(const ShortSectionCase& c) {
    std::vector<BYTE> section;
    for (const char* p = c.section; *p != '\0'; ++p) {
        section.push_back(*p == '#'   ? CELL_WALL
                          : *p == 'E' ? CELL_END
                          : *p == 'S' ? CELL_START
                                      : CELL_FREE);
    }
    return MapFile(MapHeader{c.cols, c.rows, 8, 8, 1, 1, int(c.end.x), int(c.end.y), int(c.start.x),
                             int(c.start.y)},
                   section);
}

class ShortSection : public testing::TestWithParam<ShortSectionCase> {};

TEST_P(ShortSection, ReadsAndRunsSafely) {
    const ShortSectionCase& c = GetParam();
    CGridMap grid;
    ASSERT_NO_THROW(Load(grid, SectionFile(c)));

    EXPECT_EQ(grid.m_ptStart.x, c.start.x);
    EXPECT_EQ(grid.m_ptStart.y, c.start.y);
    for (int y = 0; y < c.rows; ++y) {
        for (int x = 0; x < c.cols; ++x) {
            const bool point = (x == c.end.x && y == c.end.y) || (x == c.start.x && y == c.start.y);
            const BYTE code = CellAt(grid, x, y);
            EXPECT_TRUE(point || (code != CELL_END && code != CELL_START))
                << "a stray point code at (" << x << ", " << y << ")";
        }
    }

    grid.FindPath();
    EXPECT_EQ(grid.m_nPathLength, c.result);
    EXPECT_EQ(bool(grid.m_bShowPath), c.result > 0);
    for (int x = 0; x < c.cols; ++x) {
        EXPECT_EQ(CellAt(grid, x, 0), CELL_WALL);
        EXPECT_EQ(CellAt(grid, x, c.rows - 1), CELL_WALL);
    }
    POINT previous = grid.m_ptStart;
    for (int i = 0; i < grid.m_nPathLength; ++i) {
        const POINT p = grid.m_path[i];
        EXPECT_LE(std::abs(p.x - previous.x), 1) << "step " << i;
        EXPECT_LE(std::abs(p.y - previous.y), 1) << "step " << i;
        previous = p;
    }
    if (grid.m_nPathLength > 0) {
        EXPECT_EQ(previous.x, grid.m_ptEnd.x);
        EXPECT_EQ(previous.y, grid.m_ptEnd.y);
    }
}

// Sections of a 10 x 8 map, whose new map's start (8, 6) none of them reaches.
constexpr const char* TWO_ROWS =
    "##########"
    "#........#";
// The end point at (1, 5) reaches the start point (8, 3) only up the right-hand column, past
// the place of a new map's start.
constexpr const char* COLUMN_PAST_STRAY =
    "##########"
    "########.#"
    "########.#"
    "########S#"
    "########.#"
    "#E.......#"
    "#.......";
// A whole 10 x 10 section, open, with a stray end code at (7, 7) and a stray start at (2, 2).
constexpr const char* STRAYS_IN_THE_SECTION =
    "##########"
    "#........#"
    "#.S......#"
    "#........#"
    "#........#"
    "#........#"
    "#........#"
    "#......E.#"
    "#........#"
    "##########";

INSTANTIATE_TEST_SUITE_P(
    StrayCodes, ShortSection,
    testing::Values(
        ShortSectionCase{"NewMapsStartFartherThanStart", 10, 8, {1, 1}, {3, 1}, 2, TWO_ROWS},
        // A stray start at (8, 6) would stop the waves before they reach the start point.
        ShortSectionCase{"NewMapsStartNearerThanStart", 10, 8, {6, 5}, {1, 1}, 5, TWO_ROWS},
        // A stray start at (8, 6) would stop the waves beside the start point, with nothing to
        // trace back along.
        ShortSectionCase{"NewMapsStartBesideStart", 10, 8, {1, 5}, {8, 3}, 8, COLUMN_PAST_STRAY},
        // The stray start would stop the waves at once; the stray end would draw the path into it.
        ShortSectionCase{"StraysInTheSection", 10, 10, {1, 1}, {8, 8}, 7, STRAYS_IN_THE_SECTION}),
    [](const testing::TestParamInfo<ShortSectionCase>& info) { return info.param.name; });

}  // namespace
