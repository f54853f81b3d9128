/*
 * Flattens the cursor's outline into ints, five to a strip, in the order the strips come.
 */
#include "web/page_marks.h"

#include "map/cursor_outline.h"

int ToRgbNumber(COLORREF color) {
    // COLORREF keeps red in its low byte, so red and blue trade places: RGB(255, 128, 0) gives
    // 0xFF8000.
    return (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color);
}

std::vector<int> OutlineMarks(const CellLayout& layout, const MapView& view, POINT cell) {
    std::vector<int> marks;
    for (const OutlineStrip& strip : CursorOutline(layout, view, cell)) {
        marks.insert(marks.end(), {int(strip.rect.left), int(strip.rect.top), int(strip.rect.right),
                                   int(strip.rect.bottom), ToRgbNumber(strip.color)});
    }
    return marks;
}
