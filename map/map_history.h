// CMapHistory: the undo and redo history of a map's drawing. It follows the changes the map
// tells of (DrawingChange, map/drawing_change.h) and keeps of each only what it altered: the
// geometry and the points before and after, and either the cells that changed with their codes
// before and after or, when that would take more room (or the map size changed), the whole cell
// map before and after. An edit of cells hands it the cells; nothing is compared. It keeps its
// own copy of the drawing seen last, which it brings up to date from each change (and, in the
// two cells where a run stamps the points again, from what the map held before the change).
// The history is bounded: at most MAX_CHANGES changes holding at most MAX_BYTES together;
// recording a change beyond either limit lets the oldest changes go. Memory running out
// (std::bad_alloc) while a change is recorded or an undo or redo is got ready leaves the history
// as it was; the change it could not record is then taken back with the undo before it.
#pragma once

#include <cstddef>
#include <vector>

#include "map/drawing_change.h"
#include "map/map_drawing.h"
#include "platform/core/types.h"

class CGridMap;

class CMapHistory {
public:
    static constexpr size_t MAX_CHANGES = 1000;
    static constexpr size_t MAX_BYTES = size_t(64) << 20;

    // Forgets every change; the drawing is where the next change starts. An empty drawing
    // (a map whose drawing could not be taken) starts nothing: the next change followed takes
    // the map's drawing as the start, as a change that cannot be undone.
    void Reset(MapDrawing drawing);
    // Follows the change the map has just made: a map read starts a new history, a change
    // made by Undo or Redo is theirs, any other is recorded (forgetting what was undone).
    // FALSE when the drawing is the same as before the change.
    BOOL Follow(const DrawingChange& change, const CGridMap& map);
    // Records the change from the drawing seen last to this one, the whole drawing after a
    // change; FALSE, recording nothing, when the two are the same.
    BOOL Record(MapDrawing drawing);

    BOOL CanUndo() const { return m_undo.empty() ? FALSE : TRUE; }
    BOOL CanRedo() const { return m_redo.empty() ? FALSE : TRUE; }
    // Takes the latest change back on the map (CanUndo first): the map gets the drawing before
    // it, with no waves and no path. When memory runs out (std::bad_alloc, CMemoryException)
    // the map and the history stay as they were.
    void Undo(CGridMap& map);
    // The same for the change taken back last (CanRedo first): the drawing after it.
    void Redo(CGridMap& map);
    // The two steps of an undo: PrepareUndo returns the drawing as it was before the latest
    // change and makes room to move the change over (only this step needs memory; the history
    // does not change); Undo takes the change back once the map shows that drawing.
    MapDrawing PrepareUndo();
    void Undo(MapDrawing drawing) noexcept;
    // The same for a redo.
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

    // Records the cells the change lists, and the points the map has now.
    BOOL RecordCells(const DrawingChange& change, POINT end, POINT start);
    // Makes room for the change (the only step that needs memory), forgets what was undone,
    // keeps the change as the latest and lets the oldest go beyond the limits.
    void Push(Change change);
    // The copy takes the codes the two point cells held before the change: a run since the
    // last change may have stamped the points' codes into them again.
    void TakeStamps(POINT end, BYTE endCode, POINT start, BYTE startCode) noexcept;
    static Change Between(const MapDrawing& from, const MapDrawing& to);
    // The drawing on the given side of a change next to the drawing seen last.
    MapDrawing DrawingOn(const Change& change, const Side& side) const;
    // That drawing, with room made in the list that the change is to move to.
    MapDrawing Prepare(const Change& change, const Side& side, std::vector<Change>& to);
    // The drawing becomes the one seen last and the latest change moves over; it cannot fail
    // once Prepare made the room.
    void Move(MapDrawing drawing, std::vector<Change>& from, std::vector<Change>& to) noexcept;
    // Undo's and Redo's work on the map: the drawing got ready, put in, the change moved.
    void Step(CGridMap& map, bool bUndo);

    MapDrawing m_drawing;        // the drawing seen last
    std::vector<Change> m_undo;  // the oldest first
    std::vector<Change> m_redo;
    size_t m_nBytes = 0;
    bool m_bStepping = false;  // an undo or a redo is putting its drawing in
};
