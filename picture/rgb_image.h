// A picture in memory as the image encoders take it.
#pragma once

#include <vector>

#include "platform/core/types.h"

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<BYTE> rgb;  // 3 bytes a pixel (red, green, blue), rows top-down, no padding
};

// Fills the part of the rectangle (right and bottom exclusive) that lies on the image.
void FillImageRect(RgbImage& image, const RECT& rc, COLORREF color);
