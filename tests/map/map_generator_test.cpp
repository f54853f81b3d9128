#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "map/map.h"
#include "map/map_drawing.h"
#include "map/map_generator.h"
#include "tests/search/route_scenarios.h"
#include "tests/support/test_map.h"

namespace {

TestMap AsTestMap(const GeneratedMap& map) {
    TestMap test;
    test.cols = map.cols;
    test.rows = map.rows;
    test.cells = map.cells;
    test.end = map.end;
    test.start = map.start;
    return test;
}

bool IsOpen(const GeneratedMap& map, int x, int y) {
    return map.cells[size_t(y) * size_t(map.cols) + size_t(x)] != CELL_WALL;
}

// FNV-1a over the sides, the points and the cells: a map's fingerprint, the same wherever the
// same map is made.
std::uint64_t Checksum(const GeneratedMap& map) {
    std::uint64_t hash = 14695981039346656037u;
    const auto add = [&hash](std::uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            hash = (hash ^ ((value >> (8 * i)) & 0xFF)) * 1099511628211u;
        }
    };
    add(map.cols);
    add(map.rows);
    add(map.end.x);
    add(map.end.y);
    add(map.start.x);
    add(map.start.y);
    for (const BYTE code : map.cells) {
        hash = (hash ^ code) * 1099511628211u;
    }
    return hash;
}

// The ring is wall, the end is at (1, 1) (unless placed at random) and the start elsewhere, each
// cell holding its code and no other cell holding either.
void ExpectRingAndPoints(const GeneratedMap& map, EndPlacement placement = EndPlacement::Corner) {
    ASSERT_EQ(map.cells.size(), size_t(map.cols) * size_t(map.rows));
    for (int x = 0; x < map.cols; ++x) {
        ASSERT_FALSE(IsOpen(map, x, 0) || IsOpen(map, x, map.rows - 1)) << "column " << x;
    }
    for (int y = 0; y < map.rows; ++y) {
        ASSERT_FALSE(IsOpen(map, 0, y) || IsOpen(map, map.cols - 1, y)) << "row " << y;
    }
    if (placement == EndPlacement::Corner) {
        EXPECT_EQ(map.end, (POINT{1, 1}));
    }
    EXPECT_FALSE(map.start == map.end);
    size_t nEnd = 0;
    size_t nStart = 0;
    for (const BYTE code : map.cells) {
        nEnd += code == CELL_END ? 1 : 0;
        nStart += code == CELL_START ? 1 : 0;
        ASSERT_TRUE(code == CELL_END || code == CELL_START || code == CELL_FREE ||
                    code == CELL_WALL);
    }
    EXPECT_EQ(nEnd, 1u);
    EXPECT_EQ(nStart, 1u);
    EXPECT_EQ(map.cells[size_t(map.end.y) * size_t(map.cols) + size_t(map.end.x)], CELL_END);
    EXPECT_EQ(map.cells[size_t(map.start.y) * size_t(map.cols) + size_t(map.start.x)], CELL_START);
}

// The start lies on the first cell in row order of those farthest from the end within the
// wave limit under the rule, by a distance search written apart from the engine; and a run of
// the map under the rule finds it at that distance.
void ExpectStartFarthestWithinReach(const GeneratedMap& map, MoveRule rule = MoveRule::Eight) {
    const TestMap test = AsTestMap(map);
    const std::vector<int> distance = Distances(test, rule);
    size_t farthest = 0;
    for (size_t i = 0; i < distance.size(); ++i) {
        if (distance[i] <= MAX_WAVE && distance[i] > distance[farthest]) {
            farthest = i;
        }
    }
    ASSERT_GT(distance[farthest], 0);
    EXPECT_EQ(map.start, (POINT{LONG(farthest % map.cols), LONG(farthest / map.cols)}));

    CGridMap grid;
    grid.Init(map.cols, map.rows, 1, 1, 0, 0);
    std::copy(map.cells.begin(), map.cells.end(), grid.m_pCells);
    grid.m_ptEnd = map.end;
    grid.m_ptStart = map.start;
    grid.m_moveRule = rule;
    grid.FindPath();
    EXPECT_EQ(grid.m_nPathLength, distance[farthest]);
}

struct SizeCase {
    int cols;
    int rows;
    std::uint32_t seed;
};

