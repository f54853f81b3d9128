// PNG files in memory, encoded with libpng, so a caller can write them whole or not at all.
#pragma once

#include <vector>

#include "picture/rgb_image.h"
#include "platform/core/types.h"

// The image as the bytes of a PNG file; FALSE, leaving png empty, when libpng fails.
BOOL EncodePng(const RgbImage& image, std::vector<BYTE>& png);
