// Feeds any bytes to the map reader through the archive, the way Open does. A refused file must
// leave the previous map exactly as it was; an accepted one must keep the map's rules, show its
// cells in the bitmap, be stored and read back as the same map, survive a search whose result
// and path make sense, and give the picture that a PNG file shows, encoded. Any violation
// aborts, which libFuzzer reports as a finding.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "fuzz/fuzz_io.h"
#include "map/map.h"
#include "map/map_picture.h"
#include "picture/png_encoder.h"
#include "platform/core/archive.h"
#include "platform/core/dib.h"
#include "platform/core/memory_exception.h"
#include "tests/map_files/map_file.h"
#include "tests/map_files/map_state.h"

namespace {

BYTE CellAt(const CGridMap& grid, POINT p) {
    return grid.m_pCells[p.y * grid.m_nCols + p.x];
}

bool IsInterior(const CGridMap& grid, POINT p) {
    return p.x >= 1 && p.x <= grid.m_nCols - 2 && p.y >= 1 && p.y <= grid.m_nRows - 2;
}

// A map that is not the default one: odd pitch and gaps (so rows are padded), walls, waves
// and a shown path, stored after a run.
const std::vector<BYTE>& PreviousMapFile() {
    static const std::vector<BYTE> bytes = [] {
        CGridMap grid;
        grid.Init(11, 7, 5, 4, 2, 1);
        for (int y = 1; y <= 4; ++y) {
            grid.SetCell(5, y, CELL_WALL);
        }
        grid.FindPath();
        Require(grid.m_nPathLength > 0, "the previous map has a path");
        return Store(grid);
    }();
    return bytes;
}

// The ring is walls and both points are interior cells.
void CheckRules(const CGridMap& grid) {
    const int cols = grid.m_nCols;
    const int rows = grid.m_nRows;
    Require(cols >= 3 && rows >= 3, "map of at least 3 x 3 cells");
    for (int x = 0; x < cols; ++x) {
        Require(CellAt(grid, {x, 0}) == CELL_WALL && CellAt(grid, {x, rows - 1}) == CELL_WALL,
                "top and bottom rows are walls");
    }
    for (int y = 0; y < rows; ++y) {
        Require(CellAt(grid, {0, y}) == CELL_WALL && CellAt(grid, {cols - 1, y}) == CELL_WALL,
                "left and right columns are walls");
    }
    Require(IsInterior(grid, grid.m_ptEnd), "end point is interior");
    Require(IsInterior(grid, grid.m_ptStart), "start point is interior");
    Require(
        grid.m_pWave != nullptr && grid.m_pWave->m_nCols == cols && grid.m_pWave->m_nRows == rows,
        "engine has the map's size");
}

// Every block holds its cell's code and every gap pixel holds GAP_INDEX. Each pixel row is
// compared with the row it must be: the blocks of its cell row, or gap only.
void CheckBitmap(const CGridMap& grid) {
    Require(grid.m_pBits != nullptr, "bitmap exists");
    // With no window the bitmap follows the cells when it is read.
    grid.EnsureBitmap();
    const BITMAPINFOHEADER& h = grid.m_pBitmapInfo->bmiHeader;
    Require(grid.m_nBitmapWidth == grid.m_nCols * grid.m_nCellWidth &&
                grid.m_nBitmapHeight == grid.m_nRows * grid.m_nCellHeight,
            "bitmap size follows the geometry");
    Require(h.biWidth == grid.m_nBitmapWidth && h.biHeight == -grid.m_nBitmapHeight,
            "header describes the bitmap, top-down");
    const size_t stride = DibStride(grid.m_nBitmapWidth, 8);
    const size_t width = size_t(grid.m_nBitmapWidth);
    const int blockWidth = std::max(grid.m_nCellWidth - grid.m_nBorderX, 0);
    const int blockHeight = std::max(grid.m_nCellHeight - grid.m_nBorderY, 0);
    const std::vector<BYTE> gapRow(width, GAP_INDEX);
    std::vector<BYTE> blockRow(width, GAP_INDEX);
    for (int y = 0; y < grid.m_nRows; ++y) {
        for (int x = 0; x < grid.m_nCols; ++x) {
            std::memset(&blockRow[size_t(x) * grid.m_nCellWidth], CellAt(grid, {x, y}),
                        size_t(blockWidth));
        }
        const BYTE* row = grid.m_pBits + size_t(y) * grid.m_nCellHeight * stride;
        for (int i = 0; i < grid.m_nCellHeight; ++i, row += stride) {
            const std::vector<BYTE>& expected = i < blockHeight ? blockRow : gapRow;
            Require(std::memcmp(row, expected.data(), width) == 0,
                    "pixel holds its cell's code or GAP_INDEX");
        }
    }
}

// The reader's contract: the map is the file's, with an end or start code anywhere but at the
// file's points read as a free cell, and cells beyond a short section as a new map of that size
// has them but with the file's points: walls on the ring, the points' codes, free elsewhere.
void CheckLoaded(const CGridMap& grid, const BYTE* data, size_t size) {
    int field[10];
    for (int i = 0; i < 10; ++i) {
        field[i] = int(uint32_t(data[4 * i]) | uint32_t(data[4 * i + 1]) << 8 |
                       uint32_t(data[4 * i + 2]) << 16 | uint32_t(data[4 * i + 3]) << 24);
    }
    const int loaded[10] = {
        grid.m_nCols,    grid.m_nRows,   grid.m_nCellWidth, grid.m_nCellHeight, grid.m_nBorderX,
        grid.m_nBorderY, grid.m_ptEnd.x, grid.m_ptEnd.y,    grid.m_ptStart.x,   grid.m_ptStart.y};
    Require(std::equal(field, field + 10, loaded), "geometry and points are the file's");
    Require(!grid.m_bShowPath && grid.m_nPathLength == 0, "path forgotten");

    const size_t cells = size_t(grid.m_nCols) * grid.m_nRows;
    const size_t covered = std::min(size - 40, cells);
    const size_t end = size_t(grid.m_ptEnd.y) * grid.m_nCols + grid.m_ptEnd.x;
    const size_t start = size_t(grid.m_ptStart.y) * grid.m_nCols + grid.m_ptStart.x;
    for (size_t i = 0; i < cells; ++i) {
        const POINT p{LONG(i % grid.m_nCols), LONG(i / grid.m_nCols)};
        BYTE expected = IsInterior(grid, p) ? CELL_FREE : CELL_WALL;
        if (i < covered) {
            expected = data[40 + i];
            if ((expected == CELL_END || expected == CELL_START) && i != end && i != start) {
                expected = CELL_FREE;
            }
        } else if (i == start) {
            expected = CELL_START;
        } else if (i == end) {
            expected = CELL_END;
        }
        Require(grid.m_pCells[i] == expected, "cells are the file's, strays free");
    }
}

// A found path is a chain of neighbouring interior cells from the start point to the end point,
// each cell holding one wave number less than the one before.
void CheckRun(const CGridMap& grid) {
    const int result = grid.m_nPathLength;
    Require(result >= -1 && result <= MAX_WAVE, "result in range");
    Require(CellAt(grid, grid.m_ptEnd) == CELL_END, "end cell holds CELL_END");
    const bool samePoint = grid.m_ptStart.x == grid.m_ptEnd.x && grid.m_ptStart.y == grid.m_ptEnd.y;
    Require(samePoint || CellAt(grid, grid.m_ptStart) == CELL_START, "start cell holds CELL_START");
    Require(bool(grid.m_bShowPath) == (result > 0), "path shown exactly after a found path");
    POINT previous = grid.m_ptStart;
    for (int i = 0; i < result; ++i) {
        const POINT p = grid.m_path[i];
        Require(std::abs(p.x - previous.x) <= 1 && std::abs(p.y - previous.y) <= 1 &&
                    (p.x != previous.x || p.y != previous.y),
                "path steps to a neighbour");
        Require(IsInterior(grid, p), "path stays inside");
        Require(CellAt(grid, p) == result - 1 - i, "path descends the wave numbers");
        previous = p;
    }
    Require(result <= 0 || (previous.x == grid.m_ptEnd.x && previous.y == grid.m_ptEnd.y),
            "path ends at the end point");
}

// The map stored is the file's header and the map's cells as read (stray point codes free), and
// read back it is the same map; storing that again gives the same bytes.
void CheckStoredAndReadBack(CGridMap& grid, const BYTE* data) {
    const std::vector<BYTE> stored = Store(grid);
    const size_t cells = size_t(grid.m_nCols) * grid.m_nRows;
    Require(stored.size() == 40 + cells, "stored file is the header and the cells");
    Require(std::memcmp(stored.data(), data, 40) == 0, "stored header is the file's");
    Require(std::memcmp(stored.data() + 40, grid.m_pCells, cells) == 0,
            "stored cells are the map's");
    CGridMap reread;
    Load(reread, stored);
    reread.EnsureBitmap();
    Require(SameMapValues(Snapshot(reread), Snapshot(grid)), "read back it is the same map");
    Require(Store(reread) == stored, "stored again it gives the same bytes");
}

std::uint32_t BigEndian(const BYTE* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 |
           std::uint32_t(p[3]);
}

// The picture shows every bitmap pixel in its colour-table colour and the path's blocks in the
// path's colour; it encodes as a PNG file of its size.
void CheckPicture(const CGridMap& grid) {
    const RgbImage picture = ComposePicture(grid);
    Require(picture.width == grid.m_nBitmapWidth && picture.height == grid.m_nBitmapHeight &&
                picture.rgb.size() == size_t(picture.width) * picture.height * 3,
            "the picture has the bitmap's size");
    std::vector<bool> onPath(size_t(picture.width) * picture.height, false);
    for (const RECT& rc : PathOverlay(grid)) {
        for (LONG y = std::max<LONG>(rc.top, 0); y < std::min<LONG>(rc.bottom, picture.height);
             ++y) {
            for (LONG x = std::max<LONG>(rc.left, 0); x < std::min<LONG>(rc.right, picture.width);
                 ++x) {
                onPath[size_t(y) * picture.width + x] = true;
            }
        }
    }
    const size_t stride = DibStride(grid.m_nBitmapWidth, 8);
    const BYTE* out = picture.rgb.data();
    for (int y = 0; y < picture.height; ++y) {
        const BYTE* row = grid.m_pBits + size_t(y) * stride;
        for (int x = 0; x < picture.width; ++x, out += 3) {
            COLORREF want = PATH_COLOR;
            if (!onPath[size_t(y) * picture.width + x]) {
                const RGBQUAD& c = grid.m_pPalette[row[x]];
                want = RGB(c.rgbRed, c.rgbGreen, c.rgbBlue);
            }
            Require(RGB(out[0], out[1], out[2]) == want,
                    "a pixel shows its colour, or the path's on the path");
        }
    }

    std::vector<BYTE> png;
    Require(EncodePng(picture, png), "the picture encodes");
    static const BYTE SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Require(png.size() > 33 && std::memcmp(png.data(), SIGNATURE, 8) == 0 &&
                std::memcmp(png.data() + 12, "IHDR", 4) == 0,
            "a PNG file that begins with its header");
    Require(BigEndian(png.data() + 16) == std::uint32_t(picture.width) &&
                BigEndian(png.data() + 20) == std::uint32_t(picture.height),
            "the PNG file has the picture's size");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CGridMap grid;
    Load(grid, PreviousMapFile());
    grid.FindPath();
    // Everything that a refused file must leave alone, down to the blocks that hold the map.
    const GridState before = Snapshot(grid);

    try {
        Load(grid, std::vector<BYTE>(data, data + size));
    } catch (const CArchiveException&) {
        Require(Unchanged(grid, before), "a refused file leaves the previous map");
        Require(!grid.m_bShowPath && grid.m_nPathLength == 0, "path forgotten");
        return 0;
    } catch (const CMemoryException&) {
        Require(Unchanged(grid, before), "a map that finds no memory leaves the previous map");
        return 0;
    }

    Require(size >= 40, "a file cut inside the header is refused");
    CheckLoaded(grid, data, size);
    CheckRules(grid);
    // A map with no window builds its bitmap when it is asked for, as a picture does.
    grid.EnsureBitmap();
    CheckBitmap(grid);
    CheckStoredAndReadBack(grid, data);

    grid.FindPath();
    CheckRules(grid);
    CheckRun(grid);
    grid.EnsureBitmap();
    CheckBitmap(grid);
    CheckPicture(grid);
    return 0;
}