void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << c.cols << "x" << c.rows << " seed " << c.seed;
}

std::string SizeCaseName(const testing::TestParamInfo<SizeCase>& info) {
    return std::to_string(info.param.cols) + "x" + std::to_string(info.param.rows) + "_seed" +
           std::to_string(info.param.seed);
}

// Whether a column (or row) of a side holds rooms: the odd ones, the last of them at the last
// interior column when the side is even.
bool IsRoomLine(int i, int side) {
    return side % 2 == 1 ? i % 2 == 1 && i <= side - 2
                         : (i % 2 == 1 && i <= side - 5) || i == side - 2;
}

// The walls of the map with one column and one row left out (-1: none), a point counting as a
// free cell, as rows of '#' and '.'.
std::vector<std::string> WallsWithout(const GeneratedMap& map, int dropX, int dropY) {
    std::vector<std::string> rows;
    for (int y = 0; y < map.rows; ++y) {
        if (y == dropY) {
            continue;
        }
        std::string row;
        for (int x = 0; x < map.cols; ++x) {
            if (x != dropX) {
                row += IsOpen(map, x, y) ? '.' : '#';
            }
        }
        rows.push_back(row);
    }
    return rows;
}

// FNV-1a over WallsWithout's rows, '#' as 1 and '.' as 0.
std::uint64_t WallsChecksum(const std::vector<std::string>& walls) {
    std::uint64_t hash = 14695981039346656037u;
    for (const std::string& row : walls) {
        for (const char c : row) {
            hash = (hash ^ (c == '#' ? 1u : 0u)) * 1099511628211u;
        }
    }
    return hash;
}

class PerfectMaze : public testing::TestWithParam<SizeCase> {};

// Every room is open and every cell between four rooms a wall; no interior column or row is
// wall from end to end and no 2 x 2 block is free, so that the strict diagonal rule has no move
// the side moves lack; the open cells, joined by side moves, are connected and have one join
// fewer than cells: a tree, so every open cell reaches every other by exactly one route.
TEST_P(PerfectMaze, IsASpanningTreeOfTheRoomsFillingTheInterior) {
    const SizeCase& c = GetParam();
    const GeneratedMap map = GenerateMaze(c.cols, c.rows, c.seed);
    EXPECT_EQ(map.seed, c.seed);
    ExpectRingAndPoints(map);

    size_t nOpen = 0;
    size_t nJoins = 0;
    std::vector<bool> columnOpen(size_t(c.cols), false);
    std::vector<bool> rowOpen(size_t(c.rows), false);
    for (int y = 1; y < c.rows - 1; ++y) {
        for (int x = 1; x < c.cols - 1; ++x) {
            const bool bRoomColumn = IsRoomLine(x, c.cols);
            const bool bRoomRow = IsRoomLine(y, c.rows);
            if (bRoomColumn && bRoomRow) {
                ASSERT_TRUE(IsOpen(map, x, y)) << "room " << x << "," << y;
            }
            if (!bRoomColumn && !bRoomRow) {
                ASSERT_FALSE(IsOpen(map, x, y)) << "corner " << x << "," << y;
            }
            ASSERT_FALSE(IsOpen(map, x, y) && IsOpen(map, x + 1, y) && IsOpen(map, x, y + 1) &&
                         IsOpen(map, x + 1, y + 1))
                << "free block at " << x << "," << y;
            if (IsOpen(map, x, y)) {
                ++nOpen;
                nJoins += IsOpen(map, x + 1, y) ? 1 : 0;
                nJoins += IsOpen(map, x, y + 1) ? 1 : 0;
                columnOpen[size_t(x)] = true;
                rowOpen[size_t(y)] = true;
            }
        }
    }
    EXPECT_EQ(nJoins + 1, nOpen);
    for (int x = 1; x < c.cols - 1; ++x) {
        EXPECT_TRUE(columnOpen[size_t(x)]) << "column " << x << " is all wall";
    }
    for (int y = 1; y < c.rows - 1; ++y) {
        EXPECT_TRUE(rowOpen[size_t(y)]) << "row " << y << " is all wall";
    }

    std::vector<bool> reached(map.cells.size(), false);
    std::deque<POINT> queue{map.end};
    reached[size_t(map.cols) + 1] = true;
    size_t nReached = 1;
    while (!queue.empty()) {
        const POINT p = queue.front();
        queue.pop_front();
        const POINT sides[] = {{p.x, p.y - 1}, {p.x - 1, p.y}, {p.x + 1, p.y}, {p.x, p.y + 1}};
        for (const POINT n : sides) {
            const size_t i = size_t(n.y) * size_t(map.cols) + size_t(n.x);
            if (IsOpen(map, n.x, n.y) && !reached[i]) {
                reached[i] = true;
                ++nReached;
                queue.push_back(n);
            }
        }
    }
    EXPECT_EQ(nReached, nOpen);
}

