#include <algorithm>
#include <iterator>

#include "app/commands.h"
#include "platform/ui/internal/client_widget.h"
#include "platform/ui/internal/window_widget.h"
#include "res/resource.h"
#include "tests/soak/grid_soak.h"
#include "tests/soak/soak_state.h"
#include "wave/cell_line.h"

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

// The four drawing codes of the point commands.
constexpr BYTE CODES[] = {CELL_WALL, CELL_FREE, CELL_START, CELL_END};

// The point command that selects the drawing code.
UINT PointCommand(BYTE code) {
    switch (code) {
        case CELL_START:
            return ID_POINT_START;
        case CELL_END:
            return ID_POINT_END;
        case CELL_FREE:
            return ID_POINT_PASSABLE;
        default:
            return ID_POINT_WALL;
    }
}

bool InClient(QPoint p, SIZE client) {
    return p.x() >= 0 && p.y() >= 0 && p.x() < client.cx && p.y() < client.cy;
}

}  // namespace

void GridSoak::SelectCode(BYTE code) {
    Command(PointCommand(code));
    EXPECT_EQ(Grid().GetBrush(), code);
}

QPoint GridSoak::PressPoint() {
    const SIZE client = ClientSize();
    const QRect interior = VisibleInterior(Grid(), client);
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
    const QRect interior = VisibleInterior(Grid(), client);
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
    BeginStrokeAt(s, PressPoint());
    return true;
}

void GridSoak::BeginStrokeAt(Stroke& s, QPoint at) {
    s.anchor = POINT{(at.x() + Grid().m_nScrollX) / Grid().m_nCellWidth,
                     (at.y() + Grid().m_nScrollY) / Grid().m_nCellHeight};
    s.accepted = s.anchor.x >= 1 && s.anchor.x <= Grid().m_nCols - 2 && s.anchor.y >= 1 &&
                 s.anchor.y <= Grid().m_nRows - 2;
    s.current = s.anchor;
    const QPoint origin = Grid().m_hWnd->client()->mapToGlobal(QPoint(0, 0));
    s.clip = VisibleInterior(Grid(), ClientSize()).translated(origin);
    PressAt(at);
}

void GridSoak::MoveStroke(Stroke& s, QPoint at) {
    MoveTo(at);
    if (!s.accepted) {
        return;
    }
    const QWidget* client = Grid().m_hWnd->client();
    const QPoint global = client->mapToGlobal(at);
    const QPoint kept =
        client->mapFromGlobal(QPoint(std::clamp(global.x(), s.clip.left(), s.clip.right()),
                                     std::clamp(global.y(), s.clip.top(), s.clip.bottom())));
    const POINT cell{(kept.x() + Grid().m_nScrollX) / Grid().m_nCellWidth,
                     (kept.y() + Grid().m_nScrollY) / Grid().m_nCellHeight};
    if (cell.x >= 1 && cell.x <= Grid().m_nCols - 2 && cell.y >= 1 &&
        cell.y <= Grid().m_nRows - 2) {
        s.current = cell;
    }
}

void GridSoak::DoStroke(BYTE code) {
    SelectCode(code);
    const GridWindowState before = Snapshot(Grid());
    Stroke s;
    if (!BeginStroke(s)) {
        return;
    }
    for (int moves = Uniform(0, 5); moves > 0; --moves) {
        MoveStroke(s, MovePoint());
    }
    const SIZE client = ClientSize();
    ReleaseAt(QPoint(Uniform(-40, client.cx + 40), Uniform(-40, client.cy + 40)));
    ExpectStrokeCommitted(s, before, code);
    // The preview and the commit paint cells from their codes, over a shown path too.
    if (s.accepted && Grid().m_bShowPath && Grid().m_nPathLength > 1) {
        m_bScreenExact = false;
    }
}

