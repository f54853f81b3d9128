/*
 * Turns each change of the map's drawing into a before side and an after side, and steps along
 * them for undo and redo. Follow records a change against a copy of the drawing seen last, and
 * Push adds it to the undo list. Step builds the neighbouring drawing from that copy and the
 * latest change, hands it to the map, and only then moves the change to the other list. A change
 * that lists cells fits only the drawing next to it, so changes are taken strictly in list order.
 */
#include "map/map_history.h"

#include <cstddef>
#include <utility>

#include "map/map.h"

// Sizes are counted, not capacities, so Push adds and later subtracts the same number for a
// change. Three listed cells cost 3 * 4 + 3 + 3 = 18 bytes beyond the struct.
size_t CMapHistory::Change::Bytes() const {
    return sizeof(Change) + index.size() * sizeof(DWORD) + before.cells.size() + after.cells.size();
}

void CMapHistory::Reset(MapDrawing drawing) {
    m_drawing = std::move(drawing);
    m_undo.clear();
    m_redo.clear();
    m_nBytes = 0;
}

BOOL CMapHistory::Follow(const DrawingChange& change, const CGridMap& map) {
    // Recording a change reported while Step puts its drawing in would make Push clear m_redo in
    // the middle of the step.
    if (m_bStepping) {
        return TRUE;
    }
    if (change.kind == DrawingChangeKind::read) {
        // The old map's changes go first, so that the new map's drawing has their room.
        Reset(MapDrawing());
        Reset(TakeDrawing(map));
        return TRUE;
    }
    if (m_drawing.cells.empty()) {
        m_drawing = TakeDrawing(map);
        return TRUE;
    }
    // This goes before either way of recording; otherwise Record's comparison would take a code
    // stamped by a run for part of this change.
    TakeStamps(change.endBefore, change.endCodeBefore, change.startBefore, change.startCodeBefore);
    if (change.kind == DrawingChangeKind::cells || change.kind == DrawingChangeKind::points) {
        return RecordCells(change, map.m_ptEnd, map.m_ptStart);
    }
    return Record(TakeDrawing(map));
}

void CMapHistory::TakeStamps(POINT end, BYTE endCode, POINT start, BYTE startCode) noexcept {
    const auto at = [this](POINT p) { return size_t(p.y) * size_t(m_drawing.geometry.cols) + p.x; };
    if (at(end) < m_drawing.cells.size() && at(start) < m_drawing.cells.size()) {
        m_drawing.cells[at(end)] = endCode;
        m_drawing.cells[at(start)] = startCode;
    }
}

BOOL CMapHistory::RecordCells(const DrawingChange& change, POINT end, POINT start) {
    const bool bPointsKept = end.x == change.endBefore.x && end.y == change.endBefore.y &&
                             start.x == change.startBefore.x && start.y == change.startBefore.y;
    // Points that moved with no cell listed still make a change, one with empty cell lists.
    if (change.cells.empty() && bPointsKept) {
        return FALSE;
    }
    Change recorded;
    recorded.before = Side{m_drawing.geometry, change.endBefore, change.startBefore, {}};
    recorded.after = Side{m_drawing.geometry, end, start, {}};
    recorded.bWhole = false;
    recorded.index.reserve(change.cells.size());
    recorded.before.cells.reserve(change.cells.size());
    recorded.after.cells.reserve(change.cells.size());
    // Each cell may be listed only once: DrawingOn writes in list order, so an undo would end on
    // the later entry's before code.
    for (const ChangedCell& cell : change.cells) {
        recorded.index.push_back(cell.index);
        recorded.before.cells.push_back(cell.before);
        recorded.after.cells.push_back(cell.after);
    }
    // Push can throw, so it runs while the copy still matches the lists; the writes after it
    // allocate nothing.
    Push(std::move(recorded));
    for (const ChangedCell& cell : change.cells) {
        m_drawing.cells[cell.index] = cell.after;
    }
    m_drawing.end = end;
    m_drawing.start = start;
    return TRUE;
}

BOOL CMapHistory::Record(MapDrawing drawing) {
    if (drawing == m_drawing) {
        return FALSE;
    }
    if (m_drawing.cells.empty()) {
        m_drawing = std::move(drawing);
        return TRUE;
    }
    Push(Between(m_drawing, drawing));
    m_drawing = std::move(drawing);
    return TRUE;
}

