// CGrid: the map window. It owns every piece of map state: the cell map with its wall ring,
// points and geometry, the 8-bit bitmap that shows it, the wave engine and the last path. As a
// window it paints the bitmap at its scroll position with the path on top, animates the waves
// of a run, scrolls with its own bars and takes mouse edits. The map side (cells, search, file,
// bitmap) works with no window at all.
#pragma once

#include "cell_codes.h"
#include "gdi.h"
#include "types.h"
#include "wave.h"
#include "wnd.h"

class CArchive;
class CDC;
class CScrollBar;

constexpr int MAX_PATH_POINTS = 256;
constexpr BYTE GAP_INDEX = 128;  // the pixel value of every gap pixel

class CGrid : public CWnd {
    DECLARE_DYNCREATE(CGrid)

public:
    CGrid();
    ~CGrid() override;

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
    void SetBrush(BYTE code) { m_nBrush = code; }
    BYTE GetBrush() const { return m_nBrush; }

    // Search (grid_search.cpp).
    void FindPath();
    // Shows or hides the path overlay; returns the previous setting.
    BOOL ShowPath(BOOL bShow);
    static int WaveCallback(void* context);

    // Painting (grid_paint.cpp).
    // Creates the window as a child of the parent, at the rectangle in its client coordinates.
    BOOL CreateGrid(CWnd* pParent, RECT& rect);
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnPaint() override;
    // Fills the cell's visible block on the screen with the brush, or with the palette colour
    // of the cell's code when the brush is null.
    void DrawCell(CDC* pDC, int x, int y, CBrush* pBrush);
    // The cell's visible block in client coordinates at the current scroll position.
    void GetCellRect(int x, int y, RECT* rect) const;

    // Scrolling and sizing (grid_scroll.cpp).
    void OnSize(UINT nType, int cx, int cy) override;
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) override;
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) override;
    // Three lines a notch through the scroll handlers, vertically or, with Shift, sideways.
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) override;
    BOOL OnMouseHWheel(UINT nFlags, short zDelta, CPoint pt) override;

    // Mouse editing (grid_mouse.cpp).
    // The cell under client point (x, y), gaps counting as the cell to their left and above;
    // TRUE when it is an interior cell.
    BOOL CellFromPoint(int x, int y, POINT& cell) const;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;

    // File (grid_file.cpp).
    void Serialize(CArchive& ar) override;

    // Bitmap (grid_bitmap.cpp).
    void UpdateBitmap();
    COLORREF GetCodeColor(BYTE code) const;

    BOOL m_bShowPath;
    int m_nDelay;
    BOOL m_bDragging;
    POINT m_ptAnchor;
    POINT m_ptCurrent;
    POINT m_ptPrevious;
    CBrush m_brushLine;
    CBrush m_brushLineEnd;
    POINT* m_pMovingPoint;
    BYTE m_nBrush;
    int m_nPathLength;
    POINT m_path[MAX_PATH_POINTS];
    POINT m_ptEnd;
    POINT m_ptStart;
    CWave* m_pWave;
    int m_nScrollX;
    int m_nScrollY;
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

private:
    // Builds the header, colour table and bitmap for the current geometry.
    void CreateBitmap();
    void FreeMap();
    // Frees the cursor, releases the mouse capture and ends the drag.
    void EndDrag();
    // Fills the visible block of cell (x, y) in the bitmap with the code.
    void FillBlock(int x, int y, BYTE code);
    // Fills the part of the client area that the bitmap does not reach.
    void PaintBackground(CDC* pDC);
    // One scroll message for one bar: moves the bar's position, takes it as the scroll
    // position and repaints, as the code asks. nLine is the cell pitch in that direction.
    void Scroll(int nBar, UINT nSBCode, int nLine, int& nScroll);
    // A wheel turn for one bar, nDelta positive towards the end of its range.
    void WheelScroll(int nBar, int nDelta);

    // The part of a wheel notch turned so far, per direction.
    int m_nWheelX = 0;
    int m_nWheelY = 0;
};
