#include "tools/place_points.h"

#include <string>

#include "map/map.h"
#include "tools/solve_texts.h"
#include "wave/cell_codes.h"

namespace {

std::string CellText(POINT p) {
    return std::to_string(p.x) + "," + std::to_string(p.y);
}

void CheckInterior(const CGridMap& map, const char* option, POINT p) {
    if (p.x < 1 || p.x > map.m_nCols - 2 || p.y < 1 || p.y > map.m_nRows - 2) {
        throw PointError(SolveText(
            AFX_TEXT("KorvelSolve", "%1 %2 lies outside the map's interior (1..%3, 1..%4)"),
            {option, CellText(p), std::to_string(map.m_nCols - 2),
             std::to_string(map.m_nRows - 2)}));
    }
}

}  // namespace

void PlacePoints(CGridMap& map, const std::optional<POINT>& start,
                 const std::optional<POINT>& end) {
    const POINT newStart = start.value_or(map.m_ptStart);
    const POINT newEnd = end.value_or(map.m_ptEnd);
    if (start) {
        CheckInterior(map, "--start", newStart);
    }
    if (end) {
        CheckInterior(map, "--end", newEnd);
    }
    // A file may hold both points on one cell, and then runs as stored; only a point moved here
    // may not join the other.
    if ((start || end) && newStart.x == newEnd.x && newStart.y == newEnd.y) {
        throw PointError(SolveText(
            AFX_TEXT("KorvelSolve", "the start and the end point would both lie on cell %1"),
            {CellText(newStart)}));
    }
    // Both old cells are freed before either new one is set, so a point moved onto the other's
    // old cell keeps its code there.
    if (start) {
        map.SetCell(map.m_ptStart.x, map.m_ptStart.y, CELL_FREE);
    }
    if (end) {
        map.SetCell(map.m_ptEnd.x, map.m_ptEnd.y, CELL_FREE);
    }
    if (start) {
        map.SetCell(newStart.x, newStart.y, CELL_START);
        map.m_ptStart = newStart;
    }
    if (end) {
        map.SetCell(newEnd.x, newEnd.y, CELL_END);
        map.m_ptEnd = newEnd;
    }
    // A point that stays where it shared a cell with the moved one takes its code there back.
    if (start && !end) {
        map.SetCell(newEnd.x, newEnd.y, CELL_END);
    } else if (end && !start) {
        map.SetCell(newStart.x, newStart.y, CELL_START);
    }
}
