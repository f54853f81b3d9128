#include "map/front_marks.h"

#include <algorithm>

namespace {

// The arrows up and up-left, as five rows of five bits, the left column in the highest bit;
// the other six are their mirror images.
constexpr BYTE ARROW_UP[ARROW_SIDE] = {0b00100, 0b01110, 0b10101, 0b00100, 0b00100};
constexpr BYTE ARROW_UP_LEFT[ARROW_SIDE] = {0b11110, 0b11000, 0b10100, 0b10010, 0b00001};

// Whether the arrow of the move covers art pixel (col, row).
bool ArrowPixel(int move, int col, int row) {
    constexpr int LAST = ARROW_SIDE - 1;
    auto bit = [](const BYTE* rows, int c, int r) { return (rows[r] >> (LAST - c) & 1) != 0; };
    switch (move) {
        case 0:  // up
            return bit(ARROW_UP, col, row);
        case 1:  // left: up turned a quarter anticlockwise
            return bit(ARROW_UP, row, col);
        case 2:  // right
            return bit(ARROW_UP, row, LAST - col);
        case 3:  // down
            return bit(ARROW_UP, col, LAST - row);
        case 4:  // up-left
            return bit(ARROW_UP_LEFT, col, row);
        case 5:  // up-right
            return bit(ARROW_UP_LEFT, LAST - col, row);
        case 6:  // down-left
            return bit(ARROW_UP_LEFT, col, LAST - row);
        case 7:  // down-right
            return bit(ARROW_UP_LEFT, LAST - col, LAST - row);
    }
    return false;
}

}  // namespace

int ArrowSize(int width, int height) {
    return std::min(width, height) / (ARROW_SIDE + 2);
}

void DrawArrow(RgbImage& image, int left, int top, int width, int height, int move,
               COLORREF color) {
    const int size = ArrowSize(width, height);
    if (size == 0) {
        return;
    }
    const int x0 = left + (width - ARROW_SIDE * size) / 2;
    const int y0 = top + (height - ARROW_SIDE * size) / 2;
    for (int row = 0; row < ARROW_SIDE; ++row) {
        for (int col = 0; col < ARROW_SIDE; ++col) {
            if (ArrowPixel(move, col, row)) {
                const LONG x = x0 + col * size;
                const LONG y = y0 + row * size;
                FillImageRect(image, RECT{x, y, x + size, y + size}, color);
            }
        }
    }
}

void OutlineBlock(RgbImage& image, int left, int top, int width, int height, int thickness,
                  COLORREF color) {
    const int t = std::min({thickness, width, height});
    const LONG l = left;
    const LONG tp = top;
    const LONG r = left + width;
    const LONG b = top + height;
    FillImageRect(image, RECT{l, tp, r, tp + t}, color);
    FillImageRect(image, RECT{l, b - t, r, b}, color);
    FillImageRect(image, RECT{l, tp + t, l + t, b - t}, color);
    FillImageRect(image, RECT{r - t, tp + t, r, b - t}, color);
}
