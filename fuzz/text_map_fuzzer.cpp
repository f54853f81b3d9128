// Feeds any bytes that begin like a text grid map ("type") to the map reader through the archive,
// the way Open does. A refused text must leave the previous map exactly as it was; an accepted
// one must be the grid of the text inside a ring of walls, with the points on the first and last
// passable cells, the pitch and gaps of the rule, a bitmap that shows it, and a search that
// runs on it. Any violation aborts, which libFuzzer reports as a finding.
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/fuzz_io.h"
#include "map/cell_sizes.h"
#include "map/map.h"
#include "platform/core/archive.h"
#include "platform/core/dib.h"
#include "tests/map_files/map_file.h"

namespace {

bool IsPassable(BYTE c) {
    return c == '.' || c == 'G' || c == 'S';
}

// The pitch rule worked out afresh: the largest offered size that fits, else 1.
int ExpectedPitch(int cols, int rows) {
    const int longer = cols > rows ? cols : rows;
    int pitch = 1;
    for (const int size : CELL_SIZES) {
        if (longer * size <= 1024 && size > pitch) {
            pitch = size;
        }
    }
    return pitch;
}

// Moves past the next "\n"; false when there is none.
bool SkipLine(const BYTE* data, size_t size, size_t& pos) {
    const void* newline = std::memchr(data + pos, '\n', size - pos);
    if (newline == nullptr) {
        return false;
    }
    pos = size_t(static_cast<const BYTE*>(newline) - data) + 1;
    return true;
}

// The header's numbers are the map's sides less the ring, and every grid character has become
// its cell, walls and passable cells alike, with the points on the first and last passable ones.
void CheckAccepted(const CGridMap& grid, const BYTE* data, size_t size) {
    const int width = grid.m_nCols - 2;
    const int height = grid.m_nRows - 2;
    size_t pos = 0;
    long long sides[4] = {0, 0, 0, 0};  // the number on each header line
    for (int line = 0; line < 4; ++line) {
        const size_t begin = pos;
        Require(SkipLine(data, size, pos), "four header lines");
        for (size_t i = begin; i < pos; ++i) {
            if (data[i] >= '0' && data[i] <= '9') {
                sides[line] = sides[line] * 10 + (data[i] - '0');
            }
        }
    }
    Require(sides[1] == height && sides[2] == width, "the sides are the header's");
    int passable = 0;
    long long first = -1, last = -1;
    for (int y = 0; y < grid.m_nRows; ++y) {
        for (int x = 0; x < grid.m_nCols; ++x) {
            const BYTE code = grid.m_pCells[size_t(y) * grid.m_nCols + x];
            const bool ring = x == 0 || y == 0 || x == grid.m_nCols - 1 || y == grid.m_nRows - 1;
            bool open = false;
            if (!ring) {
                Require(pos < size, "the cell's character is in the text");
                open = IsPassable(data[pos++]);
            }
            Require(open ? code != CELL_WALL : code == CELL_WALL, "cell follows its character");
            if (open) {
                ++passable;
                last = (long long)y * grid.m_nCols + x;
                first = first < 0 ? last : first;
            }
        }
        if (y > 0 && y < grid.m_nRows - 1 && pos < size) {
            pos += data[pos] == '\r' ? 2 : 1;
        }
    }
    for (; pos < size; ++pos) {
        Require(data[pos] == '\n' || data[pos] == '\r', "nothing but line ends after the grid");
    }
    // A line ends with "\n", "\r\n" or a lone "\r"; no more lines than the largest text map's
    // 4 header lines and 4094 rows.
    size_t lines = 0;
    for (size_t i = 0; i < size; ++i) {
        lines += data[i] == '\r' || (data[i] == '\n' && (i == 0 || data[i - 1] != '\r'));
    }
    Require(lines <= 4 + 4094, "no more lines than the largest text map");
    Require(passable >= 2, "two passable cells at least");
    Require(grid.m_ptEnd.y * grid.m_nCols + grid.m_ptEnd.x == first, "end on the first");
    Require(grid.m_ptStart.y * grid.m_nCols + grid.m_ptStart.x == last, "start on the last");
    Require(grid.m_pCells[first] == CELL_END && grid.m_pCells[last] == CELL_START,
            "point codes in their cells");
    const int pitch = ExpectedPitch(grid.m_nCols, grid.m_nRows);
    const int gap = pitch >= 4 ? 1 : 0;
    Require(grid.m_nCellWidth == pitch && grid.m_nCellHeight == pitch, "pitch of the rule");
    Require(grid.m_nBorderX == gap && grid.m_nBorderY == gap, "gaps of the rule");
    Require(!grid.m_bShowPath && grid.m_nPathLength == 0, "path forgotten");
    Require(grid.LastReadWasText(), "the map says it came from a text");
}

// Every pixel row of a cell row: the blocks in their codes, then gap.
void CheckBitmap(const CGridMap& grid) {
    Require(grid.m_pBits != nullptr, "bitmap exists");
    const size_t stride = DibStride(grid.m_nBitmapWidth, 8);
    const int block = grid.m_nCellWidth - grid.m_nBorderX;
    for (int py = 0; py < grid.m_nBitmapHeight; ++py) {
        const BYTE* row = grid.m_pBits + size_t(py) * stride;
        const bool gapRow = py % grid.m_nCellHeight >= grid.m_nCellHeight - grid.m_nBorderY;
        for (int px = 0; px < grid.m_nBitmapWidth; ++px) {
            const bool gap = gapRow || px % grid.m_nCellWidth >= block;
            const BYTE cell = grid.m_pCells[size_t(py / grid.m_nCellHeight) * grid.m_nCols +
                                            size_t(px / grid.m_nCellWidth)];
            Require(row[px] == (gap ? GAP_INDEX : cell), "pixel shows its cell");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Other beginnings are the binary reader's.
    if (size < 4 || std::memcmp(data, "type", 4) != 0) {
        return 0;
    }
    CGridMap grid;
    grid.Init(9, 7, 5, 4, 2, 1);
    grid.SetCell(4, 3, CELL_WALL);
    grid.FindPath();
    grid.EnsureBitmap();
    // What a refused text must leave alone, down to the blocks that hold the map.
    const GridState before = Snapshot(grid);

    try {
        Load(grid, std::vector<BYTE>(data, data + size));
    } catch (const CArchiveException&) {
        Require(Unchanged(grid, before), "a refused text leaves the previous map");
        return 0;
    }
    CheckAccepted(grid, data, size);
    // With no window the bitmap is brought up to date when it is read.
    grid.EnsureBitmap();
    CheckBitmap(grid);

    grid.FindPath();
    Require(grid.m_nPathLength >= -1 && grid.m_nPathLength <= MAX_WAVE, "result in range");
    grid.EnsureBitmap();
    CheckBitmap(grid);
    return 0;
}
