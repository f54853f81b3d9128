// Draws a printed page of the map on a printer's context: the page's boxes, the map's picture
// and the texts, placed in millimetres from the printable area's top-left corner as the core's
// layout (worksheet/print_layout.h) gives them.
#pragma once

#include "picture/rgb_image.h"
#include "worksheet/print_layout.h"

class CDC;

void DrawPrintPage(CDC* pDC, const PrintLayout& layout, const RgbImage& picture);
