// A small pixel font for the labels of cells: the ten digits and the letters S and E, each glyph
// 3 × 5 font pixels with one blank column between glyphs. At size n each font pixel is an
// n × n block of picture pixels, so a label is sharp at any whole-number size.
#pragma once

#include <string>

#include "picture/rgb_image.h"
#include "platform/core/types.h"

constexpr int GLYPH_WIDTH = 3;
constexpr int GLYPH_HEIGHT = 5;

// The label of a cell code: the wave number for a wave, "S" for the start point, "E" for the end
// point, nothing for any other code.
std::string CellLabel(BYTE code);

// The width in picture pixels of the text at the size.
int TextWidth(const std::string& text, int size);

// The size at which the text sits in a block of width × height pixels: at most a tenth of the
// height, leaving a pixel free at each side, never below 1.
int LabelSize(const std::string& text, int width, int height);

// Whether the text is written in a block of width × height pixels: a text of up to three
// characters, as long as the largest wave number, in any block (at size 1 if need be, which every
// block that shows numbers holds but the fill inside a small path block's ring); a longer one
// where it fits at size 1 leaving a pixel free at each side.
bool TextFits(const std::string& text, int width, int height);

// The sizes of two lines written one above the other in a block of width × height pixels, the
// second at half the first's size, rounded up, with a row of its font pixels between: the first
// as large as LabelSize lets it and both fit, leaving a pixel free at each side; second 0 when
// they do not fit at any size.
struct LinePair {
    int first = 0;
    int second = 0;
};
LinePair LinePairSizes(const std::string& first, const std::string& second, int width, int height);
// The height in picture pixels of two lines at the sizes, with the row between them.
int LinePairHeight(LinePair sizes);

// Black or white, whichever stands out more against the colour.
COLORREF LabelColor(COLORREF background);

// Draws the text with its top-left corner at (x, y); the part off the image is left out.
// Characters the font has no glyph for are blank.
void DrawText(RgbImage& image, int x, int y, const std::string& text, int size, COLORREF color);
