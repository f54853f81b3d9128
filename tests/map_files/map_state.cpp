/*
 * Copies a map's members and the memory behind its pointers into a GridState, and compares two
 * such copies. Addresses are kept beside the contents: SameMapValues looks at contents and ignores
 * addresses, SameBlocks looks at addresses alone. The kept pointers serve for comparison only,
 * since the map may have freed its blocks by then.
 */
#include "tests/map_files/map_state.h"

#include "platform/core/dib.h"

std::vector<BYTE> Cells(const CGridMap& grid) {
    return {grid.m_pCells, grid.m_pCells + size_t(grid.m_nCols) * grid.m_nRows};
}

GridState Snapshot(const CGridMap& grid) {
    // Zeroed at the start because the fields behind a null pointer are not assigned below: without
    // an engine, waveMap must compare as null and the wave sizes as 0.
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
    s.cellBlock = grid.m_pCells;
    s.bitmap = grid.m_hBitmap;
    s.bits = grid.m_pBits;
    if (grid.m_pBits != nullptr) {
        // Rows are padded to whole four bytes, so a row of 51 pixels takes 52; the padding is
        // copied and later compared too.
        s.pixels.assign(grid.m_pBits,
                        grid.m_pBits + DibStride(grid.m_nBitmapWidth, 8) * grid.m_nBitmapHeight);
    }
    s.info = grid.m_pBitmapInfo;
    if (grid.m_pBitmapInfo != nullptr) {
        const auto* p = reinterpret_cast<const BYTE*>(grid.m_pBitmapInfo);
        // The block must hold a header and a full table of 256 colours, or this would read past
        // its end.
        s.infoBytes.assign(p, p + sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
    }
    s.palette = grid.m_pPalette;
    s.wave = grid.m_pWave;
    if (grid.m_pWave != nullptr) {
        s.waveMap = grid.m_pWave->m_pMap;
        s.waveCols = grid.m_pWave->m_nCols;
        s.waveRows = grid.m_pWave->m_nRows;
    }
    s.showPath = grid.m_bShowPath;
    s.pathLength = grid.m_nPathLength;
    // The whole array is copied, not just the first pathLength points.
    s.path.assign(grid.m_path, grid.m_path + MAX_PATH_POINTS);
    return s;
}

bool SameMapValues(const GridState& a, const GridState& b) {
    return a.cols == b.cols && a.rows == b.rows && a.cellWidth == b.cellWidth &&
           a.cellHeight == b.cellHeight && a.borderX == b.borderX && a.borderY == b.borderY &&
           a.bitmapWidth == b.bitmapWidth && a.bitmapHeight == b.bitmapHeight &&
           a.end.x == b.end.x && a.end.y == b.end.y && a.start.x == b.start.x &&
           a.start.y == b.start.y && a.cells == b.cells && a.pixels == b.pixels &&
           a.infoBytes == b.infoBytes && a.waveCols == b.waveCols && a.waveRows == b.waveRows;
}

bool SameBlocks(const GridState& a, const GridState& b) {
    return a.cellBlock == b.cellBlock && a.bits == b.bits && a.info == b.info && a.wave == b.wave &&
           a.waveMap == b.waveMap;
}
