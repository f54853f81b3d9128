// The line of the pseudo-code each step of a studied run picks out: the start before the first
// wave, a wave's step, the wave that met the start point or the last of a run with no route, the
// back-trace and the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/map.h"
#include "map/run_study.h"
#include "map/step_pseudo_code.h"
#include "tests/map/map_test_util.h"
#include "tests/search/route_scenarios.h"

namespace {

struct PhaseCase {
    const char* name;
    void (*draw)(CGridMap& map);
    int nResult;  // the run's result: steps, 0 no route, -1 the wave limit
};

void PrintTo(const PhaseCase& c, std::ostream* os) {
    *os << c.name;
}

class StepPhaseTest : public testing::TestWithParam<PhaseCase> {};

// What the step of a run of that result shows: the map before the first wave, each wave (the
// last the one that met the start point, or found no new cell, or the last the limit allowed),
// the back-trace and its end.
PseudoCodePhase ExpectedPhase(int nStep, int nWaves, int nResult) {
    if (nStep == 0) {
        return PseudoCodePhase::Start;
    }
    if (nStep < nWaves) {
        return PseudoCodePhase::Step;
    }
    if (nStep == nWaves) {
        return nResult > 0    ? PseudoCodePhase::Met
               : nResult == 0 ? PseudoCodePhase::NoRoute
                              : PseudoCodePhase::Step;
    }
    return nStep == nWaves + nResult ? PseudoCodePhase::End : PseudoCodePhase::Trace;
}

}  // namespace

TEST_P(StepPhaseTest, EachStepPicksTheLineOfWhatItShows) {
    CGridMap map;
    GetParam().draw(map);
    map.FindPath();
    ASSERT_EQ(map.m_nPathLength, GetParam().nResult);
    RunStudy study;
    ASSERT_TRUE(study.Take(map));
    for (int nStep = 0; nStep <= study.LastStep(); ++nStep) {
        const PseudoCodePhase phase = ExpectedPhase(nStep, study.WaveCount(), GetParam().nResult);
        EXPECT_EQ(StepPhase(study, nStep), phase) << "step " << nStep;
        EXPECT_EQ(StepPseudoCodeLine(study, nStep), PseudoCodeLine(Algorithm::Lee, phase))
            << "step " << nStep;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, StepPhaseTest,
    testing::Values(PhaseCase{"PathFound", [](CGridMap& map) { DrawCorridor(map, 5); }, 5},
                    // Wave 2 meets the start point before it reaches any cell.
                    PhaseCase{"LastWaveReachesNoCell",
                              [](CGridMap& map) {
                                  OpenSixBySix(map, POINT{1, 1}, POINT{3, 1});
                              },
                              2},
                    PhaseCase{"StartNextToTheEnd",
                              [](CGridMap& map) {
                                  OpenSixBySix(map, POINT{1, 1}, POINT{2, 1});
                              },
                              1},
                    PhaseCase{"NoRoute",
                              [](CGridMap& map) {
                                  DrawMap(map, {"#######", "#E.#.S#", "#######"});
                              },
                              0},
                    PhaseCase{"WaveLimit", [](CGridMap& map) { DrawCorridor(map, MAX_WAVE + 10); },
                              -1}),
    [](const testing::TestParamInfo<PhaseCase>& info) { return std::string(info.param.name); });

// A run of every algorithm under every rule on the family's small maps: its steps, the one that
// reached the start point or the last of a run that found no route, whatever that step labelled,
// its back-trace and its end.
class SearchStepPhaseTest : public testing::TestWithParam<RouteCase> {};

TEST_P(SearchStepPhaseTest, EachStepPicksTheLineOfWhatItShows) {
    const RouteCase& c = GetParam();
    const TestMap text = ParseMap(c.scenario.rows);
    CGridMap map;
    DrawTestMap(map, text);
    map.m_moveRule = c.rule;
    map.m_algorithm = c.algorithm;
    map.FindPath();
    RunStudy study;
    ASSERT_TRUE(study.Take(map));
    const SearchResult expected = SearchApart(text, c.rule, c.algorithm);
    ASSERT_EQ(study.WaveCount(), expected.StepCount());
    for (int nStep = 0; nStep <= study.LastStep(); ++nStep) {
        const PseudoCodePhase phase = ExpectedPhase(nStep, expected.StepCount(), expected.result);
        EXPECT_EQ(StepPhase(study, nStep), phase) << "step " << nStep;
        EXPECT_EQ(StepPseudoCodeLine(study, nStep), PseudoCodeLine(c.algorithm, phase))
            << "step " << nStep;
    }
}

INSTANTIATE_TEST_SUITE_P(SmallMaps, SearchStepPhaseTest, testing::ValuesIn(AllRouteCases()),
                         [](const testing::TestParamInfo<RouteCase>& info) {
                             return RouteCaseName(info.param);
                         });
