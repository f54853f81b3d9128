#include "map/map_colors.h"

#include "map/map.h"
#include "wave/cell_codes.h"

namespace {

// The readable greys of waves 1, 2, ... 10, then again from the first: light to dark, 21 levels
// apart, with a larger step where the gaps' grey (129) lies, so that no wave looks like a gap.
constexpr BYTE READABLE_GREYS[] = {250, 229, 208, 187, 166, 145, 103, 82, 61, 40};
constexpr int READABLE_CYCLE = sizeof READABLE_GREYS;
// Walls, the points and the path's outline are dark and the passable cells light, so that each
// of them stands 3:1 from the passable cells by lightness alone, which no colour-vision
// deficiency takes away; among themselves they differ in hue. The path's yellow stands out
// against the dark waves and walls, its black outline against the light waves and the passable
// cells.
constexpr COLORREF READABLE_END = RGB(190, 70, 0);
constexpr COLORREF READABLE_START = RGB(0, 90, 200);
constexpr COLORREF READABLE_FREE = RGB(170, 250, 170);
constexpr COLORREF READABLE_WALL = RGB(70, 25, 25);
constexpr COLORREF READABLE_PATH = RGB(255, 220, 0);
constexpr COLORREF READABLE_PATH_OUTLINE = RGB(0, 0, 0);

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
    colors.path = PATH_COLOR;
    colors.pathOutline = PATH_COLOR;
    return colors;
}

MapColors MakeReadableColors() {
    MapColors colors = BitmapColors();
    for (int wave = 1; wave <= MAX_WAVE; ++wave) {
        const BYTE grey = READABLE_GREYS[(wave - 1) % READABLE_CYCLE];
        colors.code[wave] = RGB(grey, grey, grey);
    }
    colors.code[CELL_END] = READABLE_END;
    colors.code[CELL_START] = READABLE_START;
    colors.code[CELL_FREE] = READABLE_FREE;
    colors.code[CELL_WALL] = READABLE_WALL;
    colors.path = READABLE_PATH;
    colors.pathOutline = READABLE_PATH_OUTLINE;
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
