#include "map/map_drawing.h"

#include <algorithm>
#include <cstring>

#include "map/map.h"

bool MapDrawing::operator==(const MapDrawing& other) const {
    return geometry == other.geometry && end.x == other.end.x && end.y == other.end.y &&
           start.x == other.start.x && start.y == other.start.y && cells == other.cells;
}

MapDrawing TakeDrawing(const CGridMap& map) {
    MapDrawing drawing;
    drawing.geometry = MapGeometry{map.m_nCols,       map.m_nRows,    map.m_nCellWidth,
                                   map.m_nCellHeight, map.m_nBorderX, map.m_nBorderY};
    drawing.end = map.m_ptEnd;
    drawing.start = map.m_ptStart;
    if (map.m_pCells != nullptr) {
        drawing.cells.assign(map.m_pCells,
                             map.m_pCells + size_t(map.m_nCols) * size_t(map.m_nRows));
    }
    std::replace_if(drawing.cells.begin(), drawing.cells.end(), IsWaveCode, CELL_FREE);
    return drawing;
}

void PutDrawing(CGridMap& map, const MapDrawing& drawing) {
    const MapGeometry& g = drawing.geometry;
    const MapGeometry current{map.m_nCols,       map.m_nRows,    map.m_nCellWidth,
                              map.m_nCellHeight, map.m_nBorderX, map.m_nBorderY};
    if (!(g == current) || map.m_pCells == nullptr) {
        map.Init(g.cols, g.rows, g.cellWidth, g.cellHeight, g.borderX, g.borderY);
    }
    std::memcpy(map.m_pCells, drawing.cells.data(), drawing.cells.size());
    map.m_ptEnd = drawing.end;
    map.m_ptStart = drawing.start;
    map.m_bShowPath = FALSE;
    map.m_nPathLength = 0;
    // The drawing holds no waves: erasing them rebuilds the bitmap and has a window repaint.
    map.Clear(FALSE);
}
