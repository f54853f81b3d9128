#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "map/map.h"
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

// The ring is wall, the end is at (1, 1) and the start elsewhere, each cell holding its code
// and no other cell holding either.
void ExpectRingAndPoints(const GeneratedMap& map) {
    ASSERT_EQ(map.cells.size(), size_t(map.cols) * size_t(map.rows));
    for (int x = 0; x < map.cols; ++x) {
        ASSERT_FALSE(IsOpen(map, x, 0) || IsOpen(map, x, map.rows - 1)) << "column " << x;
    }
    for (int y = 0; y < map.rows; ++y) {
        ASSERT_FALSE(IsOpen(map, 0, y) || IsOpen(map, map.cols - 1, y)) << "row " << y;
    }
    EXPECT_EQ(map.end, (POINT{1, 1}));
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
    EXPECT_EQ(map.cells[size_t(map.cols) + 1], CELL_END);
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

class PerfectMaze : public testing::TestWithParam<SizeCase> {};

// Every cell of odd column and row is open and every cell of even column and row a wall; the
// open cells, joined by side moves, are connected and have one join fewer than cells: a tree,
// so every open cell reaches every other by exactly one route.
TEST_P(PerfectMaze, IsASpanningTreeOfTheRoomsUnderSideMoves) {
    const SizeCase& c = GetParam();
    const GeneratedMap map = GenerateMaze(c.cols, c.rows, c.seed);
    EXPECT_EQ(map.seed, c.seed);
    ExpectRingAndPoints(map);

    const int lastOpen = c.cols % 2 == 0 ? c.cols - 3 : c.cols - 2;
    const int lastOpenRow = c.rows % 2 == 0 ? c.rows - 3 : c.rows - 2;
    size_t nOpen = 0;
    size_t nJoins = 0;
    for (int y = 1; y < c.rows - 1; ++y) {
        for (int x = 1; x < c.cols - 1; ++x) {
            if (x % 2 == 1 && y % 2 == 1 && x <= lastOpen && y <= lastOpenRow) {
                ASSERT_TRUE(IsOpen(map, x, y)) << "room " << x << "," << y;
            }
            if (x % 2 == 0 && y % 2 == 0) {
                ASSERT_FALSE(IsOpen(map, x, y)) << "corner " << x << "," << y;
            }
            if (x > lastOpen || y > lastOpenRow) {
                ASSERT_FALSE(IsOpen(map, x, y)) << "beyond the last room " << x << "," << y;
            }
            if (IsOpen(map, x, y)) {
                ++nOpen;
                nJoins += IsOpen(map, x + 1, y) ? 1 : 0;
                nJoins += IsOpen(map, x, y + 1) ? 1 : 0;
            }
        }
    }
    EXPECT_EQ(nJoins + 1, nOpen);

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
                                         SizeCase{4096, 5, 8}, SizeCase{6, 1001, 9}),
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
    EXPECT_EQ(Checksum(GenerateMaze(64, 48, 12345)), 10484989806553697379u);
}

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

// Each rule places the start by its own waves; under the engine's own rule a seed gives the map
// it gave before there were rules.
class GeneratedUnderRule : public testing::TestWithParam<MoveRule> {};

TEST_P(GeneratedUnderRule, PutsTheStartFarthestByTheRulesWaves) {
    for (const std::uint32_t seed : {3u, 4u, 11u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        const GeneratedMap maze = GenerateMaze(33, 17, seed, GetParam());
        ExpectRingAndPoints(maze);
        EXPECT_EQ(maze.cells.size(), GenerateMaze(33, 17, seed).cells.size());
        ExpectStartFarthestWithinReach(maze, GetParam());
        const GeneratedMap walls = GenerateRandomWalls(60, 40, 35, seed, GetParam());
        ExpectRingAndPoints(walls);
        ExpectStartFarthestWithinReach(walls, GetParam());
    }
}

// The maze's walls are the same under every rule: only the start moves.
TEST_P(GeneratedUnderRule, CarvesTheSameMazeWhereverTheStartGoes) {
    GeneratedMap maze = GenerateMaze(40, 30, 2026, GetParam());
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
    EXPECT_EQ(Checksum(GenerateMaze(64, 48, 12345, MoveRule::Eight)), 10484989806553697379u);
    EXPECT_EQ(Checksum(GenerateRandomWalls(64, 48, 30, 12345, MoveRule::Eight)),
              10034381423260622076u);
    EXPECT_NE(GenerateMaze(64, 48, 12345, MoveRule::Four).start,
              GenerateMaze(64, 48, 12345, MoveRule::Eight).start);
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
