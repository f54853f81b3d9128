// The legend of the colours of a map's picture on a printed page: a row of squares, each in a
// colour with its label (S, E, 1) where the map's cells show one, and the text saying what the
// colour is, in columns across the room given. The worksheets and the printed map share it.
#pragma once

#include <string>
#include <vector>

#include "map/map_colors.h"
#include "platform/core/types.h"
#include "worksheet/sheet_page.h"
#include "worksheet/sheet_texts.h"

struct LegendItem {
    COLORREF color;
    std::string label;  // in the square; empty: none
    std::string text;
};

// The walls, the free cells and the two points in the colours.
std::vector<LegendItem> PointsLegend(const SheetTexts& texts, const MapColors& colors);
// Those and what a run adds: the waves, by the colour of wave 1, and the path in pathColor.
std::vector<LegendItem> RunLegend(const SheetTexts& texts, const MapColors& colors,
                                  COLORREF pathColor);

// The height in millimetres of the legend of count items.
double LegendHeight(size_t count);

// Adds the legend's squares, each framed in the gaps' colour of the colours, and its texts to
// the page: its top-left corner at (left, top), its columns across width millimetres.
void AddLegend(SheetPage& page, double left, double top, double width, const MapColors& colors,
               const std::vector<LegendItem>& items);
