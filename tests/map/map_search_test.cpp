/*
 * Checks how the map finds, stores and shows a route. A test draws a small map with the shared
 * helpers, runs FindPath, then reads back the cells, m_path, m_nPathLength and m_bShowPath. Waves
 * spread outward from the end point, and the path is read from the start's first neighbour to the
 * end. The last tests count when the bitmap is rebuilt and follow the flag that ShowPath swaps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "map/map.h"
#include "tests/map/map_test_util.h"

namespace {

// Copies the used part of m_path. The length is -1 when the start lies too far away, so it is
// raised to 0 to keep the range from running backwards.
std::vector<POINT> Path(const CGridMap& grid) {
    return {grid.m_path, grid.m_path + std::max(grid.m_nPathLength, 0)};
}

// Fills m_path with a marker so that a run that must not write it can be checked.
void MarkPath(CGridMap& grid) {
    // No map drawn here has a row 77, so a real route can never contain this point.
    std::fill(grid.m_path, grid.m_path + MAX_PATH_POINTS, POINT{77, 77});
}

// Runs a map that has no route, with the path marked first: the path is neither shown nor
// overwritten. Returns the marked path.
std::vector<POINT> ExpectNoRouteKeepsThePath(CGridMap& grid) {
    MarkPath(grid);
    const std::vector<POINT> marked = Snapshot(grid).path;

    grid.FindPath();

    EXPECT_EQ(grid.m_nPathLength, 0);
    EXPECT_FALSE(grid.m_bShowPath);
    EXPECT_EQ(Snapshot(grid).path, marked);
    return marked;
}

// One run on the open six by six map. The expected path leaves the start out and includes the end,
// so its size is the number of steps: from {3, 3} to {1, 1} it is {2, 2}, {1, 1}.
struct PathCase {
    const char* name;
    POINT end;
    POINT start;
    std::vector<POINT> path;
};

// GoogleTest finds this overload by argument type and prints the name in place of the raw bytes of
// the struct.
void PrintTo(const PathCase& c, std::ostream* os) {
    *os << c.name;
}

class GridFindPath : public testing::TestWithParam<PathCase> {};

TEST_P(GridFindPath, LeavesThePathCellsFromStartToEnd) {
    CGridMap grid;
    OpenSixBySix(grid, GetParam().end, GetParam().start);
    grid.FindPath();
    EXPECT_EQ(grid.m_nPathLength, int(GetParam().path.size()));
    EXPECT_EQ(Path(grid), GetParam().path);
    EXPECT_TRUE(grid.m_bShowPath);
    // The run must leave both points stamped in the cells, not covered by wave numbers.
    EXPECT_EQ(CellAt(grid, GetParam().start.x, GetParam().start.y), CELL_START);
    EXPECT_EQ(CellAt(grid, GetParam().end.x, GetParam().end.y), CELL_END);
    grid.EnsureBitmap();
    ExpectBitmapShowsMap(grid);
}

// Diagonal steps count as one, so {1, 2} to {4, 4} takes three. Where several routes are equally
// short, the expected one also pins which is chosen: Row goes through {2, 1}, though {2, 2} would
// be as short.
INSTANTIATE_TEST_SUITE_P(
    SixBySix, GridFindPath,
    testing::Values(PathCase{"Neighbour", {1, 1}, {2, 1}, {{1, 1}}},
                    PathCase{"Diagonal", {1, 1}, {3, 3}, {{2, 2}, {1, 1}}},
                    PathCase{"Row", {1, 1}, {3, 1}, {{2, 1}, {1, 1}}},
                    PathCase{"AcrossTheMap", {4, 4}, {1, 2}, {{2, 2}, {3, 3}, {4, 4}}}),
    [](const testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

const std::vector<std::string> NO_ROUTE = {
    "#######",  //
    "#E..#.#",  //
    "#...#S#",  //
    "#######",
};

TEST(GridFindPath, NoRouteKeepsThePathAndLeavesTheWaves) {
    CGridMap grid;
    DrawMap(grid, NO_ROUTE);
    const std::vector<POINT> marked = ExpectNoRouteKeepsThePath(grid);
    // The end is at {1, 1}, so {3, 2} is reached by one diagonal and one straight step and holds
    // wave 2. The cell at {5, 1} lies behind the wall on the start's side, where no wave arrives.
    EXPECT_EQ(CellAt(grid, 3, 2), 2);
    EXPECT_EQ(CellAt(grid, 5, 1), CELL_FREE);
    EXPECT_FALSE(grid.ShowPath(TRUE));
    EXPECT_TRUE(grid.m_bShowPath);
    EXPECT_EQ(Snapshot(grid).path, marked);
}

TEST(GridFindPath, TwoRunsInARowGiveTheSameWavesAndPath) {
    CGridMap grid;
    DrawMap(grid, {"##########", "#E...#...#", "#.#.##.#.#", "#.#....#S#", "##########"});
    grid.FindPath();
    const std::vector<BYTE> cells = Cells(grid);
    const std::vector<POINT> path = Path(grid);
    const int length = grid.m_nPathLength;
    ASSERT_GT(length, 0);

    // The second run starts on cells still holding the first run's waves, which must not block or
    // shorten the new ones.
    grid.FindPath();

    EXPECT_EQ(Cells(grid), cells);
    EXPECT_EQ(grid.m_nPathLength, length);
    EXPECT_EQ(Path(grid), path);
}

TEST(GridFindPath, ClearingTheWavesAfterARunKeepsThePathShown) {
    CGridMap grid;
    OpenSixBySix(grid, {1, 1}, {4, 4});
    grid.FindPath();
    grid.Clear(FALSE);
    EXPECT_EQ(std::count_if(grid.m_pCells, grid.m_pCells + 36,
                            [](BYTE c) { return c >= 1 && c <= MAX_WAVE; }),
              0);
    EXPECT_TRUE(grid.m_bShowPath);
    EXPECT_EQ(grid.m_nPathLength, 3);
}

// A corridor length and the resulting m_nPathLength, where -1 means too far, as opposed to 0 for
// no route.
struct CorridorCase {
    const char* name;
    int steps;
    int length;
};

void PrintTo(const CorridorCase& c, std::ostream* os) {
    *os << c.name;
}

class GridFindPathCorridor : public testing::TestWithParam<CorridorCase> {};

TEST_P(GridFindPathCorridor, FindsStartsUpTo252StepsAway) {
    CGridMap grid;
    DrawCorridor(grid, GetParam().steps);
    MarkPath(grid);
    grid.FindPath();
    EXPECT_EQ(grid.m_nPathLength, GetParam().length);
    if (GetParam().length > 0) {
        EXPECT_TRUE(grid.m_bShowPath);
        // The end is at x = 1 and the start at x = 1 + steps, so the first path cell, next to the
        // start, has x = steps.
        EXPECT_EQ(grid.m_path[0], (POINT{GetParam().steps, 1}));
        EXPECT_EQ(grid.m_path[GetParam().length - 1], (POINT{1, 1}));
        return;
    }
    EXPECT_FALSE(grid.m_bShowPath);
    EXPECT_EQ(grid.m_path[0], (POINT{77, 77}));
    // Even when the start is out of reach, the waves stay in the cells, numbered by their distance
    // from the end.
    for (int k = 1; k <= MAX_WAVE; ++k) {
        EXPECT_EQ(CellAt(grid, 1 + k, 1), k);
    }
    EXPECT_EQ(CellAt(grid, 1 + GetParam().steps, 1), CELL_START);
}

INSTANTIATE_TEST_SUITE_P(Lengths, GridFindPathCorridor,
                         testing::Values(CorridorCase{"Steps252", 252, 252},
                                         CorridorCase{"Steps253", 253, -1}),
                         [](const testing::TestParamInfo<CorridorCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(GridFindPath, WallPaintedOverTheStartIsIgnored) {
    CGridMap grid;
    OpenSixBySix(grid, {1, 1}, {3, 3});
    // SetCell changes only the cell; m_ptStart still says {3, 3}, and the run stamps the start
    // there again.
    grid.SetCell(3, 3, CELL_WALL);
    grid.FindPath();
    EXPECT_EQ(CellAt(grid, 3, 3), CELL_START);
    EXPECT_EQ(Path(grid), (std::vector<POINT>{{2, 2}, {1, 1}}));
}

// A map whose bitmap is always on show, as a window's is: it rebuilds the bitmap when told.
class ShownMap : public CGridMap {
public:
    int m_nStale = 0;

protected:
    void OnBitmapStale() override {
        ++m_nStale;
        UpdateBitmap();
    }
};

TEST(GridFindPath, WithNoWindowTheBitmapIsRebuiltOnlyWhenRead) {
    CGridMap grid;
    OpenSixBySix(grid, {1, 1}, {4, 4});
    const std::vector<BYTE> before = Snapshot(grid).pixels;
    grid.FindPath();
    ASSERT_EQ(grid.m_nPathLength, 3);
    EXPECT_EQ(Snapshot(grid).pixels, before);
    // Needed before the comparison, since the run alone leaves the old pixels in place.
    grid.EnsureBitmap();
    EXPECT_NE(Snapshot(grid).pixels, before);
    ExpectBitmapShowsMap(grid);
}

TEST(GridFindPath, AShownMapRebuildsItsBitmapAfterTheEraseAndAfterTheRun) {
    ShownMap grid;
    OpenSixBySix(grid, {1, 1}, {4, 4});
    grid.FindPath();
    // The count also covers drawing the map, so the two calls both come from FindPath.
    EXPECT_EQ(grid.m_nStale, 2);
    ExpectBitmapShowsMap(grid);
}

TEST(GridShowPath, ReturnsThePreviousSetting) {
    CGridMap grid;
    OpenSixBySix(grid, {1, 1}, {3, 3});
    grid.FindPath();
    EXPECT_TRUE(grid.ShowPath(TRUE));
    EXPECT_TRUE(grid.m_bShowPath);
    EXPECT_TRUE(grid.ShowPath(FALSE));
    EXPECT_FALSE(grid.m_bShowPath);
    EXPECT_FALSE(grid.ShowPath(FALSE));
    EXPECT_FALSE(grid.ShowPath(TRUE));
    EXPECT_TRUE(grid.m_bShowPath);
    EXPECT_EQ(grid.m_nPathLength, 2);
}

}  // namespace
