// What the map window's parent needs to know of it: the window's identifier among the parent's
// children and the notifications the window sends it.
#pragma once

#include "map/drawing_change.h"
#include "platform/core/types.h"
#include "platform/ui/cmd_target.h"

constexpr UINT GRID_WINDOW_ID = 4096;
// The second map window of a comparison, which tells its parent nothing.
constexpr UINT COMPARED_GRID_ID = 4099;
// Sent to the parent, with an NMDRAWINGCHANGE, once the map's drawing changed: a mouse stroke,
// Clear, a new size or pitch, a drawing put in (a generated map, an undo, a redo), a map read.
constexpr int GN_DRAWING_CHANGED = 1;
// Sent to the parent, with an NMGRIDCELL, as the mouse moves over the map and when it leaves.
constexpr int GN_HOVER = 2;
// Sent to the parent when the step shown of a studied run changed (a replay's step).
constexpr int GN_STEP = 3;

// Sent to the parent, with an NMEXERCISECELL, while an exercise is shown: a press on a cell of
// its question's map, and each other cell the drag that began with it enters.
constexpr int GN_EXERCISE_CELL = 4;

struct NMGRIDCELL {
    NMHDR hdr;
    POINT cell;    // the map cell under the mouse (any cell of the map, ring included)
    BOOL bInside;  // FALSE: the mouse is off the map or has left the window
};

struct NMEXERCISECELL {
    NMHDR hdr;
    POINT cell;   // the cell of the question's map
    BOOL bPress;  // TRUE for the press, FALSE for a cell the drag entered
};

struct NMDRAWINGCHANGE {
    NMHDR hdr;
    const DrawingChange* pChange;  // what changed, as the map told it
};
