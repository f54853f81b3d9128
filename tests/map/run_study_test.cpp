// The study of a finished run: its waves and their cells, the steps, the back-trace, and the
// map at each step against what the run itself showed wave by wave.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "map/map_drawing.h"
#include "map/run_study.h"
#include "platform/core/dib.h"
#include "tests/map/map_test_util.h"

namespace {

// A map that records, as the run goes, what a window shows: the bitmap as the run begins and,
// after each wave, with that wave's cells painted in its code; and the count of each wave.
class WatchedMap : public CGridMap {
public:
    std::vector<std::vector<BYTE>> m_shown;
    std::vector<int> m_counts;
    int m_nStopAfter = 0;  // stop the run after this wave, 0 never

protected:
    void OnRunStarting() override {
        EnsureBitmap();
        const size_t size = size_t(DibStride(m_nBitmapWidth, 8)) * size_t(m_nBitmapHeight);
        m_shown.assign(1, std::vector<BYTE>(m_pBits, m_pBits + size));
        m_counts.clear();
    }
    int OnWave() override {
        std::vector<BYTE> bits = m_shown.back();
        const size_t stride = size_t(DibStride(m_nBitmapWidth, 8));
        for (int i = 0; i < m_pWave->m_nCount; ++i) {
            const int cell = int(m_pWave->m_pFront[i] - m_pWave->m_pMap);
            RECT rc;
            GetCellBlock(cell % m_nCols, cell / m_nCols, &rc);
            for (LONG y = rc.top; y < rc.bottom; ++y) {
                std::fill(bits.begin() + y * stride + rc.left, bits.begin() + y * stride + rc.right,
                          m_pWave->m_nWave);
            }
        }
        m_shown.push_back(bits);
        m_counts.push_back(m_pWave->m_nCount);
        return m_nStopAfter != 0 && m_pWave->m_nWave == m_nStopAfter ? 1 : 0;
    }
};

struct StudyCase {
    const char* name;
    std::vector<std::string> rows;
    int nStopAfter;
    int nPathLength;
};

void PrintTo(const StudyCase& c, std::ostream* os) {
    *os << c.name;
}

class RunStudyTest : public testing::TestWithParam<StudyCase> {};

const std::vector<std::string> ROOMS = {
    "##########", "#E...#...#", "#.##.#.#.#", "#.#..#.#.#",
    "#.#.##.#.#", "#......#S#", "##########",
};

}  // namespace

TEST_P(RunStudyTest, EachWaveStepShowsWhatTheRunShowedAfterThatWave) {
    WatchedMap map;
    DrawMap(map, GetParam().rows);
    map.m_nStopAfter = GetParam().nStopAfter;
    map.FindPath();
    ASSERT_EQ(map.m_nPathLength, GetParam().nPathLength);

    RunStudy study;
    ASSERT_TRUE(study.Take(map));
    EXPECT_EQ(study.WaveCounts(), map.m_counts);
    EXPECT_EQ(study.Step(), study.LastStep());
    std::vector<BYTE> bits;
    for (int k = 0; k <= study.WaveCount(); ++k) {
        study.ComposeBits(k, bits);
        EXPECT_TRUE(bits == map.m_shown[size_t(k)]) << "wave " << k;
        EXPECT_TRUE(study.Overlay(k).empty());
        EXPECT_EQ(study.CellsUpToWave(k),
                  int(std::count_if(map.m_pCells, map.m_pCells + map.m_nCols * map.m_nRows,
                                    [k](BYTE code) { return IsWaveCode(code) && code <= k; })));
    }
    // The end shows the map as the run left it.
    study.ComposeBits(study.LastStep(), bits);
    EXPECT_TRUE(std::equal(bits.begin(), bits.end(), map.m_pBits));
}

INSTANTIATE_TEST_SUITE_P(
    Runs, RunStudyTest,
    testing::Values(StudyCase{"PathFound", ROOMS, 0, 15},
                    StudyCase{"NoRoute", {"#######", "#E.#..#", "#..#.S#", "#######"}, 0, 0},
                    StudyCase{"Stopped", ROOMS, 3, -1}),
    [](const testing::TestParamInfo<StudyCase>& info) { return std::string(info.param.name); });

