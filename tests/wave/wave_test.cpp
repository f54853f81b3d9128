/*
 * Runs the wave engine on small, random and very branched maps and checks its result, its steps,
 * the codes left in the map and its own record of the waves. RunOn copies a map into a fresh
 * engine, and its callback RecordWave copies out the front after each wave; the RunOutcome it
 * returns is what most tests look at. ExpectRunMatchesDistances compares a run with an independent
 * distance search, so maps without hand-written answers can be checked too. Waves spread from the
 * end towards the start, and the steps then lead from the start down the wave numbers to the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "tests/support/test_map.h"
#include "wave/cell_codes.h"
#include "wave/run_record.h"
#include "wave/wave.h"

namespace {

// A step moves by at most 1 along each axis, so this value cannot be mistaken for one the engine
// wrote.
constexpr POINT UNTOUCHED{99, 99};

struct WaveRecord {
    int wave;
    std::vector<POINT> cells;
};

// The waves are kept twice, as the callback saw them and as the engine recorded them, so that the
// two can be compared.
struct RunOutcome {
    int result = 0;
    std::vector<POINT> steps;  // the whole steps array, UNTOUCHED where not written
    std::vector<WaveRecord> waves;
    std::vector<BYTE> map;  // the engine's map after the run
    BOOL stopped = FALSE;
    std::vector<WaveRecord> recorded;  // the engine's record of the run's waves
};

// Map cells lie row by row: index 9 in a map 6 wide is (3, 1).
POINT CellOf(long index, int cols) {
    return POINT{LONG(index % cols), LONG(index / cols)};
}

// Waves count from 1 in the record, as in the map's codes; a wave without cells is kept as an
// empty entry, so the counts of waves can be compared as well.
std::vector<WaveRecord> Recorded(const RunRecord& record, int cols) {
    std::vector<WaveRecord> waves;
    for (int k = 1; k <= record.WaveCount(); ++k) {
        WaveRecord wave{k, {}};
        for (const int cell : record.WaveCells(k)) {
            wave.cells.push_back(CellOf(cell, cols));
        }
        waves.push_back(wave);
    }
    return waves;
}

// Handed to the callback as its untyped context; the engine and the vector it points to must
// outlive the run.
struct Recorder {
    CWave* engine;
    std::vector<WaveRecord>* waves;
    int stopAt;  // the callback asks to stop from this wave on; 0 never
};

// The front holds pointers into the map, so subtracting the map's start gives a cell's index. The
// cells are copied during the call because the same members describe another front at the next
// one. A return value other than 0 asks the engine to stop; with stopAt 3 that is the answer from
// wave 3 on.
int RecordWave(void* context) {
    const auto* recorder = static_cast<Recorder*>(context);
    const CWave& w = *recorder->engine;
    WaveRecord record{w.m_nWave, {}};
    for (int i = 0; i < w.m_nCount; ++i) {
        record.cells.push_back(CellOf(long(w.m_pFront[i] - w.m_pMap), w.m_nCols));
    }
    recorder->waves->push_back(record);
    return recorder->stopAt != 0 && w.m_nWave >= recorder->stopAt ? 1 : 0;
}

// The steps array is filled with UNTOUCHED over its whole length first, so a test can tell what
// the engine wrote from what it left alone. The map is copied out after the run because the engine
// puts its wave numbers into its own cells; the caller's map stays as it was and can be used for
// further runs.
RunOutcome RunOn(const TestMap& map, POINT start, POINT end, BYTE limit = MAX_WAVE, int stopAt = 0,
                 MoveRule rule = MoveRule::Eight) {
    CWave engine(map.cols, map.rows);
    engine.m_moveRule = rule;
    std::copy(map.cells.begin(), map.cells.end(), engine.m_pMap);
    RunOutcome out;
    out.steps.assign(limit, UNTOUCHED);
    Recorder recorder{&engine, &out.waves, stopAt};
    out.result =
        engine.Run(out.steps.data(), limit, start.x, start.y, end.x, end.y, &RecordWave, &recorder);
    out.map.assign(engine.m_pMap, engine.m_pMap + map.cells.size());
    out.stopped = engine.m_bStopped;
    out.recorded = Recorded(engine.m_record, map.cols);
    return out;
}

RunOutcome RunOn(const TestMap& map, BYTE limit = MAX_WAVE) {
    return RunOn(map, map.start, map.end, limit);
}

// A result of -1 counts as no steps; used as it is, it would put the range's end before its
// beginning.
std::vector<POINT> Written(const RunOutcome& out) {
    return {out.steps.begin(), out.steps.begin() + std::max(out.result, 0)};
}

// The same order as Level gives, row by row and from left to right, so that a front can be
// compared as a set whatever order it was marked in.
std::vector<POINT> Sorted(std::vector<POINT> cells) {
    std::sort(cells.begin(), cells.end(),
              [](POINT a, POINT b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    return cells;
}

// The cells at the distance, in row order.
std::vector<POINT> Level(const TestMap& map, const std::vector<int>& dist, int distance) {
    std::vector<POINT> cells;
    for (int y = 0; y < map.rows; ++y) {
        for (int x = 0; x < map.cols; ++x) {
            if (dist[size_t(y) * map.cols + x] == distance) {
                cells.push_back(POINT{x, y});
            }
        }
    }
    return cells;
}

// What every run must show, measured against a distance search of its own: each wave but the
// last marks exactly the cells at its distance, the result is the start's distance (0 when it
// cannot be reached), and the steps are legal moves down the wave numbers to the end.
void ExpectRunMatchesDistances(const TestMap& map, MoveRule rule = MoveRule::Eight) {
    const std::vector<int> dist = Distances(map, rule);
    // Negative when the start cannot be reached. When it can, it must lie within MAX_WAVE, since
    // the result is then expected to be this distance.
    const int startDistance = dist[size_t(map.start.y) * map.cols + map.start.x];
    const int farthest = *std::max_element(dist.begin(), dist.end());
    const RunOutcome out = RunOn(map, map.start, map.end, MAX_WAVE, 0, rule);

    if (startDistance < 0) {
        // An unreachable start is known as such only once a wave comes back empty. If the farthest
        // cell is at MAX_WAVE itself, the last wave allowed still marks cells and the run ends at
        // its limit with -1; one step nearer, the last wave is empty and the result is 0.
        ASSERT_EQ(out.result, farthest < MAX_WAVE ? 0 : -1);
    } else {
        ASSERT_EQ(out.result, startDistance);
    }
    // The wave that meets the start breaks off there and may hold only part of its cells, so with
    // a result of 5 only waves 1 to 4 are compared. Without a path each wave ran to its end, the
    // empty last one included.
    const int lastFull = out.result > 0 ? out.result - 1 : int(out.waves.size());
    for (int w = 1; w <= lastFull && w <= int(out.waves.size()); ++w) {
        EXPECT_EQ(out.waves[w - 1].wave, w);
        EXPECT_EQ(Sorted(out.waves[w - 1].cells), Level(map, dist, w)) << "wave " << w;
    }
    if (out.result <= 0) {
        EXPECT_EQ(Written(out).size(), 0u);
        EXPECT_EQ(out.steps, std::vector<POINT>(MAX_WAVE, UNTOUCHED));
        return;
    }
    ASSERT_EQ(int(out.waves.size()), out.result);
    POINT p = map.start;
    // Reads the map as the run left it, with the wave numbers in it.
    auto code = [&](POINT c) { return out.map[size_t(c.y) * map.cols + c.x]; };
    for (int i = 0; i < out.result; ++i) {
        const POINT s = out.steps[i];
        // Fatal, because the checks below index the map from this step: an UNTOUCHED entry would
        // lead far outside it.
        ASSERT_TRUE(std::abs(s.x) <= 1 && std::abs(s.y) <= 1 && (s.x || s.y)) << "step " << i;
        const POINT n{p.x + s.x, p.y + s.y};
        ASSERT_NE(code(n), CELL_WALL) << "step " << i;
        if (s.x && s.y) {
            // A diagonal passes the two cells that share a side with both its ends. From (3, 3) to
            // (2, 2) they are (2, 3) and (3, 2). One wall among them is allowed under Eight, none
            // under EightStrict, and under Four the diagonal itself is already wrong.
            const int walls =
                int(code(POINT{n.x, p.y}) == CELL_WALL) + int(code(POINT{p.x, n.y}) == CELL_WALL);
            EXPECT_TRUE(rule == MoveRule::Eight ? walls < 2
                                                : rule == MoveRule::EightStrict && walls == 0)
                << "closed diagonal at step " << i;
        }
        // Each step must go down by exactly one wave: with a result of 3 the steps land on codes
        // 2, 1 and 0, the last being the end's own code.
        EXPECT_EQ(code(n), out.result - 1 - i) << "step " << i;
        p = n;
    }
    EXPECT_EQ(p, map.end);
}

// The steps are listed from the start to the end. The callbacks include the one for the last wave,
// even if that wave marked nothing.
struct Scenario {
    const char* name;
    std::vector<std::string> rows;
    int result;
    std::vector<POINT> steps;
    int callbacks;
};

void PrintTo(const Scenario& s, std::ostream* os) {
    *os << s.name;
}

class WaveScenario : public testing::TestWithParam<Scenario> {};

// The table's fixed steps pin which of several shortest paths is taken; the distance check at the
// end would accept any of them.
TEST_P(WaveScenario, GivesItsResultStepsAndCallbacks) {
    const Scenario& s = GetParam();
    const TestMap map = ParseMap(s.rows);
    const RunOutcome out = RunOn(map);
    EXPECT_EQ(out.result, s.result);
    EXPECT_EQ(Written(out), s.steps);
    EXPECT_EQ(int(out.waves.size()), s.callbacks);
    EXPECT_EQ(out.map[size_t(map.start.y) * map.cols + map.start.x], CELL_START);
    EXPECT_EQ(out.map[size_t(map.end.y) * map.cols + map.end.x], CELL_END);
    ExpectRunMatchesDistances(map);
}

// With both corners walled, waves 1 and 2 fill the cells around the end and wave 3 finds nothing
// more, hence three callbacks and no path; a walled-in end has just its empty first wave. In the
// tie, the cells above and left of the start both carry code 2, and the trace goes up because up
// comes first in the neighbour order. In the last map, three cells of code 1 touch the start from
// above, and the straight one wins over the two diagonals.
INSTANTIATE_TEST_SUITE_P(
    SmallMaps, WaveScenario,
    testing::Values(Scenario{"StartTwoRightOfEnd",
                             {"######", "#E.S.#", "#....#", "#....#", "#....#", "######"},
                             2,
                             {{-1, 0}, {-1, 0}},
                             2},
                    Scenario{"StartTwoDiagonalFromEnd",
                             {"######", "#E...#", "#....#", "#..S.#", "#....#", "######"},
                             2,
                             {{-1, -1}, {-1, -1}},
                             2},
                    Scenario{"StartBelowEnd",
                             {"######", "#E...#", "#S...#", "#....#", "#....#", "######"},
                             1,
                             {{0, -1}},
                             1},
                    Scenario{"StartLeftOfEnd",
                             {"######", "#SE..#", "#....#", "#....#", "#....#", "######"},
                             1,
                             {{1, 0}},
                             1},
                    Scenario{"DiagonalWithBothCornersWalled",
                             {"######", "#....#", "#.E#.#", "#.#S##", "#..###", "######"},
                             0,
                             {},
                             3},
                    Scenario{"DiagonalWithOneCornerOpen",
                             {"######", "#....#", "#.E..#", "#.#S##", "#..###", "######"},
                             1,
                             {{-1, -1}},
                             1},
                    Scenario{
                        "EndWalledIn", {"#####", "#E#.#", "##..#", "#..S#", "#####"}, 0, {}, 1},
                    Scenario{"TieBetweenUpAndLeftGoesUp",
                             {"#####", "#E..#", "#.#.#", "#..S#", "#####"},
                             3,
                             {{0, -1}, {-1, -1}, {-1, 0}},
                             3},
                    Scenario{"OrthogonalBeatsDiagonalOfEqualCode",
                             {"######", "#.E..#", "#....#", "#.S..#", "#....#", "######"},
                             2,
                             {{0, -1}, {0, -1}},
                             2}),
    [](const testing::TestParamInfo<Scenario>& info) { return std::string(info.param.name); });

TEST(Wave, MarksInNeighbourOrderAndReportsTheWaveThatMetTheStart) {
    const TestMap map = ParseMap({"######", "#E.S.#", "#....#", "#....#", "#....#", "######"});
    const RunOutcome out = RunOn(map);
    ASSERT_EQ(out.waves.size(), 2u);
    EXPECT_EQ(out.waves[0].wave, 1);
    EXPECT_EQ(out.waves[0].cells, (std::vector<POINT>{{2, 1}, {1, 2}, {2, 2}}));
    // Wave 2 meets the start while working on (2, 1), before it marks anything.
    EXPECT_EQ(out.waves[1].wave, 2);
    EXPECT_TRUE(out.waves[1].cells.empty());
    // Cell (4, 1), just right of the start, is three moves from the end, and the run stopped in
    // wave 2.
    EXPECT_EQ(out.map[1 * 6 + 4], CELL_FREE);
}

TEST(Wave, FirstWaveFromAnOpenEndMarksTheEightNeighboursInOrder) {
    TestMap map = OpenMap(7, 7);
    map.end = POINT{3, 3};
    map.start = POINT{5, 5};
    const RunOutcome out = RunOn(map);
    ASSERT_GE(out.waves.size(), 1u);
    // The order is up, left, right, down, then up left, up right, down left and down right. The
    // trace's choice among equal codes and the order within later fronts both rest on it, so a
    // change here changes paths.
    EXPECT_EQ(out.waves[0].cells,
              (std::vector<POINT>{{3, 2}, {2, 3}, {4, 3}, {3, 4}, {2, 2}, {4, 2}, {2, 4}, {4, 4}}));
}

TEST(Wave, FrontOrderFollowsThePreviousFrontThenTheNeighbourOrder) {
    TestMap map = OpenMap(8, 8);
    map.end = POINT{1, 1};
    map.start = POINT{6, 6};
    const RunOutcome out = RunOn(map);
    ASSERT_GE(out.waves.size(), 2u);
    // The first front is (2, 1), (1, 2), (2, 2). The first of these adds (3, 1) and (3, 2), the
    // second (1, 3) and (2, 3), and the third only (3, 3), as its other neighbours are marked by
    // then.
    EXPECT_EQ(out.waves[1].cells, (std::vector<POINT>{{3, 1}, {3, 2}, {1, 3}, {2, 3}, {3, 3}}));
    EXPECT_EQ(out.result, 5);
}

// With no start code in the map no wave can meet it, so the waves spread until one comes back
// empty and the run ends as it does without a route.
TEST(Wave, StartOnTheEndLeavesOnlyTheEndCode) {
    TestMap map = OpenMap(6, 5);
    const POINT both{2, 2};
    const RunOutcome out = RunOn(map, both, both);
    EXPECT_EQ(out.result, 0);
    EXPECT_EQ(out.map[2 * 6 + 2], CELL_END);
    EXPECT_EQ(std::count(out.map.begin(), out.map.end(), CELL_START), 0);
    EXPECT_EQ(out.waves.back().cells.size(), 0u);
    EXPECT_EQ(out.steps, std::vector<POINT>(MAX_WAVE, UNTOUCHED));
}

TEST(Wave, StartCellHoldingAWallIsFoundAsUsual) {
    TestMap map = ParseMap({"######", "#E...#", "#....#", "#..S.#", "#....#", "######"});
    // The run puts the start code over whatever its cell held, so the wall is gone before the
    // first wave could be blocked by it.
    map.At(3, 3) = CELL_WALL;
    const RunOutcome out = RunOn(map);
    EXPECT_EQ(out.result, 2);
    EXPECT_EQ(Written(out), (std::vector<POINT>{{-1, -1}, {-1, -1}}));
    EXPECT_EQ(out.map[3 * 6 + 3], CELL_START);
}

// A straight corridor: end at its left, start the given number of steps to the right.
TestMap Corridor(int steps) {
    // The three extra columns are the two side walls and the end's own cell: for 3 steps the map
    // is 6 wide, with the end at x = 1 and the start at x = 4. The middle row alone is open, so
    // each wave marks one cell at most.
    TestMap map = OpenMap(steps + 3, 3);
    map.end = POINT{1, 1};
    map.start = POINT{steps + 1, 1};
    map.At(1, 1) = CELL_END;
    map.At(steps + 1, 1) = CELL_START;
    return map;
}

// The result is -1 when the limit ends the run before the start is met, as against 0 for a start
// that cannot be reached.
struct CorridorCase {
    const char* name;
    int steps;
    BYTE limit;
    int result;
    int callbacks;
};

void PrintTo(const CorridorCase& c, std::ostream* os) {
    *os << c.name;
}

class WaveCorridor : public testing::TestWithParam<CorridorCase> {};

// With 5 steps and a limit of 3, the cells at x = 2, 3 and 4 get codes 1, 2 and 3, the start at x
// = 6 keeps its own code, and no step is written. The pair 252 and 253 stands on either side of
// MAX_WAVE.
TEST_P(WaveCorridor, StopsAtTheWaveLimit) {
    const CorridorCase& c = GetParam();
    const TestMap map = Corridor(c.steps);
    const RunOutcome out = RunOn(map, c.limit);
    EXPECT_EQ(out.result, c.result);
    EXPECT_EQ(int(out.waves.size()), c.callbacks);
    for (int i = 0; i < int(out.waves.size()); ++i) {
        EXPECT_EQ(out.waves[i].wave, i + 1);
    }
    if (c.result > 0) {
        EXPECT_EQ(Written(out), std::vector<POINT>(c.result, POINT{-1, 0}));
        return;
    }
    EXPECT_EQ(out.steps, std::vector<POINT>(c.limit, UNTOUCHED));
    for (int k = 1; k <= c.limit; ++k) {
        // Wave k marks the cell k places right of the end, which is itself at index cols + 1.
        EXPECT_EQ(out.map[map.cols + 1 + k], k) << "cell " << 1 + k;
    }
    EXPECT_EQ(out.map[map.cols + 1 + c.steps], CELL_START);
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, WaveCorridor,
    testing::Values(CorridorCase{"Steps252Found", 252, MAX_WAVE, 252, 252},
                    CorridorCase{"Steps253BeyondTheLimit", 253, MAX_WAVE, -1, 252},
                    CorridorCase{"Steps3WithLimit3Found", 3, 3, 3, 3},
                    CorridorCase{"Steps5WithLimit3", 5, 3, -1, 3}),
    [](const testing::TestParamInfo<CorridorCase>& info) { return std::string(info.param.name); });

// A stopped run gives -1 just as one at its limit does; the stopped flag tells them apart.
struct StopCase {
    const char* name;
    int steps;   // the corridor's length
    int stopAt;  // the first wave after which the callback asks to stop
    int result;
    BOOL stopped;
};

void PrintTo(const StopCase& c, std::ostream* os) {
    *os << c.name;
}

class WaveStop : public testing::TestWithParam<StopCase> {};

// A stop ends the run after the wave on hand, with the waves so far in the map and no path; a
// wave that met the start or reached nothing ends the run its own way.
TEST_P(WaveStop, EndsTheRunAfterTheWaveThatAskedForIt) {
    const StopCase& c = GetParam();
    const TestMap map = Corridor(c.steps);
    const RunOutcome out = RunOn(map, map.start, map.end, MAX_WAVE, c.stopAt);
    EXPECT_EQ(out.result, c.result);
    EXPECT_EQ(out.stopped, c.stopped);
    // In a corridor each wave up to the stop makes one callback, so a run stopped at wave 3 has
    // three.
    const int waves = c.result > 0 ? c.result : std::min(c.stopAt, c.steps);
    ASSERT_EQ(int(out.waves.size()), waves);
    if (c.result > 0) {
        EXPECT_EQ(Written(out), std::vector<POINT>(c.result, POINT{-1, 0}));
        return;
    }
    EXPECT_EQ(out.steps, std::vector<POINT>(MAX_WAVE, UNTOUCHED));
    // Only the cells between the two points are looked at: those up to the last wave hold its
    // number, the rest must still be free.
    for (int k = 1; k < c.steps; ++k) {
        EXPECT_EQ(out.map[map.cols + 1 + k], k <= waves ? BYTE(k) : CELL_FREE) << "cell " << 1 + k;
    }
}

// In the last case the callback asks to stop at the very wave that meets the start; the path is
// still given and the flag stays FALSE.
INSTANTIATE_TEST_SUITE_P(Waves, WaveStop,
                         testing::Values(StopCase{"AfterTheThirdWave", 10, 3, -1, TRUE},
                                         StopCase{"AfterTheFirstWave", 10, 1, -1, TRUE},
                                         StopCase{"AtTheWaveThatMeetsTheStart", 3, 3, 3, FALSE}),
                         [](const testing::TestParamInfo<StopCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(Wave, ARunAfterAStoppedRunIsNotStopped) {
    const TestMap map = Corridor(6);
    CWave engine(map.cols, map.rows);
    std::vector<POINT> steps(MAX_WAVE);
    auto stop = [](void*) { return 1; };
    std::copy(map.cells.begin(), map.cells.end(), engine.m_pMap);
    ASSERT_EQ(engine.Run(steps.data(), MAX_WAVE, 7, 1, 1, 1, stop, nullptr), -1);
    ASSERT_TRUE(engine.m_bStopped);
    // The map has to be filled again before each run, since the stopped run left its wave numbers
    // in the cells and they would no longer read as free.
    std::copy(map.cells.begin(), map.cells.end(), engine.m_pMap);
    EXPECT_EQ(engine.Run(steps.data(), MAX_WAVE, 7, 1, 1, 1, nullptr, nullptr), 6);
    EXPECT_FALSE(engine.m_bStopped);
}

class WaveUnderRule : public testing::TestWithParam<MoveRule> {};

TEST_P(WaveUnderRule, RandomMapsAgreeWithADistanceSearch) {
    // The seed is fixed so that a failing trial comes up again with the same number. The sizes
    // drawn are 4 to 33 columns and 4 to 23 rows, with 0 to 49 percent walls.
    std::mt19937 rng(20240601);
    for (int trial = 0; trial < 300; ++trial) {
        const int cols = 4 + int(rng() % 30);
        const int rows = 4 + int(rng() % 20);
        const int wallPercent = int(rng() % 50);
        const TestMap map = RandomMap(rng, cols, rows, wallPercent);
        SCOPED_TRACE(testing::Message() << "trial " << trial << ": " << cols << "x" << rows);
        ExpectRunMatchesDistances(map, GetParam());
        // An ASSERT in a called function leaves only that function; without this check the loop
        // would go on to the next trial.
        if (HasFatalFailure()) {
            return;
        }
    }
}

// Under each rule, a wall's corner between the points: the side rule goes around, the strict
// rule too, the engine's own rule cuts it.
TEST_P(WaveUnderRule, PassesAWallsCornerAsItsRuleSays) {
    const TestMap map =
        ParseMap({"#######", "#.....#", "#.E#..#", "#.....#", "#...S.#", "#######"});
    // Indexed by the rule's value. From (4, 4) to (2, 2) with a wall at (3, 2), two diagonals do
    // under Eight; EightStrict may not pass the wall, so it enters from (2, 3) after three moves;
    // Four needs two moves along each axis.
    const int expected[] = {2, 3, 4};
    EXPECT_EQ(RunOn(map, map.start, map.end, MAX_WAVE, 0, GetParam()).result,
              expected[int(GetParam())]);
    ExpectRunMatchesDistances(map, GetParam());
}

TEST_P(WaveUnderRule, TheHTreesWidestWaveIsFound) {
    const TestMap map = HTreeMap(67, 16, 2);
    ExpectRunMatchesDistances(map, GetParam());
}

std::string RuleCaseName(const testing::TestParamInfo<MoveRule>& info) {
    // Must stay in the order of the rule's values, which index it. Test names may hold only
    // letters, digits and underscores.
    const char* const names[] = {"Eight", "EightStrict", "Four"};
    return names[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Rules, WaveUnderRule, testing::ValuesIn(MOVE_RULES), RuleCaseName);

// One wave of an H-tree holds far more cells than twice the sum of the map's sides.
class WaveHTree : public testing::Test {
protected:
    TestMap m_map = HTreeMap(67, 16, 2);
};

TEST_F(WaveHTree, AWaveWiderThanTheMapsSidesRunsCorrectly) {
    m_map.start = POINT{1, 1};  // walled off: every reachable cell gets its wave
    const RunOutcome out = RunOn(m_map);
    size_t widest = 0;
    for (const WaveRecord& w : out.waves) {
        widest = std::max(widest, w.cells.size());
    }
    // Shows that the map still does what it is here for: if its widest wave shrank below this
    // bound, the checks that follow would pass without testing a large front.
    EXPECT_GT(widest, size_t(2 * (m_map.cols + m_map.rows)));
    EXPECT_EQ(out.result, 0);
    const std::vector<int> dist = Distances(m_map);
    for (size_t i = 0; i < dist.size(); ++i) {
        // Leaves out the end, at distance 0, and the cells that cannot be reached, whose distance
        // is negative.
        if (dist[i] > 0) {
            EXPECT_EQ(out.map[i], dist[i]) << "cell " << i;
        }
    }
    ExpectRunMatchesDistances(m_map);
}

TEST_F(WaveHTree, FindsAStartBeyondTheWidestWave) {
    const std::vector<int> dist = Distances(m_map);
    // The farthest cell becomes the start, so the run has to pass through each earlier wave, the
    // widest included. The fixture's map is built anew for each test, so moving the start here
    // does not touch the other one.
    const auto far = std::max_element(dist.begin(), dist.end()) - dist.begin();
    m_map.start = POINT{LONG(far % m_map.cols), LONG(far / m_map.cols)};
    m_map.At(m_map.start.x, m_map.start.y) = CELL_START;
    EXPECT_EQ(RunOn(m_map).result, dist[far]);
    ExpectRunMatchesDistances(m_map);
}

// A second start cell is met before the start position: the trace from the start position
// then finds nothing to follow, and the run reports no route without writing any step.
TEST(Wave, SecondStartCellMetFirstWithNothingToTraceGivesNoRoute) {
    // The second start is the '*' at (6, 6), diagonally next to the end at (5, 5), so wave 1
    // already meets it. The start position at (1, 1) then has no numbered cell around it.
    const TestMap map = ParseMap({"########", "#S.....#", "#......#", "#......#", "#......#",
                                  "#....E.#", "#.....*#", "########"});
    const RunOutcome out = RunOn(map);
    EXPECT_EQ(out.result, 0);
    EXPECT_EQ(out.waves.size(), 1u);
    EXPECT_EQ(out.steps, std::vector<POINT>(MAX_WAVE, UNTOUCHED));
}

// The start position lies one cell beyond the last wave: following the wave numbers down
// from it ends on a wave 1 cell, not on the end, which is no path either.
TEST(Wave, SecondStartCellMetFirstWithATraceShortOfTheEndGivesNoRoute) {
    // The end is at x = 4 and the '*' at x = 6. Wave 1 marks x = 3 and 5, wave 2 marks x = 2 and
    // then meets the '*'. Two steps from x = 1 lead to x = 3, one short of the end.
    const TestMap map = ParseMap({"########", "#S..E.*#", "########"});
    const RunOutcome out = RunOn(map);
    EXPECT_EQ(out.result, 0);
    EXPECT_EQ(out.waves.size(), 2u);
    EXPECT_EQ(out.steps, std::vector<POINT>(MAX_WAVE, UNTOUCHED));
}

// The record of a run against what the callback saw of the front after each wave: the same
// waves, each with the same cells in the same order, whichever way the run ended.
struct RecordCase {
    const char* name;
    TestMap map;
    BYTE limit;
    int stopAt;
    int result;
};

void PrintTo(const RecordCase& c, std::ostream* os) {
    *os << c.name;
}

class WaveRecordOfRun : public testing::TestWithParam<RecordCase> {};

TEST_P(WaveRecordOfRun, HoldsEachFrontAsTheCallbackSawIt) {
    const RecordCase& c = GetParam();
    const RunOutcome out = RunOn(c.map, c.map.start, c.map.end, c.limit, c.stopAt);
    ASSERT_EQ(out.result, c.result);
    // An empty last wave counts too: the record must have an entry for it just as the callback was
    // called for it.
    ASSERT_EQ(out.recorded.size(), out.waves.size());
    for (size_t k = 0; k < out.waves.size(); ++k) {
        EXPECT_EQ(out.recorded[k].cells, out.waves[k].cells) << "wave " << k + 1;
    }
}

// The cases cover the ways a run can end: by meeting the start, by running out of cells, by the
// callback's request at wave 4, and by a limit of 5 in a corridor of 8 steps. The open room adds
// fronts of several cells, where the order within a wave matters.
INSTANTIATE_TEST_SUITE_P(
    Runs, WaveRecordOfRun,
    testing::Values(RecordCase{"PathFound",
                               ParseMap({"########", "#E..#..#", "#.#.#.##", "#.#...S#",
                                         "########"}),
                               MAX_WAVE, 0, 5},
                    RecordCase{"NoRoute", ParseMap({"#######", "#E.#..#", "#..#.S#", "#######"}),
                               MAX_WAVE, 0, 0},
                    RecordCase{"Stopped", Corridor(10), MAX_WAVE, 4, -1},
                    RecordCase{"AtTheLimit", Corridor(8), 5, 0, -1},
                    RecordCase{"OpenRoom",
                               ParseMap({"#########", "#E......#", "#.......#", "#.......#",
                                         "#......S#", "#########"}),
                               MAX_WAVE, 0, 6}),
    [](const testing::TestParamInfo<RecordCase>& info) { return std::string(info.param.name); });

// A second run on the same engine records its own waves only, and the record's sums follow
// its counts.
TEST(WaveRecordOfRun, ASecondRunReplacesTheFirstsWaves) {
    const TestMap longer = Corridor(9);
    const TestMap shorter = Corridor(4);
    CWave engine(longer.cols, longer.rows);
    std::vector<POINT> steps(MAX_WAVE);
    std::copy(longer.cells.begin(), longer.cells.end(), engine.m_pMap);
    ASSERT_EQ(engine.Run(steps.data(), MAX_WAVE, 10, 1, 1, 1, nullptr, nullptr), 9);
    // The second map is smaller than the engine's, so the rest is walled off and no code of the
    // first run remains.
    std::fill(engine.m_pMap, engine.m_pMap + longer.cells.size(), CELL_WALL);
    for (int y = 0; y < shorter.rows; ++y) {
        // Rows are copied one at a time because the engine keeps its own width: row y starts at y
        // * 12 there, but at y * 7 in the shorter map.
        std::copy_n(shorter.cells.begin() + y * shorter.cols, shorter.cols,
                    engine.m_pMap + y * longer.cols);
    }
    ASSERT_EQ(engine.Run(steps.data(), MAX_WAVE, 5, 1, 1, 1, nullptr, nullptr), 4);

    const RunRecord& record = engine.m_record;
    // Waves 1 to 3 mark one cell each; the fourth meets the start before marking anything and is
    // recorded as 0.
    EXPECT_EQ(record.Counts(), (std::vector<int>{1, 1, 1, 0}));
    EXPECT_EQ(record.CellsUpToWave(0), 0);
    EXPECT_EQ(record.CellsUpToWave(2), 2);
    // A wave number past the last one gives the sum of the whole run.
    EXPECT_EQ(record.CellsUpToWave(99), 3);
    ASSERT_EQ(record.WaveCells(3).size(), 1u);
    // Indices in the record use the engine's width, not the shorter map's: wave 3 marked (4, 1),
    // which is index 12 + 4.
    EXPECT_EQ(record.WaveCells(3)[0], longer.cols + 4);
    // Numbers outside the recorded waves, 0 below and 5 above the four, give an empty list, not an
    // error.
    EXPECT_TRUE(record.WaveCells(0).empty());
    EXPECT_TRUE(record.WaveCells(5).empty());
}

}  // namespace
