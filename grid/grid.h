// CGrid: the map window. The map it shows is its CGridMap side (cells, points, geometry,
// bitmap, engine, path, search and file); as a window it paints the bitmap at its scroll
// position with the path on top, animates the waves of a run, scrolls with its own bars and
// takes mouse edits. It shows the map in a view (map_view.h): zoomed by a whole number, in the
// readable colours, with wave numbers; every rule of painting, scrolling and editing then works
// in the zoomed screen pixels, the bitmap pixel (px, py) covering the screen pixels from
// (px * zoom, py * zoom) less the scroll position.
#pragma once

#include <map>
#include <vector>

#include "exercise/exercise_picture.h"
#include "grid/grid_notify.h"
#include "map/cell_cursor.h"
#include "map/map.h"
#include "map/map_view.h"
#include "map/run_study.h"
#include "picture/rgb_image.h"
#include "platform/core/types.h"
#include "platform/ui/gdi.h"
#include "platform/ui/wnd.h"

class CArchive;
class CDC;
class CPaintDC;
class CScrollBar;

class CGrid : public CWnd, public CGridMap {
    DECLARE_DYNCREATE(CGrid)

public:
    CGrid();
    ~CGrid() override;

    void SetBrush(BYTE code) { m_nBrush = code; }
    BYTE GetBrush() const { return m_nBrush; }

    // Painting (grid_paint.cpp).
    // Creates the window as a child of the parent, at the rectangle in its client coordinates,
    // with the identifier its notices carry.
    BOOL CreateGrid(CWnd* pParent, RECT& rect, UINT nID = GRID_WINDOW_ID);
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

    // The view (grid_view.cpp). A new view keeps the map point under the client point anchor
    // where it is as far as the scroll ranges allow, fits the bars and repaints.
    void SetView(const MapView& view, POINT anchor);
    const MapView& GetView() const { return m_view; }
    // The whole picture's size on the screen: the bitmap's at the zoom, or the exercise's
    // question's while one is shown.
    int ViewWidth() const;
    int ViewHeight() const;

    // Mouse editing (grid_mouse.cpp).
    // The cell under client point (x, y) of the map, gaps counting as the cell to their left and
    // above; TRUE when it is an interior cell (a cell of the ring is set too, with FALSE).
    BOOL CellFromPoint(int x, int y, POINT& cell) const;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;

    // The keyboard's cell cursor (grid_keys.cpp), by the cursor's rules (map/cell_cursor.h):
    // shown once a key moves it while the window has the focus, as an outline that no picture
    // of the map has; the arrows, Home, End, PageUp and PageDown move it (with Shift drawing a
    // line, or dragging a point, from where the Shift moves began), Enter applies the tool.
    // While an exercise is shown the cursor moves over its question's cells, Shift drawing
    // nothing, and Enter tells the parent of its cell as a click there does.
    UINT OnGetDlgCode() override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    // Shift let go: the line its moves drew is one edit.
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnSetFocus(CWnd* pOldWnd) override;
    // The focus gone: the outline goes, and a line under way is drawn as Shift's release would.
    void OnKillFocus(CWnd* pNewWnd) override;
    // The cursor's cell (of the question's map while an exercise shows one), FALSE until a key
    // first showed the cursor.
    BOOL GetCursorCell(POINT& cell) const;
    BOOL IsCarryingPoint() const { return m_cursor.CarriedPoint() != nullptr ? TRUE : FALSE; }
    // Esc: the point that Enter picked up goes back where it was; FALSE when none was carried.
    BOOL PutBackPoint();