TEST(RunStudyTrace, StepsFromTheStartAlongCellsOneWaveLowerUntilTheEnd) {
    CGridMap map;
    DrawMap(map, ROOMS);
    map.FindPath();
    const int nLength = map.m_nPathLength;
    ASSERT_GT(nLength, 3);
    RunStudy study;
    ASSERT_TRUE(study.Take(map));
    EXPECT_EQ(study.TraceLength(), nLength);
    EXPECT_EQ(study.WaveCount(), nLength);
    // The trace's last step, onto the end point, is the end.
    EXPECT_EQ(study.LastStep(), study.WaveCount() + nLength);
    POINT previous = map.m_ptStart;
    for (int i = 1; i <= nLength; ++i) {
        const POINT cell = study.TraceCell(i);
        EXPECT_LE(std::abs(cell.x - previous.x), 1);
        EXPECT_LE(std::abs(cell.y - previous.y), 1);
        EXPECT_EQ(CellAt(map, cell.x, cell.y), nLength - i) << "step " << i;
        previous = cell;
        const int nStep = study.WaveCount() + i;
        EXPECT_EQ(study.ShownTrace(nStep), i);
        EXPECT_EQ(study.ShownWave(nStep), study.WaveCount());
        // The end point keeps its colour: the overlay never covers it.
        EXPECT_EQ(study.Overlay(nStep).size(), size_t(std::min(i, nLength - 1)));
        // Each trace step brings its cell; before the end it picks it out.
        EXPECT_EQ(study.NewCells(nStep), std::vector<POINT>{cell}) << "step " << i;
        POINT marked{-1, -1};
        EXPECT_EQ(study.MarkedCell(nStep, marked), i < nLength) << "step " << i;
        if (i < nLength) {
            EXPECT_EQ(marked, cell);
        }
    }
    EXPECT_EQ(previous, map.m_ptEnd);
    EXPECT_EQ(study.ShownTrace(study.LastStep()), nLength);
    // The wave that reached the start point picks it out and brings it after its own cells.
    POINT marked{-1, -1};
    EXPECT_TRUE(study.WaveMetStart(study.WaveCount()));
    EXPECT_FALSE(study.WaveMetStart(study.WaveCount() - 1));
    EXPECT_TRUE(study.MarkedCell(study.WaveCount(), marked));
    EXPECT_EQ(marked, map.m_ptStart);
    const std::vector<POINT> brought = study.NewCells(study.WaveCount());
    ASSERT_EQ(brought.size(), size_t(study.CellsOfWave(study.WaveCount()) + 1));
    EXPECT_EQ(brought.back(), map.m_ptStart);
    EXPECT_FALSE(study.MarkedCell(study.WaveCount() - 1, marked));
    EXPECT_FALSE(study.MarkedCell(0, marked));
    EXPECT_TRUE(study.NewCells(0).empty());

    // Hidden, the path is not on the end step; the trace steps show it all the same.
    map.ShowPath(FALSE);
    EXPECT_TRUE(study.Overlay(study.LastStep()).empty());
    EXPECT_EQ(study.Overlay(study.LastStep() - 1).size(), size_t(nLength - 1));
}

TEST(RunStudySteps, StayWithinTheRunAndShowLaterWavesAsFree) {
    CGridMap map;
    DrawMap(map, ROOMS);
    map.FindPath();
    RunStudy study;
    ASSERT_TRUE(study.Take(map));
    study.SetStep(-5);
    EXPECT_EQ(study.Step(), 0);
    EXPECT_FALSE(study.Back());
    EXPECT_TRUE(study.Forward());
    EXPECT_EQ(study.Step(), 1);
    study.SetStep(1000);
    EXPECT_EQ(study.Step(), study.LastStep());
    EXPECT_FALSE(study.Forward());

    // (2, 1) is reached by wave 1, (4, 3) by a later one.
    const BYTE nFar = CellAt(map, 4, 3);
    ASSERT_GT(nFar, 2);
    EXPECT_EQ(study.ShownCode(2, 2, 1), 1);
    EXPECT_EQ(study.ShownCode(2, 4, 3), CELL_FREE);
    EXPECT_EQ(study.ShownCode(nFar, 4, 3), nFar);
    EXPECT_EQ(study.ShownCode(0, 0, 0), CELL_WALL);
    EXPECT_EQ(study.ShownCode(0, map.m_ptStart.x, map.m_ptStart.y), CELL_START);

    study.Clear();
    EXPECT_FALSE(study.IsActive());
    EXPECT_FALSE(study.Forward());
}

namespace {

struct JumpCase {
    const char* name;
    std::vector<std::string> rows;
    // The step shown, counted from the last wave; the steps each jump shows, the same way, or
    // NO_JUMP.
    int nFromLastWave;
    int nLastWaveJump;
    int nTraceEndJump;
};

constexpr int NO_JUMP = 1000;

void PrintTo(const JumpCase& c, std::ostream* os) {
    *os << c.name;
}

class RunStudyJumps : public testing::TestWithParam<JumpCase> {};

// A corridor of 5 steps: 5 waves, 5 trace steps, the end at 10. With no route, the end is the
// last wave.
const std::vector<std::string> CORRIDOR = {"########", "#E....S#", "########"};
const std::vector<std::string> NO_ROUTE = {"#######", "#E.#..#", "#..#.S#", "#######"};

}  // namespace