TEST_P(PerfectMaze, PutsTheStartFarthestWithinTheWaveLimit) {
    const SizeCase& c = GetParam();
    ExpectStartFarthestWithinReach(GenerateMaze(c.cols, c.rows, c.seed));
}

INSTANTIATE_TEST_SUITE_P(Sizes, PerfectMaze,
                         testing::Values(SizeCase{5, 5, 0}, SizeCase{6, 6, 1}, SizeCase{5, 8, 2},
                                         SizeCase{7, 9, 3}, SizeCase{32, 32, 4},
                                         SizeCase{33, 17, 5}, SizeCase{64, 48, 999999999},
                                         SizeCase{128, 128, 6}, SizeCase{127, 128, 7},
                                         SizeCase{4096, 5, 8}, SizeCase{6, 1001, 9},
                                         SizeCase{15, 11, 10}, SizeCase{16, 12, 11}),
                         SizeCaseName);

class EvenMaze : public testing::TestWithParam<SizeCase> {};

// At an even side the maze is the odd side's below it, its last passages one cell longer: left
// without the column (row) before the last interior one, it has the odd size's walls.
TEST_P(EvenMaze, StretchesTheMazeOfTheOddSideBelow) {
    const SizeCase& c = GetParam();
    const bool bEvenCols = c.cols % 2 == 0;
    const bool bEvenRows = c.rows % 2 == 0;
    EXPECT_EQ(WallsWithout(GenerateMaze(c.cols, c.rows, c.seed), bEvenCols ? c.cols - 3 : -1,
                           bEvenRows ? c.rows - 3 : -1),
              WallsWithout(GenerateMaze(bEvenCols ? c.cols - 1 : c.cols,
                                        bEvenRows ? c.rows - 1 : c.rows, c.seed),
                           -1, -1));
}

INSTANTIATE_TEST_SUITE_P(Sizes, EvenMaze,
                         testing::Values(SizeCase{6, 6, 1}, SizeCase{5, 8, 2}, SizeCase{32, 32, 4},
                                         SizeCase{64, 48, 999999999}, SizeCase{127, 128, 7},
                                         SizeCase{4096, 5, 8}, SizeCase{16, 11, 11}),
                         SizeCaseName);

TEST(MazeSeed, TheSameSeedGivesTheSameMapAndAnotherSeedAnother) {
    const GeneratedMap a = GenerateMaze(40, 30, 2026);
    EXPECT_EQ(GenerateMaze(40, 30, 2026).cells, a.cells);
    EXPECT_NE(GenerateMaze(40, 30, 2027).cells, a.cells);
}

// The map of a fixed seed as every standard library must make it: the engine's sequence is
// specified and the draws taken from it are the generator's own.
TEST(MazeSeed, AFixedSeedGivesAPinnedMap) {
    const GeneratedMap small = GenerateMaze(9, 7, 1);
    std::vector<std::string> rows;
    for (int y = 0; y < small.rows; ++y) {
        std::string row;
        for (int x = 0; x < small.cols; ++x) {
            const BYTE code = small.cells[size_t(y) * 9 + size_t(x)];
            row += code == CELL_WALL    ? '#'
                   : code == CELL_END   ? 'E'
                   : code == CELL_START ? 'S'
                                        : '.';
        }
        rows.push_back(row);
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"#########", "#E#S....#", "#.#####.#", "#.#.....#",
                                              "#.#.###.#", "#...#...#", "#########"}));
    EXPECT_EQ(Checksum(GenerateMaze(65, 49, 12345)), 14824728967114209378u);
}

