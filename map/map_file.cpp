#include <algorithm>
#include <memory>

#include "map/cell_recode.h"
#include "map/map.h"
#include "map/map_view.h"
#include "map/text_map.h"
#include "platform/core/archive.h"
#include "platform/core/dib.h"

namespace {

// Bounds of what a map file may ask for: generous beside the 128 x 128 cells at 16 pixels
// that the program itself offers, and small enough that nothing overflows or fails to allocate.
constexpr long long MAX_SIDE = 4096;  // cells
constexpr long long MAX_PITCH = 256;  // pixels
constexpr long long MAX_GAP = 256;    // pixels

struct MapHeader {
    int cols, rows, cellWidth, cellHeight, borderX, borderY;
    POINT end, start;
};

bool IsInterior(const MapHeader& h, POINT p) {
    return p.x >= 1 && p.x <= h.cols - 2 && p.y >= 1 && p.y <= h.rows - 2;
}

}  // namespace

BOOL CGridMap::IsAcceptableGeometry(int nCols, int nRows, int nCellWidth, int nCellHeight,
                                    int nBorderX, int nBorderY) {
    if (nCols < 3 || nRows < 3 || nCols > MAX_SIDE || nRows > MAX_SIDE) {
        return FALSE;
    }
    if (nCellWidth < 1 || nCellHeight < 1 || nCellWidth > MAX_PITCH || nCellHeight > MAX_PITCH) {
        return FALSE;
    }
    if (nBorderX < 0 || nBorderY < 0 || nBorderX > MAX_GAP || nBorderY > MAX_GAP) {
        return FALSE;
    }
    const long long width = (long long)nCols * nCellWidth;
    const long long height = (long long)nRows * nCellHeight;
    // The bitmap is a picture of the map: one byte a pixel, its rows padded.
    return width <= MAX_PICTURE_SIDE && height <= MAX_PICTURE_SIDE &&
                   DibStride(LONG(width), 8) * height <= MAX_PICTURE_PIXELS
               ? TRUE
               : FALSE;
}

size_t CGridMap::FileBound(const BYTE* head, size_t nHead) {
    constexpr size_t HEADER = 40;
    auto field = [head](size_t at) {
        return int(DWORD(head[at]) | DWORD(head[at + 1]) << 8 | DWORD(head[at + 2]) << 16 |
                   DWORD(head[at + 3]) << 24);
    };
    if (nHead >= 4 && field(0) == TEXT_MAP_TAG) {
        return TEXT_MAP_MAX_BYTES;
    }
    if (nHead < FILE_BOUND_HEAD) {
        return HEADER;
    }
    const long long cols = field(0);
    const long long rows = field(4);
    if (cols < 3 || rows < 3 || cols > MAX_SIDE || rows > MAX_SIDE) {
        return HEADER;
    }
    return HEADER + size_t(cols * rows);
}

namespace {

// True when every ring cell among the first count cells (a short section covers fewer) is a wall.
bool RingIsWalled(const MapHeader& h, const BYTE* cells, size_t count) {
    const size_t cols = size_t(h.cols);
    const size_t rows = size_t(h.rows);
    auto walled = [&](size_t i) { return i >= count || cells[i] == CELL_WALL; };
    for (size_t x = 0; x < cols; ++x) {
        if (!walled(x) || !walled((rows - 1) * cols + x)) {
            return false;
        }
    }
    for (size_t y = 1; y + 1 < rows; ++y) {
        if (!walled(y * cols) || !walled(y * cols + cols - 1)) {
            return false;
        }
    }
    return true;
}

// The cells past a short section as a new map of that size has them, but with the header's
// points: walls on the ring, the point codes at the two points, passable elsewhere.
void FillUncovered(const MapHeader& h, BYTE* cells, size_t count) {
    const size_t cols = size_t(h.cols);
    const size_t size = cols * size_t(h.rows);
    for (size_t i = count; i < size; ++i) {
        const size_t x = i % cols;
        const size_t y = i / cols;
        const bool ring = x == 0 || y == 0 || x + 1 == cols || y + 1 == size_t(h.rows);
        cells[i] = ring ? CELL_WALL : CELL_FREE;
    }
    const size_t end = size_t(h.end.y) * cols + size_t(h.end.x);
    const size_t start = size_t(h.start.y) * cols + size_t(h.start.x);
    if (end >= count) {
        cells[end] = CELL_END;
    }
    if (start >= count) {
        cells[start] = CELL_START;
    }
}

// The header's points are the map's only points: an end or start code anywhere else becomes a
// passable cell, so that no run stops at a stray start or traces into a stray end. Only the
// blocks that hold a point's code are written. TRUE when the cells hold a wave number.
bool FreeStrayPoints(const MapHeader& h, BYTE* cells) {
    const size_t size = size_t(h.cols) * size_t(h.rows);
    const size_t end = size_t(h.end.y) * size_t(h.cols) + size_t(h.end.x);
    const size_t start = size_t(h.start.y) * size_t(h.cols) + size_t(h.start.x);
    const BYTE endCode = cells[end];
    const BYTE startCode = cells[start];
    bool waves = false;
    ScanBlocks<Scan::all>(cells, size, [&](BYTE* block, size_t count, const BlockCodes& codes) {
        waves = waves || codes.wave ||
                (codes.MayHoldWave() && std::any_of(block, block + count, IsWaveCode));
        if (codes.HoldsPoint()) {
            RecodeCells(block, count, [](BYTE code) {
                return code == CELL_END || code == CELL_START ? BYTE(CELL_FREE) : code;
            });
        }
    });
    cells[end] = endCode;
    cells[start] = startCode;
    return waves;
}

}  // namespace

