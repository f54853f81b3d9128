/*
 * Paints a hollow frame just inside a block as four filled strips, in the colour LabelColor gives
 * for the block's own.
 */
#include "map/step_marker.h"

#include <algorithm>

#include "map/pixel_font.h"

int StepMarkerThickness(int width, int height) {
    // Integer division: a 20 × 12 block gives 12 / 8 = 1, a 4 × 4 block gives 0, raised to 1.
    return std::max(1, std::min(width, height) / 8);
}

void DrawStepMarker(RgbImage& image, const RECT& block, COLORREF under) {
    const int t = StepMarkerThickness(block.right - block.left, block.bottom - block.top);
    const COLORREF color = LabelColor(under);
    FillImageRect(image, RECT{block.left, block.top, block.right, block.top + t}, color);
    FillImageRect(image, RECT{block.left, block.bottom - t, block.right, block.bottom}, color);
    FillImageRect(image, RECT{block.left, block.top, block.left + t, block.bottom}, color);
    FillImageRect(image, RECT{block.right - t, block.top, block.right, block.bottom}, color);
}
