// SoukupSearch: Soukup's search, lines toward the target first. From a cell a line repeats one
// move, the first in the engine's order that brings it nearer the target by the rule's
// distance, while the next cell is free and the move legal; where it cannot go on a new line
// starts in the next direction that does. When no direction brings a line nearer, its cells are
// blocked, and a wave from every blocked cell of the step seeds the next level. Fast on open
// maps; its path is not always the shortest. A cell holds its level and whether it is reached.
#pragma once

#include "search/route_search.h"

class SoukupSearch : public RouteSearch {
public:
    SearchResult Run(const SearchGrid& grid) const override;
};
