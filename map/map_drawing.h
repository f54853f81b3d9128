// MapDrawing: what the user draws on a map, apart from what a run adds: the geometry, the two
// points and the cells with every wave number taken back to a passable cell. Undo and redo
// take the map window from one drawing to another.
#pragma once

#include <vector>

#include "platform/core/types.h"

class CGridMap;

struct MapGeometry {
    int cols, rows, cellWidth, cellHeight, borderX, borderY;

    bool operator==(const MapGeometry&) const = default;
};

struct MapDrawing {
    MapGeometry geometry{};
    POINT end{};
    POINT start{};
    std::vector<BYTE> cells;  // row-major, no wave numbers

    bool operator==(const MapDrawing& other) const;
};

// The drawing that the map holds now.
MapDrawing TakeDrawing(const CGridMap& map);
// Makes the drawing the map: a new geometry rebuilds the map, bitmap and engine (a window
// scrolls back to the origin and fits its bars), the same geometry keeps them. No waves and no
// path are left; a window repaints the map.
void PutDrawing(CGridMap& map, const MapDrawing& drawing);
