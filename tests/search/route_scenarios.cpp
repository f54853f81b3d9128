/*
 * Supplies the searches' tests with small drawn maps, with cases crossing each map with the rules
 * and algorithms, and with a generated corridor of adjustable length. The case list is built from
 * the map list, and a case's printed name joins the map's name with those of its rule and
 * algorithm. One helper runs a search straight on a test map's cells.
 */
#include "tests/search/route_scenarios.h"

const std::vector<RouteScenario>& RouteScenarios() {
    static const std::vector<RouteScenario> SCENARIOS = {
        {"Open", {"########", "#E.....#", "#......#", "#......#", "#.....S#", "########"}},
        {"Corridor",
         {"#########", "#E#.....#", "#.#.###.#", "#.#.#S#.#", "#...#...#", "#########"}},
        {"Maze",
         {"#########", "#E..#...#", "###.#.#.#", "#...#.#.#", "#.###.#.#", "#.....#S#",
          "#########"}},
        {"NoRoute", {"#######", "#E.#..#", "#..#..#", "#..#.S#", "#######"}},
        {"PointsSideBySide", {"######", "#....#", "#.ES.#", "#....#", "######"}},
        {"WallCorner", {"#######", "#.....#", "#.E#..#", "#.....#", "#...S.#", "#######"}},
        {"DiagonalOnly", {"######", "#E#..#", "##S..#", "#....#", "######"}},
        {"ClosedCorner", {"#####", "#E#.#", "##S.#", "#####"}},
    };
    return SCENARIOS;
}

std::vector<RouteCase> AllRouteCases() {
    std::vector<RouteCase> cases;
    for (const RouteScenario& scenario : RouteScenarios()) {
        for (const MoveRule rule : MOVE_RULES) {
            for (const Algorithm algorithm : ALGORITHMS) {
                cases.push_back(RouteCase{scenario, rule, algorithm});
            }
        }
    }
    return cases;
}

// The scenario names must differ from each other and hold only letters and digits, because
// GoogleTest takes the result as a test name and refuses duplicates.
std::string RouteCaseName(const RouteCase& routeCase) {
    return std::string(routeCase.scenario.name) + "_" + RuleCaseName(routeCase.rule) + "_" +
           AlgorithmCaseName(routeCase.algorithm);
}

void PrintTo(const RouteCase& routeCase, std::ostream* os) {
    *os << RouteCaseName(routeCase);
}

SearchResult SearchApart(const TestMap& map, MoveRule rule, Algorithm algorithm) {
    // The grid only points at the map's cells, so the map must outlive the run.
    return MakeRouteSearch(algorithm)->Run(
        SearchGrid{map.cells.data(), map.cols, map.rows, map.end, map.start, rule});
}

std::vector<Algorithm> AlgorithmsButLee() {
    std::vector<Algorithm> algorithms;
    for (const Algorithm algorithm : ALGORITHMS) {
        if (algorithm != Algorithm::Lee) {
            algorithms.push_back(algorithm);
        }
    }
    return algorithms;
}

const char* RuleCaseName(MoveRule rule) {
    // The rule's value is the index, so the names keep the enumerators' order; a rule without a
    // name here would read past the array.
    static const char* const NAMES[] = {"Eight", "EightStrict", "Four"};
    return NAMES[int(rule)];
}

const char* AlgorithmCaseName(Algorithm algorithm) {
    static const char* const NAMES[] = {"Lee",    "Bidirectional", "Hadlock", "AStar",
                                        "Soukup", "Mikami",        "Akers"};
    return NAMES[int(algorithm)];
}

TestMap WindingCorridor(int lanes, int length) {
    TestMap map = OpenMap(length + 2, 2 * lanes + 1);
    for (int lane = 1; lane < lanes; ++lane) {
        const int y = 2 * lane;
        for (int x = 1; x <= length; ++x) {
            map.At(x, y) = CELL_WALL;
        }
        // The gaps alternate sides, so each lane is walked in full: 3 lanes of 40 open at (40, 2)
        // and (1, 4), and the start lands at (40, 5), 121 side moves from the end.
        map.At(lane % 2 == 1 ? length : 1, y) = CELL_FREE;
    }
    map.end = POINT{1, 1};
    map.start = POINT{LONG(lanes % 2 == 1 ? length : 1), LONG(2 * lanes - 1)};
    map.At(map.end.x, map.end.y) = CELL_END;
    map.At(map.start.x, map.start.y) = CELL_START;
    return map;
}
