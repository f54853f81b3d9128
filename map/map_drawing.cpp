/*
 * Copies a map's geometry, points and cells into a MapDrawing and puts such a copy back. Wave
 * numbers stay out of it, since TakeDrawing passes the cells through DrawingCode. PutDrawing
 * overwrites the cells in place when the geometry matches and otherwise rebuilds the map, and it
 * notifies last, once the new state is complete.
 */
#include "map/map_drawing.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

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
    // Recoded in place; a map without cells gives an empty list.
    std::transform(drawing.cells.begin(), drawing.cells.end(), drawing.cells.begin(), DrawingCode);
    return drawing;
}

void CGridMap::PutDrawing(const MapDrawing& drawing) {
    const MapGeometry& g = drawing.geometry;
    const MapGeometry current{m_nCols,       m_nRows,    m_nCellWidth,
                              m_nCellHeight, m_nBorderX, m_nBorderY};
    const bool bRebuild = !(g == current) || m_pCells == nullptr;
    // Taken before anything is overwritten, because it records the old points and the codes under
    // them.
    DrawingChange change =
        ChangeOfKind(bRebuild ? DrawingChangeKind::size : DrawingChangeKind::everything);
    if (bRebuild) {
        // NewCells and Rebuild throw on lack of memory before any member changes, so the old map
        // survives.
        std::unique_ptr<BYTE[]> cells = NewCells(g.cols, g.rows);
        // The drawing must hold exactly cols * rows codes, as its own size sets the length copied.
        std::memcpy(cells.get(), drawing.cells.data(), drawing.cells.size());
        Rebuild(std::move(cells), g.cols, g.rows, g.cellWidth, g.cellHeight, g.borderX, g.borderY);
    } else {
        std::memcpy(m_pCells, drawing.cells.data(), drawing.cells.size());
    }
    m_ptEnd = drawing.end;
    m_ptStart = drawing.start;
    m_bShowPath = FALSE;
    m_nPathLength = 0;
    // A drawing holds no wave numbers.
    CellsHoldNoWaves();
    // The pixels are redrawn later, by EnsureBitmap.
    MarkBitmapStale();
    if (bRebuild) {
        OnMapRebuilt();
    }
    OnMapChanged();
    OnDrawingChanged(change);
}
