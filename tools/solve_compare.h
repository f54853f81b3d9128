// korvel-solve --compare: the map's search run again by each algorithm asked, under the map's
// rule of moves, and what each cost, a line a run or, with --json, one array of objects.
#pragma once

#include <string>
#include <vector>

#include "search/route_search.h"

class CGridMap;
class RunComparison;

// The names an algorithm is given by, as a sentence lists them.
inline constexpr const char* ALGORITHM_NAMES =
    "lee, bidirectional, hadlock, astar, soukup, mikami or akers";

// The algorithms of a --compare list ("lee,hadlock"), in order; false when a name is none.
bool ParseAlgorithmList(const std::string& list, std::vector<Algorithm>& algorithms,
                        std::string& error);

// Runs the map's search with each algorithm in turn, as a run of the map runs it (the map is
// left as the last run left it), and tells what each cost: one line a run,
// "hadlock: result 12, labelled 40, steps 5, bends 3, bits 3".
std::string CompareLines(CGridMap& map, const std::vector<Algorithm>& algorithms);
// The same runs as a JSON array of objects with the fields algorithm, result, labelled, steps,
// bends and bits.
std::string CompareJson(CGridMap& map, const std::vector<Algorithm>& algorithms);

// What the two runs of a comparison cost, the map's own algorithm first, as CompareLines and
// CompareJson tell them.
std::string CompareLines(const RunComparison& comparison);
std::string CompareJson(const RunComparison& comparison);
