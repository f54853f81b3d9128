// The rules of a mouse drag over a map's cells, the same for every face that edits a map (the
// map window, the browser page): which cell a pixel of the picture hits, what the preview shows
// after each move and which cells the release writes. A drag that begins with the start or the
// end code moves that point; any other code draws a straight line of cells in it from the
// pressed cell to the cell of the last accepted move. The faces paint; these functions decide.
#pragma once

#include <vector>

#include "map/drawing_change.h"
#include "platform/core/types.h"

class CGridMap;

// How the preview paints a cell: in the colour of the code the map holds there, or in the
// line's colours (the inner cells of a line and the cell under a dragged point dark, the pressed
// cell and a line's last cell light).
enum class DragMark { map, line, lineEnd };
constexpr COLORREF DRAG_LINE_COLOR = RGB(0, 0, 255);
constexpr COLORREF DRAG_LINE_END_COLOR = RGB(128, 192, 255);

struct MarkedCell {
    POINT cell;
    DragMark mark;
};

// The cell under pixel (x, y) of the map's picture, a gap counting as the cell to its left and
// above; TRUE when it is an interior cell, the only cells a drag can touch.
BOOL CellAtPixel(const CGridMap& map, int x, int y, POINT& cell);

// The point a drag begun with the code moves: the start or the end point, or null for a line.
POINT* DraggedPoint(CGridMap& map, BYTE code);

// What to paint after an accepted move from previous to current, in order. A point drag puts
// the previous cell back in its map colour and marks the current one. A line drag takes back
// the cells of the old line (anchor to previous) that the new one (anchor to current) misses,
// never the anchor, then marks the new line's inner cells dark and its last cell light.
std::vector<MarkedCell> DragMoveMarks(bool bPointDrag, POINT anchor, POINT previous, POINT current);

// The cells the release writes, in order, with their codes: for a point drag its old cell freed
// and then the current cell in the code (so a point dropped on its own cell keeps its code), for
// a line every cell of the line from the anchor to the current cell.
std::vector<CodedCell> DragCommitCells(const POINT* pMovingPoint, POINT anchor, POINT current,
                                       BYTE code);
