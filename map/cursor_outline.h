// The keyboard cursor's outline round a cell's block in a view's picture: a black frame just round
// the block and a white one round that, each one bitmap pixel (scale picture pixels) wide, so that
// against every cell colour of either colour table one of the two stands out by 3:1 or more. It
// lies on the gaps and the edges of the neighbours' blocks, never on the cell's own block, which
// shows as it is, its label and a step's marker included. Only the faces that show the map live
// draw it (the window, the page); no picture, frame or export has it.
#pragma once

#include <vector>

#include "map/map_view.h"
#include "platform/core/types.h"

constexpr COLORREF CURSOR_INNER_COLOR = RGB(0, 0, 0);
constexpr COLORREF CURSOR_OUTER_COLOR = RGB(255, 255, 255);

struct OutlineStrip {
    RECT rect;  // picture pixels of the view, right and bottom exclusive
    COLORREF color;
};

// The outline's strips round the cell, the white frame's before the black one's, each within the
// picture; a strip the picture leaves nothing of is left out.
std::vector<OutlineStrip> CursorOutline(const CellLayout& layout, const MapView& view, POINT cell);

// What the outline covers: the block with both frames, within the picture.
RECT CursorOutlineBounds(const CellLayout& layout, const MapView& view, POINT cell);
