/*
 * Turns text drawings into CGridMap objects, passes maps through an in-memory archive, and builds
 * map files byte by byte without going through Serialize. The drawing helpers all end in DrawMap,
 * while the file helpers start from RingCells and MapFields and are joined by MapFile. Snapshot
 * copies a map's state so that the ExpectSame functions can compare two moments of it. The cell
 * arrays are row by row, so cell (x, y) is at y * cols + x.
 */
#include "grid_test_util.h"

#include <cstring>

#include "archive.h"
#include "dib.h"
#include "file.h"

void DrawMap(CGridMap& grid, const std::vector<std::string>& rows) {
    const TestMap map = ParseMap(rows);
    // Init has to come first, since it gives the map the size that the SetCell calls below rely
    // on.
    grid.Init(map.cols, map.rows, 8, 8, 1, 1);
    for (int y = 0; y < map.rows; ++y) {
        for (int x = 0; x < map.cols; ++x) {
            grid.SetCell(x, y, map.At(x, y));
        }
    }
    grid.m_ptEnd = map.end;
    grid.m_ptStart = map.start;
}

// Points are indexed without a check and should stay within 1 to 4, or they replace part of the
// wall. If both name one cell, the start overwrites the end.
void OpenSixBySix(CGridMap& grid, POINT end, POINT start) {
    std::vector<std::string> rows = {"######", "#....#", "#....#", "#....#", "#....#", "######"};
    rows[end.y][end.x] = 'E';
    rows[start.y][start.x] = 'S';
    DrawMap(grid, rows);
}

// With 4 steps the middle row is "#E...S#", 7 wide, with the end at x = 1 and the start at x = 5.
// Steps must be at least 1, as the count of dots is steps - 1.
void DrawCorridor(CGridMap& grid, int steps) {
    const std::string wall(steps + 3, '#');
    DrawMap(grid, {wall, "#E" + std::string(steps - 1, '.') + "S#", wall});
}

std::vector<BYTE> Cells(const CGridMap& grid) {
    return {grid.m_pCells, grid.m_pCells + size_t(grid.m_nCols) * grid.m_nRows};
}

BYTE CellAt(const CGridMap& grid, int x, int y) {
    return grid.m_pCells[y * grid.m_nCols + x];
}

std::vector<BYTE> Store(CGridMap& grid) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    grid.Serialize(ar);
    return file.Data();
}

void Load(CGridMap& grid, const std::vector<BYTE>& bytes) {
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    grid.Serialize(ar);
}

std::vector<BYTE> RingCells(int cols, int rows) {
    return RingCells(cols, rows, POINT{1, 1}, POINT{cols - 2, rows - 2});
}

// The points are written after the walls, so a point on the ring replaces a wall. In a 3 x 3 map
// the default points are both (1, 1), and the start code, written last, remains.
std::vector<BYTE> RingCells(int cols, int rows, POINT end, POINT start) {
    std::vector<BYTE> cells(size_t(cols) * rows, CELL_FREE);
    for (int x = 0; x < cols; ++x) {
        cells[x] = cells[size_t(rows - 1) * cols + x] = CELL_WALL;
    }
    for (int y = 0; y < rows; ++y) {
        cells[size_t(y) * cols] = cells[size_t(y) * cols + cols - 1] = CELL_WALL;
    }
    cells[size_t(end.y) * cols + end.x] = CELL_END;
    cells[size_t(start.y) * cols + start.x] = CELL_START;
    return cells;
}

std::vector<BYTE> MapFields(const std::vector<int>& fields) {
    std::vector<BYTE> bytes;
    for (const int v : fields) {
        // Going through unsigned lets negative fields be written too: -1 becomes four 0xFF bytes,
        // and 258 becomes 2, 1, 0, 0.
        const auto u = static_cast<unsigned>(v);
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(BYTE(u >> shift));
        }
    }
    return bytes;
}

// The cells are appended without comparing their number with the header, so a test can build a
// file whose section is too short or too long.
std::vector<BYTE> MapFile(const MapHeader& h, const std::vector<BYTE>& cells) {
    std::vector<BYTE> bytes = MapFields({h.cols, h.rows, h.cellWidth, h.cellHeight, h.borderX,
                                         h.borderY, h.endX, h.endY, h.startX, h.startY});
    bytes.insert(bytes.end(), cells.begin(), cells.end());
    return bytes;
}

