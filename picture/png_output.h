// A PNG file that libpng writes into memory: the write and info structures, released when it
// goes, with the bytes appended to the output and the header of a palette or an RGB picture.
// libpng reports an error by a long jump, so the function that writes sets the jump point itself
// (setjmp(png_jmpbuf(output.png))) before its first call into libpng, and returns from there.
#pragma once

#include <png.h>

#include <vector>

#include "platform/core/types.h"

class Palette;

class PngOutput {
public:
    explicit PngOutput(std::vector<BYTE>& out);
    PngOutput(const PngOutput&) = delete;
    PngOutput& operator=(const PngOutput&) = delete;
    ~PngOutput();

    // FALSE when libpng had no memory for its structures.
    bool Ready() const { return png != nullptr && info != nullptr; }

    // Writes the signature and the header: a palette picture of the palette's colours at the bit
    // depth, or with no palette an 8-bit RGB one.
    void WriteHeader(int width, int height, const Palette* palette, int bitDepth);

    png_structp png = nullptr;
    png_infop info = nullptr;
};