// A seed's maze as the generator made it before even sides filled their interior, by the
// checksums it gave then: an odd size's whole map, points included; an even size's walls, which
// are the same tree once the column (row) each layout adds is left out.
struct PinnedMaze {
    int cols;
    int rows;
    std::uint32_t seed;
    std::uint64_t checksum;
};

std::string PinnedMazeName(const testing::TestParamInfo<PinnedMaze>& info) {
    return std::to_string(info.param.cols) + "x" + std::to_string(info.param.rows) + "_seed" +
           std::to_string(info.param.seed);
}

class MazeOfAnOldSeed : public testing::TestWithParam<PinnedMaze> {};

TEST_P(MazeOfAnOldSeed, IsTheMapItWas) {
    const PinnedMaze& c = GetParam();
    const GeneratedMap map = GenerateMaze(c.cols, c.rows, c.seed);
    if (c.cols % 2 == 1 && c.rows % 2 == 1) {
        EXPECT_EQ(Checksum(map), c.checksum);
    } else {
        EXPECT_EQ(WallsChecksum(WallsWithout(map, c.cols % 2 == 0 ? c.cols - 3 : -1,
                                             c.rows % 2 == 0 ? c.rows - 3 : -1)),
                  c.checksum);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MazeOfAnOldSeed,
                         testing::Values(PinnedMaze{5, 5, 0, 9863442313035947162u},
                                         PinnedMaze{15, 11, 2026, 18069558922109796024u},
                                         PinnedMaze{33, 17, 5, 12910279859213348458u},
                                         PinnedMaze{41, 31, 7, 15254961033773819026u},
                                         PinnedMaze{101, 77, 123456, 1587370573614837216u},
                                         PinnedMaze{4095, 5, 8, 8909480702347585678u},
                                         PinnedMaze{6, 6, 1, 1135906546502222341u},
                                         PinnedMaze{32, 32, 2026, 6597130457784576303u},
                                         PinnedMaze{64, 48, 12345, 16403300439517834351u},
                                         PinnedMaze{15, 12, 3, 8221778371506532439u},
                                         PinnedMaze{16, 11, 4, 1297365229321046799u},
                                         PinnedMaze{4096, 6, 9, 5485682929236967383u}),
                         PinnedMazeName);

struct DensityCase {
    int cols;
    int rows;
    int density;
    std::uint32_t seed;
};

void PrintTo(const DensityCase& c, std::ostream* os) {
    *os << c.cols << "x" << c.rows << " " << c.density << "% seed " << c.seed;
}

std::string DensityCaseName(const testing::TestParamInfo<DensityCase>& info) {
    return std::to_string(info.param.cols) + "x" + std::to_string(info.param.rows) + "_" +
           std::to_string(info.param.density) + "percent_seed" + std::to_string(info.param.seed);
}

class RandomWalls : public testing::TestWithParam<DensityCase> {};

TEST_P(RandomWalls, CoverTheInteriorAtTheDensityWithinAPoint) {
    const DensityCase& c = GetParam();
    const GeneratedMap map = GenerateRandomWalls(c.cols, c.rows, c.density, c.seed);
    ExpectRingAndPoints(map);
    size_t nWalls = 0;
    for (int y = 1; y < c.rows - 1; ++y) {
        for (int x = 1; x < c.cols - 1; ++x) {
            nWalls += IsOpen(map, x, y) ? 0 : 1;
        }
    }
    const double share = 100.0 * double(nWalls) / (double(c.cols - 2) * double(c.rows - 2));
    EXPECT_NEAR(share, c.density, 1.0);
}

TEST_P(RandomWalls, PutTheStartFarthestWithinTheWaveLimit) {
    const DensityCase& c = GetParam();
    ExpectStartFarthestWithinReach(GenerateRandomWalls(c.cols, c.rows, c.density, c.seed));
}

INSTANTIATE_TEST_SUITE_P(Densities, RandomWalls,
                         testing::Values(DensityCase{100, 100, 0, 1}, DensityCase{100, 100, 1, 2},
                                         DensityCase{100, 100, 30, 3}, DensityCase{102, 100, 45, 4},
                                         DensityCase{100, 130, 60, 5}, DensityCase{120, 100, 90, 6},
                                         DensityCase{300, 400, 30, 7},
                                         DensityCase{600, 500, 10, 8}),
                         DensityCaseName);

// Where the walls shut the end in, the next seed is taken: the map tells the seed that made it,
// and that seed makes the same map again.
TEST(RandomWallsSeed, AnEndShutInTakesTheNextSeedAndTellsIt) {
    int nLaterSeeds = 0;
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
        const GeneratedMap map = GenerateRandomWalls(12, 10, 90, seed);
        ExpectRingAndPoints(map);
        EXPECT_TRUE(IsOpen(map, 2, 1) || IsOpen(map, 1, 2)) << "seed " << seed;
        if (map.seed != seed) {
            ++nLaterSeeds;
            EXPECT_GT(map.seed, seed);
            EXPECT_EQ(GenerateRandomWalls(12, 10, 90, map.seed).cells, map.cells);
        }
    }
    EXPECT_GT(nLaterSeeds, 0);
}

