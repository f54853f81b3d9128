// What a run of a search of the Lee family cost and found, as the message pane, korvel-solve's
// --compare and the page tell it: the path's length, the cells labelled, the steps, the bends of
// the path and the bits a cell of the map needs for the labels.
#pragma once

#include "search/search_result.h"

struct SearchCosts {
    int pathLength;  // the result: moves of the path, 0 no route, -1 the wave limit
    int cellsLabelled;
    int steps;
    int bends;
    int bitsPerCell;
};

// The costs of a run that began at the start point.
SearchCosts CostsOf(const SearchResult& run, POINT start);
