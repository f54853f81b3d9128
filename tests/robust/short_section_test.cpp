// Map files whose cell section is short or holds a second start cell: they are read, and a
// run on them either finds a path that leads from the start point to the end point or
// reports that it found none.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <vector>

#include "map/grid_map.h"
#include "tests/grid/grid_test_util.h"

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

    // The cell that the section does not reach keeps the default start: a second start cell.
    const POINT stray{c.cols - 2, c.rows - 2};
    ASSERT_EQ(CellAt(grid, stray.x, stray.y), CELL_START);
    EXPECT_EQ(grid.m_ptStart.x, c.start.x);
    EXPECT_EQ(grid.m_ptStart.y, c.start.y);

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

// Sections of a 10 x 8 map, whose default start (8, 6) none of them reaches.
constexpr const char* TWO_ROWS =
    "##########"
    "#........#";
// The end point at (1, 5) reaches the start point (8, 3) only up the right-hand column, past
// the second start cell.
constexpr const char* COLUMN_PAST_STRAY =
    "##########"
    "########.#"
    "########.#"
    "########S#"
    "########.#"
    "#E.......#"
    "#.......";

INSTANTIATE_TEST_SUITE_P(
    StrayStart, ShortSection,
    testing::Values(
        // The start point is met before the waves come near the second start cell.
        ShortSectionCase{"StrayFartherThanStart", 10, 8, {1, 1}, {3, 1}, 2, TWO_ROWS},
        // The waves stop at the second start cell long before they reach the start point.
        ShortSectionCase{"StrayNearerThanStart", 10, 8, {6, 5}, {1, 1}, 0, TWO_ROWS},
        // The waves stop at the second start cell after reaching a neighbour of the start
        // point: tracing back from there does not lead to the end point.
        ShortSectionCase{
            "StrayStopsWavesBesideStart", 10, 8, {1, 5}, {8, 3}, 0, COLUMN_PAST_STRAY}),
    [](const testing::TestParamInfo<ShortSectionCase>& info) { return info.param.name; });

}  // namespace