TEST(RandomWallsSeed, TheLastSeedIsFollowedByTheFirst) {
    std::uint32_t seed = SEED_COUNT - 1;
    while (GenerateRandomWalls(5, 5, 90, seed).seed == seed) {
        --seed;
    }
    // seed is shut in; the seeds after it up to the last one may be too.
    const GeneratedMap map = GenerateRandomWalls(5, 5, 90, seed);
    EXPECT_TRUE(map.seed > seed || map.seed < seed);
    EXPECT_LT(map.seed, SEED_COUNT);
}

TEST(RandomWallsSeed, AFixedSeedGivesAPinnedMap) {
    EXPECT_EQ(Checksum(GenerateRandomWalls(64, 48, 30, 12345)), 10034381423260622076u);
    EXPECT_EQ(GenerateRandomWalls(64, 48, 30, 12345).cells,
              GenerateRandomWalls(64, 48, 30, 12345).cells);
    EXPECT_NE(GenerateRandomWalls(64, 48, 30, 12346).cells,
              GenerateRandomWalls(64, 48, 30, 12345).cells);
}

// At the smallest size and the highest density the end and one more cell stay free, so that a
// start can be placed.
TEST(RandomWallsSeed, TheSmallestMapAtTheHighestDensityKeepsTwoCellsFree) {
    for (std::uint32_t seed = 0; seed < 10; ++seed) {
        const GeneratedMap map = GenerateRandomWalls(5, 5, MAX_WALL_DENSITY, seed);
        ExpectRingAndPoints(map);
        ExpectStartFarthestWithinReach(map);
    }
}

// Random walls of a seed as the generator made them before the end could be placed at random,
// by the checksums of their whole maps then.
struct PinnedWalls {
    int cols;
    int rows;
    int density;
    std::uint32_t seed;
    std::uint32_t seedTaken;
    std::uint64_t checksum;
};

class RandomWallsOfAnOldSeed : public testing::TestWithParam<PinnedWalls> {};

TEST_P(RandomWallsOfAnOldSeed, AreTheMapTheyWere) {
    const PinnedWalls& c = GetParam();
    const GeneratedMap map = GenerateRandomWalls(c.cols, c.rows, c.density, c.seed);
    EXPECT_EQ(map.seed, c.seedTaken);
    EXPECT_EQ(Checksum(map), c.checksum);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomWallsOfAnOldSeed,
                         testing::Values(PinnedWalls{5, 5, 90, 0, 0, 1611724077139783248u},
                                         PinnedWalls{15, 11, 30, 2026, 2026, 15908259981885993074u},
                                         PinnedWalls{32, 32, 30, 77, 78, 8932156281149042537u},
                                         PinnedWalls{100, 130, 60, 5, 5, 12151838458640380819u}),
                         [](const testing::TestParamInfo<PinnedWalls>& info) {
                             const PinnedWalls& c = info.param;
                             return std::to_string(c.cols) + "x" + std::to_string(c.rows) + "_" +
                                    std::to_string(c.density) + "percent_seed" +
                                    std::to_string(c.seed);
                         });

// A generator with the end placed at random, and the same generator with the end at (1, 1).
struct RandomEndCase {
    const char* name;
    GeneratedMap (*make)(std::uint32_t seed, EndPlacement end);
};

void PrintTo(const RandomEndCase& c, std::ostream* os) {
    *os << c.name;
}

class RandomEnd : public testing::TestWithParam<RandomEndCase> {};

