#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "search/akers_coding.h"
#include "search/route_search.h"
#include "search/search_costs.h"
#include "tests/search/route_scenarios.h"

namespace {

SearchGrid GridOf(const TestMap& map, MoveRule rule) {
    return SearchGrid{map.cells.data(), map.cols, map.rows, map.end, map.start, rule};
}

int DistanceOfStart(const TestMap& map, MoveRule rule) {
    return Distances(map, rule)[size_t(map.start.y) * map.cols + map.start.x];
}

// Whether the rule allows the move, decided here apart from the code under test.
bool Legal(const TestMap& map, MoveRule rule, POINT from, POINT to) {
    const int dx = int(to.x - from.x);
    const int dy = int(to.y - from.y);
    if (std::abs(dx) > 1 || std::abs(dy) > 1 || (dx == 0 && dy == 0) ||
        map.At(to.x, to.y) == CELL_WALL) {
        return false;
    }
    if (dx == 0 || dy == 0) {
        return true;
    }
    const int walls =
        int(map.At(to.x, from.y) == CELL_WALL) + int(map.At(from.x, to.y) == CELL_WALL);
    return rule == MoveRule::Eight ? walls < 2 : rule == MoveRule::EightStrict && walls == 0;
}

// What every run must show: a path of legal moves from the start point to the end point that
// is as long as the result says, the fewest steps where the algorithm promises them, a route
// whenever one exists, and a record of distinct free cells, step by step.
void ExpectSoundRun(const TestMap& map, MoveRule rule, Algorithm algorithm) {
    SCOPED_TRACE(testing::Message()
                 << AlgorithmCaseName(algorithm) << " under " << RuleCaseName(rule));
    const SearchResult out = MakeRouteSearch(algorithm)->Run(GridOf(map, rule));
    // Mikami and Tabuchi's lines move along the sides whatever the rule.
    const MoveRule pathRule = algorithm == Algorithm::Mikami ? MoveRule::Four : rule;
    const int shortest = DistanceOfStart(map, rule);
    const int shortestOfPath = DistanceOfStart(map, pathRule);

    if (shortestOfPath < 0) {
        EXPECT_EQ(out.result, 0);
    } else if (FindsFewestSteps(algorithm)) {
        EXPECT_EQ(out.result, shortest);
    } else {
        EXPECT_GE(out.result, shortest);
    }
    ASSERT_EQ(int(out.path.size()), std::max(out.result, 0));
    POINT at = map.start;
    for (size_t i = 0; i < out.path.size(); ++i) {
        ASSERT_TRUE(Legal(map, pathRule, at, out.path[i])) << "move " << i;
        at = out.path[i];
    }
    if (!out.path.empty()) {
        EXPECT_EQ(at, map.end);
    }

    std::set<int> seen;
    int total = 0;
    for (int k = 1; k <= out.StepCount(); ++k) {
        for (const int cell : out.StepCells(k)) {
            EXPECT_TRUE(seen.insert(cell).second) << "cell " << cell << " labelled twice";
            EXPECT_EQ(map.cells[size_t(cell)], CELL_FREE) << "cell " << cell;
            ++total;
        }
    }
    EXPECT_EQ(total, out.LabelledCount());
    ASSERT_EQ(out.labels.size(), out.labelled.size());
    // The waves' numbers are the cells' distances, from the source or, from both points, from
    // the nearer side; the fewest steps found to a cell are never fewer than its distance.
    const std::vector<int> fromSource = Distances(map, rule);
    TestMap reversed = map;
    std::swap(reversed.start, reversed.end);
    const std::vector<int> fromTarget = Distances(reversed, rule);
    for (size_t i = 0; i < out.labelled.size(); ++i) {
        const size_t cell = size_t(out.labelled[i]);
        const int label = out.labels[i];
        EXPECT_GE(label, LabelsFromZero(algorithm) ? 0 : 1) << "cell " << cell;
        switch (algorithm) {
            case Algorithm::Lee:
                EXPECT_EQ(label, fromSource[cell]) << "cell " << cell;
                break;
            case Algorithm::Bidirectional:
                EXPECT_TRUE(label == fromSource[cell] || label == fromTarget[cell])
                    << "cell " << cell;
                break;
            case Algorithm::AStar:
                EXPECT_GE(label, fromSource[cell]) << "cell " << cell;
                break;
            case Algorithm::Akers:
                EXPECT_EQ(label, AkersCode(rule, fromSource[cell])) << "cell " << cell;
                break;
            default:
                EXPECT_GE(label, 0) << "cell " << cell;
        }
    }
}

// The engine's neighbour order, written here apart from the code under test.
constexpr POINT MOVES[8] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

// What the moves of a run draw: from every labelled cell a legal move to a cell labelled at an
// earlier or the same step, or to a root (the source, and for a search from both points the
// target too), so that the moves from any labelled cell lead to a root; for a search from the
// source alone, the path from the start point goes by the moves of its cells. Hadlock's and A*'s
// moves are those to the parents the run ends with, as their numbers are: a cell labelled at
// one step may get fewer steps, and its parent, from a cell labelled at the next, which only a
// diagonal rule allows. A*'s number of a cell is one more than its parent's.
void ExpectTreeOfMoves(const TestMap& map, MoveRule rule, Algorithm algorithm) {
    SCOPED_TRACE(testing::Message()
                 << AlgorithmCaseName(algorithm) << " under " << RuleCaseName(rule));
    const SearchResult out = MakeRouteSearch(algorithm)->Run(GridOf(map, rule));
    ASSERT_EQ(out.moves.size(), out.labelled.size());
    const MoveRule moveRule = algorithm == Algorithm::Mikami ? MoveRule::Four : rule;
    const bool bFromBoth = SearchesFromBothPoints(algorithm);
    const auto indexOf = [&](POINT p) { return int(p.y) * map.cols + int(p.x); };
    const int source = indexOf(map.end);
    const int target = indexOf(map.start);
    const auto isRoot = [&](int cell) { return cell == source || (bFromBoth && cell == target); };
    std::vector<int> stepOf(map.cells.size(), 0);
    std::vector<int> moveOf(map.cells.size(), -1);
    std::vector<int> labelOf(map.cells.size(), -1);
    const bool lowersItsSteps =
        (algorithm == Algorithm::Hadlock || algorithm == Algorithm::AStar) &&
        rule != MoveRule::Four;
    for (int k = 1; k <= out.StepCount(); ++k) {
        const std::span<const int> cells = out.StepCells(k);
        const size_t begin = size_t(cells.data() - out.labelled.data());
        for (size_t i = 0; i < cells.size(); ++i) {
            stepOf[size_t(cells[i])] = k;
            moveOf[size_t(cells[i])] = out.moves[begin + i];
            labelOf[size_t(cells[i])] = out.labels[begin + i];
        }
    }
    const auto parentOf = [&](int cell) {
        const POINT p{cell % map.cols, cell / map.cols};
        const POINT d = MOVES[moveOf[size_t(cell)]];
        return POINT{p.x + d.x, p.y + d.y};
    };
    for (const int cell : out.labelled) {
        const POINT from{cell % map.cols, cell / map.cols};
        ASSERT_LT(moveOf[size_t(cell)], 8) << "cell " << from.x << "," << from.y;
        const POINT to = parentOf(cell);
        ASSERT_TRUE(Legal(map, moveRule, from, to)) << "cell " << from.x << "," << from.y;
        const int parent = indexOf(to);
        const int latest = stepOf[size_t(cell)] + (lowersItsSteps ? 1 : 0);
        EXPECT_TRUE(isRoot(parent) ||
                    (stepOf[size_t(parent)] > 0 && stepOf[size_t(parent)] <= latest))
            << "cell " << from.x << "," << from.y << " goes to " << to.x << "," << to.y;
        if (algorithm == Algorithm::AStar) {
            EXPECT_EQ(labelOf[size_t(cell)], parent == source ? 1 : labelOf[size_t(parent)] + 1)
                << "cell " << from.x << "," << from.y;
        }
    }
    if (testing::Test::HasFailure()) {
        return;
    }
    for (const int cell : out.labelled) {
        int at = cell;
        for (size_t n = 0; !isRoot(at); ++n) {
            ASSERT_LT(n, out.labelled.size()) << "the moves from " << cell << " go round";
            at = indexOf(parentOf(at));
        }
    }
    if (bFromBoth || out.path.size() < 2) {
        return;
    }
    for (size_t i = 0; i + 1 < out.path.size(); ++i) {
        const int cell = indexOf(out.path[i]);
        ASSERT_GT(stepOf[size_t(cell)], 0) << "path cell " << i;
        EXPECT_EQ(parentOf(cell), out.path[i + 1]) << "path cell " << i;
    }
}

class RouteSearchOnMap : public testing::TestWithParam<RouteCase> {};

TEST_P(RouteSearchOnMap, FindsASoundPath) {
    ExpectSoundRun(ParseMap(GetParam().scenario.rows), GetParam().rule, GetParam().algorithm);
}

TEST_P(RouteSearchOnMap, ItsMovesDrawATreeFromTheRoots) {
    ExpectTreeOfMoves(ParseMap(GetParam().scenario.rows), GetParam().rule, GetParam().algorithm);
}

INSTANTIATE_TEST_SUITE_P(SmallMaps, RouteSearchOnMap, testing::ValuesIn(AllRouteCases()),
                         [](const testing::TestParamInfo<RouteCase>& info) {
                             return RouteCaseName(info.param);
                         });

class RouteSearchUnderRule : public testing::TestWithParam<MoveRule> {};

TEST_P(RouteSearchUnderRule, EveryAlgorithmIsSoundOnGeneratedMaps) {
    std::mt19937 rng(20270104);
    for (int trial = 0; trial < 300; ++trial) {
        const int cols = 4 + int(rng() % 26);
        const int rows = 4 + int(rng() % 18);
        const int wallPercent = int(rng() % 45);
        const TestMap map = RandomMap(rng, cols, rows, wallPercent);
        SCOPED_TRACE(testing::Message() << "trial " << trial << ": " << cols << "x" << rows);
        for (const Algorithm algorithm : ALGORITHMS) {
            ExpectSoundRun(map, GetParam(), algorithm);
            ExpectTreeOfMoves(map, GetParam(), algorithm);
        }
        if (HasFailure()) {
            return;
        }
    }
}

TEST_P(RouteSearchUnderRule, AkersTracesAsLongAsLeeWithinTheLimitAndPastIt) {
    for (const int lanes : {3, 9}) {
        const TestMap map = WindingCorridor(lanes, 40);
        const SearchGrid grid = GridOf(map, GetParam());
        const SearchResult lee = MakeRouteSearch(Algorithm::Lee)->Run(grid);
        const SearchResult akers = MakeRouteSearch(Algorithm::Akers)->Run(grid);
        const int shortest = DistanceOfStart(map, GetParam());
        SCOPED_TRACE(testing::Message() << lanes << " lanes, " << shortest << " steps");
        EXPECT_EQ(akers.result, shortest);
        EXPECT_EQ(lee.result, shortest <= MAX_WAVE ? shortest : -1);
        ExpectSoundRun(map, GetParam(), Algorithm::Akers);
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, RouteSearchUnderRule, testing::ValuesIn(MOVE_RULES),
                         [](const testing::TestParamInfo<MoveRule>& info) {
                             return std::string(RuleCaseName(info.param));
                         });

TEST(AkersCoding, NeighbouringWavesNeverShareACode) {
    for (int k = 1; k < 40; ++k) {
        EXPECT_NE(AkersCode(MoveRule::Four, k), AkersCode(MoveRule::Four, k + 2)) << k;
        EXPECT_NE(AkersCode(MoveRule::Eight, k), AkersCode(MoveRule::Eight, k + 1)) << k;
        EXPECT_NE(AkersCode(MoveRule::Eight, k), AkersCode(MoveRule::Eight, k + 2)) << k;
    }
}

// A path that turns twice: right along the top, down, then left.
TEST(SearchCosts, TellTheResultTheRecordAndTheBendsOfThePath) {
    SearchResult run;
    run.result = 4;
    run.path = {{2, 1}, {3, 1}, {3, 2}, {2, 2}};
    run.labelled = {7, 8, 9};
    run.stepEnds = {1, 3};
    run.bitsPerCell = 9;
    const SearchCosts costs = CostsOf(run, POINT{1, 1});
    EXPECT_EQ(costs.pathLength, 4);
    EXPECT_EQ(costs.bends, 2);
    EXPECT_EQ(costs.cellsLabelled, 3);
    EXPECT_EQ(costs.steps, 2);
    EXPECT_EQ(costs.bitsPerCell, 9);
}

TEST(SearchCosts, AStraightPathHasNoBendAndADiagonalTurnIsOne) {
    const POINT start{1, 1};
    EXPECT_EQ(PathBends(start, std::vector<POINT>{{2, 1}, {3, 1}, {4, 1}}), 0);
    EXPECT_EQ(PathBends(start, std::vector<POINT>{{2, 2}, {3, 3}, {4, 3}}), 1);
    EXPECT_EQ(PathBends(start, std::vector<POINT>{}), 0);
}

TEST(RouteSearch, NamesReadBackAndNothingElseReads) {
    for (const Algorithm algorithm : ALGORITHMS) {
        EXPECT_EQ(ParseAlgorithm(AlgorithmName(algorithm)), algorithm);
    }
    EXPECT_FALSE(ParseAlgorithm("Lee").has_value());
    EXPECT_FALSE(ParseAlgorithm("a*").has_value());
}

}  // namespace
