/*
 * Turns the sheet's texts and the map's colours into legend items, then sets the items out in
 * three columns as boxes and texts on a page. The height is worked out from the same column count
 * and row pitch that the placing uses, so the two must change together.
 */
#include "worksheet/sheet_legend.h"

#include "map/pixel_font.h"
#include "wave/cell_codes.h"

namespace {

constexpr COLORREF INK = RGB(0, 0, 0);
constexpr double SWATCH = 5.0;    // a colour's square, millimetres
constexpr double ROW_GAP = 2.0;   // between the rows of squares
constexpr double TEXT_GAP = 2.0;  // between a square and its text
constexpr int LEGEND_COLUMNS = 3;

}  // namespace

std::vector<LegendItem> PointsLegend(const SheetTexts& texts, const MapColors& colors) {
    return {{colors.code[CELL_WALL], "", texts.wall},
            {colors.code[CELL_FREE], "", texts.freeCell},
            {colors.code[CELL_START], "S", texts.startPoint},
            {colors.code[CELL_END], "E", texts.endPoint}};
}

std::vector<LegendItem> RunLegend(const SheetTexts& texts, const MapColors& colors,
                                  COLORREF pathColor) {
    std::vector<LegendItem> items = PointsLegend(texts, colors);
    // The colour of wave 1 stands for every wave, and with the path there are six items, two full
    // rows.
    items.push_back({colors.code[1], "1", texts.waveNumber});
    items.push_back({pathColor, "", texts.path});
    return items;
}

// Rounds up to whole rows and drops the gap after the last: 4 items take 2 rows, 2 * 7 - 2 = 12
// mm. No items give 0, not -2.
double LegendHeight(size_t count) {
    const size_t rows = (count + LEGEND_COLUMNS - 1) / LEGEND_COLUMNS;
    return rows == 0 ? 0 : rows * (SWATCH + ROW_GAP) - ROW_GAP;
}

void AddLegend(SheetPage& page, double left, double top, double width, const MapColors& colors,
               const std::vector<LegendItem>& items) {
    const double column = width / LEGEND_COLUMNS;
    for (size_t i = 0; i < items.size(); ++i) {
        const double x = left + double(i % LEGEND_COLUMNS) * column;
        const double y = top + double(i / LEGEND_COLUMNS) * (SWATCH + ROW_GAP);
        // The full square goes in first, as later boxes cover earlier ones; the inset one leaves a
        // 0.2 mm frame.
        page.boxes.push_back(SheetBox{x, y, SWATCH, SWATCH, colors.gap});
        page.boxes.push_back(
            SheetBox{x + 0.2, y + 0.2, SWATCH - 0.4, SWATCH - 0.4, items[i].color});
        if (!items[i].label.empty()) {
            page.texts.push_back(SheetText{x + SWATCH / 2, y + SWATCH / 2, TextAnchor::Centre, 8,
                                           SWATCH, LabelColor(items[i].color), items[i].label});
        }
        page.texts.push_back(SheetText{x + SWATCH + TEXT_GAP, y + SWATCH - 1,
                                       TextAnchor::BaselineLeft, 9, column - SWATCH - 2 * TEXT_GAP,
                                       INK, items[i].text});
    }
}
