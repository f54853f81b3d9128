// LeeSearch: the wave engine's own run as a search of the family: one wave a step, at most
// MAX_WAVE waves, the path traced back in the engine's neighbour order.
#pragma once

#include "search/route_search.h"

class LeeSearch : public RouteSearch {
public:
    SearchResult Run(const SearchGrid& grid) const override;
};
