/*
 * Works out what a mouse drag does and returns it as lists, writing no map cell itself.
 * CellAtPixel finds the cell, DraggedPoint tells a point drag from a line drag, DragMoveMarks
 * lists the repainting after a move and DragCommitCells the final writes. Both line cases build a
 * Line from the anchor, so preview and release follow the same cells.
 */
#include "map/map_drag.h"

#include <memory>

#include "map/map.h"
#include "wave/cell_line.h"

namespace {

// The cells of the line from one cell to another, owned.
struct Line {
    // The array GetLineCells leaves in cells.pPoints is freed by owner; cells only reads it.
    Line(POINT from, POINT to) {
        GetLineCells(from, to, cells);
        owner.reset(cells.pPoints);
    }

    bool Has(POINT cell) const {
        for (int i = 0; i < cells.nCount; ++i) {
            if (cells.pPoints[i].x == cell.x && cells.pPoints[i].y == cell.y) {
                return true;
            }
        }
        return false;
    }

    CELLLINE cells;
    std::unique_ptr<POINT[]> owner;
};

}  // namespace

BOOL CellAtPixel(const CGridMap& map, int x, int y, POINT& cell) {
    // Division rounds toward zero: with cells 10 wide, x = 25 gives 2, and x = -5 gives 0, refused
    // below as a border cell.
    cell.x = x / map.m_nCellWidth;
    cell.y = y / map.m_nCellHeight;
    return cell.x > 0 && cell.x < map.m_nCols - 1 && cell.y > 0 && cell.y < map.m_nRows - 1;
}

POINT* DraggedPoint(CGridMap& map, BYTE code) {
    if (code == CELL_START) {
        return &map.m_ptStart;
    }
    if (code == CELL_END) {
        return &map.m_ptEnd;
    }
    return nullptr;
}

std::vector<MarkedCell> DragMoveMarks(bool bPointDrag, POINT anchor, POINT previous,
                                      POINT current) {
    std::vector<MarkedCell> marks;
    if (bPointDrag) {
        marks.push_back({previous, DragMark::map});
        marks.push_back({current, DragMark::line});
        return marks;
    }
    const Line newLine(anchor, current);
    const Line oldLine(anchor, previous);
    // Index 0 is the anchor, which keeps its paint.
    for (int i = 1; i < oldLine.cells.nCount; ++i) {
        if (!newLine.Has(oldLine.cells.pPoints[i])) {
            marks.push_back({oldLine.cells.pPoints[i], DragMark::map});
        }
    }
    for (int i = 1; i < newLine.cells.nCount - 1; ++i) {
        marks.push_back({newLine.cells.pPoints[i], DragMark::line});
    }
    // A line of one cell is the anchor alone and gets no end mark.
    if (newLine.cells.nCount >= 2) {
        marks.push_back({newLine.cells.pPoints[newLine.cells.nCount - 1], DragMark::lineEnd});
    }
    return marks;
}

std::vector<CodedCell> DragCommitCells(const POINT* pMovingPoint, POINT anchor, POINT current,
                                       BYTE code) {
    std::vector<CodedCell> cells;
    if (pMovingPoint != nullptr) {
        // The point must still hold its old cell here.
        cells.push_back({*pMovingPoint, CELL_FREE});
        cells.push_back({current, code});
        return cells;
    }
    const Line line(anchor, current);
    for (int i = 0; i < line.cells.nCount; ++i) {
        cells.push_back({line.cells.pPoints[i], code});
    }
    return cells;
}
