#include "grid/grid.h"
#include "grid/grid_notify.h"
#include "platform/ui/client_dc.h"
#include "platform/ui/cursor.h"
#include "wave/cell_line.h"

namespace {

bool LineHas(const CELLLINE& line, POINT cell) {
    for (int i = 0; i < line.nCount; ++i) {
        if (line.pPoints[i].x == cell.x && line.pPoints[i].y == cell.y) {
            return true;
        }
    }
    return false;
}

}  // namespace

BOOL CGrid::CellFromPoint(int x, int y, POINT& cell) const {
    cell.x = (x + m_nScrollX) / (m_nCellWidth * m_view.scale);
    cell.y = (y + m_nScrollY) / (m_nCellHeight * m_view.scale);
    return cell.x > 0 && cell.x < m_nCols - 1 && cell.y > 0 && cell.y < m_nRows - 1;
}

// Starts a drag on an interior cell (ending the study of a run): marks the pressed cell and
// confines the cursor to the visible interior, so that every later move lands on an interior cell
// in view.
void CGrid::OnLButtonDown(UINT, CPoint point) {
    POINT cell;
    if (!CellFromPoint(point.x, point.y, cell)) {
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

    if (m_nBrush == CELL_START) {
        m_pMovingPoint = &m_ptStart;
    } else if (m_nBrush == CELL_END) {
        m_pMovingPoint = &m_ptEnd;
    } else {
        m_pMovingPoint = nullptr;
    }
    m_ptAnchor = cell;
    m_ptCurrent = cell;
    m_bDragging = TRUE;
    ClipCursor(&clip);
    SetCapture();
}

// The preview: a point drag marks the cell under the mouse; a line drag shows the line from
// the anchor, taking back only those cells of the previous line that the new one misses.
void CGrid::OnMouseMove(UINT, CPoint point) {
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    NotifyHover(point, TRUE);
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

    if (m_pMovingPoint != nullptr) {
        DrawCell(&dc, m_ptPrevious.x, m_ptPrevious.y, nullptr);
        DrawCell(&dc, m_ptCurrent.x, m_ptCurrent.y, &m_brushLine);
        return;
    }

    CELLLINE newLine;
    CELLLINE oldLine;
    GetLineCells(m_ptAnchor, m_ptCurrent, newLine);
    GetLineCells(m_ptAnchor, m_ptPrevious, oldLine);
    for (int i = 1; i < oldLine.nCount; ++i) {
        const POINT old = oldLine.pPoints[i];
        if (!LineHas(newLine, old)) {
            DrawCell(&dc, old.x, old.y, nullptr);
        }
    }
    for (int i = 1; i < newLine.nCount - 1; ++i) {
        DrawCell(&dc, newLine.pPoints[i].x, newLine.pPoints[i].y, &m_brushLine);
    }
    if (newLine.nCount >= 2) {
        const POINT last = newLine.pPoints[newLine.nCount - 1];
        DrawCell(&dc, last.x, last.y, &m_brushLineEnd);
    }
    delete[] newLine.pPoints;
    delete[] oldLine.pPoints;
}

// Commits the drag to the cell of the last accepted move, wherever the button comes up.
void CGrid::OnLButtonUp(UINT, CPoint) {
    if (!m_bDragging) {
        return;
    }
    EndDrag();

    // Each changed cell is painted in the view's colour of its new code.
    CClientDC dc(this);
    if (m_pMovingPoint != nullptr) {
        // The old position is freed first, so a point dropped on its own cell keeps its code.
        SetCell(m_pMovingPoint->x, m_pMovingPoint->y, CELL_FREE);
        PaintCell(&dc, m_pMovingPoint->x, m_pMovingPoint->y, CELL_FREE);
        SetCell(m_ptCurrent.x, m_ptCurrent.y, m_nBrush);
        PaintCell(&dc, m_ptCurrent.x, m_ptCurrent.y, m_nBrush);
        *m_pMovingPoint = m_ptCurrent;
    } else {
        CELLLINE line;
        GetLineCells(m_ptAnchor, m_ptCurrent, line);
        for (int i = 0; i < line.nCount; ++i) {
            SetCell(line.pPoints[i].x, line.pPoints[i].y, m_nBrush);
            PaintCell(&dc, line.pPoints[i].x, line.pPoints[i].y, m_nBrush);
        }
        delete[] line.pPoints;
    }
    if (CWnd* pParent = GetParent()) {
        pParent->OnCmdMsg(UINT(GetDlgCtrlID()), GN_EDITED, nullptr);
    }
}

void CGrid::EndDrag() {
    ClipCursor(nullptr);
    ReleaseCapture();
    m_bDragging = FALSE;
}