    // Studying a finished run (grid_study.cpp). While a run is studied the window shows the
    // map at the study's step instead of the map as it is.
    // Takes the run that FindPath has just ended, shown as it ended; FALSE when there is none.
    BOOL BeginStudy();
    // Ends the study and its replay: the map is shown as it is.
    void EndStudy();
    BOOL IsStudying() const { return m_study.IsActive() ? TRUE : FALSE; }
    // Shows the step of the study (kept within its steps); when none of the cells it brings is
    // in sight, the map scrolls the least distance that brings the first of them in.
    void ShowStep(int nStep);
    // The replay: from the step shown (from the first when the end is shown), one step every
    // m_nDelay milliseconds on a timer, until the end or a pause; the map never changes.
    void StartReplay();
    void PauseReplay();
    BOOL IsReplaying() const { return m_bReplaying; }
    // The whole picture of what the window shows, in the view: the step studied, or the map as
    // it is (map_picture.h). What Copy, printing and Export Picture write. Throws
    // std::bad_alloc when memory for it runs out.
    RgbImage ComposeShown(const MapView& view) const;
    void OnTimer(UINT_PTR nIDEvent) override;
    // The mouse is gone: the parent hears that no cell is under it.
    void OnMouseLeave() override;

    // A comparison (grid_compare.cpp): this window shows its map's run beside the run of a
    // copy of its map in the follower, another map window, which shows what this one shows but
    // with the second algorithm: the same zoom (set on both), the same scroll position, the same
    // step, a run that ends first held at its end. The follower takes no mouse edit and tells
    // its parent nothing; it follows the map through FollowMap. A run of either watches no wave:
    // both are played afterwards as a replay.
    void Pair(CGrid* pFollower);
    void Unpair();
    BOOL IsPaired() const { return m_pPartner != nullptr && !m_bFollower ? TRUE : FALSE; }
    // The follower's map becomes a copy of this window's map, its waves erased, at this
    // window's scroll position. Throws CMemoryException when the copy does not fit.
    void FollowMap();
    // The step shown: of the pair in a comparison, else of the study; and the last one.
    int ShownStep() const;
    int LastShownStep() const;
    // Exercises (grid_exercise.cpp). While an exercise is shown the window shows the picture of
    // its question (exercise/exercise_picture.h) in place of the map, at the pitch a generated
    // map of its sides takes (GeneratedGeometry), and a click, and each cell a drag then enters,
    // tells the parent of the question's cell under the mouse (GN_EXERCISE_CELL); no edit of
    // the map begins. The session is the parent's; null ends the showing.
    void ShowExercise(const ExerciseSession* pSession);
    BOOL IsExercising() const { return m_pExercise != nullptr ? TRUE : FALSE; }
    // The session changed: the picture is painted again.
    void ExerciseChanged();
    const ExercisePitch& GetExercisePitch() const { return m_exercisePitch; }
    // The cells shown: the question's while an exercise shows one (ShownExercise, else null),
    // else the map's; their sides, a cell's block in client coordinates, and the cell under a
    // client point (the ring's too; FALSE off the cells).
    const ExerciseSession* ShownExercise() const;
    SIZE ShownSides() const;
    RECT ShownCellRect(POINT cell) const;
    BOOL ShownCellFromPoint(int x, int y, POINT& cell) const;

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
    RunStudy m_study;

protected:
    // A new map ends a drag begun on the old one, scrolls back to the origin and fits the bars.
    void OnMapRebuilt() override;
    void OnMapChanged() override;
    // Tells the parent (GN_DRAWING_CHANGED).
    void OnDrawingChanged(const DrawingChange& change) override;
    void OnRunStarting() override;
    // The window shows the bitmap at all times: it is rebuilt at once.
    void OnBitmapStale() override;
    // Paints the new wave's cells, writes its number and pauses (grid_paint.cpp).
    int OnWave() override;
    // A paired window's run is replayed afterwards, not painted wave by wave.
    BOOL WatchesWaves() const override { return m_pPartner == nullptr ? TRUE : FALSE; }

private:
    // Names the window for screen readers and describes its map's size and pitch.
    void Describe();
    // Frees the cursor, releases the mouse capture and ends the drag.
    void EndDrag();
    // Paints the cell's block in the view's colour of the code, with its label when the view
    // shows labels.
    void PaintCell(CDC* pDC, int x, int y, BYTE code);
    // Fills the part of the client area that the bitmap does not reach.
    void PaintBackground(CDC* pDC);
    // One scroll message for one bar: moves the bar's position, takes it as the scroll
    // position and repaints, as the code asks. nLine is the cell pitch in that direction.
    void Scroll(int nBar, UINT nSBCode, int nLine, int& nScroll);
    // A wheel turn for one bar, nDelta positive towards the end of its range.
    void WheelScroll(int nBar, int nDelta);
    // Scrolls to the position (in zoomed pixels), as far as the bars' ranges allow.
    void ScrollTo(POINT position);
    // Moves the bars and the scroll position there, painting nothing; whether it moved.
    bool MoveScroll(POINT position);

