// How a run ended, as its outcome text tells it: which text and the number it shows, from the
// run's result and whether the callback stopped it; and what a run of another algorithm than
// Lee's cost, as its message tells it.
#include <gtest/gtest.h>

#include <string>

#include "map/run_outcome.h"
#include "map/run_study.h"
#include "tests/map/map_test_util.h"
#include "wave/cell_codes.h"

namespace {

// One row of the table: the two arguments given to RunOutcomeOf and the kind and number expected
// back.
struct OutcomeCase {
    const char* name;
    // The same -1 stands in two rows, for the wave limit and for a stopped run, so the length
    // alone can't tell them apart; bStopped decides.
    int nPathLength;
    BOOL bStopped;
    RunOutcome::Kind kind;
    // The path length when a route was found, MAX_WAVE at the wave limit, and 0 for the other two
    // kinds.
    int nNumber;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// its type; without it a failure would print the raw bytes of the struct.
void PrintTo(const OutcomeCase& c, std::ostream* os) {
    *os << c.name;
}

class RunOutcomeOfRun : public testing::TestWithParam<OutcomeCase> {};

}  // namespace

TEST_P(RunOutcomeOfRun, NamesTheTextAndItsNumber) {
    const OutcomeCase& c = GetParam();
    const RunOutcome outcome = RunOutcomeOf(c.nPathLength, c.bStopped);
    EXPECT_EQ(outcome.kind, c.kind);
    EXPECT_EQ(outcome.nNumber, c.nNumber);
}

INSTANTIATE_TEST_SUITE_P(
    Results, RunOutcomeOfRun,
    testing::Values(OutcomeCase{"PathOfOneStep", 1, FALSE, RunOutcome::found, 1},
                    OutcomeCase{"PathOfTheMostSteps", MAX_WAVE, FALSE, RunOutcome::found, MAX_WAVE},
                    OutcomeCase{"NoRoute", 0, FALSE, RunOutcome::noRoute, 0},
                    OutcomeCase{"WaveLimit", -1, FALSE, RunOutcome::limit, MAX_WAVE},
                    OutcomeCase{"StoppedByTheCallback", -1, TRUE, RunOutcome::stopped, 0}),
    [](const testing::TestParamInfo<OutcomeCase>& info) { return std::string(info.param.name); });

namespace {

// A map, the algorithm to run on it and the message expected; kind is read only when bMessage is
// true.
struct CostsCase {
    const char* name;
    std::vector<std::string> rows;
    Algorithm algorithm;
    bool bMessage;
    CostsMessage::Kind kind;
};

void PrintTo(const CostsCase& c, std::ostream* os) {
    *os << c.name;
}

class CostsMessageOfRun : public testing::TestWithParam<CostsCase> {};

// The one way leads 3 steps right, 2 down through the gap and 3 left: 8 steps with 2 bends, the
// numbers the test expects.
const std::vector<std::string> BENT = {
    "######", "#E...#", "####.#", "#S...#", "######",
};
// The wall between the points leaves no way round, so a search must end without a route.
const std::vector<std::string> WALLED = {
    "######",
    "#E.#S#",
    "######",
};

}  // namespace

// The numbers stand in the order of their text's placeholders.
TEST_P(CostsMessageOfRun, NamesTheTextAndItsNumbersInTheirOrder) {
    const CostsCase& c = GetParam();
    CGridMap grid;
    DrawMap(grid, c.rows);
    // Rule and algorithm are set before FindPath, which is the run the study then takes. The 8
    // steps of BENT are counted in moves to the four side neighbours.
    grid.m_moveRule = MoveRule::Four;
    grid.m_algorithm = c.algorithm;
    grid.FindPath();
    RunStudy study;
    // Taking must succeed for each case, Lee's and the one without a route too, so that a missing
    // message can't come from an empty study.
    ASSERT_TRUE(study.Take(grid));
    const std::optional<CostsMessage> message = CostsMessageOf(study);
    ASSERT_EQ(message.has_value(), c.bMessage);
    // Lee's case ends here: its optional is empty and must not be dereferenced below.
    if (!c.bMessage) {
        return;
    }
    EXPECT_EQ(message->kind, c.kind);
    const SearchCosts costs = study.Costs();
    if (c.kind == CostsMessage::costs) {
        EXPECT_EQ(message->numbers,
                  (std::vector<int>{costs.pathLength, costs.cellsLabelled, costs.steps, costs.bends,
                                    costs.bitsPerCell}));
        // The numbers above are compared with costs of the same study, so these literals check the
        // study itself. They hold for BENT alone; a found case on another map needs its own.
        EXPECT_EQ(costs.pathLength, 8);
        EXPECT_EQ(costs.bends, 2);
    } else {
        EXPECT_EQ(message->numbers,
                  (std::vector<int>{costs.cellsLabelled, costs.steps, costs.bitsPerCell}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, CostsMessageOfRun,
    testing::Values(CostsCase{"LeeTellsItsOutcomeInstead", BENT, Algorithm::Lee, false, {}},
                    CostsCase{"HadlockFound", BENT, Algorithm::Hadlock, true, CostsMessage::costs},
                    CostsCase{"SoukupFound", BENT, Algorithm::Soukup, true, CostsMessage::costs},
                    CostsCase{"AStarWithNoRoute", WALLED, Algorithm::AStar, true,
                              CostsMessage::noRoute}),
    [](const testing::TestParamInfo<CostsCase>& info) { return std::string(info.param.name); });

TEST(CostsMessageOfNothing, IsNone) {
    EXPECT_FALSE(CostsMessageOf(RunStudy()).has_value());
}
