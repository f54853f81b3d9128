// What the map window's parent needs to know of it: the window's identifier among the parent's
// children and the notifications the window sends it.
#pragma once

#include "platform/core/types.h"
#include "platform/ui/cmd_target.h"

constexpr UINT GRID_WINDOW_ID = 4096;
// Sent to the parent when a mouse stroke has been committed to the map.
constexpr int GN_EDITED = 1;
// Sent to the parent, with an NMGRIDCELL, as the mouse moves over the map and when it leaves.
constexpr int GN_HOVER = 2;
// Sent to the parent when the step shown of a studied run changed (a replay's step).
constexpr int GN_STEP = 3;

struct NMGRIDCELL {
    NMHDR hdr;
    POINT cell;    // the map cell under the mouse (any cell of the map, ring included)
    BOOL bInside;  // FALSE: the mouse is off the map or has left the window
};
