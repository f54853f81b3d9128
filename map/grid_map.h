// CGridMap: the map side of the map window, with no window at all. It owns the cell map with
// its wall ring, points and geometry, the 8-bit bitmap that shows it, the wave engine and the
// last path; it runs the search and reads and writes map files. A window that shows the map
// derives from it and overrides the few hooks through which the map tells it what changed;
// without a window they do nothing.
#pragma once

#include "cell_codes.h"
#include "types.h"
#include "wave.h"

class CArchive;

constexpr int MAX_PATH_POINTS = 256;
constexpr BYTE GAP_INDEX = 128;  // the pixel value of every gap pixel

class CGridMap {
public:
    CGridMap();
    CGridMap(const CGridMap&) = delete;
    CGridMap& operator=(const CGridMap&) = delete;
    virtual ~CGridMap();

    // Map (grid_map.cpp).
    // Rebuilds map, bitmap and engine for the sizes; TRUE when the bitmap was created.
    BOOL Init(int nCols, int nRows, int nCellWidth, int nCellHeight, int nBorderX, int nBorderY);
    // Writes the wall ring and the default points.
    void InitBorder();
    // Stores the code in the map and the cell's block of the bitmap; paints nothing.
    void SetCell(int x, int y, BYTE code);
    // TRUE clears everything; FALSE erases the waves only.
    void Clear(BOOL bAll);
    // Changes pitch and gaps, keeping cells, points and path; FALSE (nothing changed) when a gap
    // is not smaller than its pitch.
    BOOL SetCellGeometry(int nCellWidth, int nCellHeight, int nBorderX, int nBorderY);
    void GetGeometry(SIZE& sizeMap, SIZE& sizeCell, SIZE& sizeBorder) const;

    // Search (grid_search.cpp).
    void FindPath();
    // Shows or hides the path overlay; returns the previous setting.
    BOOL ShowPath(BOOL bShow);
    // The engine's per-wave callback; the context is the map.
    static int WaveCallback(void* context);

    // File (grid_file.cpp).
    void Serialize(CArchive& ar);

    // Bitmap (grid_bitmap.cpp).
    void UpdateBitmap();
    COLORREF GetCodeColor(BYTE code) const;
    // The cell's visible block in bitmap pixels (its pitch less the gaps).
    void GetCellBlock(int x, int y, RECT* rect) const;

    BOOL m_bShowPath;
    int m_nPathLength;
    POINT m_path[MAX_PATH_POINTS];
    POINT m_ptEnd;
    POINT m_ptStart;
    CWave* m_pWave;
    int m_nBitmapWidth;
    int m_nBitmapHeight;
    int m_nBorderX;
    int m_nBorderY;
    HBITMAP m_hBitmap;
    RGBQUAD* m_pPalette;
    BITMAPINFO* m_pBitmapInfo;
    int m_nCellWidth;
    int m_nCellHeight;
    BYTE* m_pBits;
    int m_nCols;
    int m_nRows;
    BYTE* m_pCells;

protected:
    // The hooks of a window that shows the map; each does nothing here.
    // Init made a map of new sizes.
    virtual void OnMapRebuilt() {}
    // The map's picture changed; a window repaints it when it next paints.
    virtual void OnMapChanged() {}
    // A run begins on a map with its waves erased; a window shows that map before the first
    // wave.
    virtual void OnRunStarting() {}
    // The engine spread one wave (its front holds the wave's cells); the result is the
    // per-wave callback's, nonzero to stop the run after this wave.
    virtual int OnWave() { return 0; }

private:
    // Builds the header, colour table and bitmap for the current geometry.
    void CreateBitmap();
    void FreeMap();
    // Fills the visible block of cell (x, y) in the bitmap with the code.
    void FillBlock(int x, int y, BYTE code);
};
