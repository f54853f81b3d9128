// CMapHistory: the undo and redo history of a map's drawing. It knows the drawing it saw last,
// and each change it records keeps only what the change altered: the geometry and the points
// before and after, and either the cells that changed with their codes before and after or,
// when that would take more room (or the map size changed), the whole cell map before and after.
// The history is bounded: at most MAX_CHANGES changes holding at most MAX_BYTES together;
// recording a change beyond either limit lets the oldest changes go. Memory running out
// (std::bad_alloc) while a change is recorded or an undo or redo is got ready leaves the history
// as it was.
#pragma once

#include <cstddef>
#include <vector>

#include "map/map_drawing.h"
#include "platform/core/types.h"

class CMapHistory {
public:
    static constexpr size_t MAX_CHANGES = 1000;
    static constexpr size_t MAX_BYTES = size_t(64) << 20;

    // Forgets every change; the drawing is where the next change starts. An empty drawing
    // (a map whose drawing could not be taken) starts nothing: the next drawing recorded
    // becomes the start, as a change that cannot be undone.
    void Reset(MapDrawing drawing);
    // The drawing was changed by something that is not an edit (a run stamps both points
    // again): the next change starts from it, and the changes recorded stay.
    void Rebase(MapDrawing drawing);
    // Records the change from the drawing seen last to this one and forgets what was undone;
    // FALSE, recording nothing, when the two are the same.
    BOOL Record(MapDrawing drawing);

    BOOL CanUndo() const { return m_undo.empty() ? FALSE : TRUE; }
    BOOL CanRedo() const { return m_redo.empty() ? FALSE : TRUE; }
    // Gets an undo ready (CanUndo first): returns the drawing as it was before the latest
    // change and makes room to move the change over. Only this step needs memory; the history
    // does not change.
    MapDrawing PrepareUndo();
    // Takes the latest change back once the map shows the drawing that PrepareUndo gave.
    void Undo(MapDrawing drawing) noexcept;
    // The same for the change taken back last (CanRedo first): the drawing after it.
    MapDrawing PrepareRedo();
    void Redo(MapDrawing drawing) noexcept;

    size_t GetUndoCount() const { return m_undo.size(); }
    size_t GetRedoCount() const { return m_redo.size(); }
    // What the recorded changes hold, in bytes, as counted against MAX_BYTES.
    size_t GetSize() const { return m_nBytes; }

private:
    struct Side {
        MapGeometry geometry;
        POINT end, start;
        std::vector<BYTE> cells;  // the codes of the changed cells, or the whole map
    };
    struct Change {
        Side before, after;
        std::vector<DWORD> index;  // the changed cells; empty when both sides hold whole maps
        bool bWhole;

        size_t Bytes() const;
    };

    static Change Between(const MapDrawing& from, const MapDrawing& to);
    // The drawing on the given side of a change next to the drawing seen last.
    MapDrawing DrawingOn(const Change& change, const Side& side) const;
    // That drawing, with room made in the list that the change is to move to.
    MapDrawing Prepare(const Change& change, const Side& side, std::vector<Change>& to);
    // The drawing becomes the one seen last and the latest change moves over; it cannot fail
    // once Prepare made the room.
    void Move(MapDrawing drawing, std::vector<Change>& from, std::vector<Change>& to) noexcept;

    MapDrawing m_drawing;        // the drawing seen last
    std::vector<Change> m_undo;  // the oldest first
    std::vector<Change> m_redo;
    size_t m_nBytes = 0;
};
