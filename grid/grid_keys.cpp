#include <algorithm>

#include "grid/grid.h"
#include "map/cursor_outline.h"
#include "platform/ui/accessible_cells.h"
#include "platform/ui/dc.h"
#include "platform/ui/key_state.h"

namespace {

// The cursor's keys and their moves.
constexpr struct {
    UINT nChar;
    CursorMove move;
} CURSOR_KEYS[] = {
    {VK_LEFT, CursorMove::Left},    {VK_RIGHT, CursorMove::Right},   {VK_UP, CursorMove::Up},
    {VK_DOWN, CursorMove::Down},    {VK_HOME, CursorMove::RowStart}, {VK_END, CursorMove::RowEnd},
    {VK_PRIOR, CursorMove::PageUp}, {VK_NEXT, CursorMove::PageDown},
};

}  // namespace

UINT CGrid::OnGetDlgCode() {
    return DLGC_WANTARROWS | DLGC_WANTALLKEYS;
}

// With Ctrl or Alt a key is none of the cursor's: those are the study's and the menus'. Nothing
// moves during a mouse drag, which holds the part of the map in sight.
void CGrid::OnKeyDown(UINT nChar, UINT, UINT) {
    if (m_pCells == nullptr || m_bDragging || GetKeyState(VK_CONTROL) < 0 ||
        GetKeyState(VK_MENU) < 0) {
        return;
    }
    for (const auto& key : CURSOR_KEYS) {
        if (key.nChar == nChar) {
            MoveCursor(key.move, GetKeyState(VK_SHIFT) < 0);
            return;
        }
    }
    if (nChar == VK_RETURN) {
        ApplyAtCursor();
    }
}

void CGrid::OnKeyUp(UINT nChar, UINT, UINT) {
    if (nChar == VK_SHIFT) {
        CommitShiftLine();
    }
}

void CGrid::OnSetFocus(CWnd*) {
    m_bFocus = TRUE;
    if (m_bCursorShown) {
        InvalidateOutline(m_cursor.Cell());
        AfxNotifyCurrentCell(this);
    }
}

void CGrid::OnKillFocus(CWnd*) {
    m_bFocus = FALSE;
    CommitShiftLine();
    if (m_bCursorShown) {
        InvalidateOutline(m_cursor.Cell());
    }
}

BOOL CGrid::GetCursorCell(POINT& cell) const {
    cell = m_cursor.Cell();
    return m_bCursorShown;
}

BOOL CGrid::PutBackPoint() {
    if (!m_cursor.PutBack()) {
        return FALSE;
    }
    ClearMarks();
    UpdateWindow();
    return TRUE;
}

void CGrid::KeepCursorInside() {
    m_cursor.Cancel();
    m_keyMarks.clear();
    const SIZE sides = ShownSides();
    m_cursor.MoveTo(KeptInside(m_cursor.Cell(), sides.cx, sides.cy));
}

// The first key shows the cursor where it stands. A Shift move begins as a drag's press does: the
// study ends and the first cell shows in the pressed cell's colour. A carried point's cell shows as
// a point's drag shows the cell under the mouse. Over a question's cells Shift draws nothing.
void CGrid::MoveCursor(CursorMove move, BOOL bShift) {
    const POINT from = m_cursor.Cell();
    if (!m_bCursorShown) {
        m_bCursorShown = TRUE;
    } else {
        if (!bShift) {
            CommitShiftLine();
        }
        RECT client;
        GetClientRect(&client);
        const CellLayout layout = ShownLayout();
        const int nPageRows = std::max<int>(1, client.bottom / (layout.cellHeight * m_view.scale));
        const POINT to = MovedCursor(from, move, layout.cols, layout.rows, nPageRows);
        if (ShownExercise() != nullptr) {
            m_cursor.MoveTo(to);
        } else if (bShift && !IsCarryingPoint()) {
            if (!m_cursor.IsDrawing()) {
                EndStudy();
                MarkCells({{from, DragMark::lineEnd}});
            }
            MarkCells(m_cursor.ShiftMove(*this, to, m_nBrush));
        } else {
            if (IsCarryingPoint()) {
                MarkCells(DragMoveMarks(true, from, from, to));
            }
            m_cursor.MoveTo(to);
        }
    }
    InvalidateOutline(from);
    InvalidateOutline(m_cursor.Cell());
    ScrollToCursor();
    UpdateWindow();
    AfxNotifyCurrentCell(this);
}

