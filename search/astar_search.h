// AStarSearch: A* with the rule's distance to the target as h: cells expanded in order of
// f = g + h, then of the smaller h, then of the order they were labelled; the path has the fewest
// steps. "Cells labelled" are the cells given a g. One step of the record is every expansion of
// one value of f. A cell holds its g and its parent, 32 bits each.
#pragma once

#include "search/route_search.h"

class AStarSearch : public RouteSearch {
public:
    SearchResult Run(const SearchGrid& grid) const override;
};
