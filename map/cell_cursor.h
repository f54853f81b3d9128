// CellCursor: the rules of the keyboard's cell cursor over a map, the same for every face that
// edits a map by keyboard (the map window, the browser page), beside the mouse's drag rules
// (map_drag.h), which they reuse. The cursor stays on the interior cells. Enter applies the
// drawing code to the cursor's cell as a click there would, or, on a point's cell, picks that
// point up, to be put down at the cursor by the next Enter or put back by Esc. The arrow keys
// with Shift draw a line from the cell where the first of them began, or move a point, as a drag
// would; the line is committed when Shift is let go. The faces paint and edit; these decide.
#pragma once

#include <optional>
#include <vector>

#include "map/drawing_change.h"
#include "map/map_drag.h"
#include "platform/core/types.h"

class CGridMap;

enum class CursorMove { Left, Right, Up, Down, RowStart, RowEnd, PageUp, PageDown };

// The cell the move takes the cursor to: one cell, the first or last interior cell of its row,
// or pageRows rows up or down; kept within the interior.
POINT MovedCursor(POINT cell, CursorMove move, int cols, int rows, int pageRows);
// The cell kept within the interior of a map of cols x rows: where the cursor stands on a map of
// new sides.
POINT KeptInside(POINT cell, int cols, int rows);

// An edit the cursor asks of the map: the cells, in order, as CGridMap::EditCells takes them,
// and the point to move (none for a line) with the cell it moves to.
struct CursorEdit {
    std::vector<CodedCell> cells;
    POINT* pPoint = nullptr;
    POINT to{};
};

class CellCursor {
public:
    POINT Cell() const { return m_cell; }
    // Moves the cursor to the cell (an interior cell, as MovedCursor gives), carrying what it
    // carries.
    void MoveTo(POINT cell) { m_cell = cell; }

    // Enter at the cursor with the drawing code. Nothing to edit when it picks a point up.
    std::optional<CursorEdit> Enter(CGridMap& map, BYTE code);
    // Esc: a carried point goes back where it was. False when no point was carried.
    bool PutBack();
    // The point carried since an Enter picked it up; null when none is.
    const POINT* CarriedPoint() const { return m_pCarried; }

    // A move with Shift: the line (or the point's drag) runs from the cell where the first one
    // began to the new cell. What the preview paints, as a drag's move would.
    std::vector<MarkedCell> ShiftMove(CGridMap& map, POINT to, BYTE code);
    // Shift let go: the line's or the point's edit; none when no Shift move was made.
    std::optional<CursorEdit> ShiftReleased(CGridMap& map, BYTE code);
    bool IsDrawing() const { return m_anchor.has_value(); }
    // Drops a carried point and a line under way with no edit, as a map made anew needs.
    void Cancel();

private:
    POINT m_cell{1, 1};
    std::optional<POINT> m_anchor;  // where the Shift moves began
    POINT* m_pCarried = nullptr;
};
