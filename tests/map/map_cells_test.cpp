/*
 * Follows the cells, the two points, the path and the engine of a grid through Init, Clear,
 * SetCellGeometry and SetCell, checking what each one replaces and what it leaves. The cells hold
 * codes, while m_ptEnd, m_ptStart and m_path are kept apart from them, so a call can change one
 * and not the other. Most tests take a copy of the state, make one call and compare. Some write
 * codes straight into m_pCells to set up maps that a run would not give.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "map/map.h"
#include "tests/map/map_test_util.h"

namespace {

// The map a fresh Init of the size gives: ring of walls, free inside, end code at (1, 1),
// start code at (cols - 2, rows - 2).
std::vector<BYTE> FreshCells(int cols, int rows) {
    return RingCells(cols, rows);
}

TEST(GridInit, DefaultMapHasTheRingThePointsAndTheBitmap) {
    CGridMap grid;
    EXPECT_TRUE(grid.Init(32, 32, 8, 8, 1, 1));
    EXPECT_EQ(Cells(grid), FreshCells(32, 32));
    EXPECT_EQ(grid.m_ptEnd, (POINT{1, 1}));
    EXPECT_EQ(grid.m_ptStart, (POINT{30, 30}));
    EXPECT_EQ(grid.m_nBitmapWidth, 256);
    EXPECT_EQ(grid.m_nBitmapHeight, 256);
    ASSERT_NE(grid.m_pWave, nullptr);
    EXPECT_EQ(grid.m_pWave->m_nCols, 32);
    EXPECT_EQ(grid.m_pWave->m_nRows, 32);
    SIZE map, cell, border;
    grid.GetGeometry(map, cell, border);
    EXPECT_EQ(map.cx, 32);
    EXPECT_EQ(map.cy, 32);
    EXPECT_EQ(cell.cx, 8);
    EXPECT_EQ(cell.cy, 8);
    EXPECT_EQ(border.cx, 1);
    EXPECT_EQ(border.cy, 1);
}

// The interior is a single row of two cells, the least that holds the points apart. In the list
// 255 is a wall, 0 the end and 253 the start.
TEST(GridInit, FourByThreeMapPutsBothDefaultPointsInside) {
    CGridMap grid;
    grid.Init(4, 3, 8, 8, 1, 1);
    EXPECT_EQ(grid.m_ptEnd, (POINT{1, 1}));
    EXPECT_EQ(grid.m_ptStart, (POINT{2, 1}));
    EXPECT_EQ(Cells(grid),
              (std::vector<BYTE>{255, 255, 255, 255, 255, 0, 253, 255, 255, 255, 255, 255}));
}

// With one interior cell the points coincide, and the code left in it is the start's, not the
// end's.
TEST(GridInit, ThreeByThreeMapHasBothPointsOnItsOneCell) {
    CGridMap grid;
    grid.Init(3, 3, 8, 8, 1, 1);
    EXPECT_EQ(grid.m_ptEnd, (POINT{1, 1}));
    EXPECT_EQ(grid.m_ptStart, (POINT{1, 1}));
    EXPECT_EQ(CellAt(grid, 1, 1), CELL_START);
}

// The path outlives the map it was found in: Init replaces cells and engine but leaves m_path, its
// length and the switch, even though the points no longer belong to the new map. Clear(TRUE) is
// the call that drops them.
TEST(GridInit, KeepsThePathAndReplacesTheEngine) {
    CGridMap grid;
    OpenSixBySix(grid, {1, 1}, {3, 3});
    grid.FindPath();
    const GridState before = Snapshot(grid);

    grid.Init(20, 10, 4, 4, 0, 0);

    EXPECT_EQ(grid.m_bShowPath, TRUE);
    // Two diagonal moves lead from (1, 1) to (3, 3).
    EXPECT_EQ(grid.m_nPathLength, 2);
    EXPECT_EQ(Snapshot(grid).path, before.path);
    EXPECT_EQ(Cells(grid), FreshCells(20, 10));
    ASSERT_NE(grid.m_pWave, nullptr);
    EXPECT_EQ(grid.m_pWave->m_nCols, 20);
    EXPECT_EQ(grid.m_pWave->m_nRows, 10);
}

// Init is more lenient than SetCellGeometry, which refuses such gaps.
TEST(GridInit, AcceptsAGapAsLargeAsThePitch) {
    CGridMap grid;
    EXPECT_TRUE(grid.Init(16, 16, 4, 4, 4, 5));
    EXPECT_EQ(grid.m_nBorderX, 4);
    EXPECT_EQ(grid.m_nBorderY, 5);
    EXPECT_EQ(Cells(grid), FreshCells(16, 16));
}

TEST(GridConstruction, StartsWithNoMap) {
    CGridMap grid;
    EXPECT_EQ(grid.m_pCells, nullptr);
    EXPECT_EQ(grid.m_pWave, nullptr);
    EXPECT_EQ(grid.m_hBitmap, nullptr);
    EXPECT_EQ(grid.m_nCols, 0);
    EXPECT_FALSE(grid.m_bShowPath);
    EXPECT_EQ(grid.m_nPathLength, 0);
    // With no map ShowPath returns false, yet the switch is still set.
    EXPECT_FALSE(grid.ShowPath(TRUE));
    EXPECT_TRUE(grid.m_bShowPath);
}

// The end E is at (1, 1) and the start S at (6, 4), just where a fresh map of 8 by 6 has them.
const std::vector<std::string> WALLED_ROOM = {
    "########",  //
    "#E.....#",  //
    "#.###..#",  //
    "#...#..#",  //
    "#.#.#.S#",  //
    "########",
};

TEST(GridClear, WavesOnlyTurnsWaveNumbersBackToFree) {
    CGridMap grid;
    DrawMap(grid, WALLED_ROOM);
    grid.FindPath();
    const std::vector<BYTE> afterRun = Cells(grid);
    const std::vector<POINT> path(grid.m_path, grid.m_path + grid.m_nPathLength);
    ASSERT_GT(grid.m_nPathLength, 0);

    grid.Clear(FALSE);

    std::vector<BYTE> expected = afterRun;
    for (BYTE& c : expected) {
        if (c >= 1 && c <= MAX_WAVE) {
            c = CELL_FREE;
        }
    }
    EXPECT_EQ(Cells(grid), expected);
    // Guards the test itself: the run must have left waves, or the erase would have had nothing to
    // do.
    EXPECT_NE(afterRun, expected);
    EXPECT_TRUE(grid.m_bShowPath);
    EXPECT_EQ(std::vector<POINT>(grid.m_path, grid.m_path + grid.m_nPathLength), path);
    grid.EnsureBitmap();
    ExpectBitmapShowsMap(grid);
}

// All 256 codes are laid out in the 16 by 16 interior, 16 to a row: code 37 goes to (6, 3). Code 0
// falls on the end's cell and 255 on the start's, and the wall there stays, so this erase does not
// write the points' codes back.
TEST(GridClear, WavesOnlyErasesEveryWaveNumberAndNoOtherCode) {
    CGridMap grid;
    grid.Init(18, 18, 4, 4, 1, 1);
    for (int code = 0; code < 256; ++code) {
        grid.m_pCells[(1 + code / 16) * 18 + 1 + code % 16] = BYTE(code);
    }
    grid.Clear(FALSE);
    for (int code = 0; code < 256; ++code) {
        const BYTE expected = code >= 1 && code <= MAX_WAVE ? CELL_FREE : BYTE(code);
        EXPECT_EQ(CellAt(grid, 1 + code % 16, 1 + code / 16), expected) << "code " << code;
    }
    grid.EnsureBitmap();
    ExpectBitmapShowsMap(grid);
}

// Where the waves stand in a map of many blocks of 4 KiB, counted from where the cells begin in
// memory: each wave code, and the free cells around it, must come out of the erase as it would
// cell by cell, whichever block (a short first or last one, a whole one) holds it.
enum class WavesAt { firstCell, lastCell, aroundEveryBlockBoundary, everyFifthCell, nowhere };

struct BlockEraseCase {
    const char* name;
    WavesAt at;
};

class GridBlockErase : public testing::TestWithParam<BlockEraseCase> {};

TEST_P(GridBlockErase, ErasesEveryWaveWhereverItsBlockLies) {
    constexpr int SIDE = 150;  // 22500 cells: six blocks and the parts of two more
    CGridMap grid;
    grid.Init(SIDE, SIDE, 1, 1, 0, 0);
    const size_t count = size_t(SIDE) * SIDE;
    // Blocks are counted by memory address, not by cell index: if the cells begin 4000 bytes into
    // a block, the next one starts at cell 96.
    const uintptr_t base = uintptr_t(grid.m_pCells);
    // Leaves out the ring and the points' cells, so that waves replace only free cells and a full
    // erase gives the fresh map again.
    auto interior = [&](size_t i) {
        const size_t x = i % SIDE;
        const size_t y = i / SIDE;
        return x > 0 && y > 0 && x + 1 < SIDE && y + 1 < SIDE &&
               !(x == size_t(grid.m_ptEnd.x) && y == size_t(grid.m_ptEnd.y)) &&
               !(x == size_t(grid.m_ptStart.x) && y == size_t(grid.m_ptStart.y));
    };
    std::vector<size_t> waves;
    for (size_t i = 0; i < count; ++i) {
        const size_t offset = (base + i) % 4096;
        bool wave = false;
        switch (GetParam().at) {
            case WavesAt::firstCell:
                // Cell 152 is (2, 1), the first free one after the end at (1, 1).
                wave = i == size_t(SIDE) + 2;
                break;
            case WavesAt::lastCell:
                // Cell 22347 is (147, 148), the last free one before the start at (148, 148).
                wave = i == count - size_t(SIDE) - 3;
                break;
            case WavesAt::aroundEveryBlockBoundary:
                // Takes the first and last byte of each block, where an erase that is off by one
                // would miss a wave.
                wave = offset == 0 || offset == 4095;
                break;
            case WavesAt::everyFifthCell:
                wave = i % 5 == 0;
                break;
            case WavesAt::nowhere:
                break;
        }
        if (wave && interior(i)) {
            waves.push_back(i);
        }
    }
    for (size_t k = 0; k < waves.size(); ++k) {
        // Runs through the codes 1 to MAX_WAVE and begins again at 1.
        grid.m_pCells[waves[k]] = BYTE(k % MAX_WAVE + 1);
    }
    const std::vector<BYTE> before = Cells(grid);
    grid.Clear(FALSE);
    std::vector<BYTE> expected = before;
    for (BYTE& code : expected) {
        code = IsWaveCode(code) ? CELL_FREE : code;
    }
    EXPECT_EQ(Cells(grid), expected);
    // The second comparison does not rest on IsWaveCode, which the first one uses to work out its
    // expected cells.
    EXPECT_EQ(Cells(grid), FreshCells(SIDE, SIDE));
}

INSTANTIATE_TEST_SUITE_P(Blocks, GridBlockErase,
                         testing::Values(BlockEraseCase{"FirstCell", WavesAt::firstCell},
                                         BlockEraseCase{"LastCell", WavesAt::lastCell},
                                         BlockEraseCase{"AroundEveryBlockBoundary",
                                                        WavesAt::aroundEveryBlockBoundary},
                                         BlockEraseCase{"EveryFifthCell", WavesAt::everyFifthCell},
                                         BlockEraseCase{"Nowhere", WavesAt::nowhere}),
                         [](const testing::TestParamInfo<BlockEraseCase>& info) {
                             return std::string(info.param.name);
                         });

// The size stays 8 by 6; unlike Clear(FALSE), this also empties the path and turns its switch off.
TEST(GridClear, EverythingGivesAFreshMapAndForgetsThePath) {
    CGridMap grid;
    DrawMap(grid, WALLED_ROOM);
    grid.FindPath();

    grid.Clear(TRUE);

    EXPECT_EQ(Cells(grid), FreshCells(8, 6));
    EXPECT_EQ(grid.m_ptEnd, (POINT{1, 1}));
    EXPECT_EQ(grid.m_ptStart, (POINT{6, 4}));
    EXPECT_FALSE(grid.m_bShowPath);
    EXPECT_EQ(grid.m_nPathLength, 0);
    grid.EnsureBitmap();
    ExpectBitmapShowsMap(grid);
}

struct GeometryCase {
    const char* name;
    int cellWidth, cellHeight, borderX, borderY;
};

void PrintTo(const GeometryCase& c, std::ostream* os) {
    *os << c.name;
}

// A gap as large as the pitch on either axis is refused, and the refusal must come before anything
// is altered. The run beforehand gives the map waves and a path that could be lost.
class GridRefusedGeometry : public testing::TestWithParam<GeometryCase> {};

TEST_P(GridRefusedGeometry, ChangesNothing) {
    CGridMap grid;
    DrawMap(grid, WALLED_ROOM);
    grid.FindPath();
    const GridState before = Snapshot(grid);
    const GeometryCase& c = GetParam();

    EXPECT_FALSE(grid.SetCellGeometry(c.cellWidth, c.cellHeight, c.borderX, c.borderY));

    const GridState after = Snapshot(grid);
    ExpectSameMap(before, after);
    EXPECT_EQ(after.showPath, before.showPath);
    EXPECT_EQ(after.pathLength, before.pathLength);
    EXPECT_EQ(after.path, before.path);
}

INSTANTIATE_TEST_SUITE_P(Gaps, GridRefusedGeometry,
                         testing::Values(GeometryCase{"GapXEqualsWidth", 1, 1, 1, 0},
                                         GeometryCase{"GapYEqualsHeight", 8, 8, 1, 8},
                                         GeometryCase{"GapXBeyondWidth", 4, 8, 6, 1},
                                         GeometryCase{"BothGapsAtPitch", 5, 5, 5, 5}),
                         [](const testing::TestParamInfo<GeometryCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(GridSetCellGeometry, KeepsCellsPointsAndPathAndRebuildsTheBitmap) {
    CGridMap grid;
    DrawMap(grid, WALLED_ROOM);
    // Moves both points away from their default cells, so a rebuild that went back to (1, 1) and
    // (6, 4) would show. SetCell writes only the code, hence m_ptEnd and m_ptStart are set by
    // hand.
    grid.SetCell(1, 1, CELL_FREE);
    grid.SetCell(3, 3, CELL_END);
    grid.m_ptEnd = POINT{3, 3};
    grid.SetCell(6, 4, CELL_FREE);
    grid.SetCell(6, 1, CELL_START);
    grid.m_ptStart = POINT{6, 1};
    grid.FindPath();
    ASSERT_GT(grid.m_nPathLength, 0);
    const GridState before = Snapshot(grid);

    EXPECT_TRUE(grid.SetCellGeometry(5, 6, 2, 0));

    const GridState after = Snapshot(grid);
    EXPECT_EQ(after.cells, before.cells);
    EXPECT_EQ(after.end, (POINT{3, 3}));
    EXPECT_EQ(after.start, (POINT{6, 1}));
    EXPECT_EQ(after.showPath, before.showPath);
    EXPECT_EQ(after.pathLength, before.pathLength);
    EXPECT_EQ(after.path, before.path);
    // The new pitch is 5 by 6, which makes the picture 40 by 36 pixels; the gaps are part of the
    // pitch and add nothing.
    EXPECT_EQ(grid.m_nBitmapWidth, 8 * 5);
    EXPECT_EQ(grid.m_nBitmapHeight, 6 * 6);
    ASSERT_NE(grid.m_pWave, nullptr);
    EXPECT_EQ(grid.m_pWave->m_nCols, 8);
    ExpectBitmapShowsMap(grid);
}

TEST(GridSetCell, OnTheEndCellLeavesThePointWhereItIs) {
    CGridMap grid;
    OpenSixBySix(grid, {1, 1}, {3, 3});
    grid.SetCell(1, 1, CELL_WALL);
    EXPECT_EQ(CellAt(grid, 1, 1), CELL_WALL);
    EXPECT_EQ(grid.m_ptEnd, (POINT{1, 1}));
    // The run goes by m_ptEnd and not by the code in the cell: it writes the end code over the
    // wall and finds the same path of 2.
    grid.FindPath();
    EXPECT_EQ(CellAt(grid, 1, 1), CELL_END);
    EXPECT_EQ(grid.m_nPathLength, 2);
}

// Left is 3 * 8 = 24 and right 24 + 8 - 1 = 31; top is 2 * 6 = 12 and bottom 12 + 6 - 2 = 16.
// Right and bottom lie one past the block's last pixel.
TEST(GridCellBlock, IsThePitchLessTheGapsInBitmapPixels) {
    CGridMap grid;
    grid.Init(32, 32, 8, 6, 1, 2);
    RECT rc;
    grid.GetCellBlock(3, 2, &rc);
    EXPECT_EQ(rc.left, 24);
    EXPECT_EQ(rc.top, 12);
    EXPECT_EQ(rc.right, 31);
    EXPECT_EQ(rc.bottom, 16);
}

}  // namespace
