// How the searches of the Lee family turn what they labelled into a path: along the parent each
// cell was reached from, or down a label by one at each move.
#pragma once

#include <vector>

#include "search/search_grid.h"

// A cell's parent for a search that keeps one: the index of the cell it was reached from, or
// NO_PARENT.
inline constexpr int NO_PARENT = -1;

// The cells from the target back to the source along the parents, both points included.
std::vector<int> ParentChain(const std::vector<int>& parents, int target);

// The move of the back-trace down a label from a cell: the first in the engine's order, open
// under the rule, to a neighbour that holds label k (hasLabel(index, k) says whether the cell at
// index does); -1 when none does.
template <typename HasLabel>
int MoveDown(const SearchGrid& grid, int from, int k, HasLabel hasLabel) {
    for (int move = 0; move < MoveCount(grid.rule); ++move) {
        const int to = Neighbour(grid, from, move);
        if (to >= 0 && hasLabel(to, k)) {
            return move;
        }
    }
    return -1;
}

// The cells from the cell labelled n down to a cell labelled 0, both included, each by the move
// MoveDown takes. Empty when some cell has no such neighbour.
template <typename HasLabel>
std::vector<int> TraceDown(const SearchGrid& grid, int from, int n, HasLabel hasLabel) {
    std::vector<int> cells{from};
    int current = from;
    for (int k = n - 1; k >= 0; --k) {
        const int move = MoveDown(grid, current, k, hasLabel);
        if (move < 0) {
            return {};
        }
        current = Neighbour(grid, current, move);
        cells.push_back(current);
    }
    return cells;
}

// The path of a search that joins two chains at a cell where they meet: toTarget runs from the
// meeting cell to the target, toSource from the meeting cell to the source. The path is written
// from the target: the cell after each move, the source last.
std::vector<POINT> JoinedPath(const SearchGrid& grid, const std::vector<int>& toTarget,
                              const std::vector<int>& toSource);

// The path along cells from the target to the source (the target first): the cell after each move.
std::vector<POINT> PathOf(const SearchGrid& grid, const std::vector<int>& fromTarget);
