// The marks the page paints over its canvas as the core gives them, flat lists of ints: a colour
// as the number 0xRRGGBB, and the keyboard cursor's outline round a cell (map/cursor_outline.h)
// as its strips, each left, top, right, bottom (picture pixels of the view) and colour.
#pragma once

#include <vector>

#include "map/map_view.h"
#include "platform/core/types.h"

int ToRgbNumber(COLORREF color);
std::vector<int> OutlineMarks(const CellLayout& layout, const MapView& view, POINT cell);
