#include <algorithm>

#include "cell_line.h"
#include "grid_soak.h"
#include "soak_state.h"

namespace {

// The interior of the map as far as the client area shows it, in client coordinates: where a
// press starts a drag, and where the drag then keeps the cursor.
QRect VisibleInterior(const CGrid& grid, SIZE client) {
    const int left = std::max(grid.m_nCellWidth - grid.m_nScrollX, 0);
    const int top = std::max(grid.m_nCellHeight - grid.m_nScrollY, 0);
    const int right =
        std::min(grid.m_nBitmapWidth - grid.m_nCellWidth - grid.m_nScrollX, int(client.cx));
    const int bottom =
        std::min(grid.m_nBitmapHeight - grid.m_nCellHeight - grid.m_nScrollY, int(client.cy));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

bool InClient(QPoint p, SIZE client) {
    return p.x() >= 0 && p.y() >= 0 && p.x() < client.cx && p.y() < client.cy;
}

}  // namespace

QPoint GridSoak::PressPoint() {
    const SIZE client = ClientSize();
    const QRect interior = VisibleInterior(m_grid, client);
    const int kind = Uniform(0, 9);
    QPoint p(-1, -1);
    if (kind < 6 && !interior.isEmpty()) {
        p = QPoint(Uniform(interior.left(), interior.right()),
                   Uniform(interior.top(), interior.bottom()));
    } else if (kind < 8) {
        p = PointIn(RingCell());
    }
    if (!InClient(p, client)) {
        p = QPoint(Uniform(0, client.cx - 1), Uniform(0, client.cy - 1));
    }
    return p;
}

QPoint GridSoak::MovePoint() {
    const SIZE client = ClientSize();
    const QRect interior = VisibleInterior(m_grid, client);
    const int kind = Uniform(0, 9);
    if (kind < 5 && !interior.isEmpty()) {
        return QPoint(Uniform(interior.left(), interior.right()),
                      Uniform(interior.top(), interior.bottom()));
    }
    if (kind < 7) {
        return PointIn(InteriorCell());
    }
    if (kind < 8) {
        return PointIn(RingCell());
    }
    return QPoint(Uniform(-40, client.cx + 40), Uniform(-40, client.cy + 40));
}

bool GridSoak::BeginStroke(Stroke& s) {
    const SIZE client = ClientSize();
    if (client.cx <= 0 || client.cy <= 0) {
        return false;
    }
    const QPoint at = PressPoint();
    s.anchor = POINT{(at.x() + m_grid.m_nScrollX) / m_grid.m_nCellWidth,
                     (at.y() + m_grid.m_nScrollY) / m_grid.m_nCellHeight};
    s.accepted = s.anchor.x >= 1 && s.anchor.x <= m_grid.m_nCols - 2 && s.anchor.y >= 1 &&
                 s.anchor.y <= m_grid.m_nRows - 2;
    s.current = s.anchor;
    s.clip = VisibleInterior(m_grid, client);
    Press(at);
    return true;
}

void GridSoak::MoveStroke(Stroke& s, QPoint at) {
    Move(at);
    if (!s.accepted) {
        return;
    }
    const QPoint kept(std::clamp(at.x(), s.clip.left(), s.clip.right()),
                      std::clamp(at.y(), s.clip.top(), s.clip.bottom()));
    const POINT cell{(kept.x() + m_grid.m_nScrollX) / m_grid.m_nCellWidth,
                     (kept.y() + m_grid.m_nScrollY) / m_grid.m_nCellHeight};
    if (cell.x >= 1 && cell.x <= m_grid.m_nCols - 2 && cell.y >= 1 &&
        cell.y <= m_grid.m_nRows - 2) {
        s.current = cell;
    }
}

void GridSoak::DoStroke(BYTE code) {
    m_grid.SetBrush(code);
    const GridState before = Snapshot(m_grid);
    Stroke s;
    if (!BeginStroke(s)) {
        return;
    }
    for (int moves = Uniform(0, 5); moves > 0; --moves) {
        MoveStroke(s, MovePoint());
    }
    const SIZE client = ClientSize();
    Release(QPoint(Uniform(-40, client.cx + 40), Uniform(-40, client.cy + 40)));
    ExpectStrokeCommitted(s, before, code);
    // The preview and the commit paint cells from their codes, over a shown path too.
    if (s.accepted && m_grid.m_bShowPath && m_grid.m_nPathLength > 1) {
        m_bScreenExact = false;
    }
}

void GridSoak::ExpectStrokeCommitted(const Stroke& s, const GridState& before, BYTE code) {
    const GridState after = Snapshot(m_grid);
    std::vector<BYTE> cells = before.cells;
    POINT start = before.start;
    POINT end = before.end;
    if (s.accepted) {
        EXPECT_EQ(m_grid.m_ptAnchor, s.anchor);
        EXPECT_EQ(m_grid.m_ptCurrent, s.current);
        if (code == CELL_START || code == CELL_END) {
            POINT& moving = code == CELL_START ? start : end;
            cells[IndexOf(m_grid, moving)] = CELL_FREE;
            cells[IndexOf(m_grid, s.current)] = code;
            moving = s.current;
        } else {
            CELLLINE line;
            GetLineCells(s.anchor, s.current, line);
            for (int i = 0; i < line.nCount; ++i) {
                cells[IndexOf(m_grid, line.pPoints[i])] = code;
            }
            delete[] line.pPoints;
        }
    }
    EXPECT_EQ(FirstDifference(after.cells, cells, after.cols), "");
    EXPECT_EQ(after.start, start);
    EXPECT_EQ(after.end, end);
    ExpectSameGeometry(before, after);
    ExpectSamePath(before, after);
    EXPECT_EQ(after.scrollX, before.scrollX);
    EXPECT_EQ(after.scrollY, before.scrollY);
}

void GridSoak::LineStroke() {
    DoStroke(Chance(55) ? CELL_WALL : CELL_FREE);
}

void GridSoak::PointDrag() {
    DoStroke(Chance(50) ? CELL_START : CELL_END);
}

// The button is held while a command builds another map (its key or menu reaches the frame
// during the drag): the release must not commit the old drag onto the new map.
void GridSoak::StrokeInterruptedByANewMap() {
    static constexpr BYTE kCodes[] = {CELL_WALL, CELL_FREE, CELL_START, CELL_END};
    m_grid.SetBrush(kCodes[Uniform(0, 3)]);
    Stroke s;
    if (!BeginStroke(s)) {
        return;
    }
    for (int moves = Uniform(0, 3); moves > 0; --moves) {
        MoveStroke(s, MovePoint());
    }
    if (!m_lastSaved.empty() && Chance(50)) {
        Reload(m_lastSaved);
    } else {
        ApplySizes(true);
    }
    const GridState rebuilt = Snapshot(m_grid);
    // A press that starts nothing may come before the release.
    const QPoint ring = PointIn(RingCell());
    if (Chance(50) && InClient(ring, ClientSize())) {
        Press(ring);
    }
    Release(ring);
    const GridState after = Snapshot(m_grid);
    EXPECT_EQ(FirstDifference(after.cells, rebuilt.cells, after.cols), "");
    EXPECT_EQ(after.start, rebuilt.start);
    EXPECT_EQ(after.end, rebuilt.end);
}
