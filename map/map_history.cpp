/*
 * Keeps undo and redo as two stacks of changes around the drawing seen last. Recording stores the
 * difference from that drawing and empties the redo stack; an undo or redo moves the top change to
 * the other stack. Each of these takes two calls: the first builds the target drawing and reserves
 * room, the second adopts the drawing and moves the change without allocating. A change that lists
 * single cells is a patch on the drawing seen last, so changes can only be applied from the top of
 * a stack.
 */
#include "map/map_history.h"

#include <cstddef>
#include <utility>

size_t CMapHistory::Change::Bytes() const {
    // Sizes are counted, not capacities, so a change weighs the same when it is dropped as when it
    // was recorded.
    return sizeof(Change) + index.size() * sizeof(DWORD) + before.cells.size() + after.cells.size();
}

void CMapHistory::Reset(MapDrawing drawing) {
    m_drawing = std::move(drawing);
    m_undo.clear();
    m_redo.clear();
    m_nBytes = 0;
}

void CMapHistory::Rebase(MapDrawing drawing) {
    m_drawing = std::move(drawing);
}

BOOL CMapHistory::Record(MapDrawing drawing) {
    if (drawing == m_drawing) {
        return FALSE;
    }
    if (m_drawing.cells.empty()) {
        m_drawing = std::move(drawing);
        return TRUE;
    }
    // What needs memory comes first, so that running out of it changes nothing.
    Change change = Between(m_drawing, drawing);
    m_undo.reserve(m_undo.size() + 1);

    // The byte count covers both stacks, so undone changes are subtracted before they go; moving a
    // change between the stacks leaves the total alone.
    for (const Change& undone : m_redo) {
        m_nBytes -= undone.Bytes();
    }
    m_redo.clear();
    m_nBytes += change.Bytes();
    m_undo.push_back(std::move(change));
    m_drawing = std::move(drawing);
    size_t nDropped = 0;
    // The oldest changes are counted off first and erased in one go. A single change above
    // MAX_BYTES is dropped as well, leaving nothing to undo although the new drawing is adopted.
    while (nDropped < m_undo.size() &&
           (m_undo.size() - nDropped > MAX_CHANGES || m_nBytes > MAX_BYTES)) {
        m_nBytes -= m_undo[nDropped].Bytes();
        ++nDropped;
    }
    m_undo.erase(m_undo.begin(), m_undo.begin() + std::ptrdiff_t(nDropped));
    return TRUE;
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

MapDrawing CMapHistory::Prepare(const Change& change, const Side& side, std::vector<Change>& to) {
    MapDrawing drawing = DrawingOn(change, side);
    to.reserve(to.size() + 1);
    return drawing;
}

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
    // Equal cell counts are not enough: maps of 4 × 6 and 6 × 4 both hold 24 cells, but the same
    // index means another position in each.
    change.bWhole = from.cells.size() != to.cells.size() || from.geometry.cols != to.geometry.cols;
    if (!change.bWhole) {
        // A changed cell costs its position and two codes; the whole maps two bytes a cell.
        size_t nChanged = 0;
        for (size_t i = 0; i < from.cells.size(); ++i) {
            nChanged += from.cells[i] != to.cells[i] ? 1 : 0;
        }
        // At 6 bytes a changed cell against 2 for each cell of the map, a map of 300 cells lists
        // up to 100 changes (600 bytes each way) and is kept whole from 101.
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

MapDrawing CMapHistory::DrawingOn(const Change& change, const Side& side) const {
    // A whole side is the result itself; otherwise the side's codes overwrite a copy of the
    // drawing seen last, which must hold the state on the change's other side.
    MapDrawing drawing{side.geometry, side.end, side.start,
                       change.bWhole ? side.cells : m_drawing.cells};
    if (!change.bWhole) {
        for (size_t i = 0; i < change.index.size(); ++i) {
            drawing.cells[change.index[i]] = side.cells[i];
        }
    }
    return drawing;
}
