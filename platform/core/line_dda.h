// The line rasteriser: reports the points of the line from the start point towards the end
// point, one per unit step along the major axis, the start included and the end left out.
#pragma once

#include "platform/core/types.h"

using LINEDDAPROC = void (*)(int x, int y, LPARAM data);

BOOL LineDDA(int xStart, int yStart, int xEnd, int yEnd, LINEDDAPROC proc, LPARAM data);
