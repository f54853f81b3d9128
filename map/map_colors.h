// The colour tables that turn cell codes into the colours of a map's picture: the bitmap's own
// table (a grey ramp for the end point and the waves, three fixed colours for the start point,
// passable cells and walls, the gaps in the grey of entry GAP_INDEX and the path in magenta), and
// a readable table for people, whose wave greys step visibly from wave to wave and whose walls,
// passable cells, points and path stay apart on a projector and for colour-blind eyes.
#pragma once

#include <array>

#include "platform/core/types.h"

// The path's colour in the bitmap's table.
constexpr COLORREF PATH_COLOR = RGB(255, 0, 255);
// The outline of a studied step's front in either table (map/step_front.h): a pure red, apart
// from every grey of the waves and from the points, the passable cells and the walls of both.
constexpr COLORREF FRONT_COLOR = RGB(255, 0, 0);

struct MapColors {
    std::array<COLORREF, 256> code;  // the colour of each cell code
    COLORREF gap;                    // the colour of the pixels between cells
    COLORREF path;                   // the fill of the path's blocks
    COLORREF pathOutline;            // the ring round each path block; path itself for none
};

// The bitmap's colour table: code c from 0 to 252 is grey c + 1; the gaps share entry 128; the
// path is PATH_COLOR with no outline.
const MapColors& BitmapColors();

// The readable table: the waves in ten greys from light to dark, repeating, so that neighbouring
// waves differ by at least 20 levels and none is darker than 40; light green passable cells, dark
// walls, a dark orange end point and a blue start point; the path yellow in a black outline, so
// that one of the two stands out against any wave. Walls, passable cells, points and path keep a
// contrast of at least 3:1 where they meet, also as the common colour-vision deficiencies see
// them; the gaps as in the bitmap's table.
const MapColors& ReadableColors();
