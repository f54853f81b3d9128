// CGrid: the map window. The map it shows is its CGridMap side (cells, points, geometry,
// bitmap, engine, path, search and file); as a window it paints the bitmap at its scroll
// position with the path on top, animates the waves of a run, scrolls with its own bars and
// takes mouse edits.
#pragma once

#include "map/grid_map.h"
#include "platform/core/types.h"
#include "platform/ui/gdi.h"
#include "platform/ui/wnd.h"

class CArchive;
class CDC;
class CScrollBar;

class CGrid : public CWnd, public CGridMap {
    DECLARE_DYNCREATE(CGrid)

public:
    CGrid();
    ~CGrid() override;

    void SetBrush(BYTE code) { m_nBrush = code; }
    BYTE GetBrush() const { return m_nBrush; }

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

    // File: the map reads and writes itself.
    void Serialize(CArchive& ar) override;

    int m_nDelay;
    BOOL m_bDragging;
    POINT m_ptAnchor;
    POINT m_ptCurrent;
    POINT m_ptPrevious;
    CBrush m_brushLine;
    CBrush m_brushLineEnd;
    POINT* m_pMovingPoint;
    BYTE m_nBrush;
    int m_nScrollX;
    int m_nScrollY;

protected:
    // A new map ends a drag begun on the old one, scrolls back to the origin and fits the bars.
    void OnMapRebuilt() override;
    void OnMapChanged() override;
    void OnRunStarting() override;
    // The window shows the bitmap at all times: it is rebuilt at once.
    void OnBitmapStale() override;
    // Paints the new wave's cells, writes its number and pauses (grid_paint.cpp).
    int OnWave() override;

private:
    // Frees the cursor, releases the mouse capture and ends the drag.
    void EndDrag();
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
    // When Esc was last looked at during a run (GetTickCount), 0 before the first look.
    DWORD m_dwLastEscLook = 0;
};
