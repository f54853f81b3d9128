// Reading the text grid maps of the MovingAI benchmark sets: the lines "type octile",
// "height H", "width W" and "map", then H lines of W characters. '.', 'G' and 'S' are passable,
// every other character is a wall. The map made of one is that grid inside a ring of walls, so
// the text's cell (x, y) is the map's cell (x + 1, y + 1); the end point lies on the first
// passable cell in row order and the start point on the last; the pitch is the largest offered
// one at which the picture fits 1024 pixels on its longer side, with gaps of 1 from pitch 4 up
// and 0 below.
#pragma once

#include <cstddef>
#include <memory>

#include "platform/core/types.h"

class CArchive;

// The first four bytes of a text map, "type", read as the little-endian integer that a binary
// map file starts with: far above the largest column count a binary map may have.
constexpr int TEXT_MAP_TAG = 't' | 'y' << 8 | 'p' << 16 | 'e' << 24;

// The largest height and width of a text grid: with the ring the map has the largest side a map
// may have, 4096.
constexpr int TEXT_MAP_MAX_SIDE = 4094;

// The longest header line, its line end not counted.
constexpr size_t TEXT_MAP_MAX_HEADER_LINE = 64;

// The longest text map the reader takes whole, line ends after the grid left out: the tag, the
// four header lines at their longest, the largest grid, each line ended by "\r\n".
constexpr size_t TEXT_MAP_MAX_BYTES =
    4 + 4 * (TEXT_MAP_MAX_HEADER_LINE + 2) + size_t(TEXT_MAP_MAX_SIDE) * (TEXT_MAP_MAX_SIDE + 2);

// The longer side of the picture that the pitch of a text map fits, in pixels.
constexpr int TEXT_MAP_PICTURE_SIDE = 1024;

// The map that a text map makes.
struct TextMap {
    int cols = 0;  // ring included
    int rows = 0;
    std::unique_ptr<BYTE[]> cells;  // cols x rows codes, row by row, points included
    POINT end{};
    POINT start{};
    int pitch = 0;
    int gap = 0;
};

// Reads a text map from the archive, whose first four bytes (TEXT_MAP_TAG) have been taken.
// Throws CArchiveException(generic) unless the rest is the whole of a well-formed text map of
// allowed sizes with at least two passable cells; line ends are "\n" or "\r\n", the last row
// may lack one, and nothing but line ends may follow it, the text holding no more lines than
// the largest text map (the header's and TEXT_MAP_MAX_SIDE rows), so that a stream is read to a
// bound.
TextMap ReadTextMap(CArchive& ar);

// The pitch of a map of the sides (ring included): the largest offered cell size at which the
// longer side fits TEXT_MAP_PICTURE_SIDE pixels, at least 1.
int TextMapPitch(int cols, int rows);
// The gap of the pitch: 1 from pitch 4 up, 0 below.
int TextMapGap(int pitch);