// The walls are the seed's as with the end at (1, 1) (where neither end is shut in, so that
// both maps took the seed); the end lies on a free cell that the seed chooses, the same each
// time, and the start the farthest from it within the wave limit.
TEST_P(RandomEnd, KeepsTheSeedsWallsAndDrawsTheEndFromTheSeed) {
    std::set<std::pair<LONG, LONG>> ends;
    int nSameSeed = 0;
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
        const GeneratedMap map = GetParam().make(seed, EndPlacement::Random);
        const GeneratedMap corner = GetParam().make(seed, EndPlacement::Corner);
        ExpectRingAndPoints(map, EndPlacement::Random);
        ExpectStartFarthestWithinReach(map);
        if (map.seed == corner.seed) {
            ++nSameSeed;
            EXPECT_EQ(WallsWithout(map, -1, -1), WallsWithout(corner, -1, -1)) << "seed " << seed;
        }
        EXPECT_EQ(GetParam().make(seed, EndPlacement::Random).end, map.end) << "seed " << seed;
        ends.insert({map.end.x, map.end.y});
    }
    EXPECT_GE(nSameSeed, 15);
    EXPECT_GE(ends.size(), 10u);
}

INSTANTIATE_TEST_SUITE_P(Generators, RandomEnd,
                         testing::Values(RandomEndCase{"Maze",
                                                       [](std::uint32_t seed, EndPlacement end) {
                                                           return GenerateMaze(15, 11, seed, end);
                                                       }},
                                         RandomEndCase{"RandomWalls",
                                                       [](std::uint32_t seed, EndPlacement end) {
                                                           return GenerateRandomWalls(20, 15, 30,
                                                                                      seed, end);
                                                       }}),
                         [](const testing::TestParamInfo<RandomEndCase>& info) {
                             return std::string(info.param.name);
                         });

// The window keeps the map's pitch and gaps while a generated map's picture fits 1024 pixels
// on its longer side, and otherwise takes the pitch a text map of that size takes.
struct GeometryCase {
    const char* name;
    MapGeometry current;
    int cols;
    int rows;
    MapGeometry expected;
};

void PrintTo(const GeometryCase& c, std::ostream* os) {
    *os << c.name;
}

class GeneratedGeometryTest : public testing::TestWithParam<GeometryCase> {};

