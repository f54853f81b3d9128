/*
 * Copies a grid's drawn state into a value that can be compared, and writes such a value back.
 * Both directions work on the grid's fields directly, so PutDrawing must itself drop the path and
 * bring the bitmap up to date.
 */
#include "map_drawing.h"

#include <algorithm>
#include <cstring>

#include "grid.h"

bool MapDrawing::operator==(const MapDrawing& other) const {
    return geometry == other.geometry && end.x == other.end.x && end.y == other.end.y &&
           start.x == other.start.x && start.y == other.start.y && cells == other.cells;
}

MapDrawing TakeDrawing(const CGrid& grid) {
    MapDrawing drawing;
    drawing.geometry = MapGeometry{grid.m_nCols,       grid.m_nRows,    grid.m_nCellWidth,
                                   grid.m_nCellHeight, grid.m_nBorderX, grid.m_nBorderY};
    drawing.end = grid.m_ptEnd;
    drawing.start = grid.m_ptStart;
    if (grid.m_pCells != nullptr) {
        drawing.cells.assign(grid.m_pCells,
                             grid.m_pCells + size_t(grid.m_nCols) * size_t(grid.m_nRows));
    }
    // With wave codes freed, drawings taken before and after a run compare equal if nothing else
    // changed.
    std::replace_if(
        drawing.cells.begin(), drawing.cells.end(),
        [](BYTE code) { return code >= 1 && code <= MAX_WAVE; }, CELL_FREE);
    return drawing;
}

void PutDrawing(CGrid& grid, const MapDrawing& drawing) {
    const MapGeometry& g = drawing.geometry;
    const MapGeometry current{grid.m_nCols,       grid.m_nRows,    grid.m_nCellWidth,
                              grid.m_nCellHeight, grid.m_nBorderX, grid.m_nBorderY};
    if (!(g == current) || grid.m_pCells == nullptr) {
        // Must precede the copying below, since Init fills in default cells and points.
        grid.Init(g.cols, g.rows, g.cellWidth, g.cellHeight, g.borderX, g.borderY);
    }
    // The drawing must hold no more than cols x rows codes, the size of the destination.
    std::memcpy(grid.m_pCells, drawing.cells.data(), drawing.cells.size());
    grid.m_ptEnd = drawing.end;
    grid.m_ptStart = drawing.start;
    grid.m_bShowPath = FALSE;
    grid.m_nPathLength = 0;
    grid.UpdateBitmap();
    grid.Invalidate(TRUE);
}
