// The small maps every search of the Lee family is tried on, under each rule of moves, by the
// tests of the searches, of the map's runs and of korvel-solve; and the readable names of the
// rules and the algorithms in the names of their cases.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "search/route_search.h"
#include "tests/support/test_map.h"

struct RouteScenario {
    const char* name;
    std::vector<std::string> rows;  // as ParseMap reads them
};

// An open map, a corridor, a maze, no route, the points side by side, a wall corner, a route
// through a diagonal only and one whose corner is shut.
const std::vector<RouteScenario>& RouteScenarios();

// A scenario under a rule searched by an algorithm: every one of them, and its case's name,
// "Maze_Four_Hadlock".
struct RouteCase {
    RouteScenario scenario;
    MoveRule rule;
    Algorithm algorithm;
};
std::vector<RouteCase> AllRouteCases();
std::string RouteCaseName(const RouteCase& routeCase);
void PrintTo(const RouteCase& routeCase, std::ostream* os);

// The search run on the test map's own cells, apart from any map that holds them.
SearchResult SearchApart(const TestMap& map, MoveRule rule, Algorithm algorithm);

// The algorithms whose runs leave no label in a map's cells: all but Lee.
std::vector<Algorithm> AlgorithmsButLee();

// "Eight", "EightStrict", "Four".
const char* RuleCaseName(MoveRule rule);
// "Lee", "Bidirectional", "Hadlock", "AStar", "Soukup", "Mikami", "Akers".
const char* AlgorithmCaseName(Algorithm algorithm);

// A corridor that winds back and forth in lanes of the length, its path far past the wave limit
// when the lanes are many.
TestMap WindingCorridor(int lanes, int length);
