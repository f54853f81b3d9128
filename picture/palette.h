// The colours of a picture in the order they first appear, at most the 256 a PNG palette holds,
// with each colour's index found quickly: neighbouring pixels mostly share a colour, so the last
// one asked for is looked at first, the others in a small open-addressed table.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/core/types.h"

class Palette {
public:
    static constexpr int MAX_COLOURS = 256;

    Palette() { Clear(); }
    void Clear();

    // The index of the colour of the pixel (red, green, blue), added when new; -1 when it is new
    // and the palette is full.
    int IndexOf(const BYTE* rgb) {
        const uint32_t key = uint32_t(rgb[0]) << 16 | uint32_t(rgb[1]) << 8 | rgb[2];
        return key == m_lastKey ? m_lastIndex : Find(key);
    }

    int Count() const { return m_nCount; }
    // Colour i as red, green and blue.
    const BYTE* Colour(int i) const { return m_colours[size_t(i)].data(); }

private:
    static constexpr uint32_t SLOTS = 1024;  // a power of two, four times the most colours
    static constexpr uint32_t EMPTY = 0xFFFFFFFF;

    int Find(uint32_t key);

    std::array<uint32_t, SLOTS> m_keys;
    std::array<BYTE, SLOTS> m_values;
    std::array<std::array<BYTE, 3>, MAX_COLOURS> m_colours;
    int m_nCount = 0;
    uint32_t m_lastKey = EMPTY;
    int m_lastIndex = 0;
};

// The fewest bits a pixel that tell the colours apart: 1, 2, 4 or 8.
int BitDepthFor(int colours);
