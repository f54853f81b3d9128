// A composed picture as the canvas takes it: RGBA pixels, rows top-down, every pixel opaque.
#pragma once

#include <vector>

#include "picture/rgb_image.h"
#include "platform/core/types.h"

std::vector<BYTE> ToRgba(const RgbImage& image);
