/*
 * Measures and draws short cell labels with glyphs held as rows of bits. CellLabel turns a code
 * into text, TextFits, LabelSize and LinePairSizes decide whether and how large it is written,
 * measuring through TextWidth, and DrawText paints the set bits as squares. TextWidth and DrawText
 * must agree on the step from glyph to glyph, or centred labels would sit off centre.
 */
#include "map/pixel_font.h"

#include <algorithm>

#include "wave/cell_codes.h"

namespace {

constexpr int GLYPH_SPACE = 1;

// Each glyph as five rows of three bits, the left column in the highest bit.
struct Glyph {
    char character;
    BYTE rows[GLYPH_HEIGHT];
};

constexpr Glyph GLYPHS[] = {
    {'0', {0b111, 0b101, 0b101, 0b101, 0b111}}, {'1', {0b010, 0b110, 0b010, 0b010, 0b111}},
    {'2', {0b111, 0b001, 0b111, 0b100, 0b111}}, {'3', {0b111, 0b001, 0b011, 0b001, 0b111}},
    {'4', {0b101, 0b101, 0b111, 0b001, 0b001}}, {'5', {0b111, 0b100, 0b111, 0b001, 0b111}},
    {'6', {0b111, 0b100, 0b111, 0b101, 0b111}}, {'7', {0b111, 0b001, 0b010, 0b010, 0b010}},
    {'8', {0b111, 0b101, 0b111, 0b101, 0b111}}, {'9', {0b111, 0b101, 0b111, 0b001, 0b111}},
    {'S', {0b011, 0b100, 0b010, 0b001, 0b110}}, {'E', {0b111, 0b100, 0b110, 0b100, 0b111}},
};

const Glyph* FindGlyph(char c) {
    for (const Glyph& glyph : GLYPHS) {
        if (glyph.character == c) {
            return &glyph;
        }
    }
    return nullptr;
}

}  // namespace

std::string CellLabel(BYTE code) {
    if (IsWaveCode(code)) {
        return std::to_string(code);
    }
    if (code == CELL_START) {
        return "S";
    }
    if (code == CELL_END) {
        return "E";
    }
    return std::string();
}

int TextWidth(const std::string& text, int size) {
    if (text.empty()) {
        return 0;
    }
    // The last glyph has no blank column after it: "12" at size 2 is (2 × 4 - 1) × 2 = 14 wide.
    return (int(text.size()) * (GLYPH_WIDTH + GLYPH_SPACE) - GLYPH_SPACE) * size;
}

int LabelSize(const std::string& text, int width, int height) {
    // The inner max avoids a division by zero for an empty text. In a 24 × 24 block "12" gives 22
    // / 7 = 3 across, 4 down and 24 / 10 = 2, so size 2.
    const int across = (width - 2) / std::max(TextWidth(text, 1), 1);
    const int down = (height - 2) / GLYPH_HEIGHT;
    return std::max(1, std::min({across, down, height / 10}));
}

bool TextFits(const std::string& text, int width, int height) {
    constexpr size_t WAVE_DIGITS = 3;
    return text.size() <= WAVE_DIGITS ||
           (TextWidth(text, 1) <= width - 2 && GLYPH_HEIGHT <= height - 2);
}

LinePair LinePairSizes(const std::string& first, const std::string& second, int width, int height) {
    // Shrinking the first line can shrink the second too: size 3 pairs with 2, then 2 with 1 and 1
    // with 1.
    for (int size = LabelSize(first, width, height); size >= 1; --size) {
        const LinePair sizes{size, (size + 1) / 2};
        if (TextWidth(first, sizes.first) <= width - 2 &&
            TextWidth(second, sizes.second) <= width - 2 && LinePairHeight(sizes) <= height - 2) {
            return sizes;
        }
    }
    return LinePair{};
}

int LinePairHeight(LinePair sizes) {
    return GLYPH_HEIGHT * sizes.first + sizes.second + GLYPH_HEIGHT * sizes.second;
}

COLORREF LabelColor(COLORREF background) {
    const int luma =
        299 * GetRValue(background) + 587 * GetGValue(background) + 114 * GetBValue(background);
    // The weights add up to 1000, so the midpoint is scaled instead of dividing: pure green scores
    // 149,685 and gets black, pure red 76,245 and gets white.
    return luma >= 128 * 1000 ? RGB(0, 0, 0) : RGB(255, 255, 255);
}

void DrawText(RgbImage& image, int x, int y, const std::string& text, int size, COLORREF color) {
    for (char c : text) {
        if (const Glyph* glyph = FindGlyph(c)) {
            for (int row = 0; row < GLYPH_HEIGHT; ++row) {
                for (int col = 0; col < GLYPH_WIDTH; ++col) {
                    if (glyph->rows[row] & (1 << (GLYPH_WIDTH - 1 - col))) {
                        const LONG left = x + col * size;
                        const LONG top = y + row * size;
                        FillImageRect(image, RECT{left, top, left + size, top + size}, color);
                    }
                }
            }
        }
        // Moves on for a character without a glyph too, which keeps the text as wide as TextWidth
        // says.
        x += (GLYPH_WIDTH + GLYPH_SPACE) * size;
    }
}
