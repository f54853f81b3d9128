#include "map/map.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "map/cell_recode.h"
#include "platform/core/dib.h"
#include "platform/core/large_block.h"
#include "platform/core/memory_exception.h"

CGridMap::CGridMap()
    : m_bShowPath(FALSE),
      m_moveRule(MoveRule::Eight),
      m_algorithm(Algorithm::Lee),
      m_nPathLength(0),
      m_path{},
      m_ptEnd{},
      m_ptStart{},
      m_pWave(nullptr),
      m_nBitmapWidth(0),
      m_nBitmapHeight(0),
      m_nBorderX(0),
      m_nBorderY(0),
      m_hBitmap(nullptr),
      m_pPalette(nullptr),
      m_pBitmapInfo(nullptr),
      m_nCellWidth(0),
      m_nCellHeight(0),
      m_pBits(nullptr),
      m_nCols(0),
      m_nRows(0),
      m_pCells(nullptr),
      m_bBitmapStale(FALSE),
      m_bReadText(FALSE),
      m_bUnrecordedWaves(FALSE) {}

CGridMap::~CGridMap() {
    FreeMap();
}

void CGridMap::FreeMap() {
    m_cellBlock.reset();
    m_pCells = nullptr;
    FreeBitmap();
    delete m_pWave;
    m_pWave = nullptr;
}

void CGridMap::FreeBitmap() {
    if (m_hBitmap != nullptr) {
        DeleteObject(m_hBitmap);
        m_hBitmap = nullptr;
        m_pBits = nullptr;
    }
    delete[] reinterpret_cast<BYTE*>(m_pBitmapInfo);
    m_pBitmapInfo = nullptr;
    m_pPalette = nullptr;
}

std::unique_ptr<BYTE[]> CGridMap::NewCells(int nCols, int nRows) {
    const size_t count = static_cast<size_t>(nCols) * nRows;
    BYTE* cells = new (std::nothrow) BYTE[count];
    if (cells == nullptr) {
        AfxThrowMemoryException();
    }
    // Every cell is written before use (read from a file or filled), page by page.
    AdviseLargeBlock(cells, count);
    return std::unique_ptr<BYTE[]>(cells);
}

void CGridMap::Rebuild(OwnedBytes cells, int nCols, int nRows, int nCellWidth, int nCellHeight,
                       int nBorderX, int nBorderY) {
    const int bitmapWidth = nCellWidth * nCols;
    const int bitmapHeight = nCellHeight * nRows;
    // What has its new size already stays: the engine of a map of the same size, the header
    // and bitmap of a picture of the same size. Their contents are written anew before use
    // (the engine's map copy by each run, the pixels by the caller), and what needs no memory
    // cannot fail.
    const bool keepWave = m_pWave != nullptr && nCols == m_nCols && nRows == m_nRows;
    const bool keepBitmap = m_pBitmapInfo != nullptr && bitmapWidth == m_nBitmapWidth &&
                            bitmapHeight == m_nBitmapHeight;
    std::unique_ptr<BYTE[]> info;
    if (!keepBitmap) {
        info.reset(reinterpret_cast<BYTE*>(NewBitmapInfo(bitmapWidth, bitmapHeight)));
        if (info == nullptr) {
            AfxThrowMemoryException();
        }
    }
    std::unique_ptr<CWave> wave;
    if (!keepWave) {
        try {
            wave = std::make_unique<CWave>(nCols, nRows);
        } catch (const std::bad_alloc&) {
            AfxThrowMemoryException();
        }
    }
    // The bitmap comes last, so that nothing made before it has to be given back by hand. A
    // bitmap of a size that is no bitmap (no pixels) is not made, and the map goes on without
    // one; any other bitmap that is not made wanted memory that was not there.
    HBITMAP bitmap = nullptr;
    void* bits = nullptr;
    if (!keepBitmap) {
        bitmap = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(info.get()),
                                  DIB_RGB_COLORS, &bits, nullptr, 0);
        if (bitmap == nullptr && bitmapWidth > 0 && bitmapHeight > 0) {
            AfxThrowMemoryException();
        }
    }

    m_cellBlock = std::move(cells);
    m_pCells = m_cellBlock.get();
    if (!keepWave) {
        delete m_pWave;
        m_pWave = wave.release();
    }
    // The new cells hold no recorded run, and whatever waves they hold came from elsewhere.
    ForgetRun();
    m_bUnrecordedWaves = TRUE;
    if (!keepBitmap) {
        FreeBitmap();
        m_pBitmapInfo = reinterpret_cast<BITMAPINFO*>(info.release());
        m_pPalette = reinterpret_cast<RGBQUAD*>(reinterpret_cast<BYTE*>(m_pBitmapInfo) +
                                                sizeof(BITMAPINFOHEADER));
        m_hBitmap = bitmap;
        m_pBits = static_cast<BYTE*>(bits);
    }
    m_nCols = nCols;
    m_nRows = nRows;
    m_nCellWidth = nCellWidth;
    m_nCellHeight = nCellHeight;
    m_nBorderX = nBorderX;
    m_nBorderY = nBorderY;
    m_nBitmapWidth = bitmapWidth;
    m_nBitmapHeight = bitmapHeight;
}

