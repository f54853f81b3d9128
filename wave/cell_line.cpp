/*
 * Turns two cells into a new array of points by collecting what LineDDA reports through its
 * callback.
 */
#include "wave/cell_line.h"

#include <cstdlib>

#include "platform/core/line_dda.h"

namespace {

void AppendPoint(int x, int y, LPARAM data) {
    auto* line = reinterpret_cast<CELLLINE*>(data);
    line->pPoints[line->nCount++] = POINT{x, y};
}

}  // namespace

void GetLineCells(POINT from, POINT to, CELLLINE& line) {
    const int dx = std::abs(to.x - from.x);
    const int dy = std::abs(to.y - from.y);
    const int n = (dx > dy ? dx : dy) + 1;
    line.pPoints = new POINT[n];
    line.nCount = 0;
    LineDDA(from.x, from.y, to.x, to.y, AppendPoint, reinterpret_cast<LPARAM>(&line));
    // LineDDA leaves out the end point: from (0,0) to (3,1) n is 4, three points arrive, and to
    // fills index 3.
    line.pPoints[line.nCount] = to;
    line.nCount = n;
}