// As a click: the study ends, whether or not the cell changes; on a question's cell the parent
// hears of it as of a click.
void CGrid::ApplyAtCursor() {
    if (!m_bCursorShown || m_cursor.IsDrawing()) {
        return;
    }
    if (ShownExercise() != nullptr) {
        NotifyExerciseCell(m_cursor.Cell(), TRUE);
        return;
    }
    EndStudy();
    const std::optional<CursorEdit> edit = m_cursor.Enter(*this, m_nBrush);
    if (edit) {
        EditAtCursor(*edit);
    } else {
        MarkCells({{m_cursor.Cell(), DragMark::line}});
    }
    UpdateWindow();
}

void CGrid::EditAtCursor(const CursorEdit& edit) {
    ClearMarks();
    EditCells(edit.cells, edit.pPoint, edit.to);
    for (const CodedCell& coded : edit.cells) {
        InvalidateCell(coded.cell);
    }
    InvalidateOutline(m_cursor.Cell());
}

void CGrid::CommitShiftLine() {
    if (const std::optional<CursorEdit> edit = m_cursor.ShiftReleased(*this, m_nBrush)) {
        EditAtCursor(*edit);
        UpdateWindow();
    }
}

void CGrid::MarkCells(const std::vector<MarkedCell>& marks) {
    for (const MarkedCell& marked : marks) {
        const size_t index = size_t(marked.cell.y) * m_nCols + marked.cell.x;
        if (marked.mark == DragMark::map) {
            m_keyMarks.erase(index);
        } else {
            m_keyMarks[index] = marked.mark;
        }
        InvalidateCell(marked.cell);
    }
}

void CGrid::ClearMarks() {
    for (const auto& [index, mark] : m_keyMarks) {
        InvalidateCell(POINT{LONG(index % m_nCols), LONG(index / m_nCols)});
    }
    m_keyMarks.clear();
}

void CGrid::PaintCursor(CDC* pDC) {
    for (const auto& [index, mark] : m_keyMarks) {
        DrawCell(pDC, int(index % m_nCols), int(index / m_nCols),
                 mark == DragMark::line ? &m_brushLine : &m_brushLineEnd);
    }
    if (!m_bCursorShown || !m_bFocus) {
        return;
    }
    for (OutlineStrip strip : CursorOutline(ShownLayout(), m_view, m_cursor.Cell())) {
        OffsetRect(&strip.rect, -m_nScrollX, -m_nScrollY);
        CBrush brush(strip.color);
        pDC->FillRect(&strip.rect, &brush);
        brush.DeleteObject();
    }
}

void CGrid::InvalidateCell(POINT cell) {
    RECT rc;
    GetCellRect(cell.x, cell.y, &rc);
    InvalidateRect(&rc, FALSE);
}

void CGrid::InvalidateOutline(POINT cell) {
    if (m_pCells == nullptr) {
        return;
    }
    RECT rc = CursorOutlineBounds(ShownLayout(), m_view, cell);
    OffsetRect(&rc, -m_nScrollX, -m_nScrollY);
    InvalidateRect(&rc, FALSE);
}

void CGrid::ScrollToCursor() {
    RECT client;
    GetClientRect(&client);
    const RECT sight{m_nScrollX, m_nScrollY, m_nScrollX + client.right, m_nScrollY + client.bottom};
    ScrollTo(ScrollToShow(CursorOutlineBounds(ShownLayout(), m_view, m_cursor.Cell()), sight,
                          SIZE{ViewWidth(), ViewHeight()}));
}
