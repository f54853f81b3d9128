// korvel-solve --new: the maps it makes are the generators', at the pitch asked for or a text
// map's, run as any map; the seed is named; the usage errors of its options.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "map/map.h"
#include "map/map_drawing.h"
#include "map/map_generator.h"
#include "tests/tools/solver_fixture.h"

namespace {

// The arguments of one run beside the values they should lead to. The test hands these values
// straight to the generators, so a misread option or a changed default shows up as a different
// map.
struct NewCase {
    const char* name;
    std::vector<std::string> args;
    bool bMaze;
    int cols, rows;
    std::uint32_t seed;
    // Read only for random walls; the maze cases carry 0.
    int density;  // the density the map was made with
    // Without --pitch this is the expected default. The listed cases agree with 1024 divided by
    // the longer side, rounded down and at least 1: 64x48 gives 16, 200x150 gives 5, and 5x4096
    // gives 1. The gap is 1 in the cases with a pitch of 5 or more and 0 in those with 3 or less.
    int pitch;    // and its pitch and gap
    int gap;
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name in failures instead
// of the struct's raw bytes.
void PrintTo(const NewCase& c, std::ostream* os) {
    *os << c.name;
}

class KorvelSolveNew : public SolverTest, public testing::WithParamInterface<NewCase> {};

// The map written after the run is the generated one at the pitch, and the JSON tells its seed,
// points and the run's result, the same as a run of the generated map in the test.
TEST_P(KorvelSolveNew, MakesTheGeneratorsMapAndRunsIt) {
    const NewCase& c = GetParam();
    std::vector<std::string> args = c.args;
    const std::string written = (m_dir / "made.map").string();
    // Added to every case, so each run yields both a JSON line and a stored map to compare.
    args.insert(args.end(), {"--json", "-o", written});
    const Outcome o = Run(args);
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");

    const GeneratedMap made = c.bMaze ? GenerateMaze(c.cols, c.rows, c.seed)
                                      : GenerateRandomWalls(c.cols, c.rows, c.density, c.seed);
    CGridMap expected;
    // The drawing has to be in place before FindPath, which then labels the cells that the stored
    // map is compared with at the end.
    expected.PutDrawing(GeneratedDrawing(made, c.pitch, c.pitch, c.gap, c.gap));
    expected.FindPath();
    // The generated map must have a route, or the later comparison could pass on two equally
    // failed runs.
    ASSERT_GT(expected.m_nPathLength, 0);

    const nlohmann::json line = nlohmann::json::parse(o.out);
    EXPECT_TRUE(line["file"].is_null());
    // Taken from the generated map rather than from the case, since random walls may settle on a
    // later seed than the one given.
    EXPECT_EQ(line["seed"], made.seed);
    EXPECT_EQ(line["cols"], c.cols);
    EXPECT_EQ(line["rows"], c.rows);
    EXPECT_EQ(line["start"], nlohmann::json::array({made.start.x, made.start.y}));
    EXPECT_EQ(line["end"], nlohmann::json::array({made.end.x, made.end.y}));
    EXPECT_EQ(line["result"], expected.m_nPathLength);

    CGridMap stored;
    LoadFile(stored, written);
    EXPECT_TRUE(TakeDrawing(stored) == GeneratedDrawing(made, c.pitch, c.pitch, c.gap, c.gap));
    // The drawing is compared above; this compares the raw cells, wave labels included. The length
    // comes from the generated map, and std::equal reads that many cells from expected without a
    // bound of its own, so both grids must hold at least cols times rows cells.
    EXPECT_TRUE(std::equal(stored.m_pCells, stored.m_pCells + made.cells.size(), expected.m_pCells))
        << "the stored map holds other waves";
}

// The cases also vary how options are written: separate values, the --name=value form, and --size
// ahead of --new. Sizes, seeds and densities include ends of their ranges, such as seed 0, seed
// 999999999, side 4096 and density 0.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, KorvelSolveNew,
    testing::Values(
        NewCase{
            "Maze", {"--new", "maze", "--size", "64x48", "--seed", "7"}, true, 64, 48, 7, 0, 16, 1},
        NewCase{"MazeOfTheLargestDefaultPitch",
                {"--new=maze", "--size=128x128", "--seed=999999999"},
                true,
                128,
                128,
                999999999,
                0,
                8,
                1},
        NewCase{"MazeAtAPitchWithoutGaps",
                {"--new", "maze", "--size", "33x21", "--seed", "0", "--pitch", "3"},
                true,
                33,
                21,
                0,
                0,
                3,
                0},
        NewCase{"TallMazeAtPitchOne",
                {"--size", "5x4096", "--new", "maze", "--seed", "12"},
                true,
                5,
                4096,
                12,
                0,
                1,
                0},
        NewCase{"RandomWallsAtTheDefaultDensity",
                {"--new", "random", "--size", "100x100", "--seed", "3"},
                false,
                100,
                100,
                3,
                30,
                10,
                1},
        NewCase{"RandomWallsAtADensity",
                {"--new", "random", "--size", "200x150", "--seed", "4", "--density", "45"},
                false,
                200,
                150,
                4,
                45,
                5,
                1},
        NewCase{"OpenRandomMap",
                {"--new", "random", "--size", "300x300", "--seed", "5", "--density", "0"},
                false,
                300,
                300,
                5,
                0,
                3,
                0}),
    [](const testing::TestParamInfo<NewCase>& info) { return std::string(info.param.name); });

using KorvelSolveNewSeed = SolverTest;

// Without --seed a new seed is taken; the one the JSON names makes the same map again.
TEST_F(KorvelSolveNewSeed, TheSeedNamedMakesTheSameMapAgain) {
    const std::string first = (m_dir / "first.map").string();
    const std::string again = (m_dir / "again.map").string();
    // Neither run names a density, so both use the default and only the seed has to be carried
    // over.
    const Outcome o = Run({"--new", "random", "--size", "60x40", "--json", "-o", first});
    ASSERT_EQ(o.status, 0) << o.err;
    const nlohmann::json line = nlohmann::json::parse(o.out);
    // Fatal, because the value is converted to a 32-bit number next and a null seed would throw
    // there.
    ASSERT_TRUE(line["seed"].is_number_unsigned());
    const std::string seed = std::to_string(line["seed"].get<std::uint32_t>());
    ASSERT_EQ(Run({"--new", "random", "--size", "60x40", "--seed", seed, "-o", again}).status, 0);
    // The whole files are compared, so the labels of the two runs must agree as well as the walls.
    EXPECT_EQ(ReadText(first), ReadText(again));
}

// Where the walls shut the end in, the JSON names the later seed the map was made from.
TEST_F(KorvelSolveNewSeed, RandomWallsNameTheSeedTheyTook) {
    // Looks for the first seed that the generator gives up for another. If seeds 0 and 1 were kept
    // and 2 led to 3, the run would get 2 and have to report 3. With a seed that is kept, the test
    // would pass even if the JSON merely echoed --seed. Density 90, the highest accepted, on a
    // small map makes such a seed likely early on.
    std::uint32_t seed = 0;
    while (GenerateRandomWalls(20, 20, 90, seed).seed == seed) {
        ++seed;
    }
    const Outcome o = Run({"--new", "random", "--size", "20x20", "--density", "90", "--seed",
                           std::to_string(seed), "--json"});
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(nlohmann::json::parse(o.out)["seed"], GenerateRandomWalls(20, 20, 90, seed).seed);
}

// An output that cannot be written: the error's line alone, with no file.
TEST_F(KorvelSolveNewSeed, AnOutputThatFailsIsReportedWithoutAFile) {
    // The folder "none" is never created, so the map can be made and solved but not stored.
    const std::string missing = (m_dir / "none" / "a.map").string();
    const Outcome o =
        Run({"--new", "maze", "--size", "9x9", "--seed", "1", "--json", "-o", missing});
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.err.find("korvel-solve: " + missing + ": the folder"), std::string::npos) << o.err;
    const nlohmann::json error = nlohmann::json::parse(o.out);
    EXPECT_TRUE(error["file"].is_null());
    // With no input file to name, the error text itself starts with the output's path. rfind from
    // position 0 tests for a prefix, leaving the rest of the message open.
    EXPECT_EQ(error["error"].get<std::string>().rfind(missing + ": the folder", 0), 0u);
}

