// The search that Hadlock's and A*'s share: cells expanded best first by a key made of the steps
// so far (g) and the rule's distance left (h), each cell labelled with its g and the parent it
// was reached from, until the target is expanded. The distance never drops by more than one a
// move, so the target's g is the fewest steps. One step of the record is every expansion of
// one value of the key's first part.
#pragma once

#include <cstdint>

#include "search/search_grid.h"
#include "search/search_result.h"

struct BestFirstOrder {
    // The step of a cell: expansions of one step run together, lowest first.
    int (*step)(int g, int h, int sourceH);
    // Whether the smaller h goes first among cells of one step (A*), or only the order in
    // which the cells were labelled (Hadlock's first in, first out).
    bool smallerDistanceFirst;
    // The number a labelled cell holds: its detour, or its g.
    int (*label)(int g, int h, int sourceH);
};

// Runs the search in the order; the largest step reached goes to largestStep.
SearchResult RunBestFirst(const SearchGrid& grid, BestFirstOrder order, int& largestStep);
