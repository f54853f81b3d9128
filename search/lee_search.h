// LeeSearch: the wave engine's own run as a search of the family: one wave a step, at most
// MAX_WAVE waves, the path traced back in the engine's neighbour order.
#pragma once

#include "search/route_search.h"

// The bits a cell holds its wave number in.
inline constexpr int LEE_BITS_PER_CELL = 8;

class LeeSearch : public RouteSearch {
public:
    SearchResult Run(const SearchGrid& grid) const override;
};