TEST_P(GeneratedGeometryTest, KeepsThePitchWhileThePictureFits) {
    const GeometryCase& c = GetParam();
    EXPECT_TRUE(GeneratedGeometry(c.cols, c.rows, c.current) == c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, GeneratedGeometryTest,
    testing::Values(
        GeometryCase{"LessonMaze", {32, 32, 8, 8, 1, 1}, 15, 11, {15, 11, 8, 8, 1, 1}},
        GeometryCase{"FitsExactly", {32, 32, 8, 8, 1, 1}, 128, 100, {128, 100, 8, 8, 1, 1}},
        GeometryCase{"OneCellTooWide", {32, 32, 8, 8, 1, 1}, 129, 100, {129, 100, 7, 7, 1, 1}},
        GeometryCase{"TallAtAWidePitch", {32, 32, 16, 4, 2, 0}, 64, 260, {64, 260, 3, 3, 0, 0}},
        GeometryCase{"KeepsUnevenGaps", {20, 20, 12, 10, 1, 2}, 80, 100, {80, 100, 12, 10, 1, 2}},
        GeometryCase{
            "SmallPitchWithoutGaps", {32, 32, 8, 8, 1, 1}, 400, 300, {400, 300, 2, 2, 0, 0}},
        GeometryCase{"LargestMap", {32, 32, 8, 8, 1, 1}, 4096, 4096, {4096, 4096, 1, 1, 0, 0}},
        GeometryCase{"LargestMapAtPitchOne", {32, 32, 1, 1, 0, 0}, 4096, 5, {4096, 5, 1, 1, 0, 0}}),
    [](const testing::TestParamInfo<GeometryCase>& info) { return std::string(info.param.name); });

// Each rule places the start by its own waves; under the engine's own rule a seed gives the map
// it gave before there were rules.
class GeneratedUnderRule : public testing::TestWithParam<MoveRule> {};

TEST_P(GeneratedUnderRule, PutsTheStartFarthestByTheRulesWaves) {
    for (const std::uint32_t seed : {3u, 4u, 11u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        const GeneratedMap maze = GenerateMaze(33, 17, seed, EndPlacement::Corner, GetParam());
        ExpectRingAndPoints(maze);
        EXPECT_EQ(maze.cells.size(), GenerateMaze(33, 17, seed).cells.size());
        ExpectStartFarthestWithinReach(maze, GetParam());
        const GeneratedMap walls =
            GenerateRandomWalls(60, 40, 35, seed, EndPlacement::Corner, GetParam());
        ExpectRingAndPoints(walls);
        ExpectStartFarthestWithinReach(walls, GetParam());
    }
}

// The maze's walls are the same under every rule: only the start moves.
TEST_P(GeneratedUnderRule, CarvesTheSameMazeWhereverTheStartGoes) {
    GeneratedMap maze = GenerateMaze(40, 30, 2026, EndPlacement::Corner, GetParam());
    GeneratedMap plain = GenerateMaze(40, 30, 2026);
    for (GeneratedMap* map : {&maze, &plain}) {
        for (BYTE& code : map->cells) {
            code = code == CELL_WALL ? CELL_WALL : CELL_FREE;
        }
    }
    EXPECT_EQ(maze.cells, plain.cells);
}

INSTANTIATE_TEST_SUITE_P(Rules, GeneratedUnderRule, testing::ValuesIn(MOVE_RULES),
                         [](const testing::TestParamInfo<MoveRule>& info) {
                             return std::string(RuleCaseName(info.param));
                         });

TEST(GeneratedUnderRule, TheEnginesOwnRuleKeepsThePinnedMaps) {
    EXPECT_EQ(Checksum(GenerateMaze(65, 49, 12345, EndPlacement::Corner, MoveRule::Eight)),
              14824728967114209378u);
    EXPECT_EQ(GenerateMaze(64, 48, 12345, EndPlacement::Corner, MoveRule::Eight).cells,
              GenerateMaze(64, 48, 12345).cells);
    EXPECT_EQ(
        Checksum(GenerateRandomWalls(64, 48, 30, 12345, EndPlacement::Corner, MoveRule::Eight)),
        10034381423260622076u);
    EXPECT_NE(GenerateMaze(64, 48, 12345, EndPlacement::Corner, MoveRule::Four).start,
              GenerateMaze(64, 48, 12345, EndPlacement::Corner, MoveRule::Eight).start);
}

// The maze has one route between two cells under a rule that opens no diagonal in it: under the
// strict rule no diagonal move is open anywhere, while under the engine's own rule one cuts
// every turn of a passage.
TEST(MazeRoutes, NoDiagonalIsOpenUnderTheStrictRuleAndOneCutsEveryTurnOtherwise) {
    const GeneratedMap maze = GenerateMaze(41, 31, 77);
    int turns = 0;
    for (int y = 1; y < maze.rows - 1; ++y) {
        for (int x = 1; x < maze.cols - 1; ++x) {
            if (!IsOpen(maze, x, y)) {
                continue;
            }
            for (const int dx : {-1, 1}) {
                for (const int dy : {-1, 1}) {
                    EXPECT_FALSE(IsLegalMove(maze.cells.data(), maze.cols, MoveRule::EightStrict, x,
                                             y, dx, dy))
                        << x << "," << y;
                    // A turn: both side cells of the corner open, the far corner a wall.
                    if (IsOpen(maze, x + dx, y) && IsOpen(maze, x, y + dy)) {
                        ++turns;
                        EXPECT_FALSE(IsOpen(maze, x + dx, y + dy));
                    }
                }
            }
        }
    }
    EXPECT_GT(turns, 0);
    int cut = 0;
    for (int y = 1; y < maze.rows - 1; ++y) {
        for (int x = 1; x < maze.cols - 1; ++x) {
            // The two cells beside a turn cell, across its corner, reach each other diagonally.
            for (const int dx : {-1, 1}) {
                for (const int dy : {-1, 1}) {
                    if (IsOpen(maze, x, y) && IsOpen(maze, x + dx, y) && IsOpen(maze, x, y + dy)) {
                        cut += IsLegalMove(maze.cells.data(), maze.cols, MoveRule::Eight, x + dx, y,
                                           -dx, dy)
                                   ? 1
                                   : 0;
                    }
                }
            }
        }
    }
    EXPECT_EQ(cut, turns);
}

}  // namespace
