/*
 * Builds, clears, resizes and frees a cell map together with the bitmap that pictures it and the
 * wave engine made for its sizes. Init must run before any cell is touched, since the constructor
 * leaves no cell memory. Cells lie row by row, and the operations that rewrite them in bulk
 * refresh the bitmap before a hook tells the window.
 */
#include "grid_map.h"

#include <cstring>
#include <memory>

#include "dib.h"

CGridMap::CGridMap()
    : m_bShowPath(FALSE),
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
      m_pCells(nullptr) {}

CGridMap::~CGridMap() {
    FreeMap();
}

// Each pointer is nulled once released, so a call on an empty map, as the first Init makes, frees
// nothing.
void CGridMap::FreeMap() {
    delete[] m_pCells;
    m_pCells = nullptr;
    if (m_hBitmap != nullptr) {
        DeleteObject(m_hBitmap);
        m_hBitmap = nullptr;
        m_pBits = nullptr;
    }
    // Released as an array of BYTE, so it must be allocated as one.
    delete[] reinterpret_cast<BYTE*>(m_pBitmapInfo);
    m_pBitmapInfo = nullptr;
    m_pPalette = nullptr;
    delete m_pWave;
    m_pWave = nullptr;
}

BOOL CGridMap::Init(int nCols, int nRows, int nCellWidth, int nCellHeight, int nBorderX,
                    int nBorderY) {
    FreeMap();

    m_nCellWidth = nCellWidth;
    m_nCellHeight = nCellHeight;
    m_nBorderX = nBorderX;
    m_nCols = nCols;
    m_nRows = nRows;
    m_nBorderY = nBorderY;
    m_nBitmapWidth = nCellWidth * nCols;
    m_nBitmapHeight = nCellHeight * nRows;

    // Takes no sizes, so the geometry members above must be set first.
    CreateBitmap();

    const size_t cells = static_cast<size_t>(nCols) * nRows;
    m_pCells = new BYTE[cells];
    std::memset(m_pCells, CELL_FREE, cells);
    InitBorder();
    UpdateBitmap();

    m_pWave = new CWave(nCols, nRows);
    OnMapRebuilt();
    return m_hBitmap != nullptr;
}

// Writes only the ring and the two points; the caller frees the interior first, or old codes stay
// there.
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
    // On a 16 x 16 map the start is (14, 14), index 14 * 16 + 14 = 238, and the end (1, 1), index
    // 17.
    m_ptStart = POINT{m_nCols - 2, m_nRows - 2};
    m_pCells[m_nCols + 1] = CELL_END;
    m_pCells[m_ptStart.y * m_nCols + m_ptStart.x] = CELL_START;
}

// Writing a point's code here does not move m_ptEnd or m_ptStart.
void CGridMap::SetCell(int x, int y, BYTE code) {
    FillBlock(x, y, code);
    m_pCells[y * m_nCols + x] = code;
}

void CGridMap::Clear(BOOL bAll) {
    const size_t cells = static_cast<size_t>(m_nCols) * m_nRows;
    if (bAll) {
        std::memset(m_pCells, CELL_FREE, cells);
        InitBorder();
        m_bShowPath = FALSE;
        m_nPathLength = 0;
    } else {
        for (size_t i = 0; i < cells; ++i) {
            // Only wave numbers are erased; walls and both points keep their codes, and the path
            // is left as it is.
            if (m_pCells[i] >= 1 && m_pCells[i] <= MAX_WAVE) {
                m_pCells[i] = CELL_FREE;
            }
        }
    }
    UpdateBitmap();
    OnMapChanged();
}

BOOL CGridMap::SetCellGeometry(int nCellWidth, int nCellHeight, int nBorderX, int nBorderY) {
    // A gap as wide as its pitch would leave the cell no visible pixel: pitch 4 less gap 4 is 0.
    if (nBorderX >= nCellWidth || nBorderY >= nCellHeight) {
        return FALSE;
    }
    // Init resets the cells and points, so they are saved here; it leaves the path members alone.
    const POINT start = m_ptStart;
    const POINT end = m_ptEnd;
    const size_t cells = static_cast<size_t>(m_nCols) * m_nRows;
    const std::unique_ptr<BYTE[]> saved(new BYTE[cells]);
    std::memcpy(saved.get(), m_pCells, cells);

    Init(m_nCols, m_nRows, nCellWidth, nCellHeight, nBorderX, nBorderY);

    std::memcpy(m_pCells, saved.get(), cells);
    m_ptStart = start;
    m_ptEnd = end;
    UpdateBitmap();
    OnMapChanged();
    return TRUE;
}

void CGridMap::GetGeometry(SIZE& sizeMap, SIZE& sizeCell, SIZE& sizeBorder) const {
    sizeMap = SIZE{m_nCols, m_nRows};
    sizeCell = SIZE{m_nCellWidth, m_nCellHeight};
    sizeBorder = SIZE{m_nBorderX, m_nBorderY};
}