// Ctrl+PageUp and Ctrl+PageDown: from the back-trace back to the last wave, and from the last
// wave or the back-trace on to the end; neither before the last wave, nor in a run with no path.
TEST_P(RunStudyJumps, JumpOverTheBackTraceOnly) {
    const JumpCase& c = GetParam();
    CGridMap map;
    DrawMap(map, c.rows);
    map.FindPath();
    RunStudy study;
    ASSERT_TRUE(study.Take(map));
    const int nWaves = study.WaveCount();
    const auto counted = [nWaves](int nStep) { return nStep < 0 ? NO_JUMP : nStep - nWaves; };
    EXPECT_EQ(counted(study.LastWaveJump(nWaves + c.nFromLastWave)), c.nLastWaveJump);
    EXPECT_EQ(counted(study.TraceEndJump(nWaves + c.nFromLastWave)), c.nTraceEndJump);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, RunStudyJumps,
    testing::Values(JumpCase{"BeforeTheLastWave", CORRIDOR, -1, NO_JUMP, NO_JUMP},
                    JumpCase{"AtTheLastWave", CORRIDOR, 0, NO_JUMP, 5},
                    JumpCase{"InTheBackTrace", CORRIDOR, 2, 0, 5},
                    JumpCase{"AtTheEnd", CORRIDOR, 5, 0, NO_JUMP},
                    JumpCase{"NoRouteAtTheEnd", NO_ROUTE, 0, NO_JUMP, NO_JUMP}),
    [](const testing::TestParamInfo<JumpCase>& info) { return std::string(info.param.name); });

TEST(RunStudySteps, ARunWithoutAPathEndsOnItsLastWave) {
    CGridMap map;
    DrawMap(map, NO_ROUTE);
    map.FindPath();
    ASSERT_EQ(map.m_nPathLength, 0);
    RunStudy study;
    ASSERT_TRUE(study.Take(map));
    EXPECT_EQ(study.LastStep(), study.WaveCount());
    EXPECT_EQ(study.ShownTrace(study.LastStep()), 0);
    EXPECT_FALSE(study.WaveMetStart(study.WaveCount()));
    POINT marked;
    for (int nStep = 0; nStep <= study.LastStep(); ++nStep) {
        EXPECT_FALSE(study.MarkedCell(nStep, marked)) << "step " << nStep;
    }
}

namespace {

// What happens to a map after its run; the waves in its cells then come from no recorded run.
struct AfterRunCase {
    const char* name;
    void (*change)(CGridMap& map);
};

void PrintTo(const AfterRunCase& c, std::ostream* os) {
    *os << c.name;
}

class RunStudyAfterChange : public testing::TestWithParam<AfterRunCase> {};

}  // namespace

TEST_P(RunStudyAfterChange, FindsNothingToStudy) {
    CGridMap map;
    DrawMap(map, ROOMS);
    map.FindPath();
    GetParam().change(map);
    RunStudy study;
    EXPECT_FALSE(study.Take(map));
    EXPECT_FALSE(study.IsActive());
    EXPECT_EQ(study.WaveCount(), 0);
    EXPECT_TRUE(study.WaveCounts().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Changes, RunStudyAfterChange,
    testing::Values(
        AfterRunCase{"WavesErased", [](CGridMap& map) { map.Clear(FALSE); }},
        AfterRunCase{"AllCleared", [](CGridMap& map) { map.Clear(TRUE); }},
        AfterRunCase{"NewMapOfTheSameSize",
                     [](CGridMap& map) {
                         map.Init(map.m_nCols, map.m_nRows, map.m_nCellWidth, map.m_nCellHeight,
                                  map.m_nBorderX, map.m_nBorderY);
                     }},
        // The file holds the run's wave numbers, but no record of the run.
        AfterRunCase{"ItsOwnFileRead", [](CGridMap& map) { Load(map, Store(map)); }},
        // Undo and redo put a drawing in, which holds no wave numbers.
        AfterRunCase{"ItsDrawingPutIn", [](CGridMap& map) { map.PutDrawing(TakeDrawing(map)); }},
        AfterRunCase{"ANewPitch", [](CGridMap& map) { map.SetCellGeometry(4, 4, 1, 1); }}),
    [](const testing::TestParamInfo<AfterRunCase>& info) { return std::string(info.param.name); });
