// The map's run by each algorithm of the Lee family under each rule of moves: what CGridMap
// leaves (its result, its path, its cells, its record of the steps, its costs) against the
// search run apart on the same cells; the study of a run that leaves no label in the cells,
// stepped forward and back; and paths past the wave limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "map/map_picture.h"
#include "map/run_study.h"
#include "map/study_view.h"
#include "search/search_costs.h"
#include "tests/map/map_test_util.h"
#include "tests/search/route_scenarios.h"

namespace {

std::vector<POINT> PathOf(const CGridMap& grid) {
    const std::span<const POINT> path = grid.PathCells();
    return {path.begin(), path.end()};
}

class MapRunOfAlgorithm : public testing::TestWithParam<RouteCase> {
protected:
    void SetUp() override {
        m_map = ParseMap(GetParam().scenario.rows);
        DrawTestMap(m_grid, m_map);
        m_grid.m_moveRule = GetParam().rule;
        m_grid.m_algorithm = GetParam().algorithm;
        m_expected = SearchApart(m_map, GetParam().rule, GetParam().algorithm);
    }

    TestMap m_map;
    CGridMap m_grid;
    SearchResult m_expected;
};

TEST_P(MapRunOfAlgorithm, FindsWhatTheSearchFindsAndShowsItsPath) {
    m_grid.FindPath();
    EXPECT_EQ(m_grid.m_nPathLength, m_expected.result);
    EXPECT_EQ(PathOf(m_grid), m_expected.path);
    EXPECT_EQ(m_grid.m_bShowPath, m_expected.result > 0 ? TRUE : FALSE);
    const SearchCosts expected = CostsOf(m_expected, m_map.start);
    RunStudy study;
    ASSERT_TRUE(study.Take(m_grid));
    const SearchCosts costs = study.Costs();
    EXPECT_EQ(costs.pathLength, expected.pathLength);
    EXPECT_EQ(costs.cellsLabelled, expected.cellsLabelled);
    EXPECT_EQ(costs.steps, expected.steps);
    EXPECT_EQ(costs.bends, expected.bends);
    EXPECT_EQ(costs.bitsPerCell, expected.bitsPerCell);
    EXPECT_EQ(study.GetAlgorithm(), GetParam().algorithm);
}

TEST_P(MapRunOfAlgorithm, RecordsTheCellsOfEachStepAsTheSearchLabelledThem) {
    m_grid.FindPath();
    RunStudy study;
    ASSERT_TRUE(study.Take(m_grid));
    ASSERT_EQ(study.WaveCount(), m_expected.StepCount());
    int total = 0;
    for (int k = 1; k <= study.WaveCount(); ++k) {
        const std::span<const int> cells = study.WaveCells(k);
        const std::span<const int> expected = m_expected.StepCells(k);
        EXPECT_TRUE(std::equal(cells.begin(), cells.end(), expected.begin(), expected.end()))
            << "step " << k;
        EXPECT_EQ(study.CellsOfWave(k), int(expected.size())) << "step " << k;
        total += int(expected.size());
        EXPECT_EQ(study.CellsUpToWave(k), total) << "step " << k;
    }
    EXPECT_EQ(study.TraceLength(), std::max(m_expected.result, 0));
    for (int i = 1; i <= study.TraceLength(); ++i) {
        EXPECT_EQ(study.TraceCell(i), m_expected.path[size_t(i - 1)]) << "trace step " << i;
    }
}

// Only Lee's wave writes numbers into the cells; any other run leaves the map as it was drawn
// (its old waves erased, its points stamped), so that Save writes no label.
TEST_P(MapRunOfAlgorithm, LeavesLabelsInTheCellsOnlyForLee) {
    const std::vector<BYTE> drawn = Store(m_grid);
    m_grid.FindPath();
    int waveCells = 0;
    for (int y = 0; y < m_grid.m_nRows; ++y) {
        for (int x = 0; x < m_grid.m_nCols; ++x) {
            waveCells += IsWaveCode(CellAt(m_grid, x, y)) ? 1 : 0;
        }
    }
    if (GetParam().algorithm == Algorithm::Lee) {
        EXPECT_EQ(waveCells, m_expected.LabelledCount());
        return;
    }
    EXPECT_EQ(waveCells, 0);
    EXPECT_EQ(Store(m_grid), drawn);
    ExpectBitmapShowsMap(m_grid);
}

INSTANTIATE_TEST_SUITE_P(SmallMaps, MapRunOfAlgorithm, testing::ValuesIn(AllRouteCases()),
                         [](const testing::TestParamInfo<RouteCase>& info) {
                             return RouteCaseName(info.param);
                         });

const std::vector<std::string> ROOMS = {
    "##########", "#E...#...#", "#.##.#.#.#", "#.#..#.#.#",
    "#.#.##.#.#", "#......#S#", "##########",
};

// Where each labelled cell stands in the search's record: its step and its number.
struct Labelled {
    int step = 0;
    int label = 0;
};

std::vector<Labelled> LabelsOf(const SearchResult& run, size_t nCells) {
    std::vector<Labelled> labels(nCells);
    for (int k = 1; k <= run.StepCount(); ++k) {
        const std::span<const int> cells = run.StepCells(k);
        const size_t begin = size_t(cells.data() - run.labelled.data());
        for (size_t i = 0; i < cells.size(); ++i) {
            labels[size_t(cells[i])] = Labelled{k, run.labels[begin + i]};
        }
    }
    return labels;
}

class StudyOfASearch : public testing::TestWithParam<Algorithm> {};

// Every step shows the cells labelled up to it in their labels' codes and the others as the map
// holds them, in the cells and in the bits; the steps are the same walked forward and back.
TEST_P(StudyOfASearch, ShowsTheCellsLabelledUpToEachStep) {
    const TestMap map = ParseMap(ROOMS);
    CGridMap grid;
    DrawTestMap(grid, map);
    grid.m_moveRule = MoveRule::Four;
    grid.m_algorithm = GetParam();
    grid.FindPath();
    const SearchResult expected = SearchApart(map, MoveRule::Four, GetParam());
    const std::vector<Labelled> labels = LabelsOf(expected, map.cells.size());
    RunStudy study;
    ASSERT_TRUE(study.Take(grid));
    ASSERT_GT(study.TraceLength(), 0);
    ASSERT_EQ(study.LastStep(), expected.StepCount() + expected.result);

    auto expectStep = [&](int nStep) {
        SCOPED_TRACE(testing::Message() << "step " << nStep);
        const int nShown = std::min(nStep, expected.StepCount());
        const std::vector<BYTE> cells = StepCells(grid, study, nStep);
        for (int y = 0; y < map.rows; ++y) {
            for (int x = 0; x < map.cols; ++x) {
                const Labelled& l = labels[size_t(y) * map.cols + x];
                const bool shown = l.step > 0 && l.step <= nShown;
                const BYTE code = shown ? LabelCode(GetParam(), l.label) : CellAt(grid, x, y);
                ASSERT_EQ(cells[size_t(y) * map.cols + x], code) << x << "," << y;
                int label = -1;
                ASSERT_EQ(study.ShownLabel(nStep, x, y, label), shown) << x << "," << y;
                if (shown) {
                    EXPECT_EQ(label, l.label) << x << "," << y;
                }
            }
        }
        // The bits are those of the cells the step shows.
        CGridMap shownMap;
        DrawTestMap(shownMap, map);
        std::copy(cells.begin(), cells.end(), shownMap.m_pCells);
        shownMap.UpdateBitmap();
        std::vector<BYTE> bits;
        study.ComposeBits(nStep, bits);
        const size_t size = bits.size();
        EXPECT_TRUE(
            std::equal(bits.begin(), bits.end(), shownMap.m_pBits, shownMap.m_pBits + size));
        EXPECT_FALSE(study.ShowsWaveCaption(nStep));
        EXPECT_FALSE(study.ShowsTheMap(nStep));
    };
    study.SetStep(0);
    for (int nStep = 0; nStep <= study.LastStep(); ++nStep) {
        EXPECT_EQ(study.Step(), nStep);
        expectStep(nStep);
        study.Forward();
    }
    EXPECT_FALSE(study.Forward());
    for (int nStep = study.LastStep(); nStep >= 0; --nStep) {
        EXPECT_EQ(study.Step(), nStep);
        expectStep(nStep);
        study.Back();
    }
    EXPECT_FALSE(study.Back());
}

// The back-trace adds the path's cells one by one, the last the end point, and marks each but the
// last; the last wave marks the start point it reached.
TEST_P(StudyOfASearch, StepsAlongThePathCellByCell) {
    CGridMap grid;
    DrawMap(grid, ROOMS);
    grid.m_moveRule = MoveRule::Eight;
    grid.m_algorithm = GetParam();
    grid.FindPath();
    RunStudy study;
    ASSERT_TRUE(study.Take(grid));
    const std::vector<POINT> path = PathOf(grid);
    ASSERT_EQ(study.TraceLength(), int(path.size()));
    POINT marked;
    ASSERT_TRUE(study.MarkedCell(study.WaveCount(), marked));
    EXPECT_EQ(marked, grid.m_ptStart);
    for (int i = 1; i <= study.TraceLength(); ++i) {
        const int nStep = study.WaveCount() + i;
        EXPECT_EQ(study.ShownTrace(nStep), i);
        EXPECT_EQ(study.NewCells(nStep), std::vector<POINT>{path[size_t(i - 1)]});
        EXPECT_EQ(study.MarkedCell(nStep, marked), i < study.TraceLength());
        EXPECT_EQ(study.Overlay(nStep).size(), size_t(std::min(i, study.TraceLength() - 1)));
    }
    EXPECT_EQ(path.back(), grid.m_ptEnd);
}

INSTANTIATE_TEST_SUITE_P(Algorithms, StudyOfASearch, testing::ValuesIn(AlgorithmsButLee()),
                         [](const testing::TestParamInfo<Algorithm>& info) {
                             return std::string(AlgorithmCaseName(info.param));
                         });

TEST(LabelCodes, ShowZeroLabelsInTheFirstWaveGrey) {
    EXPECT_EQ(LabelCode(Algorithm::Hadlock, 0), 1);
    EXPECT_EQ(LabelCode(Algorithm::Mikami, 3), 4);
    EXPECT_EQ(LabelCode(Algorithm::AStar, 1), 1);
    EXPECT_EQ(LabelCode(Algorithm::Akers, 2), 2);
    EXPECT_EQ(LabelCode(Algorithm::AStar, 1000), MAX_WAVE);
}

// A run of Lee's studies the engine's waves, whatever ran before it; a run of another after a
// run of Lee's erases the waves first.
TEST(MapRunOfSearches, LeeAndAnotherTakeTurnsWithoutTraces) {
    CGridMap grid;
    DrawMap(grid, ROOMS);
    grid.m_algorithm = Algorithm::Hadlock;
    grid.FindPath();
    grid.m_algorithm = Algorithm::Lee;
    grid.FindPath();
    RunStudy study;
    ASSERT_TRUE(study.Take(grid));
    EXPECT_EQ(study.GetAlgorithm(), Algorithm::Lee);
    EXPECT_TRUE(study.ShowsTheMap(study.LastStep()));
    EXPECT_TRUE(study.ShowsWaveCaption(1));
    const int nLeeLength = grid.m_nPathLength;
    EXPECT_EQ(PathOf(grid), std::vector<POINT>(grid.m_path, grid.m_path + nLeeLength));

    grid.m_algorithm = Algorithm::Soukup;
    grid.FindPath();
    for (const BYTE code : Cells(grid)) {
        ASSERT_FALSE(IsWaveCode(code));
    }
    ASSERT_TRUE(study.Take(grid));
    EXPECT_EQ(study.GetAlgorithm(), Algorithm::Soukup);
}

// Erasing the waves forgets the record, as it does the engine's, and keeps the path shown; a new
// pitch keeps the path too.
TEST(MapRunOfSearches, EraseForgetsTheRecordAndKeepsThePath) {
    CGridMap grid;
    DrawMap(grid, ROOMS);
    grid.m_algorithm = Algorithm::AStar;
    grid.FindPath();
    const std::vector<POINT> path = PathOf(grid);
    ASSERT_FALSE(path.empty());
    grid.Clear(FALSE);
    RunStudy study;
    EXPECT_FALSE(study.Take(grid));
    EXPECT_EQ(PathOf(grid), path);
    EXPECT_EQ(PathOverlay(grid).size(), path.size() - 1);
    ASSERT_TRUE(grid.SetCellGeometry(6, 6, 1, 1));
    EXPECT_EQ(PathOf(grid), path);
    grid.Clear(TRUE);
    EXPECT_TRUE(PathOf(grid).empty());
}

// The path of a search without the wave limit lives in the map's record past 252 steps; Lee's
// own path array is not written.
TEST(MapRunOfSearches, APathPastTheWaveLimitIsKeptWhole) {
    const TestMap map = WindingCorridor(9, 40);
    for (const MoveRule rule : MOVE_RULES) {
        SCOPED_TRACE(RuleCaseName(rule));
        CGridMap grid;
        DrawTestMap(grid, map);
        grid.m_moveRule = rule;
        grid.m_algorithm = Algorithm::Lee;
        grid.FindPath();
        EXPECT_EQ(grid.m_nPathLength, -1);
        std::fill(grid.m_path, grid.m_path + MAX_PATH_POINTS, POINT{77, 77});
        grid.m_algorithm = Algorithm::Akers;
        grid.FindPath();
        const SearchResult expected = SearchApart(map, rule, Algorithm::Akers);
        ASSERT_GT(grid.m_nPathLength, MAX_WAVE);
        EXPECT_EQ(grid.m_nPathLength, expected.result);
        EXPECT_EQ(PathOf(grid), expected.path);
        EXPECT_EQ(PathOverlay(grid).size(), size_t(expected.result - 1));
        EXPECT_TRUE(std::all_of(grid.m_path, grid.m_path + MAX_PATH_POINTS,
                                [](POINT p) { return p.x == 77 && p.y == 77; }));
        RunStudy study;
        ASSERT_TRUE(study.Take(grid));
        EXPECT_EQ(study.TraceCell(study.TraceLength()), grid.m_ptEnd);
    }
}

}  // namespace