void GridSoak::ExpectStrokeCommitted(const Stroke& s, const GridWindowState& before, BYTE code) {
    const GridWindowState after = Snapshot(Grid());
    std::vector<BYTE> cells = before.cells;
    POINT start = before.start;
    POINT end = before.end;
    if (s.accepted) {
        EXPECT_EQ(Grid().m_ptAnchor, s.anchor);
        EXPECT_EQ(Grid().m_ptCurrent, s.current);
        if (code == CELL_START || code == CELL_END) {
            POINT& moving = code == CELL_START ? start : end;
            cells[IndexOf(Grid(), moving)] = CELL_FREE;
            cells[IndexOf(Grid(), s.current)] = code;
            moving = s.current;
        } else {
            CELLLINE line;
            GetLineCells(s.anchor, s.current, line);
            for (int i = 0; i < line.nCount; ++i) {
                cells[IndexOf(Grid(), line.pPoints[i])] = code;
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
    SelectCode(CODES[Uniform(0, 3)]);
    Stroke s;
    if (!BeginStroke(s)) {
        return;
    }
    for (int moves = Uniform(0, 3); moves > 0; --moves) {
        MoveStroke(s, MovePoint());
    }
    if (Chance(50)) {
        Reload();
    } else {
        ApplySizes(true);
    }
    const GridWindowState rebuilt = Snapshot(Grid());
    // A press that starts nothing may come before the release.
    const QPoint ring = PointIn(RingCell());
    if (Chance(50) && InClient(ring, ClientSize())) {
        PressAt(ring);
    }
    ReleaseAt(ring);
    const GridWindowState after = Snapshot(Grid());
    EXPECT_EQ(FirstDifference(after.cells, rebuilt.cells, after.cols), "");
    EXPECT_EQ(after.start, rebuilt.start);
    EXPECT_EQ(after.end, rebuilt.end);
}

// The button is held while a command that keeps the map's size comes in: the drag goes on and
// commits onto the map as the command left it. A resize that changes the map window's size
// ends the drag instead, as a new map does, and the release commits nothing.
void GridSoak::StrokeAcrossACommand() {
    static constexpr void (GridSoak::*COMMANDS[])() = {&GridSoak::Run, &GridSoak::EraseWaves,
                                                       &GridSoak::ClearAll, &GridSoak::ShowHidePath,
                                                       &GridSoak::Resize};
    const BYTE code = CODES[Uniform(0, 3)];
    SelectCode(code);
    Stroke s;
    if (!BeginStroke(s)) {
        return;
    }
    for (int moves = Uniform(0, 3); moves > 0; --moves) {
        MoveStroke(s, MovePoint());
    }
    RECT window;
    Grid().GetWindowRect(&window);
    (this->*COMMANDS[Uniform(0, int(std::size(COMMANDS)) - 1)])();
    RECT now;
    Grid().GetWindowRect(&now);
    if (now.right - now.left != window.right - window.left ||
        now.bottom - now.top != window.bottom - window.top) {
        EXPECT_FALSE(Grid().m_bDragging);
        s.accepted = false;
    }
    const GridWindowState between = Snapshot(Grid());
    // While the command let events through, the window may have had a move at wherever the
    // pointer was kept; the moves after it settle the cell the release commits to.
    for (int moves = Uniform(1, 3); moves > 0; --moves) {
        MoveStroke(s, MovePoint());
    }
    const SIZE client = ClientSize();
    ReleaseAt(QPoint(Uniform(-40, client.cx + 40), Uniform(-40, client.cy + 40)));
    ExpectStrokeCommitted(s, between, code);
    if (s.accepted && Grid().m_bShowPath && Grid().m_nPathLength > 1) {
        m_bScreenExact = false;
    }
}

// Walls drawn stroke by stroke across the visible interior, every other row, open at the
// left and the right end by turns, with the end point dragged to one end of the corridor and
// the start point to the other; then a run, which walks the whole corridor or gives up at the
// wave limit.
void GridSoak::SerpentineRun() {
    const QRect interior = VisibleInterior(Grid(), ClientSize());
    const int cw = Grid().m_nCellWidth;
    const int ch = Grid().m_nCellHeight;
    const int x0 = (interior.left() + Grid().m_nScrollX + cw - 1) / cw;
    const int x1 = (interior.right() + 1 + Grid().m_nScrollX) / cw - 1;
    const int y0 = (interior.top() + Grid().m_nScrollY + ch - 1) / ch;
    const int y1 = (interior.bottom() + 1 + Grid().m_nScrollY) / ch - 1;
    if (interior.isEmpty() || x1 - x0 < 2 || y1 - y0 < 2) {
        return;
    }
    auto at = [&](POINT cell) {
        return QPoint(cell.x * cw - Grid().m_nScrollX, cell.y * ch - Grid().m_nScrollY);
    };
    auto stroke = [&](BYTE code, POINT from, POINT to) {
        SelectCode(code);
        const GridWindowState before = Snapshot(Grid());
        Stroke s;
        BeginStrokeAt(s, at(from));
        MoveStroke(s, at(to));
        ReleaseAt(at(to));
        ExpectStrokeCommitted(s, before, code);
    };
    int turns = 0;
    for (int y = y0 + 1; y < y1; y += 2, ++turns) {
        const bool openRight = turns % 2 == 0;
        stroke(CELL_WALL, POINT{openRight ? x0 : x0 + 1, y}, POINT{openRight ? x1 - 1 : x1, y});
    }
    // A point jumps to the cell pressed and released.
    const POINT end{x0, y0};
    const POINT start{turns % 2 == 0 ? x1 : x0, y0 + 2 * turns};
    stroke(CELL_END, end, end);
    stroke(CELL_START, start, start);
    Run();
}
