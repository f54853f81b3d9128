// MapDrawing: what the user draws on a map, apart from what a run adds: the geometry, the two
// points and the cells with every wave number taken back to a passable cell. Undo and redo
// take the map window from one drawing to another.
#pragma once

#include <vector>

#include "types.h"

class CGrid;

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

// The drawing that the map window holds now.
MapDrawing TakeDrawing(const CGrid& grid);
// Makes the drawing the map window's map: a new geometry rebuilds the map, bitmap and engine
// (scroll position (0, 0), scroll bars fitted), the same geometry keeps the scroll position.
// No waves and no path are left; the window is repainted.
void PutDrawing(CGrid& grid, const MapDrawing& drawing);