BOOL CGridMap::Init(int nCols, int nRows, int nCellWidth, int nCellHeight, int nBorderX,
                    int nBorderY) {
    const DrawingChange change = ChangeOfKind(DrawingChangeKind::size);
    Rebuild(NewCells(nCols, nRows), nCols, nRows, nCellWidth, nCellHeight, nBorderX, nBorderY);
    std::memset(m_pCells, CELL_FREE, static_cast<size_t>(nCols) * nRows);
    InitBorder();
    CellsHoldNoWaves();
    UpdateBitmap();
    OnMapRebuilt();
    OnDrawingChanged(change);
    return m_hBitmap != nullptr;
}

void CGridMap::InitBorder() {
    for (int row = 1; row <= m_nRows - 2; ++row) {
        m_pCells[row * m_nCols] = CELL_WALL;
        m_pCells[row * m_nCols + m_nCols - 1] = CELL_WALL;
    }
    for (int col = 0; col < m_nCols; ++col) {
        m_pCells[col] = CELL_WALL;
        m_pCells[(m_nRows - 1) * m_nCols + col] = CELL_WALL;
    }
    m_ptEnd = POINT{1, 1};
    m_ptStart = POINT{m_nCols - 2, m_nRows - 2};
    m_pCells[m_nCols + 1] = CELL_END;
    m_pCells[m_ptStart.y * m_nCols + m_ptStart.x] = CELL_START;
}

void CGridMap::SetCell(int x, int y, BYTE code) {
    FillBlock(x, y, code);
    m_pCells[y * m_nCols + x] = code;
    if (IsWaveCode(code)) {
        m_bUnrecordedWaves = TRUE;
    }
}

void CGridMap::EditCells(const std::vector<CodedCell>& cells, POINT* pPoint, POINT to) {
    DrawingChange change = ChangeOfKind(DrawingChangeKind::cells);
    change.cells.reserve(cells.size());
    for (const CodedCell& coded : cells) {
        const DWORD index = DWORD(coded.cell.y * m_nCols + coded.cell.x);
        change.cells.push_back(ChangedCell{index, DrawingCode(m_pCells[index]), coded.code});
        SetCell(coded.cell.x, coded.cell.y, coded.code);
    }
    // A cell written twice (a point dropped on its own cell) is listed once: the code it had
    // before the first write, the code of the last.
    std::stable_sort(change.cells.begin(), change.cells.end(),
                     [](const ChangedCell& a, const ChangedCell& b) { return a.index < b.index; });
    auto kept = change.cells.begin();
    for (auto it = change.cells.begin(); it != change.cells.end(); ++it) {
        if (kept != change.cells.begin() && (kept - 1)->index == it->index) {
            (kept - 1)->after = it->after;
        } else {
            *kept++ = *it;
        }
    }
    change.cells.erase(kept, change.cells.end());
    std::erase_if(change.cells, [](const ChangedCell& c) { return c.before == c.after; });
    if (pPoint != nullptr && (pPoint->x != to.x || pPoint->y != to.y)) {
        *pPoint = to;
        change.kind = DrawingChangeKind::points;
    }
    if (change.kind == DrawingChangeKind::points || !change.cells.empty()) {
        OnDrawingChanged(change);
    }
}

