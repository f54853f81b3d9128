// A PNG file written into memory with libpng from a zlib stream of its filtered rows: the
// signature, the header of a palette or an RGB picture, the palette, the stream as one IDAT
// chunk, and the end.
#pragma once

#include <vector>

#include "platform/core/types.h"

class Palette;

// A palette picture of the palette's colours at the bit depth, or with no palette an 8-bit RGB
// one. FALSE, png empty, when libpng fails (its memory runs out).
bool WritePngFile(int width, int height, const Palette* palette, int bitDepth,
                  const std::vector<BYTE>& stream, std::vector<BYTE>& png);