    // The partner takes this window's scroll position.
    void TellScroll();
    // Takes the position (a partner's) as this window's own, telling nobody.
    void TakeScroll(POINT position);
    // ComposeShown of this window's map alone.
    RgbImage ComposeShownAlone(const MapView& view) const;
    // Shows the pair's step in both windows.
    void ShowPairedStep(int nStep);

    // The question's cell under client point (x, y), a gap counting as the cell to its left and
    // above; FALSE off the question's map.
    BOOL ExerciseCellFromPoint(int x, int y, POINT& cell) const;
    // Tells the parent of the question's cell (GN_EXERCISE_CELL).
    void NotifyExerciseCell(POINT cell, BOOL bPress);
    void PaintExercise(CPaintDC& dc);
    // The part of the view's picture (in zoomed pixels, within the picture) that the paint asks
    // for; empty when it lies outside the picture.
    RECT PaintedArea(const CPaintDC& dc) const;

    // Moves the cursor, showing it first; with Shift the line or the point's drag goes on.
    void MoveCursor(CursorMove move, BOOL bShift);
    // Enter at the cursor: the one place that decides what Enter does there.
    void ApplyAtCursor();
    // Writes the cursor's edit as one edit of the map and repaints its cells.
    void EditAtCursor(const CursorEdit& edit);
    // The line of the Shift moves, once Shift is let go or the focus goes.
    void CommitShiftLine();
    // The keyboard's preview takes the marks, as a drag's preview paints them.
    void MarkCells(const std::vector<MarkedCell>& marks);
    void ClearMarks();
    // Paints the keyboard's preview and the cursor's outline over the map (OnPaint).
    void PaintCursor(CDC* pDC);
    void InvalidateCell(POINT cell);
    void InvalidateOutline(POINT cell);
    // Scrolls the least that brings the cursor's outline into sight.
    void ScrollToCursor();
    // Where the cells shown stand: the question's or the map's.
    CellLayout ShownLayout() const;
    // The cursor kept to the interior of the cells shown, a carried point and a line dropped.
    void KeepCursorInside();

    // Tells the parent which cell is under the mouse (GN_HOVER).
    void NotifyHover(CPoint point, BOOL bInside);
    // The bits the study's step shows, composed when the step is first painted.
    const BYTE* StudyBits();

    // The other window of a comparison, and whether this one is the follower.
    CGrid* m_pPartner = nullptr;
    BOOL m_bFollower = FALSE;
    // The leader's step of the pair.
    int m_nPairStep = 0;

    CellCursor m_cursor;
    BOOL m_bCursorShown = FALSE;
    BOOL m_bFocus = FALSE;
    // The keyboard's preview: the cells a Shift line or a carried point marks, by index, painted
    // over the map at every paint until the edit or Esc.
    std::map<size_t, DragMark> m_keyMarks;

    BOOL m_bReplaying = FALSE;
    std::vector<BYTE> m_studyBits;
    int m_nStudyBitsStep = -1;

    const ExerciseSession* m_pExercise = nullptr;
    ExercisePitch m_exercisePitch;
    BOOL m_bExerciseDrag = FALSE;
    POINT m_ptExerciseCell{-1, -1};  // the cell the drag told of last

    MapView m_view;
    // The part of a wheel notch turned so far, per direction.
    int m_nWheelX = 0;
    int m_nWheelY = 0;
    // When Esc was last looked at during a run (GetTickCount), 0 before the first look.
    DWORD m_dwLastEscLook = 0;
};
