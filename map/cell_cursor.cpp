/*
 * Moves a keyboard cursor over the map's interior and turns key presses into edits, using the same
 * drag rules as the mouse. Enter either edits at once or lifts a point that a second Enter puts
 * down. Shift moves preview a stroke from an anchor, and ShiftReleased commits it. Edits are
 * returned as a CursorEdit for the caller; Cancel drops both pending states.
 */
#include "map/cell_cursor.h"

#include <algorithm>

#include "map/map.h"

POINT MovedCursor(POINT cell, CursorMove move, int cols, int rows, int pageRows) {
    POINT to = cell;
    switch (move) {
        case CursorMove::Left:
            --to.x;
            break;
        case CursorMove::Right:
            ++to.x;
            break;
        case CursorMove::Up:
            --to.y;
            break;
        case CursorMove::Down:
            ++to.y;
            break;
        case CursorMove::RowStart:
            to.x = 1;
            break;
        case CursorMove::RowEnd:
            to.x = cols - 2;
            break;
        case CursorMove::PageUp:
            to.y -= std::max(pageRows, 1);
            break;
        case CursorMove::PageDown:
            to.y += std::max(pageRows, 1);
            break;
    }
    // With 10 rows, PageDown from y 7 by 5 gives 12, which is brought back to 8, the last interior
    // row.
    return KeptInside(to, cols, rows);
}

POINT KeptInside(POINT cell, int cols, int rows) {
    // The inner max keeps the upper bound from falling below 1, as clamp requires, when a side has
    // fewer than 3 cells.
    return POINT{std::clamp<LONG>(cell.x, 1, std::max(cols - 2, 1)),
                 std::clamp<LONG>(cell.y, 1, std::max(rows - 2, 1))};
}

namespace {

bool SameCell(POINT a, POINT b) {
    return a.x == b.x && a.y == b.y;
}

// The point whose cell this is, start first; null when neither is.
POINT* PointAt(CGridMap& map, POINT cell) {
    if (SameCell(map.m_ptStart, cell)) {
        return &map.m_ptStart;
    }
    return SameCell(map.m_ptEnd, cell) ? &map.m_ptEnd : nullptr;
}

// Any pointer other than the start's counts as the end, so pass only one of the map's two points.
BYTE CodeOf(const CGridMap& map, const POINT* pPoint) {
    return pPoint == &map.m_ptStart ? CELL_START : CELL_END;
}

}  // namespace

std::optional<CursorEdit> CellCursor::Enter(CGridMap& map, BYTE code) {
    // The second Enter commits with the carried point's own code, whatever brush is chosen by
    // then. The pointer leads into the map, which must outlive the carry.
    if (m_pCarried != nullptr) {
        POINT* pPoint = m_pCarried;
        m_pCarried = nullptr;
        return CursorEdit{DragCommitCells(pPoint, *pPoint, m_cell, CodeOf(map, pPoint)), pPoint,
                          m_cell};
    }
    POINT* pTool = DraggedPoint(map, code);
    if (pTool != nullptr) {
        // The cell decides which point is lifted, not the brush: the start's brush on the end's
        // cell lifts the end.
        if (POINT* pHere = PointAt(map, m_cell)) {
            m_pCarried = pHere;
            return std::nullopt;
        }
        return CursorEdit{DragCommitCells(pTool, m_cell, m_cell, code), pTool, m_cell};
    }
    return CursorEdit{DragCommitCells(nullptr, m_cell, m_cell, code), nullptr, m_cell};
}

bool CellCursor::PutBack() {
    const bool carried = m_pCarried != nullptr;
    m_pCarried = nullptr;
    return carried;
}

std::vector<MarkedCell> CellCursor::ShiftMove(CGridMap& map, POINT to, BYTE code) {
    // Only the first move sets the anchor: from (3,4) through (4,4) to (5,4), it stays (3,4) while
    // previous becomes (4,4).
    if (!m_anchor) {
        m_anchor = m_cell;
    }
    const POINT previous = m_cell;
    m_cell = to;
    return DragMoveMarks(DraggedPoint(map, code) != nullptr, *m_anchor, previous, to);
}

std::optional<CursorEdit> CellCursor::ShiftReleased(CGridMap& map, BYTE code) {
    if (!m_anchor) {
        return std::nullopt;
    }
    const POINT anchor = *m_anchor;
    // Cleared on release, so a second release without a new move yields no edit.
    m_anchor.reset();
    POINT* pPoint = DraggedPoint(map, code);
    return CursorEdit{DragCommitCells(pPoint, anchor, m_cell, code), pPoint, m_cell};
}

void CellCursor::Cancel() {
    m_anchor.reset();
    m_pCarried = nullptr;
}
