// korvel-solve --compare: the map's search run again by each algorithm asked, under the map's
// rule of moves, and what each cost, a line a run or, with --json, one array of objects.
#pragma once

#include <string>
#include <vector>

#include "search/route_search.h"

class CGridMap;

// The algorithms of a --compare list ("lee,hadlock"), in order; false when a name is none.
bool ParseAlgorithmList(const std::string& list, std::vector<Algorithm>& algorithms,
                        std::string& error);

// One line a run: "hadlock: result 12, labelled 40, steps 5, bends 3, bits 3".
std::string CompareLines(const CGridMap& map, const std::vector<Algorithm>& algorithms);
// The same runs as a JSON array of objects with the fields algorithm, result, labelled, steps,
// bends and bits.
std::string CompareJson(const CGridMap& map, const std::vector<Algorithm>& algorithms);
