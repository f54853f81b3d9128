// PNG files in memory, encoded with libpng, so a caller can write them whole or not at all. A
// picture of at most 256 colours, as every map picture is, is written as a palette image of the
// smallest bit depth that holds its colours; any other as 24-bit RGB. Both decode to exactly the
// pixels given.
#pragma once

#include <vector>

#include "picture/rgb_image.h"
#include "platform/core/types.h"

// The image as the bytes of a PNG file; FALSE, leaving png empty, when libpng fails.
BOOL EncodePng(const RgbImage& image, std::vector<BYTE>& png);
