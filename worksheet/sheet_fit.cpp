/*
 * Chooses which way an A4 page lies for a map and how large its square cells come out, in
 * millimetres. Placement and refusal text both measure the same room, the page less its margins,
 * head and foot, so the limits quoted follow the sizes accepted.
 */
#include "worksheet/sheet_fit.h"

#include <algorithm>
#include <cmath>

#include "platform/core/text.h"

namespace {

constexpr double A4_SHORT = 210.0;
constexpr double A4_LONG = 297.0;

struct Room {
    double width, height;  // the page
    double mapWidth, mapHeight;
};

Room RoomOf(bool across) {
    const double width = across ? A4_LONG : A4_SHORT;
    const double height = across ? A4_SHORT : A4_LONG;
    return Room{width, height, width - 2 * SHEET_MARGIN,
                height - 2 * SHEET_MARGIN - SHEET_HEAD - SHEET_FOOT};
}

// The side of the cells of a map of the size in the room; below SHEET_MIN_CELL when it does not
// fit.
double CellIn(const Room& room, int cols, int rows) {
    // The tighter direction decides; the cap keeps a small map from filling the page.
    return std::min({room.mapWidth / cols, room.mapHeight / rows, SHEET_MAX_CELL});
}

}  // namespace

std::optional<SheetPlacement> PlaceOnSheet(int cols, int rows) {
    const Room upright = RoomOf(false);
    const Room across = RoomOf(true);
    const double uprightCell = CellIn(upright, cols, rows);
    const double acrossCell = CellIn(across, cols, rows);
    // Strictly greater, so a tie stays upright, as when both ways reach SHEET_MAX_CELL.
    const bool turned = acrossCell > uprightCell;
    const Room& room = turned ? across : upright;
    const double cell = turned ? acrossCell : uprightCell;
    if (cell < SHEET_MIN_CELL) {
        return std::nullopt;
    }
    // Centred across, but fixed under the head: spare height stays below the map.
    return SheetPlacement{
        room.width, room.height, turned, (room.width - cols * cell) / 2, SHEET_MARGIN + SHEET_HEAD,
        cell};
}

SIZE LargestOnSheet(bool across) {
    const Room room = RoomOf(across);
    // Rounded down, as a part of a cell is no cell.
    return SIZE{LONG(std::floor(room.mapWidth / SHEET_MIN_CELL)),
                LONG(std::floor(room.mapHeight / SHEET_MIN_CELL))};
}

std::string SheetRefusal(int cols, int rows, const SheetTranslate& translate) {
    const auto form = [](SIZE size) {
        return std::to_string(size.cx) + "x" + std::to_string(size.cy);
    };
    // The cast drops a fraction, so the minimum reads exactly only while whole.
    return FormatText(
        translate(AFX_TEXT("Worksheet",
                           "a map of %1 cells does not fit on an A4 worksheet with "
                           "cells of %2 mm: it takes at most %3 upright or %4 across")),
        {form(SIZE{cols, rows}), std::to_string(int(SHEET_MIN_CELL)), form(LargestOnSheet(false)),
         form(LargestOnSheet(true))});
}
