#include <vector>

#include "grid/grid.h"
#include "map/map_drag.h"
#include "platform/ui/client_dc.h"
#include "platform/ui/cursor.h"

BOOL CGrid::CellFromPoint(int x, int y, POINT& cell) const {
    // A zoomed pixel lies in the bitmap pixel of its block, which the drag rules take.
    return CellAtPixel(*this, (x + m_nScrollX) / m_view.scale, (y + m_nScrollY) / m_view.scale,
                       cell);
}

// Starts a drag on an interior cell (ending the study of a run): marks the pressed cell and
// confines the cursor to the visible interior, so that every later move lands on an interior cell
// in view.
void CGrid::OnLButtonDown(UINT, CPoint point) {
    POINT cell;
    if (m_pExercise != nullptr) {
        if (ExerciseCellFromPoint(point.x, point.y, cell)) {
            m_bExerciseDrag = TRUE;
            SetCapture();
            NotifyExerciseCell(cell, TRUE);
        }
        return;
    }
    // The follower of a comparison shows the leader's edits and makes none.
    if (m_bFollower || !CellFromPoint(point.x, point.y, cell)) {
        return;
    }
    // An edit begins: the map is shown as it is.
    EndStudy();
    UpdateWindow();
    CClientDC dc(this);
    DrawCell(&dc, cell.x, cell.y, &m_brushLineEnd);

    const int nScale = m_view.scale;
    RECT clip{m_nCellWidth * nScale, m_nCellHeight * nScale, ViewWidth() - m_nCellWidth * nScale,
              ViewHeight() - m_nCellHeight * nScale};
    OffsetRect(&clip, -m_nScrollX, -m_nScrollY);
    RECT client;
    GetClientRect(&client);
    IntersectRect(&clip, &clip, &client);
    ClientToScreen(&clip);

    m_pMovingPoint = DraggedPoint(*this, m_nBrush);
    m_ptAnchor = cell;
    m_ptCurrent = cell;
    m_bDragging = TRUE;
    ClipCursor(&clip);
    SetCapture();
}

// The preview, as the drag rules mark it, painted straight onto the window.
void CGrid::OnMouseMove(UINT, CPoint point) {
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    NotifyHover(point, m_pExercise == nullptr ? TRUE : FALSE);
    if (m_bExerciseDrag) {
        POINT cell;
        if (ExerciseCellFromPoint(point.x, point.y, cell) &&
            (cell.x != m_ptExerciseCell.x || cell.y != m_ptExerciseCell.y)) {
            NotifyExerciseCell(cell, FALSE);
        }
        return;
    }
    if (!m_bDragging) {
        return;
    }
    POINT cell;
    if (!CellFromPoint(point.x, point.y, cell)) {
        return;
    }
    m_ptPrevious = m_ptCurrent;
    m_ptCurrent = cell;
    CClientDC dc(this);
    for (const MarkedCell& marked :
         DragMoveMarks(m_pMovingPoint != nullptr, m_ptAnchor, m_ptPrevious, m_ptCurrent)) {
        CBrush* pBrush = nullptr;
        if (marked.mark == DragMark::line) {
            pBrush = &m_brushLine;
        } else if (marked.mark == DragMark::lineEnd) {
            pBrush = &m_brushLineEnd;
        }
        DrawCell(&dc, marked.cell.x, marked.cell.y, pBrush);
    }
}

// Commits the drag to the cell of the last accepted move, wherever the button comes up, as one
// edit of the map; each cell written is painted in the view's colour of its code, over the
// preview and over the path, which the next whole paint shows again.
void CGrid::OnLButtonUp(UINT, CPoint) {
    if (m_bExerciseDrag) {
        m_bExerciseDrag = FALSE;
        ReleaseCapture();
        return;
    }
    if (!m_bDragging) {
        return;
    }
    EndDrag();

    const std::vector<CodedCell> cells =
        DragCommitCells(m_pMovingPoint, m_ptAnchor, m_ptCurrent, m_nBrush);
    EditCells(cells, m_pMovingPoint, m_ptCurrent);
    CClientDC dc(this);
    for (const CodedCell& coded : cells) {
        PaintCell(&dc, coded.cell.x, coded.cell.y, coded.code);
    }
}

void CGrid::EndDrag() {
    ClipCursor(nullptr);
    ReleaseCapture();
    m_bDragging = FALSE;
}
