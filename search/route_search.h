// The searches of the Lee family, each a class of its own over the same grid and rule of moves:
// the wave of Lee itself, the wave from both points, Hadlock's minimum-detour search, A*,
// Soukup's line-first search, Mikami and Tabuchi's line search and Akers' two-bit coding of the
// wave. Each records its run as steps (the cells each step labels, in order) and gives the path
// it found from the start point to the end point.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "search/search_grid.h"
#include "search/search_result.h"

enum class Algorithm : BYTE {
    Lee,            // one wave a step, the fewest steps, at most 252 waves
    Bidirectional,  // a wave from each point a step, until they meet; the fewest steps
    Hadlock,        // cells in order of their detour from the straight way; the fewest steps
    AStar,          // cells in order of steps so far plus the distance left; the fewest steps
    Soukup,         // straight lines toward the target first, a wave where they are blocked
    Mikami,         // lines and perpendicular lines from both points until two cross
    Akers,          // Lee's wave coded in two bits a cell, with no limit of waves
};

inline constexpr Algorithm ALGORITHMS[] = {
    Algorithm::Lee,    Algorithm::Bidirectional, Algorithm::Hadlock, Algorithm::AStar,
    Algorithm::Soukup, Algorithm::Mikami,        Algorithm::Akers,
};

// The algorithm's name on the command line and in links: "lee", "bidirectional", "hadlock",
// "astar", "soukup", "mikami", "akers".
std::string_view AlgorithmName(Algorithm algorithm);
// The algorithm a name gives; none for any other text.
std::optional<Algorithm> ParseAlgorithm(std::string_view name);
// Whether the algorithm's path always has the fewest steps the rule allows.
bool FindsFewestSteps(Algorithm algorithm);
// Whether the algorithm labels cells from 0 (a detour or a level) rather than from 1 (a wave, a
// number of steps or a code).
bool LabelsFromZero(Algorithm algorithm);
// Whether the algorithm searches from both points, each the root of a tree of its own, rather
// than from the source alone, whose tree reaches the target.
bool SearchesFromBothPoints(Algorithm algorithm);

class RouteSearch {
public:
    virtual ~RouteSearch() = default;
    // Searches from the grid's source to its target. The grid's cells are read, never written.
    virtual SearchResult Run(const SearchGrid& grid) const = 0;
};

// The search of the algorithm.
std::unique_ptr<RouteSearch> MakeRouteSearch(Algorithm algorithm);
