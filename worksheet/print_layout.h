// The printed page of a map: its name as the title at the top, the map's whole picture below it
// as large as the page allows keeping its proportions, centred across, and the legend of its
// colours under the map. The cells carry their wave numbers (and S and E) when a cell comes out
// at least PRINT_NUMBERS_MIN_CELL millimetres each way, whatever the window's zoom; the picture
// is then composed at a scale that makes the numbers' pixel font sharp enough to read. All in
// millimetres from the top-left corner of the printable area, so that the window only draws it.
#pragma once

#include <string>

#include "map/map_view.h"
#include "worksheet/sheet_page.h"
#include "worksheet/sheet_texts.h"

constexpr double PRINT_NUMBERS_MIN_CELL = 4.0;  // millimetres
// With numbers, the smaller side of a cell's block in the printed picture is at least so many
// pixels where the picture may be that large, so that the digits are several pixels a stroke.
constexpr int PRINT_LABEL_BLOCK = 40;

struct PrintLayout {
    SheetPage page;          // the title and the legend, on a page the printable area's size
    double mapLeft, mapTop;  // the picture's top-left corner
    double mapWidth, mapHeight;
    double cellWidth, cellHeight;  // a cell's pitch, its gap included
    bool numbers;                  // the cells show their numbers
    int scale;                     // the scale of the view the picture is composed in
};

// The page of a map of the cell layout's sizes on a printable area of width × height
// millimetres, its legend in the colours, its title the text given, the legend's texts
// translated.
PrintLayout LayOutPrint(const CellLayout& cells, double width, double height,
                        const MapColors& colors, const std::string& title,
                        const SheetTranslate& translate);

// The view the printed picture is composed in: the window's colours, the layout's scale and
// numbers, no front marks.
MapView PrintedView(const MapView& window, const PrintLayout& layout);
