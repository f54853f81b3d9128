// Animated GIF files in memory, encoded with giflib, so a caller can write them whole or not at
// all. The animation has one global colour table of 256 entries and loops forever; each frame
// covers a rectangle of the screen, is left in place when the next one is drawn, and may bring
// a colour table of its own and a transparent index that keeps the pixels under it. A frame's
// pixels are compressed with the smallest code size that holds its highest index, and its own
// colour table holds only the entries up to the power of two that the code size gives.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "platform/core/types.h"

struct GifColor {
    BYTE red;
    BYTE green;
    BYTE blue;
};
using GifPalette = std::array<GifColor, 256>;

// One frame: the rectangle of the screen it covers and its indices, row by row, stride apart.
struct GifFrame {
    RECT rect{};
    const BYTE* pixels = nullptr;
    size_t stride = 0;
    int delay = 0;                        // hundredths of a second
    int transparent = -1;                 // the index that shows what lies under it, or -1
    const GifPalette* palette = nullptr;  // a colour table for this frame only, or null
};

class GifEncoder {
public:
    // Starts an animation of the screen size with the global colour table.
    GifEncoder(int width, int height, const GifPalette& palette);
    GifEncoder(const GifEncoder&) = delete;
    GifEncoder& operator=(const GifEncoder&) = delete;
    ~GifEncoder();

    // Appends a frame whose rectangle lies on the screen and is not empty; FALSE when it does
    // not or giflib fails, after which the animation is lost.
    BOOL AddFrame(const GifFrame& frame);
    // Ends the file and hands over its bytes; FALSE, leaving gif empty, when anything failed.
    BOOL Finish(std::vector<BYTE>& gif);

private:
    bool Fail();

    const struct GifFunctions* m_pLib;
    struct GifFileType* m_pGif = nullptr;
    std::vector<BYTE> m_data;
    int m_nWidth;
    int m_nHeight;
    bool m_bFailed = false;
};
