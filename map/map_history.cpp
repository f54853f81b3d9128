#include "map/map_history.h"

#include <utility>

size_t CMapHistory::Change::Bytes() const {
    return sizeof(Change) + index.size() * sizeof(DWORD) + before.cells.size() + after.cells.size();
}

void CMapHistory::Reset(const MapDrawing& drawing) {
    m_drawing = drawing;
    m_undo.clear();
    m_redo.clear();
    m_nBytes = 0;
}

void CMapHistory::Rebase(const MapDrawing& drawing) {
    m_drawing = drawing;
}

BOOL CMapHistory::Record(const MapDrawing& drawing) {
    if (drawing == m_drawing) {
        return FALSE;
    }
    for (const Change& change : m_redo) {
        m_nBytes -= change.Bytes();
    }
    m_redo.clear();

    m_undo.push_back(Between(m_drawing, drawing));
    m_nBytes += m_undo.back().Bytes();
    m_drawing = drawing;
    while (!m_undo.empty() && (m_undo.size() > MAX_CHANGES || m_nBytes > MAX_BYTES)) {
        m_nBytes -= m_undo.front().Bytes();
        m_undo.pop_front();
    }
    return TRUE;
}

const MapDrawing& CMapHistory::Undo() {
    Apply(m_undo.back(), m_undo.back().before, m_drawing);
    m_redo.push_back(std::move(m_undo.back()));
    m_undo.pop_back();
    return m_drawing;
}

const MapDrawing& CMapHistory::Redo() {
    Apply(m_redo.back(), m_redo.back().after, m_drawing);
    m_undo.push_back(std::move(m_redo.back()));
    m_redo.pop_back();
    return m_drawing;
}

CMapHistory::Change CMapHistory::Between(const MapDrawing& from, const MapDrawing& to) {
    Change change;
    change.before = Side{from.geometry, from.end, from.start, {}};
    change.after = Side{to.geometry, to.end, to.start, {}};
    change.bWhole = from.cells.size() != to.cells.size() || from.geometry.cols != to.geometry.cols;
    if (!change.bWhole) {
        // A changed cell costs its position and two codes; the whole maps two bytes a cell.
        size_t nChanged = 0;
        for (size_t i = 0; i < from.cells.size(); ++i) {
            nChanged += from.cells[i] != to.cells[i] ? 1 : 0;
        }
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

void CMapHistory::Apply(const Change& change, const Side& side, MapDrawing& drawing) {
    drawing.geometry = side.geometry;
    drawing.end = side.end;
    drawing.start = side.start;
    if (change.bWhole) {
        drawing.cells = side.cells;
        return;
    }
    for (size_t i = 0; i < change.index.size(); ++i) {
        drawing.cells[change.index[i]] = side.cells[i];
    }
}
