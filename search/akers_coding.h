// AkersCoding: Lee's wave with each cell labelled in two bits: the waves take the codes
// 1, 1, 2, 2, 1, 1, 2, 2 ... under the four side moves, where a cell's neighbours lie one wave
// before or after it, and 1, 2, 3, 1, 2, 3 ... under the diagonal rules, where they may share its
// wave. Either way a cell's neighbours of the wave before hold a code no other neighbour holds,
// so the path is traced back by the codes alone. The waves have no limit but the map's cells.
#pragma once

#include "search/route_search.h"

class AkersCoding : public RouteSearch {
public:
    SearchResult Run(const SearchGrid& grid) const override;
};

// The code of wave k (1 on) under the rule: 1 or 2, or 1 to 3.
BYTE AkersCode(MoveRule rule, int k);
