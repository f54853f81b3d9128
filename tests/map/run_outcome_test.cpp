// How a run ended, as its outcome text tells it: which text and the number it shows, from the
// run's result and whether the callback stopped it.
#include <gtest/gtest.h>

#include <string>

#include "map/run_outcome.h"
#include "wave/cell_codes.h"

namespace {

struct OutcomeCase {
    const char* name;
    int nPathLength;
    BOOL bStopped;
    RunOutcome::Kind kind;
    int nNumber;
};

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
