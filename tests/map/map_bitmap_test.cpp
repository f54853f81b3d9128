/*
 * Checks the 8 bit picture a grid keeps of its map: the header and palette that describe it, and
 * the pixels that show each cell as a block of its code with gaps to the right and below. A cell's
 * code is itself the palette index, so the pixels can be compared with the codes directly. SetCell
 * changes the map and the picture together, while codes written straight into m_pCells reach the
 * picture only through UpdateBitmap.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/map.h"
#include "platform/core/dib.h"
#include "tests/map/map_test_util.h"

namespace {

TEST(GridBitmap, HeaderDescribesATopDown8BitPictureWith256Colours) {
    CGridMap grid;
    grid.Init(32, 32, 8, 8, 1, 1);
    ASSERT_NE(grid.m_pBitmapInfo, nullptr);
    const BITMAPINFOHEADER& h = grid.m_pBitmapInfo->bmiHeader;
    EXPECT_EQ(h.biSize, 40u);
    EXPECT_EQ(h.biWidth, 256);
    // A negative height means the first row in memory is the top one, which the pixel indexes in
    // these tests count on.
    EXPECT_EQ(h.biHeight, -256);
    EXPECT_EQ(h.biPlanes, 1);
    EXPECT_EQ(h.biBitCount, 8);
    EXPECT_EQ(h.biCompression, BI_RGB);
    // Zero is allowed here because the picture is uncompressed, so its size follows from the
    // width, height and depth.
    EXPECT_EQ(h.biSizeImage, 0u);
    EXPECT_EQ(h.biXPelsPerMeter, 0);
    EXPECT_EQ(h.biYPelsPerMeter, 0);
    EXPECT_EQ(h.biClrUsed, 256u);
    EXPECT_EQ(h.biClrImportant, 256u);
    // The palette is no separate allocation: it starts right behind the 40 byte header.
    EXPECT_EQ(reinterpret_cast<const BYTE*>(grid.m_pPalette),
              reinterpret_cast<const BYTE*>(grid.m_pBitmapInfo) + 40);
}

TEST(GridBitmap, FirstCellIsSevenPixelsSquareWithAGapColumnAndRow) {
    CGridMap grid;
    grid.Init(32, 32, 8, 8, 1, 1);
    for (int py = 0; py < 8; ++py) {
        for (int px = 0; px < 8; ++px) {
            const BYTE expected = (px < 7 && py < 7) ? CELL_WALL : GAP_INDEX;
            EXPECT_EQ(grid.m_pBits[py * 256 + px], expected) << px << "," << py;
        }
    }
    // The first gap column and row run the whole length of the picture, through the ring of walls
    // as well.
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(grid.m_pBits[i * 256 + 7], GAP_INDEX) << "row " << i;
        EXPECT_EQ(grid.m_pBits[7 * 256 + i], GAP_INDEX) << "column " << i;
    }
}

// Entry i is the grey i + 1, so index 0 shows as 1, 1, 1 and index 252 as 253, 253, 253; the
// entries 253 to 255 are left to the colours.
TEST(GridBitmap, PaletteIsAGreyRampWithThreeColoursOnTop) {
    CGridMap grid;
    grid.Init(16, 16, 8, 8, 1, 1);
    for (int i = 0; i <= 252; ++i) {
        const RGBQUAD& c = grid.m_pPalette[i];
        EXPECT_EQ(c.rgbRed, i + 1);
        EXPECT_EQ(c.rgbGreen, i + 1);
        EXPECT_EQ(c.rgbBlue, i + 1);
    }
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(grid.m_pPalette[i].rgbReserved, 0);
    }
}

struct ColorCase {
    const char* name;
    BYTE code;
    COLORREF color;
};

void PrintTo(const ColorCase& c, std::ostream* os) {
    *os << c.name;
}

class GridCodeColor : public testing::TestWithParam<ColorCase> {};

TEST_P(GridCodeColor, ComesFromTheColourTable) {
    CGridMap grid;
    grid.Init(16, 16, 8, 8, 1, 1);
    EXPECT_EQ(grid.GetCodeColor(GetParam().code), GetParam().color);
}

// The end, the gaps and the waves take their colours from the grey ramp, one above their index;
// the start, free and wall codes have the entries above it.
INSTANTIATE_TEST_SUITE_P(Codes, GridCodeColor,
                         testing::Values(ColorCase{"End", CELL_END, RGB(1, 1, 1)},
                                         ColorCase{"GapGrey", GAP_INDEX, RGB(129, 129, 129)},
                                         ColorCase{"LastWave", MAX_WAVE, RGB(253, 253, 253)},
                                         ColorCase{"StartCyan", CELL_START, RGB(0, 255, 255)},
                                         ColorCase{"FreeLightGreen", CELL_FREE, RGB(128, 255, 128)},
                                         ColorCase{"WallLightRed", CELL_WALL, RGB(255, 128, 128)}),
                         [](const testing::TestParamInfo<ColorCase>& info) {
                             return std::string(info.param.name);
                         });

// Cell width and height are the pitch, gap included: a cell 10 wide with a border of 3 shows a
// block of 7.
struct LayoutCase {
    const char* name;
    int cols, rows, cellWidth, cellHeight, borderX, borderY;
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

class GridBitmapLayout : public testing::TestWithParam<LayoutCase> {};

// A map with walls, waves and both points, shown with the geometry under test.
TEST_P(GridBitmapLayout, ShowsEveryCellInItsPlace) {
    const LayoutCase& c = GetParam();
    CGridMap grid;
    ASSERT_TRUE(grid.Init(c.cols, c.rows, c.cellWidth, c.cellHeight, c.borderX, c.borderY));
    for (int y = 1; y < c.rows - 1; ++y) {
        for (int x = 1; x < c.cols - 1; ++x) {
            if ((x * 7 + y * 3) % 5 == 0) {
                grid.m_pCells[y * c.cols + x] = BYTE((x + y) % 250 + 1);
            }
            // Walls are written second, so they win where both patterns meet, as at (5, 1): 38 is
            // no multiple of 5 there, but at (5, 5) 50 is and 15 is no multiple of 7, which leaves
            // a wave.
            if ((x + 2 * y) % 7 == 0) {
                grid.m_pCells[y * c.cols + x] = CELL_WALL;
            }
        }
    }
    // The loops wrote past SetCell, so the whole picture has to be redrawn before it is compared.
    grid.UpdateBitmap();
    ExpectBitmapShowsMap(grid);
    // From here on no redraw follows: SetCell alone must keep the picture in step, at both corners
    // of the interior.
    grid.SetCell(1, 1, 77);
    grid.SetCell(c.cols - 2, c.rows - 2, CELL_START);
    ExpectBitmapShowsMap(grid);
}

// The widths of 51 and 19 pixels are no multiples of 4, so their rows end in padding bytes that a
// wrong stride would shift into view.
INSTANTIATE_TEST_SUITE_P(Geometries, GridBitmapLayout,
                         testing::Values(LayoutCase{"Default", 32, 32, 8, 8, 1, 1},
                                         LayoutCase{"NoGapsTile", 16, 20, 4, 3, 0, 0},
                                         LayoutCase{"WideGaps", 16, 16, 10, 12, 3, 3},
                                         LayoutCase{"OddWidth51Pixels", 17, 5, 3, 3, 1, 1},
                                         LayoutCase{"OddWidthNoGaps", 17, 6, 3, 2, 0, 0},
                                         LayoutCase{"OnePixelCells", 19, 7, 1, 1, 0, 0}),
                         [](const testing::TestParamInfo<LayoutCase>& info) {
                             return std::string(info.param.name);
                         });

// Rows of a DIB start on 4 byte boundaries, so 51 bytes of pixels are padded to 52, and row 3
// starts at byte 156 instead of 153.
TEST(GridBitmap, RowsOfA51PixelPictureLie52BytesApart) {
    CGridMap grid;
    grid.Init(17, 5, 3, 3, 1, 1);
    ASSERT_EQ(grid.m_nBitmapWidth, 51);
    ASSERT_EQ(DibStride(51, 8), 52);
    grid.SetCell(16, 1, 9);  // a ring cell, for a value seen nowhere else
    // Cell (16, 1) covers pixels 48 and 49 of rows 3 and 4; pixel 50 is its gap.
    EXPECT_EQ(grid.m_pBits[3 * 52 + 48], 9);
    EXPECT_EQ(grid.m_pBits[4 * 52 + 49], 9);
    EXPECT_EQ(grid.m_pBits[3 * 52 + 50], GAP_INDEX);
    // Row 5 is the last of the three rows of the cell, hence its gap.
    EXPECT_EQ(grid.m_pBits[5 * 52 + 48], GAP_INDEX);
}

TEST(GridBitmap, SetCellFillsExactlyItsBlockAndStoresTheCode) {
    CGridMap grid;
    grid.Init(32, 32, 8, 8, 1, 1);
    const std::vector<BYTE> before = Snapshot(grid).pixels;
    const std::vector<BYTE> cellsBefore = Cells(grid);

    grid.SetCell(5, 3, CELL_WALL);

    const std::vector<BYTE> after = Snapshot(grid).pixels;
    for (int py = 0; py < 256; ++py) {
        for (int px = 0; px < 256; ++px) {
            // Cell (5, 3) starts at pixel 5 * 8 = 40 across and 3 * 8 = 24 down and is 8 - 1 = 7
            // pixels each way; column 47 and row 31 are its gaps.
            const bool block = px >= 40 && px <= 46 && py >= 24 && py <= 30;
            const BYTE expected = block ? CELL_WALL : before[py * 256 + px];
            ASSERT_EQ(after[py * 256 + px], expected) << px << "," << py;
        }
    }
    std::vector<BYTE> cells = cellsBefore;
    cells[3 * 32 + 5] = CELL_WALL;
    EXPECT_EQ(Cells(grid), cells);
}

struct FullGapCase {
    const char* name;
    int borderX, borderY;
};

void PrintTo(const FullGapCase& c, std::ostream* os) {
    *os << c.name;
}

// A gap that takes up the pitch on one axis is enough to leave no block, whatever the other axis
// has; a gap of 6 or 9 in a pitch of 4 must not give a block of negative size either.
class GridGapAsLargeAsThePitch : public testing::TestWithParam<FullGapCase> {};

TEST_P(GridGapAsLargeAsThePitch, LeavesEveryPixelAGapAndSetCellChangesOnlyTheMap) {
    CGridMap grid;
    grid.Init(16, 16, 4, 4, GetParam().borderX, GetParam().borderY);
    const std::vector<BYTE> pixels = Snapshot(grid).pixels;
    // The picture is 16 * 4 = 64 pixels wide, a multiple of 4, so there are no padding bytes to
    // upset the comparison.
    EXPECT_EQ(pixels, std::vector<BYTE>(pixels.size(), GAP_INDEX));
    grid.SetCell(5, 3, CELL_WALL);
    // Drawing everything again shows that the full redraw, like SetCell, finds nothing to paint.
    grid.UpdateBitmap();
    EXPECT_EQ(Snapshot(grid).pixels, pixels);
    EXPECT_EQ(CellAt(grid, 5, 3), CELL_WALL);
}

INSTANTIATE_TEST_SUITE_P(Gaps, GridGapAsLargeAsThePitch,
                         testing::Values(FullGapCase{"GapXEqualsPitch", 4, 1},
                                         FullGapCase{"GapYEqualsPitch", 0, 4},
                                         FullGapCase{"GapsBeyondPitch", 6, 9}),
                         [](const testing::TestParamInfo<FullGapCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
