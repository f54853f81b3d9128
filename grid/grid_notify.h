// What the map window's parent needs to know of it: the window's identifier among the parent's
// children and the notification the window sends it.
#pragma once

#include "platform/core/types.h"

constexpr UINT GRID_WINDOW_ID = 4096;
// Sent to the parent when a mouse stroke has been committed to the map.
constexpr int GN_EDITED = 1;
