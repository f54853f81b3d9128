#include "map/map_colors.h"

#include "map/map.h"
#include "wave/cell_codes.h"

namespace {

// The readable greys of waves 1, 2, ... 10, then again from the first: light to dark, 21 levels
// apart, with a larger step where the gaps' grey (129) lies, so that no wave looks like a gap.
constexpr BYTE READABLE_GREYS[] = {250, 229, 208, 187, 166, 145, 103, 82, 61, 40};
constexpr int READABLE_CYCLE = sizeof READABLE_GREYS;
constexpr COLORREF READABLE_END = RGB(255, 160, 0);

MapColors MakeBitmapColors() {
    MapColors colors{};
    for (int c = 0; c < 256; ++c) {
        const BYTE grey = BYTE(c + 1);
        colors.code[c] = RGB(grey, grey, grey);
    }
    colors.code[CELL_START] = RGB(0, 255, 255);
    colors.code[CELL_FREE] = RGB(128, 255, 128);
    colors.code[CELL_WALL] = RGB(255, 128, 128);
    colors.gap = colors.code[GAP_INDEX];
    return colors;
}

MapColors MakeReadableColors() {
    MapColors colors = BitmapColors();
    for (int wave = 1; wave <= MAX_WAVE; ++wave) {
        const BYTE grey = READABLE_GREYS[(wave - 1) % READABLE_CYCLE];
        colors.code[wave] = RGB(grey, grey, grey);
    }
    colors.code[CELL_END] = READABLE_END;
    return colors;
}

}  // namespace

const MapColors& BitmapColors() {
    static const MapColors COLORS = MakeBitmapColors();
    return COLORS;
}

const MapColors& ReadableColors() {
    static const MapColors COLORS = MakeReadableColors();
    return COLORS;
}
