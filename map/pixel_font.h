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

// Black or white, whichever stands out more against the colour.
COLORREF LabelColor(COLORREF background);

// Draws the text with its top-left corner at (x, y); the part off the image is left out.
// Characters the font has no glyph for are blank.
void DrawText(RgbImage& image, int x, int y, const std::string& text, int size, COLORREF color);