void CMapHistory::Push(Change change) {
    // What needs memory comes first, so that running out of it changes nothing.
    m_undo.reserve(m_undo.size() + 1);

    // m_nBytes covers both lists, so the undone changes are subtracted before they go.
    for (const Change& undone : m_redo) {
        m_nBytes -= undone.Bytes();
    }
    m_redo.clear();
    m_nBytes += change.Bytes();
    m_undo.push_back(std::move(change));
    size_t nDropped = 0;
    // Even the new change goes if it alone exceeds MAX_BYTES. Two whole-map changes of 4096 x 4096
    // cells hold 64 MiB of codes plus their structs, just over the limit, so the older one is
    // dropped.
    while (nDropped < m_undo.size() &&
           (m_undo.size() - nDropped > MAX_CHANGES || m_nBytes > MAX_BYTES)) {
        m_nBytes -= m_undo[nDropped].Bytes();
        ++nDropped;
    }
    m_undo.erase(m_undo.begin(), m_undo.begin() + std::ptrdiff_t(nDropped));
}

void CMapHistory::Undo(CGridMap& map) {
    Step(map, true);
}

void CMapHistory::Redo(CGridMap& map) {
    Step(map, false);
}

// The drawing is made and put into the map before the history takes the step, so that memory
// running out on the way leaves both as they were.
void CMapHistory::Step(CGridMap& map, bool bUndo) {
    if (map.m_pCells != nullptr) {
        const auto code = [&map](POINT p) {
            return DrawingCode(map.m_pCells[p.y * map.m_nCols + p.x]);
        };
        TakeStamps(map.m_ptEnd, code(map.m_ptEnd), map.m_ptStart, code(map.m_ptStart));
    }
    MapDrawing drawing = bUndo ? PrepareUndo() : PrepareRedo();
    m_bStepping = true;
    try {
        map.PutDrawing(drawing);
    } catch (...) {
        // Left set, the flag would make Follow ignore every later edit.
        m_bStepping = false;
        throw;
    }
    m_bStepping = false;
    if (bUndo) {
        Undo(std::move(drawing));
    } else {
        Redo(std::move(drawing));
    }
}

MapDrawing CMapHistory::PrepareUndo() {
    return Prepare(m_undo.back(), m_undo.back().before, m_redo);
}

void CMapHistory::Undo(MapDrawing drawing) noexcept {
    Move(std::move(drawing), m_undo, m_redo);
}

MapDrawing CMapHistory::PrepareRedo() {
    return Prepare(m_redo.back(), m_redo.back().after, m_undo);
}

void CMapHistory::Redo(MapDrawing drawing) noexcept {
    Move(std::move(drawing), m_redo, m_undo);
}

// The change lies in the other list than the one reserved here, so the reference to it stays
// valid.
MapDrawing CMapHistory::Prepare(const Change& change, const Side& side, std::vector<Change>& to) {
    MapDrawing drawing = DrawingOn(change, side);
    to.reserve(to.size() + 1);
    return drawing;
}

// The total in m_nBytes stays as it is, since the change only switches lists.
void CMapHistory::Move(MapDrawing drawing, std::vector<Change>& from,
                       std::vector<Change>& to) noexcept {
    m_drawing = std::move(drawing);
    to.push_back(std::move(from.back()));
    from.pop_back();
}

CMapHistory::Change CMapHistory::Between(const MapDrawing& from, const MapDrawing& to) {
    Change change;
    change.before = Side{from.geometry, from.end, from.start, {}};
    change.after = Side{to.geometry, to.end, to.start, {}};
    // An index must mean the same cell on both sides. Maps of 10 x 12 and 12 x 10 both have 120
    // cells, but index 13 is column 3 in one and column 1 in the other.
    change.bWhole = from.cells.size() != to.cells.size() || from.geometry.cols != to.geometry.cols;
    if (!change.bWhole) {
        // A changed cell costs its position and two codes; the whole maps two bytes a cell.
        size_t nChanged = 0;
        for (size_t i = 0; i < from.cells.size(); ++i) {
            nChanged += from.cells[i] != to.cells[i] ? 1 : 0;
        }
        // The list wins up to a third of the cells: of 300, 100 changed cost 600 bytes against 600
        // and are listed, while 101 cost 606 and store whole maps.
        change.bWhole = nChanged * (sizeof(DWORD) + 2) > from.cells.size() * 2;
        if (!change.bWhole) {
            for (size_t i = 0; i < from.cells.size(); ++i) {
                if (from.cells[i] != to.cells[i]) {
                    change.index.push_back(DWORD(i));
                    change.before.cells.push_back(from.cells[i]);
                    change.after.cells.push_back(to.cells[i]);
                }
            }
        }
    }
    if (change.bWhole) {
        change.before.cells = from.cells;
        change.after.cells = to.cells;
    }
    return change;
}

// For listed cells the base is m_drawing, which already agrees with the wanted side everywhere
// else.
MapDrawing CMapHistory::DrawingOn(const Change& change, const Side& side) const {
    MapDrawing drawing{side.geometry, side.end, side.start,
                       change.bWhole ? side.cells : m_drawing.cells};
    if (!change.bWhole) {
        for (size_t i = 0; i < change.index.size(); ++i) {
            drawing.cells[change.index[i]] = side.cells[i];
        }
    }
    return drawing;
}
