// MikamiTabuchiSearch: Mikami and Tabuchi's line search. Level 0 is the lines through each point
// in the four side directions, each to the first wall; level i + 1 the lines perpendicular to
// those of level i from every cell they newly covered. The search stops when a line of the
// source's side and one of the target's share a cell; the path runs back along the two chains of
// lines through it, side moves only whatever the rule, and is not always the shortest. One step
// is one level of both sides. A cell holds its level's parity and its line's direction, for each
// side. A level of more than MAX_LINE_CELLS line cells gives up, as no route.
#pragma once

#include <cstddef>

#include "search/route_search.h"

inline constexpr size_t MAX_LINE_CELLS = size_t(4096) * 4096;

class MikamiTabuchiSearch : public RouteSearch {
public:
    SearchResult Run(const SearchGrid& grid) const override;
};