DrawingChange CGridMap::ChangeOfKind(DrawingChangeKind kind) const {
    DrawingChange change;
    change.kind = kind;
    change.endBefore = m_ptEnd;
    change.startBefore = m_ptStart;
    if (m_pCells != nullptr) {
        change.endCodeBefore = DrawingCode(m_pCells[m_ptEnd.y * m_nCols + m_ptEnd.x]);
        change.startCodeBefore = DrawingCode(m_pCells[m_ptStart.y * m_nCols + m_ptStart.x]);
    }
    return change;
}

void CGridMap::Clear(BOOL bAll) {
    // Erasing the waves changes no drawing; clearing everything does.
    DrawingChange change;
    if (bAll) {
        change = ChangeOfKind(DrawingChangeKind::everything);
        const size_t cells = static_cast<size_t>(m_nCols) * m_nRows;
        std::memset(m_pCells, CELL_FREE, cells);
        InitBorder();
        m_bShowPath = FALSE;
        m_nPathLength = 0;
        CellsHoldNoWaves();
    } else {
        EraseWaves();
    }
    ForgetRun();
    MarkBitmapStale();
    OnMapChanged();
    if (bAll) {
        OnDrawingChanged(change);
    }
}

void CGridMap::EraseWaves() {
    ScanBlocks<Scan::belowFree>(m_pCells, size_t(m_nCols) * m_nRows,
                                [](BYTE* block, size_t count, const BlockCodes& codes) {
                                    if (codes.MayHoldWave()) {
                                        RecodeCells(block, count, [](BYTE code) {
                                            return IsWaveCode(code) ? BYTE(CELL_FREE) : code;
                                        });
                                    }
                                });
    CellsHoldNoWaves();
}

void CGridMap::EraseRunWaves() {
    if (m_bUnrecordedWaves) {
        EraseWaves();
        return;
    }
    // A cell edited since the run holds the edit's code, which stays.
    BYTE* const cells = m_pCells;
    for (const int cell : m_pWave->m_record.ReachedCells()) {
        if (IsWaveCode(cells[cell])) {
            cells[cell] = CELL_FREE;
        }
    }
    CellsHoldNoWaves();
}

void CGridMap::CellsHoldNoWaves() {
    m_pWave->m_record.Clear();
    m_bUnrecordedWaves = FALSE;
}

void CGridMap::ForgetRun() {
    m_pWave->m_record.Clear();
    m_searchRecord.Clear();
}

void CGridMap::MarkBitmapStale() {
    m_bBitmapStale = TRUE;
    OnBitmapStale();
}

BOOL CGridMap::SetCellGeometry(int nCellWidth, int nCellHeight, int nBorderX, int nBorderY) {
    if (nBorderX >= nCellWidth || nBorderY >= nCellHeight) {
        return FALSE;
    }
    const DrawingChange change = ChangeOfKind(DrawingChangeKind::size);
    // The cells go over to the rebuilt map as a copy, so that a failed rebuild keeps its own.
    std::unique_ptr<BYTE[]> cells = NewCells(m_nCols, m_nRows);
    std::memcpy(cells.get(), m_pCells, static_cast<size_t>(m_nCols) * m_nRows);
    Rebuild(std::move(cells), m_nCols, m_nRows, nCellWidth, nCellHeight, nBorderX, nBorderY);
    UpdateBitmap();
    OnMapRebuilt();
    OnMapChanged();
    OnDrawingChanged(change);
    return TRUE;
}

void CGridMap::GetGeometry(SIZE& sizeMap, SIZE& sizeCell, SIZE& sizeBorder) const {
    sizeMap = SIZE{m_nCols, m_nRows};
    sizeCell = SIZE{m_nCellWidth, m_nCellHeight};
    sizeBorder = SIZE{m_nBorderX, m_nBorderY};
}
