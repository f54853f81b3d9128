#include "search/hadlock_search.h"

#include <bit>

#include "search/best_first.h"

SearchResult HadlockSearch::Run(const SearchGrid& grid) const {
    auto detour = [](int g, int h, int sourceH) { return g + h - sourceH; };
    const BestFirstOrder byDetour{detour, false, detour};
    int largestDetour = 0;
    SearchResult out = RunBestFirst(grid, byDetour, largestDetour);
    // The bits that hold every detour from 0 to the largest.
    out.bitsPerCell = int(std::bit_width(unsigned(largestDetour)));
    return out;
}
