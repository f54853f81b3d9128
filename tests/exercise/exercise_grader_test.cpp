/*
 * Checks the grading of wave, number, length and trace answers against distances that the test
 * support computes on its own. A map is parsed or generated, GridOf turns it into the grid a
 * DistanceField is built on, and true and deliberately changed answers are graded on that field.
 * Cells in wave answers are row-major indices, and a negative distance marks a cell that cannot be
 * reached.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "exercise/exercise_grader.h"
#include "tests/support/test_map.h"

namespace {

// Indexed by the rule's enumerator value in RuleName, so the order must match MoveRule and a new
// rule needs an entry here.
const char* const RULE_NAMES[] = {"Eight", "EightStrict", "Four"};

// The end point goes in ahead of the start, as the waves are counted from the end. The grid points
// into the map's cells and must not outlive the map.
SearchGrid GridOf(const TestMap& map, MoveRule rule) {
    return SearchGrid{map.cells.data(), map.cols, map.rows, map.end, map.start, rule};
}

// The cells at the distance, by the test's own distance search.
std::vector<int> CellsAt(const TestMap& map, MoveRule rule, int distance) {
    const std::vector<int> dist = Distances(map, rule);
    std::vector<int> cells;
    for (size_t i = 0; i < dist.size(); ++i) {
        if (dist[i] == distance) {
            cells.push_back(int(i));
        }
    }
    return cells;
}

// Every wave's true answer is right; one cell left out is missed, one free cell more is wrong.
void ExpectWavesGradedOn(const TestMap& map, MoveRule rule) {
    const DistanceField field(GridOf(map, rule));
    const std::vector<int> dist = Distances(map, rule);
    const int farthest = *std::max_element(dist.begin(), dist.end());
    // Here k waves are already known and wave k + 1 is graded. Every distance up to the farthest
    // has at least one cell, so truth is not empty and taking its first element away below is
    // valid.
    for (int k = 0; k < farthest; ++k) {
        SCOPED_TRACE(testing::Message() << "wave " << k + 1);
        const std::vector<int> truth = CellsAt(map, rule, k + 1);
        const WaveGrade right = GradeNextWave(field, k, truth);
        EXPECT_TRUE(right.IsRight());
        EXPECT_EQ(right.right, truth);
        EXPECT_TRUE(right.misses.Empty());

        std::vector<int> fewer(truth.begin() + 1, truth.end());
        const WaveGrade missing = GradeNextWave(field, k, fewer);
        EXPECT_FALSE(missing.IsRight());
        EXPECT_EQ(missing.missed, std::vector<int>{truth.front()});
        EXPECT_TRUE(missing.wrong.empty());

        // The end point has distance 0 and k + 1 is at least 1, so the search finds a cell in
        // every round. It is the first such cell in row order, which may lie in a wave already
        // shown.
        const auto other =
            std::find_if(dist.begin(), dist.end(), [&](int d) { return d >= 0 && d != k + 1; });
        std::vector<int> more = truth;
        more.push_back(int(other - dist.begin()));
        const WaveGrade extra = GradeNextWave(field, k, more);
        EXPECT_EQ(extra.wrong, std::vector<int>{int(other - dist.begin())});
        EXPECT_TRUE(extra.missed.empty());
    }
}

const std::vector<std::string> MAZE = {"#########", "#E..#...#", "###.#.#.#", "#...#.#.#",
                                       "#.###.#.#", "#.....#S#", "#########"};
const std::vector<std::string> CORNERS = {"#######", "#.....#", "#.E#..#",
                                          "#.....#", "#...S.#", "#######"};

class GraderUnderRule : public testing::TestWithParam<MoveRule> {};

TEST_P(GraderUnderRule, EveryTrueWaveIsRightAndEveryChangedOneIsNot) {
    for (const auto& rows : {MAZE, CORNERS}) {
        ExpectWavesGradedOn(ParseMap(rows), GetParam());
    }
}

TEST_P(GraderUnderRule, OnGeneratedMapsTrueAnswersPassAndChangedOnesFail) {
    // A fixed seed repeats the same draws on each run. Columns come out as 5 to 18 and rows as 5
    // to 14.
    std::mt19937 rng(36);
    for (int trial = 0; trial < 200; ++trial) {
        const int cols = 5 + int(rng() % 14);
        const int rows = 5 + int(rng() % 10);
        const TestMap map = RandomMap(rng, cols, rows, 30);
        SCOPED_TRACE(testing::Message() << "trial " << trial);
        ExpectWavesGradedOn(map, GetParam());
        const DistanceField field(GridOf(map, GetParam()));
        const std::vector<int> dist = Distances(map, GetParam());
        const int startDistance = dist[size_t(map.start.y) * cols + map.start.x];
        // With no route the true length is no number at all; the changed answer is then 3, and
        // otherwise the true length plus one.
        const std::optional<int> truth =
            startDistance < 0 ? std::nullopt : std::optional<int>(startDistance);
        EXPECT_TRUE(GradeLength(field, truth).right);
        EXPECT_FALSE(GradeLength(field, truth ? std::optional<int>(*truth + 1) : 3).right);
        // Stops at the first bad map, so that the log holds one trial and not the failures of up
        // to 200.
        if (HasFailure()) {
            return;
        }
    }
}

// From the start point every neighbour is graded: right exactly where the move is legal and
// the number one lower, and otherwise for the first reason that holds.
TEST_P(GraderUnderRule, EachNeighbourOfTheStartIsGradedWithItsReason) {
    const MoveRule rule = GetParam();
    const TestMap map = ParseMap(CORNERS);
    const DistanceField field(GridOf(map, rule));
    const std::vector<int> dist = Distances(map, rule);
    // The step from the start must go one wave down. On this map the start is at distance 2 under
    // Eight, 3 under EightStrict and 4 under Four, so the needed number is 1, 2 or 3.
    const int needed = dist[size_t(map.start.y) * map.cols + map.start.x] - 1;
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            const POINT to{map.start.x + dx, map.start.y + dy};
            if ((dx == 0 && dy == 0) || to.x < 0 || to.y < 0 || to.x >= map.cols ||
                to.y >= map.rows) {
                continue;
            }
            SCOPED_TRACE(testing::Message() << "to " << to.x << "," << to.y);
            const TraceGrade grade = GradeTraceStep(field, map.start, to);
            const bool wall = map.At(to.x, to.y) == CELL_WALL;
            const bool diagonal = dx != 0 && dy != 0;
            const int cornerWalls = diagonal ? int(map.At(to.x, map.start.y) == CELL_WALL) +
                                                   int(map.At(map.start.x, to.y) == CELL_WALL)
                                             : 0;
            const bool cornerOpen = !diagonal || (rule == MoveRule::Eight         ? cornerWalls < 2
                                                  : rule == MoveRule::EightStrict ? cornerWalls == 0
                                                                                  : false);
            // The order of the tests decides the reason: a wall two cells away is NotNeighbour and
            // not Wall. Under Four a diagonal step ends in the first branch, so the corner rule
            // never decides there.
            TraceVerdict expected = TraceVerdict::Right;
            if (std::abs(dx) > 1 || std::abs(dy) > 1 || (diagonal && rule == MoveRule::Four)) {
                expected = TraceVerdict::NotNeighbour;
            } else if (wall) {
                expected = TraceVerdict::Wall;
            } else if (!cornerOpen) {
                expected = TraceVerdict::CornerClosed;
            } else if (dist[size_t(to.y) * map.cols + to.x] != needed) {
                expected = TraceVerdict::WrongWave;
            }
            EXPECT_EQ(grade.verdict, expected);
            EXPECT_EQ(grade.needed, needed);
        }
    }
}

std::string RuleName(const testing::TestParamInfo<MoveRule>& info) {
    return RULE_NAMES[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Rules, GraderUnderRule, testing::ValuesIn(MOVE_RULES), RuleName);

// Wave 2 of:   # # # # # # #
//              # E # . . . #    (3, 1) is reached from wave 1 only past the wall's corner at
//              # . . . . . #    (2, 1), (3, 3) only along an open diagonal from (2, 2).
//              # . . . . . #
//              # # # # # # #
TEST(NextWaveGrade, NamesTheMissesItShows) {
    const TestMap map = ParseMap({"#######", "#E#...#", "#.....#", "#.....#", "#######"});
    const DistanceField field(GridOf(map, MoveRule::Eight));
    ASSERT_EQ(field.At(POINT{3, 1}), 2);
    ASSERT_EQ(field.At(POINT{3, 3}), 2);
    const WaveGrade none = GradeNextWave(field, 1, std::vector<int>{});
    EXPECT_TRUE(none.misses.Has(Miss::DiagonalNeighbours));
    EXPECT_TRUE(none.misses.Has(Miss::BehindWallCorner));
    EXPECT_FALSE(none.misses.Has(Miss::LastWave));
    // Row 1, column 3 of a map 7 wide is index 10. Marking it settles the corner miss, while (3,
    // 3) is still missing and keeps the diagonal one.
    const std::vector<int> cornerOnly{map.cols * 1 + 3};
    const WaveGrade corner = GradeNextWave(field, 1, cornerOnly);
    EXPECT_TRUE(corner.misses.Has(Miss::DiagonalNeighbours));
    EXPECT_FALSE(corner.misses.Has(Miss::BehindWallCorner));
    EXPECT_TRUE(GradeNextWave(field, 1, none.missed).misses.Empty());
}

TEST(NextWaveGrade, MissingCellsOfTheWaveThatReachesTheStartIsTheLastWaveMiss) {
    // By side moves the start is 3 steps from the end, 2 across and 1 down, so with 2 waves shown
    // the next one reaches it.
    const TestMap map = ParseMap({"######", "#E...#", "#..S.#", "######"});
    const DistanceField field(GridOf(map, MoveRule::Four));
    const WaveGrade grade = GradeNextWave(field, 2, std::vector<int>{});
    EXPECT_TRUE(grade.misses.Has(Miss::LastWave));
}

struct NumberCase {
    const char* name;
    int offset;
    bool right;
    bool offByOne;
};

class NumberGradeCase : public testing::TestWithParam<NumberCase> {};

TEST_P(NumberGradeCase, TellsTheTrueNumber) {
    const TestMap map = ParseMap(MAZE);
    const DistanceField field(GridOf(map, MoveRule::Eight));
    const int truth = Distances(map, MoveRule::Eight)[size_t(3) * map.cols + 5];
    // The true number is 9, so the four cases answer 9, 8, 10 and 14. A miss of one counts as
    // OffByOne in both directions; a miss of 5 is merely wrong.
    const NumberGrade grade = GradeNumber(field, POINT{5, 3}, truth + GetParam().offset);
    EXPECT_EQ(grade.right, GetParam().right);
    EXPECT_EQ(grade.truth, truth);
    EXPECT_EQ(grade.misses.Has(Miss::OffByOne), GetParam().offByOne);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, NumberGradeCase,
    testing::Values(NumberCase{"Right", 0, true, false}, NumberCase{"OneLess", -1, false, true},
                    NumberCase{"OneMore", 1, false, true}, NumberCase{"FarOff", 5, false, false}),
    [](const testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

TEST(LengthGrade, NoPathIsTheRightAnswerWhereNoRouteExists) {
    // The wall column at x = 3 parts the two points, so any number is wrong and the truth stays
    // empty.
    const TestMap map = ParseMap({"#######", "#E.#..#", "#..#.S#", "#######"});
    const DistanceField field(GridOf(map, MoveRule::Eight));
    EXPECT_TRUE(GradeLength(field, std::nullopt).right);
    EXPECT_FALSE(GradeLength(field, 4).right);
    EXPECT_FALSE(GradeLength(field, std::nullopt).truth.has_value());
}

}  // namespace
