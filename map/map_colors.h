// The colour tables that turn cell codes into the colours of a map's picture: the bitmap's own
// table (a grey ramp for the end point and the waves, three fixed colours for the start point,
// passable cells and walls, and the gaps in the grey of entry GAP_INDEX), and a readable table
// for people, whose wave greys step visibly from wave to wave.
#pragma once

#include <array>

#include "platform/core/types.h"

struct MapColors {
    std::array<COLORREF, 256> code;  // the colour of each cell code
    COLORREF gap;                    // the colour of the pixels between cells
};

// The bitmap's colour table: code c from 0 to 252 is grey c + 1; the gaps share entry 128.
const MapColors& BitmapColors();

// The readable table: the waves in ten greys from light to dark, repeating, so that neighbouring
// waves differ by at least 20 levels and none is darker than 40; the end point orange and the
// start point cyan, colours no wave has; passable cells, walls and gaps as in the bitmap's table.
const MapColors& ReadableColors();
