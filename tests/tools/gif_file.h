// Reads animated GIF files back with giflib for the tests of the animations korvel-solve writes,
// and plays them as a viewer does.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "picture/rgb_image.h"
#include "platform/core/types.h"

struct GifFileFrame {
    RECT rect{};
    std::vector<BYTE> pixels;             // indices, row by row, rect's width a row
    bool hasPalette = false;              // a colour table of the frame's own
    std::array<COLORREF, 256> palette{};  // the colours its indices mean (its own or the global)
    int delay = 0;                        // hundredths of a second
    int transparent = -1;
    int disposal = 0;
};

struct GifFileContents {
    int width = 0;
    int height = 0;
    std::array<COLORREF, 256> palette{};
    bool loops = false;  // the NETSCAPE2.0 extension asks for endless loops
    std::vector<GifFileFrame> frames;
};

// The whole file; throws std::runtime_error when giflib cannot read it.
GifFileContents ReadGifFile(const std::string& path);

// The screen after each frame, as a viewer shows it: each frame drawn over the one before, its
// transparent pixels leaving what was there.
std::vector<RgbImage> CompositeFrames(const GifFileContents& gif);
