/*
 * Answers each question about an algorithm from one table of rows. The name, the flags and the
 * factory go through RowOf, which always gives a row. ParseAlgorithm scans the table itself, since
 * it must tell an unknown name from a known one.
 */
#include "search/route_search.h"

#include "search/akers_coding.h"
#include "search/astar_search.h"
#include "search/bidirectional_lee.h"
#include "search/hadlock_search.h"
#include "search/lee_search.h"
#include "search/mikami_tabuchi_search.h"
#include "search/soukup_search.h"

namespace {

struct AlgorithmRow {
    Algorithm algorithm;
    std::string_view name;
    bool fewestSteps;
    bool labelsFromZero;
    bool fromBothPoints;
    std::unique_ptr<RouteSearch> (*make)();
};

template <typename Search>
std::unique_ptr<RouteSearch> Make() {
    return std::make_unique<Search>();
}

// The flags are set by position and share a type, so two swapped ones still compile. Mikami's
// false, true, true reads: not always the fewest steps, labels from 0, searches from both points.
constexpr AlgorithmRow ALGORITHM_ROWS[] = {
    {Algorithm::Lee, "lee", true, false, false, &Make<LeeSearch>},
    {Algorithm::Bidirectional, "bidirectional", true, false, true, &Make<BidirectionalLee>},
    {Algorithm::Hadlock, "hadlock", true, true, false, &Make<HadlockSearch>},
    {Algorithm::AStar, "astar", true, false, false, &Make<AStarSearch>},
    {Algorithm::Soukup, "soukup", false, true, false, &Make<SoukupSearch>},
    {Algorithm::Mikami, "mikami", false, true, true, &Make<MikamiTabuchiSearch>},
    {Algorithm::Akers, "akers", true, false, false, &Make<AkersCoding>},
};

const AlgorithmRow& RowOf(Algorithm algorithm) {
    for (const AlgorithmRow& row : ALGORITHM_ROWS) {
        if (row.algorithm == algorithm) {
            return row;
        }
    }
    // A value with no row gets the first one, so Lee's row must stay at the top and a new
    // algorithm needs its own.
    return ALGORITHM_ROWS[0];
}

}  // namespace

std::string_view AlgorithmName(Algorithm algorithm) {
    return RowOf(algorithm).name;
}

std::optional<Algorithm> ParseAlgorithm(std::string_view name) {
    for (const AlgorithmRow& row : ALGORITHM_ROWS) {
        if (row.name == name) {
            return row.algorithm;
        }
    }
    return std::nullopt;
}

bool FindsFewestSteps(Algorithm algorithm) {
    return RowOf(algorithm).fewestSteps;
}

bool LabelsFromZero(Algorithm algorithm) {
    return RowOf(algorithm).labelsFromZero;
}

bool SearchesFromBothPoints(Algorithm algorithm) {
    return RowOf(algorithm).fromBothPoints;
}

std::unique_ptr<RouteSearch> MakeRouteSearch(Algorithm algorithm) {
    return RowOf(algorithm).make();
}
