// HadlockSearch: Hadlock's minimum-detour search. A cell's detour is g + h - h(source), in
// steps (g the steps from the source, h the rule's distance to the target): 0 along a straight
// way, more for each move away from the target. Cells are expanded in detour order, ties first
// in, first out, then in the engine's neighbour order; the path has the fewest steps. One step
// of the record is one detour value; a cell holds its detour, in as few bits as the largest.
#pragma once

#include "search/route_search.h"

class HadlockSearch : public RouteSearch {
public:
    SearchResult Run(const SearchGrid& grid) const override;
};
