// DrawingChange: what an operation of the map changed of its drawing (map/map_drawing.h), as the
// map tells its window through one hook: some cells (a stroke, a point moved), the sizes or the
// pitch, or everything at once (Clear, a drawing put in, a map read). A run's waves and erasing
// them change no drawing and raise none.
#pragma once

#include <vector>

#include "platform/core/types.h"
#include "wave/cell_codes.h"

// A cell and the code written into it.
struct CodedCell {
    POINT cell;
    BYTE code;
};

// The code as a drawing holds it: a wave number is a passable cell.
constexpr BYTE DrawingCode(BYTE code) {
    return IsWaveCode(code) ? CELL_FREE : code;
}

// A cell whose code changed, in drawing codes (a wave number read as a passable cell).
struct ChangedCell {
    DWORD index;  // y * cols + x
    BYTE before;
    BYTE after;
};

enum class DrawingChangeKind {
    cells,       // the listed cells, points kept
    points,      // a point moved: the listed cells and the points
    size,        // new sizes (every cell new) or a new pitch (the cells kept)
    everything,  // every cell and the points may have changed at the same geometry
    read,        // a map was read from a file: a new map altogether
};

struct DrawingChange {
    DrawingChangeKind kind = DrawingChangeKind::everything;
    std::vector<ChangedCell> cells;  // cells and points: every cell whose code changed
    // The points before the change and the drawing codes their cells held then; a run stamps the
    // point codes into those two cells again, which makes no change of its own.
    POINT endBefore{};
    POINT startBefore{};
    BYTE endCodeBefore = 0;
    BYTE startCodeBefore = 0;
};
