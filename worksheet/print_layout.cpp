#include "worksheet/print_layout.h"

#include <algorithm>

#include "worksheet/sheet_legend.h"

namespace {

constexpr COLORREF INK = RGB(0, 0, 0);
constexpr double TITLE_POINTS = 16;
constexpr double TITLE_BASELINE = 7.0;  // millimetres from the top
constexpr double MAP_TOP = 11.0;        // below the title
constexpr double LEGEND_GAP = 5.0;      // between the map and the legend

// The smallest scale at which each cell's block is PRINT_LABEL_BLOCK pixels each way, or the
// largest below it at which the picture fits; 0 when even that shows no numbers.
int NumbersScale(const CellLayout& cells) {
    const int block =
        std::max(std::min(cells.cellWidth - cells.borderX, cells.cellHeight - cells.borderY), 1);
    MapView view{.scale = (PRINT_LABEL_BLOCK + block - 1) / block, .numbers = true};
    while (view.scale > 1 && !ViewFits(view, cells)) {
        --view.scale;
    }
    return ViewFits(view, cells) && ShowsNumbers(view, cells) ? view.scale : 0;
}

}  // namespace

PrintLayout LayOutPrint(const CellLayout& cells, double width, double height,
                        const MapColors& colors, const std::string& title,
                        const SheetTranslate& translate) {
    PrintLayout layout{};
    layout.page = SheetPage{width, height, {}, {}};
    layout.page.texts.push_back(
        SheetText{0, TITLE_BASELINE, TextAnchor::BaselineLeft, TITLE_POINTS, width, INK, title});

    const std::vector<LegendItem> legend =
        RunLegend(TranslateSheetTexts(translate), colors, colors.path);
    // The picture's pixels are square: one scale in millimetres a pixel both ways.
    const double pixelsAcross = double(cells.cols) * cells.cellWidth;
    const double pixelsDown = double(cells.rows) * cells.cellHeight;
    const double room = std::max(height - MAP_TOP - LEGEND_GAP - LegendHeight(legend.size()), 0.0);
    const double mm = std::min(width / pixelsAcross, room / pixelsDown);
    layout.mapWidth = pixelsAcross * mm;
    layout.mapHeight = pixelsDown * mm;
    layout.mapLeft = (width - layout.mapWidth) / 2;
    layout.mapTop = MAP_TOP;
    layout.cellWidth = cells.cellWidth * mm;
    layout.cellHeight = cells.cellHeight * mm;

    const int numbersScale = NumbersScale(cells);
    layout.numbers =
        std::min(layout.cellWidth, layout.cellHeight) >= PRINT_NUMBERS_MIN_CELL && numbersScale > 0;
    layout.scale = layout.numbers ? numbersScale : 1;

    AddLegend(layout.page, 0, layout.mapTop + layout.mapHeight + LEGEND_GAP, width, colors, legend);
    return layout;
}

MapView PrintedView(const MapView& window, const PrintLayout& layout) {
    return MapView{.scale = layout.scale, .readable = window.readable, .numbers = layout.numbers};
}
