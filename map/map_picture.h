// The picture of a whole map as its window would show it if it were large enough: every pixel
// of the bitmap in its colour-table colour, and the path drawn over it when it is shown. What
// a PNG file, the clipboard and a printed page show.
#pragma once

#include <cstddef>
#include <vector>

#include "map/map_view.h"
#include "picture/rgb_image.h"
#include "platform/core/types.h"

class CGridMap;

// The map's whole picture in the view; empty (0 × 0) when the map has no bitmap. In the bitmap's
// own view it is the bitmap through its colour table; in any other it is composed from the cells.
RgbImage ComposePicture(const CGridMap& map, const MapView& view = MapView{});

// The picture of 8-bit pixels, rows stride bytes apart, through the colour table, with the
// rectangles filled in PATH_COLOR (the parts of them off the picture left out).
RgbImage ComposePixels(const BYTE* pixels, size_t stride, int width, int height,
                       const RGBQUAD* palette, const std::vector<RECT>& overlay);

// The rectangles, in bitmap pixels, that the path overlay fills: the visible blocks of the
// path's cells strictly between the two points (the path's last entry is the end point, the
// start point is not in it), leaving out empty blocks. None when the path is hidden.
std::vector<RECT> PathOverlay(const CGridMap& map);