// The message is held without the program's name in front and without its newline; the test adds
// both.
struct MisuseCase {
    const char* name;
    std::vector<std::string> args;
    const char* message;
};

void PrintTo(const MisuseCase& c, std::ostream* os) {
    *os << c.name;
}

class KorvelSolveNewMisuse : public SolverTest, public testing::WithParamInterface<MisuseCase> {};

// Misuse gives status 1, unlike the 2 of a file that cannot be written, and nothing goes to
// standard output.
TEST_P(KorvelSolveNewMisuse, IsAUsageError) {
    const MisuseCase& c = GetParam();
    const Outcome o = Run(c.args);
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out, "");
    // The usage must follow the message directly, so a second message between them fails the test;
    // the text after the usage's first words is not checked.
    EXPECT_EQ(o.err.rfind(std::string("korvel-solve: ") + c.message + "\nusage: korvel-solve", 0),
              0u)
        << o.err;
}

// Numeric cases sit just outside their ranges: sides 4 and 4097, density -1 and 91, seed
// 1000000000, pitch 0. The -1 also shows that a value starting with a dash is taken as the
// option's value. In PictureTooLarge each option is valid alone and only the product fails, 4096
// cells at pitch 5 being 20480 a side. The last two cases share one message, which names all four
// options whichever was given.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, KorvelSolveNewMisuse,
    testing::Values(MisuseCase{"UnknownKind",
                               {"--new", "mazes", "--size", "9x9"},
                               "--new takes maze or random, not 'mazes'"},
                    MisuseCase{"NoSize", {"--new", "maze"}, "--new needs --size COLSxROWS"},
                    MisuseCase{"SideTooSmall",
                               {"--new", "maze", "--size", "4x9"},
                               "--size takes COLSxROWS, each from 5 to 4096, not '4x9'"},
                    MisuseCase{"SideTooLarge",
                               {"--new", "maze", "--size", "9x4097"},
                               "--size takes COLSxROWS, each from 5 to 4096, not '9x4097'"},
                    MisuseCase{"SizeWithoutRows",
                               {"--new", "maze", "--size", "9"},
                               "--size takes COLSxROWS, each from 5 to 4096, not '9'"},
                    MisuseCase{"SizeWithAComma",
                               {"--new", "maze", "--size", "9,9"},
                               "--size takes COLSxROWS, each from 5 to 4096, not '9,9'"},
                    MisuseCase{"DensityTooHigh",
                               {"--new", "random", "--size", "9x9", "--density", "91"},
                               "--density takes a whole number from 0 to 90, not '91'"},
                    MisuseCase{"DensityNegative",
                               {"--new", "random", "--size", "9x9", "--density", "-1"},
                               "--density takes a whole number from 0 to 90, not '-1'"},
                    MisuseCase{"DensityOfAMaze",
                               {"--new", "maze", "--size", "9x9", "--density", "20"},
                               "--density needs --new random"},
                    MisuseCase{"SeedTooLarge",
                               {"--new", "maze", "--size", "9x9", "--seed", "1000000000"},
                               "--seed takes a whole number from 0 to 999999999, not '1000000000'"},
                    MisuseCase{"SeedNotANumber",
                               {"--new", "maze", "--size", "9x9", "--seed", "abc"},
                               "--seed takes a whole number from 0 to 999999999, not 'abc'"},
                    MisuseCase{"PitchZero",
                               {"--new", "maze", "--size", "9x9", "--pitch", "0"},
                               "--pitch takes a whole number from 1 to 256, not '0'"},
                    MisuseCase{
                        "PictureTooLarge",
                        {"--new", "maze", "--size", "4096x4096", "--pitch", "5"},
                        "--pitch 5 makes the picture of the new map larger than a map may have"},
                    MisuseCase{"WithAMapFile",
                               {"--new", "maze", "--size", "9x9", EXAMPLES_DIR "/maze.map"},
                               "--new makes the map: no map file goes with it"},
                    MisuseCase{"SeedWithoutNew",
                               {"--seed", "4", EXAMPLES_DIR "/maze.map"},
                               "--size, --seed, --density and --pitch need --new"},
                    MisuseCase{"PitchWithoutNew",
                               {"--pitch", "4", EXAMPLES_DIR "/maze.map"},
                               "--size, --seed, --density and --pitch need --new"}),
    [](const testing::TestParamInfo<MisuseCase>& info) { return std::string(info.param.name); });

}  // namespace
