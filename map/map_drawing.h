// MapDrawing: what the user draws on a map, apart from what a run adds: the geometry, the two
// points and the cells with every wave number taken back to a passable cell. Undo and redo
// take the map window from one drawing to another (CGridMap::PutDrawing).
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
