/*
 * Helpers that draw maps for the tests and compare their state. Text rows are parsed into a
 * TestMap and written cell by cell into a grid, and the open map and the corridor are built as
 * such rows. The Expect functions compare two snapshots, or the bitmap's pixels with the cells
 * they should show.
 */
#include "tests/map/map_test_util.h"

#include "platform/core/dib.h"

void DrawMap(CGridMap& grid, const std::vector<std::string>& rows) {
    DrawTestMap(grid, ParseMap(rows));
}

void DrawTestMap(CGridMap& grid, const TestMap& map) {
    grid.Init(map.cols, map.rows, 8, 8, 1, 1);
    for (int y = 0; y < map.rows; ++y) {
        for (int x = 0; x < map.cols; ++x) {
            grid.SetCell(x, y, map.At(x, y));
        }
    }
    // Writing the cells does not move the points, so they are set apart, after Init has given the
    // grid its size.
    grid.m_ptEnd = map.end;
    grid.m_ptStart = map.start;
}

// The points must lie in the open interior, 1 to 4 on both axes, and differ, as the start is
// written last and would replace the end.
void OpenSixBySix(CGridMap& grid, POINT end, POINT start) {
    std::vector<std::string> rows = {"######", "#....#", "#....#", "#....#", "#....#", "######"};
    rows[end.y][end.x] = 'E';
    rows[start.y][start.x] = 'S';
    DrawMap(grid, rows);
}

// Takes at least one step, since the count of free cells is steps - 1. With 5 steps the row is
// "#E....S#", 8 wide, with the end at x = 1 and the start at x = 6.
void DrawCorridor(CGridMap& grid, int steps) {
    const std::string wall(steps + 3, '#');
    DrawMap(grid, {wall, "#E" + std::string(steps - 1, '.') + "S#", wall});
}

BYTE CellAt(const CGridMap& grid, int x, int y) {
    return grid.m_pCells[y * grid.m_nCols + x];
}

void ExpectSameGeometry(const GridState& a, const GridState& b) {
    EXPECT_EQ(a.cols, b.cols);
    EXPECT_EQ(a.rows, b.rows);
    EXPECT_EQ(a.cellWidth, b.cellWidth);
    EXPECT_EQ(a.cellHeight, b.cellHeight);
    EXPECT_EQ(a.borderX, b.borderX);
    EXPECT_EQ(a.borderY, b.borderY);
    EXPECT_EQ(a.bitmapWidth, b.bitmapWidth);
    EXPECT_EQ(a.bitmapHeight, b.bitmapHeight);
    EXPECT_EQ(a.bitmap, b.bitmap);
    EXPECT_EQ(a.wave, b.wave);
}

// Leaves the path, its length and its shown flag out, so a caller that cares about them compares
// them itself.
void ExpectSameMap(const GridState& a, const GridState& b) {
    ExpectSameGeometry(a, b);
    EXPECT_EQ(a.cells, b.cells);
    EXPECT_EQ(a.end, b.end);
    EXPECT_EQ(a.start, b.start);
    EXPECT_EQ(a.bits, b.bits);
    // Compared inside EXPECT_TRUE so that a failure prints the message and not every pixel.
    EXPECT_TRUE(a.pixels == b.pixels) << "the bitmap's pixels changed";
    EXPECT_EQ(a.info, b.info);
    EXPECT_EQ(a.infoBytes, b.infoBytes);
    EXPECT_EQ(a.palette, b.palette);
    EXPECT_EQ(a.waveCols, b.waveCols);
    EXPECT_EQ(a.waveRows, b.waveRows);
}

void ExpectBitmapShowsMap(const CGridMap& grid) {
    ASSERT_NE(grid.m_pBits, nullptr);
    grid.EnsureBitmap();  // a map with no window builds its bitmap only when it is read
    const long long stride = DibStride(grid.m_nBitmapWidth, 8);
    const int blockWidth = grid.m_nCellWidth - grid.m_nBorderX;
    const int blockHeight = grid.m_nCellHeight - grid.m_nBorderY;
    int wrong = 0;
    for (int py = 0; py < grid.m_nBitmapHeight; ++py) {
        for (int px = 0; px < grid.m_nBitmapWidth; ++px) {
            // With a pitch of 8 and a gap of 1, pixels 0 to 6 show cell 0, pixel 7 is gap and
            // pixel 8 starts cell 1.
            const bool inBlock =
                px % grid.m_nCellWidth < blockWidth && py % grid.m_nCellHeight < blockHeight;
            const BYTE expected =
                inBlock ? CellAt(grid, px / grid.m_nCellWidth, py / grid.m_nCellHeight) : GAP_INDEX;
            const BYTE actual = grid.m_pBits[py * stride + px];
            // Counts every wrong pixel but reports only the first five; the total shows in the
            // check at the end.
            if (actual != expected && ++wrong <= 5) {
                ADD_FAILURE() << "pixel (" << px << "," << py << ") holds " << int(actual)
                              << ", expected " << int(expected);
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}
