// Reads PNG files back for tests that check the pictures the program wrote.
#pragma once

#include <string>
#include <vector>

#include "picture/rgb_image.h"

// The picture as 8-bit RGB; throws std::runtime_error when it is not a PNG file libpng reads.
RgbImage ReadPngFile(const std::string& path);
// The same for a PNG file's bytes in memory.
RgbImage ReadPngBytes(const std::vector<BYTE>& png);

// The pixel's colour as RGB(r, g, b).
COLORREF PixelAt(const RgbImage& image, int x, int y);
