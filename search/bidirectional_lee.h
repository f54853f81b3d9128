// BidirectionalLee: Lee's wave from both points in turn, the source's first, until a wave of one
// reaches a cell of the other's. One step is one wave of each side. Of the cells where they
// meet in that wave the one with the fewest steps through it is taken, so the path has the
// fewest steps. A cell holds its wave number and which side's it is.
#pragma once

#include "search/route_search.h"

class BidirectionalLee : public RouteSearch {
public:
    SearchResult Run(const SearchGrid& grid) const override;
};
