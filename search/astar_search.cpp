/*
 * Runs the shared best-first search keyed on g + h; the largest key it hands back is not used
 * here.
 */
#include "search/astar_search.h"

#include "search/best_first.h"

SearchResult AStarSearch::Run(const SearchGrid& grid) const {
    const BestFirstOrder byCost{[](int g, int h, int) { return g + h; }, true,
                                [](int g, int, int) { return g; }};
    int largestCost = 0;
    SearchResult out = RunBestFirst(grid, byCost, largestCost);
    out.bitsPerCell = 32 + 32;
    return out;
}
