// Where a map goes on an A4 worksheet: its cells as large as the room under the sheet's title
// and above its answers allows, never smaller than SHEET_MIN_CELL millimetres so that a learner
// can write a number in one, upright or across the page, whichever gives the larger cells.
#pragma once

#include <optional>
#include <string>

#include "platform/core/types.h"
#include "worksheet/sheet_texts.h"

constexpr double SHEET_MIN_CELL = 8.0;   // millimetres
constexpr double SHEET_MAX_CELL = 16.0;  // a small map is not blown up past this
constexpr double SHEET_MARGIN = 12.0;    // all round the page
constexpr double SHEET_HEAD = 34.0;      // the title and the task, above the map
constexpr double SHEET_FOOT = 36.0;      // the answers' lines and the legend, below it

struct SheetPlacement {
    double pageWidth, pageHeight;  // millimetres
    bool across;                   // the page's long side is its width
    double left, top;              // the map's top-left corner
    double cell;                   // a cell's side
};

// The placement of a map of cols × rows cells (the ring included); none when it does not fit.
std::optional<SheetPlacement> PlaceOnSheet(int cols, int rows);

// The largest map, in cells, that fits with the page upright or across.
SIZE LargestOnSheet(bool across);

// Why a map of the size fits on no sheet, with the largest sizes that do, in the COLSxROWS form
// of --size, translated.
std::string SheetRefusal(int cols, int rows, const SheetTranslate& translate);
