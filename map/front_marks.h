// The marks of the front view, drawn by a small pixel art so that the window, the exports and
// the page agree to the pixel: an arrow on a reached cell toward the neighbour the back-trace
// takes from it, and an outline round a cell of the front shown. Each is drawn inside one
// cell's block of picture pixels; the part off the image is left out.
#pragma once

#include "picture/rgb_image.h"
#include "platform/core/types.h"

constexpr int ARROW_SIDE = 5;  // an arrow's glyph is ARROW_SIDE × ARROW_SIDE art pixels

// The size of an art pixel of the arrow in a block of width × height picture pixels: as large
// as leaves a margin of one art pixel round the glyph; 0 when the block is too small for one.
int ArrowSize(int width, int height);

// Draws, centred in the block, the arrow for the move (0 to 7, in the engine's neighbour order:
// up, left, right, down, up-left, up-right, down-left, down-right).
void DrawArrow(RgbImage& image, int left, int top, int width, int height, int move, COLORREF color);

// Draws the block's outline, thickness picture pixels wide, inside the block.
void OutlineBlock(RgbImage& image, int left, int top, int width, int height, int thickness,
                  COLORREF color);
