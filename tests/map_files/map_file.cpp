/*
 * Builds map files in memory: ten integers of header, then one byte per cell, row after row. The
 * MapFile overloads all end in the one that takes a header and cells, whether the cells come from
 * RingCells or from a live map. Store and Load go through the map's own Serialize instead, which
 * gives bytes to hold against the built ones.
 */
#include "tests/map_files/map_file.h"

#include "platform/core/archive.h"
#include "platform/core/file.h"

std::vector<BYTE> RingCells(int cols, int rows) {
    return RingCells(cols, rows, POINT{1, 1}, POINT{cols - 2, rows - 2});
}

std::vector<BYTE> RingCells(int cols, int rows, POINT end, POINT start) {
    std::vector<BYTE> cells(size_t(cols) * rows, CELL_FREE);
    for (int x = 0; x < cols; ++x) {
        cells[x] = cells[size_t(rows - 1) * cols + x] = CELL_WALL;
    }
    for (int y = 0; y < rows; ++y) {
        cells[size_t(y) * cols] = cells[size_t(y) * cols + cols - 1] = CELL_WALL;
    }
    // The points are written after the walls, so one on the ring replaces a wall. Where both
    // coincide the start remains: a 3 x 3 map has both at (1, 1) by default.
    cells[size_t(end.y) * cols + end.x] = CELL_END;
    cells[size_t(start.y) * cols + start.x] = CELL_START;
    return cells;
}

std::vector<BYTE> MapFields(const std::vector<int>& fields) {
    std::vector<BYTE> bytes;
    for (const int v : fields) {
        // As unsigned, -2 becomes 0xFFFFFFFE and goes out as FE FF FF FF.
        const auto u = static_cast<unsigned>(v);
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(BYTE(u >> shift));
        }
    }
    return bytes;
}

std::vector<BYTE> MapFile(const MapHeader& h, const std::vector<BYTE>& cells) {
    std::vector<BYTE> bytes = MapFields({h.cols, h.rows, h.cellWidth, h.cellHeight, h.borderX,
                                         h.borderY, h.endX, h.endY, h.startX, h.startY});
    bytes.insert(bytes.end(), cells.begin(), cells.end());
    return bytes;
}

std::vector<BYTE> MapFile(const MapHeader& h) {
    // A size outside 3 to 5000 gets nine wall bytes, so a header with a negative or huge size can
    // be built without allocating its cells.
    const bool sized = h.cols >= 3 && h.rows >= 3 && h.cols <= 5000 && h.rows <= 5000;
    return MapFile(h, sized ? RingCells(h.cols, h.rows) : std::vector<BYTE>(9, CELL_WALL));
}

std::vector<BYTE> MapFile(const CGridMap& g) {
    const MapHeader h{g.m_nCols,          g.m_nRows,         g.m_nCellWidth,   g.m_nCellHeight,
                      g.m_nBorderX,       g.m_nBorderY,      int(g.m_ptEnd.x), int(g.m_ptEnd.y),
                      int(g.m_ptStart.x), int(g.m_ptStart.y)};
    return MapFile(h, {g.m_pCells, g.m_pCells + size_t(g.m_nCols) * g.m_nRows});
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