std::vector<BYTE> MapFile(const MapHeader& h) {
    // Sizes outside 3 to 5000 get nine wall bytes instead, because a negative or huge size could
    // not be used to allocate a ring. The header's own points do not move the codes in the cells,
    // which stay at the default places.
    const bool sized = h.cols >= 3 && h.rows >= 3 && h.cols <= 5000 && h.rows <= 5000;
    return MapFile(h, sized ? RingCells(h.cols, h.rows) : std::vector<BYTE>(9, CELL_WALL));
}

GridState Snapshot(const CGridMap& grid) {
    // Zeroed first, so whatever a null pointer makes the code skip stays empty or 0.
    GridState s{};
    if (grid.m_pCells != nullptr) {
        s.cells = Cells(grid);
    }
    s.cols = grid.m_nCols;
    s.rows = grid.m_nRows;
    s.cellWidth = grid.m_nCellWidth;
    s.cellHeight = grid.m_nCellHeight;
    s.borderX = grid.m_nBorderX;
    s.borderY = grid.m_nBorderY;
    s.bitmapWidth = grid.m_nBitmapWidth;
    s.bitmapHeight = grid.m_nBitmapHeight;
    s.end = grid.m_ptEnd;
    s.start = grid.m_ptStart;
    s.bitmap = grid.m_hBitmap;
    s.bits = grid.m_pBits;
    if (grid.m_pBits != nullptr) {
        // Whole rows are copied, including any padding that the stride adds after the last pixel.
        s.pixels.assign(grid.m_pBits,
                        grid.m_pBits + DibStride(grid.m_nBitmapWidth, 8) * grid.m_nBitmapHeight);
    }
    s.info = grid.m_pBitmapInfo;
    if (grid.m_pBitmapInfo != nullptr) {
        const auto* p = reinterpret_cast<const BYTE*>(grid.m_pBitmapInfo);
        s.infoBytes.assign(p, p + sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
    }
    s.palette = grid.m_pPalette;
    s.wave = grid.m_pWave;
    if (grid.m_pWave != nullptr) {
        s.waveCols = grid.m_pWave->m_nCols;
        s.waveRows = grid.m_pWave->m_nRows;
    }
    s.showPath = grid.m_bShowPath;
    s.pathLength = grid.m_nPathLength;
    s.path.assign(grid.m_path, grid.m_path + MAX_PATH_POINTS);
    return s;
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
    // Addresses are compared here, so a bitmap or wave that was recreated at another address fails
    // even when its size is the same.
    EXPECT_EQ(a.bitmap, b.bitmap);
    EXPECT_EQ(a.wave, b.wave);
}

void ExpectSameMap(const GridState& a, const GridState& b) {
    ExpectSameGeometry(a, b);
    EXPECT_EQ(a.cells, b.cells);
    EXPECT_EQ(a.end, b.end);
    EXPECT_EQ(a.start, b.start);
    EXPECT_EQ(a.bits, b.bits);
    EXPECT_TRUE(a.pixels == b.pixels) << "the bitmap's pixels changed";
    EXPECT_EQ(a.info, b.info);
    EXPECT_EQ(a.infoBytes, b.infoBytes);
    EXPECT_EQ(a.palette, b.palette);
    EXPECT_EQ(a.waveCols, b.waveCols);
    EXPECT_EQ(a.waveRows, b.waveRows);
}

void ExpectBitmapShowsMap(const CGridMap& grid) {
    ASSERT_NE(grid.m_pBits, nullptr);
    const long long stride = DibStride(grid.m_nBitmapWidth, 8);
    // With pitch 8 and gap 1 the block is 7 wide: pixels 0 to 6 show cell 0, pixel 7 is gap, and
    // pixel 8 begins cell 1.
    const int blockWidth = grid.m_nCellWidth - grid.m_nBorderX;
    const int blockHeight = grid.m_nCellHeight - grid.m_nBorderY;
    int wrong = 0;
    for (int py = 0; py < grid.m_nBitmapHeight; ++py) {
        for (int px = 0; px < grid.m_nBitmapWidth; ++px) {
            const bool inBlock =
                px % grid.m_nCellWidth < blockWidth && py % grid.m_nCellHeight < blockHeight;
            const BYTE expected =
                inBlock ? CellAt(grid, px / grid.m_nCellWidth, py / grid.m_nCellHeight) : GAP_INDEX;
            const BYTE actual = grid.m_pBits[py * stride + px];
            // The counter rises only on a mismatch; the first five are reported one by one and the
            // rest only show in the final total.
            if (actual != expected && ++wrong <= 5) {
                ADD_FAILURE() << "pixel (" << px << "," << py << ") holds " << int(actual)
                              << ", expected " << int(expected);
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}
