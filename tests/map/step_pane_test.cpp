// What the step pane tells of each step of a studied run: which text, its count and numbers,
// on the waves of Lee's and the steps of another algorithm's search, the one that reached the
// start point, the back-trace, and the last wave of a run with no route.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/run_study.h"
#include "map/step_pane.h"
#include "tests/map/map_test_util.h"

namespace {

// A corridor of four steps between the points, the moves to the sides only: each wave or
// search step reaches the cells the study says, and the path is the corridor.
const std::vector<std::string> CORRIDOR = {
    "#######",
    "#E...S#",
    "#######",
};
const std::vector<std::string> WALLED = {
    "#######",
    "#E.#.S#",
    "#######",
};

struct PaneCase {
    const char* name;
    Algorithm algorithm;
    StepPane::Kind wave;
    StepPane::Kind met;
};

void PrintTo(const PaneCase& c, std::ostream* os) {
    *os << c.name;
}

class StepPaneOfRun : public testing::TestWithParam<PaneCase> {
protected:
    // The study of the run on the map, by the case's algorithm under the side moves.
    const RunStudy& Studied(const std::vector<std::string>& rows) {
        DrawMap(m_grid, rows);
        m_grid.m_moveRule = MoveRule::Four;
        m_grid.m_algorithm = GetParam().algorithm;
        m_grid.FindPath();
        EXPECT_TRUE(m_study.Take(m_grid));
        return m_study;
    }

    CGridMap m_grid;
    RunStudy m_study;
};

void ExpectPane(const StepPane& pane, StepPane::Kind kind, int nCount,
                const std::vector<int>& numbers, int nStep) {
    EXPECT_EQ(pane.kind, kind) << "step " << nStep;
    EXPECT_EQ(pane.nCount, nCount) << "step " << nStep;
    EXPECT_EQ(pane.numbers, numbers) << "step " << nStep;
}

}  // namespace

TEST_P(StepPaneOfRun, TellsEachWaveTheOneThatMetTheStartAndEachTraceStep) {
    const RunStudy& study = Studied(CORRIDOR);
    const int nWaves = study.WaveCount();
    ASSERT_GT(nWaves, 0);
    ASSERT_EQ(study.TraceLength(), 4);
    ExpectPane(StepPaneOf(study, 0), GetParam().wave, 0, {0, nWaves, 0}, 0);
    for (int k = 1; k < nWaves; ++k) {
        ExpectPane(StepPaneOf(study, k), GetParam().wave, study.CellsOfWave(k),
                   {k, nWaves, study.CellsUpToWave(k)}, k);
    }
    ExpectPane(StepPaneOf(study, nWaves), GetParam().met, study.CellsOfWave(nWaves),
               {nWaves, nWaves}, nWaves);
    for (int i = 1; i <= 4; ++i) {
        ExpectPane(StepPaneOf(study, nWaves + i), StepPane::trace, 0, {i, 4}, nWaves + i);
    }
}

TEST_P(StepPaneOfRun, EndsARunWithNoRouteOnItsLastWaveAsAnyOther) {
    const RunStudy& study = Studied(WALLED);
    const int nLast = study.LastStep();
    ASSERT_EQ(nLast, study.WaveCount());
    ExpectPane(StepPaneOf(study, nLast), GetParam().wave, study.CellsOfWave(nLast),
               {nLast, nLast, study.CellsUpToWave(nLast)}, nLast);
}

INSTANTIATE_TEST_SUITE_P(
    Algorithms, StepPaneOfRun,
    testing::Values(PaneCase{"Lee", Algorithm::Lee, StepPane::wave, StepPane::waveMet},
                    PaneCase{"Hadlock", Algorithm::Hadlock, StepPane::search, StepPane::searchMet},
                    PaneCase{"Akers", Algorithm::Akers, StepPane::search, StepPane::searchMet}),
    [](const testing::TestParamInfo<PaneCase>& info) { return std::string(info.param.name); });