void CGridMap::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_nCols << m_nRows << m_nCellWidth << m_nCellHeight << m_nBorderX << m_nBorderY
           << int(m_ptEnd.x) << int(m_ptEnd.y) << int(m_ptStart.x) << int(m_ptStart.y);
        if (m_pCells != nullptr) {
            ar.Write(m_pCells, UINT(m_nCols * m_nRows));
        }
        return;
    }

    // The path is forgotten whatever the file holds; a window that showed it repaints.
    const BOOL bPathShown = m_bShowPath;
    m_bShowPath = FALSE;
    m_nPathLength = 0;
    if (bPathShown) {
        OnMapChanged();
    }

    // Everything is read and checked before anything of the current map changes, so a file
    // that is cut short or breaks the map's rules leaves the map exactly as it was.
    MapHeader h;
    int endX, endY, startX, startY;
    ar >> h.cols;
    if (h.cols == TEXT_MAP_TAG) {
        LoadTextMap(ar);
        return;
    }
    ar >> h.rows >> h.cellWidth >> h.cellHeight >> h.borderX >> h.borderY;
    ar >> endX >> endY >> startX >> startY;
    h.end = POINT{endX, endY};
    h.start = POINT{startX, startY};
    if (!IsAcceptableGeometry(h.cols, h.rows, h.cellWidth, h.cellHeight, h.borderX, h.borderY) ||
        !IsInterior(h, h.end) || !IsInterior(h, h.start)) {
        throw CArchiveException(CArchiveException::generic);
    }

    // The cells read become the map's cells, with no copy and no filling beforehand.
    const size_t size = size_t(h.cols) * size_t(h.rows);
    size_t count = 0;
    OwnedBytes cells = ar.ReadOwned(size, count);
    if (!RingIsWalled(h, cells.get(), count)) {
        throw CArchiveException(CArchiveException::generic);
    }
    FillUncovered(h, cells.get(), count);
    const bool waves = FreeStrayPoints(h, cells.get());
    Rebuild(std::move(cells), h.cols, h.rows, h.cellWidth, h.cellHeight, h.borderX, h.borderY);
    // With no wave number in the cells, there is none the record does not list: the first run
    // erases nothing.
    m_bUnrecordedWaves = waves ? TRUE : FALSE;
    m_ptEnd = h.end;
    m_ptStart = h.start;
    MarkBitmapStale();
    m_bReadText = FALSE;
    OnMapRebuilt();
    OnDrawingChanged(ChangeOfKind(DrawingChangeKind::read));
}

void CGridMap::LoadTextMap(CArchive& ar) {
    // Read and checked whole before the current map changes.
    TextMap text = ReadTextMap(ar);
    Rebuild(std::move(text.cells), text.cols, text.rows, text.pitch, text.pitch, text.gap,
            text.gap);
    m_ptEnd = text.end;
    m_ptStart = text.start;
    MarkBitmapStale();
    m_bReadText = TRUE;
    OnMapRebuilt();
    OnDrawingChanged(ChangeOfKind(DrawingChangeKind::read));
}
