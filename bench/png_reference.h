// The yardstick of the PNG encoder's time: one pass of libpng at zlib's default level (6) over a
// palette picture, with libpng's default row filters (none, for a palette picture), into memory.
#pragma once

#include <vector>

#include "picture/palette.h"
#include "picture/rgb_image.h"
#include "platform/core/types.h"

// A picture of at most 256 colours as the reference takes it: its palette and a byte an index.
struct ReferencePicture {
    int width = 0;
    int height = 0;
    Palette palette;
    std::vector<BYTE> indices;
};

// The picture's colours and indices; FALSE when it has more than 256 colours.
bool IndexPicture(const RgbImage& image, ReferencePicture& out);

// The PNG file of the picture at the smallest bit depth that holds its colours.
std::vector<BYTE> WriteReferencePng(const ReferencePicture& picture);
