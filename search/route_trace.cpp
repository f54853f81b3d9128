/*
 * Turns chains of cell indices into paths of points that leave out the target.
 */
#include "search/route_trace.h"

#include <algorithm>

std::vector<int> ParentChain(const std::vector<int>& parents, int target) {
    std::vector<int> chain;
    // Ends only at NO_PARENT, so the source must keep it and the parents must form no cycle.
    for (int cell = target; cell != NO_PARENT; cell = parents[size_t(cell)]) {
        chain.push_back(cell);
    }
    return chain;
}

std::vector<POINT> PathOf(const SearchGrid& grid, const std::vector<int>& fromTarget) {
    std::vector<POINT> path;
    for (size_t i = 1; i < fromTarget.size(); ++i) {
        path.push_back(grid.Cell(fromTarget[i]));
    }
    return path;
}

std::vector<POINT> JoinedPath(const SearchGrid& grid, const std::vector<int>& toTarget,
                              const std::vector<int>& toSource) {
    std::vector<int> cells(toTarget.rbegin(), toTarget.rend());
    // Both chains hold the meeting cell, so its second copy is skipped: {5, 6} and {5, 4} give 6,
    // 5, 4.
    cells.insert(cells.end(), toSource.begin() + std::min<size_t>(1, toSource.size()),
                 toSource.end());
    return PathOf(grid, cells);
}
