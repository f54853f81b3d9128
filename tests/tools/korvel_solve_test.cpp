/*
 * Runs korvel-solve as a program of its own through SolverTest and checks its exit status, what it
 * prints on standard output and standard error, and the files it writes. The input is an example
 * map or one built in memory and stored under m_dir. Where a run should succeed, the expected
 * report, cells or colours are often worked out in the test process, by loading or building the
 * same map and calling FindPath on it. The statuses checked are 0 for a finished run, 1 for a
 * usage error and 2 for a file that cannot be read or written. The last tests look at the
 * libraries the program is linked with and those it loads as it runs.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "map/map.h"
#include "map/map_picture.h"
#include "tests/support/file_bytes.h"
#include "tests/support/png_file.h"
#include "tests/tools/solver_fixture.h"
#include "version.h"

namespace {

namespace fs = std::filesystem;

using KorvelSolve = SolverTest;

// Reads the cells of a report's path line, "path: 3,4 4,5" giving (3,4) and (4,5). The text up to
// the first colon is skipped, and blanks part the cells. An empty path gives an empty vector, so a
// caller must check the size before it takes back(). std::stoi throws on a coordinate that does
// not start with a number, which fails the test.
std::vector<POINT> ParsePath(const std::string& line) {
    std::vector<POINT> cells;
    std::istringstream in(line.substr(line.find(':') + 1));
    std::string cell;
    while (in >> cell) {
        const size_t comma = cell.find(',');
        cells.push_back(POINT{std::stoi(cell.substr(0, comma)), std::stoi(cell.substr(comma + 1))});
    }
    return cells;
}

TEST_F(KorvelSolve, CorridorExampleTakes252StepsToTheEnd) {
    const Outcome o = Run({EXAMPLES_DIR "/corridor.map"});
    ASSERT_EQ(o.status, 0) << o.err;
    const size_t newline = o.out.find('\n');
    // A missing line end stops the test here, since both substr calls below cut the output at that
    // position.
    ASSERT_NE(newline, std::string::npos);
    EXPECT_EQ(o.out.substr(0, newline), "result: 252");
    const std::string pathLine = o.out.substr(newline + 1);
    // rfind with position 0 can match only at the very start, so this asks whether the line begins
    // with "path: ". It also proves the line is not empty before back() reads its last character.
    ASSERT_EQ(pathLine.rfind("path: ", 0), 0u) << pathLine;
    ASSERT_EQ(pathLine.back(), '\n');
    // The first line end being the last character means that the report has exactly two lines.
    EXPECT_EQ(pathLine.find('\n'), pathLine.size() - 1);
    EXPECT_EQ(pathLine.find("  "), std::string::npos);

    CGridMap grid;
    LoadFile(grid, EXAMPLES_DIR "/corridor.map");
    const std::vector<POINT> path = ParsePath(pathLine);
    // The path holds one cell for each step, so the start cell is not in it: 252 steps, 252 cells.
    // The exact size also makes back() valid below.
    ASSERT_EQ(path.size(), 252u);
    EXPECT_EQ(path.back().x, grid.m_ptEnd.x);
    EXPECT_EQ(path.back().y, grid.m_ptEnd.y);
    // Starting from the start point checks the first step too, from the start to the first printed
    // cell.
    POINT previous = grid.m_ptStart;
    for (const POINT& p : path) {
        // A step changes each coordinate by at most 1, so diagonal steps are allowed: (3,4) to
        // (4,5) is one step.
        EXPECT_LE(std::abs(p.x - previous.x), 1);
        EXPECT_LE(std::abs(p.y - previous.y), 1);
        // Cells are stored row by row, so (x, y) is at y * m_nCols + x.
        EXPECT_NE(grid.m_pCells[p.y * grid.m_nCols + p.x], CELL_WALL);
        previous = p;
    }
}

// A text grid map is read as Open reads it, and the run is the one of the map it makes: the
// grid inside a ring, from the last passable cell to the first.
TEST_F(KorvelSolve, TextGridMapIsSolvedAsTheMapItMakes) {
    CGridMap expected;
    LoadFile(expected, EXAMPLES_DIR "/rooms.map");
    ASSERT_TRUE(expected.LastReadWasText());
    ASSERT_EQ(expected.m_ptStart.x, 20);
    ASSERT_EQ(expected.m_ptStart.y, 10);
    // ReportLines below describes the map as it stands, so the path must be found in this process
    // first.
    expected.FindPath();
    ASSERT_GT(expected.m_nPathLength, 0);

    const Outcome o = Run({EXAMPLES_DIR "/rooms.map"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, ReportLines(expected));
    EXPECT_EQ(ParsePath(o.out.substr(o.out.find('\n') + 1)).back().x, 1);
}

TEST_F(KorvelSolve, MapWithNoRoutePrintsZeroAndAnEmptyPath) {
    CGridMap grid;
    grid.Init(16, 16, 8, 8, 1, 1);
    // The wall fills column 8 from row 1 to row 14, which are the rows inside the ring of a map 16
    // high. It joins the ring at both ends, so no gap or diagonal step leads past it.
    for (int y = 1; y < 15; ++y) {
        grid.SetCell(8, y, CELL_WALL);
    }
    WriteFileBytes(m_dir / "split.map", Store(grid));
    const Outcome o = Run({(m_dir / "split.map").string()});
    EXPECT_EQ(o.status, 0) << o.err;
    // With no cells to print the line is "path:" with no blank after the colon, unlike the "path:
    // " of a route.
    EXPECT_EQ(o.out, "result: 0\npath:\n");
}

// A stored map may hold both points on one cell: with no point given on the command line it runs
// as stored, and the run finds no path.
TEST_F(KorvelSolve, StoredMapWithBothPointsOnOneCellRuns) {
    CGridMap grid;
    grid.Init(16, 16, 8, 8, 1, 1);
    // The old start cell is cleared while m_ptStart still names it. Once the point has moved, its
    // old place is no longer known and the start code would stay there. The shared cell keeps the
    // end's code.
    grid.SetCell(grid.m_ptStart.x, grid.m_ptStart.y, CELL_FREE);
    grid.m_ptStart = grid.m_ptEnd;
    // Stored before FindPath, so the file given to the program is the map before a run.
    const std::string map = StoreMapFile(grid, "one-cell.map");
    grid.FindPath();

    const Outcome o = Run({map});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, ReportLines(grid));
    EXPECT_EQ(o.out, "result: 0\npath:\n");
    // Either point moved away leaves the other on the cell with its own code.
    for (const auto& [option, movedCode, staying, stayingCode] :
         {std::tuple{"--end", CELL_END, grid.m_ptStart, CELL_START},
          {"--start", CELL_START, grid.m_ptEnd, CELL_END}}) {
        const fs::path out = m_dir / "out.map";
        // The shared cell is (1,1) and the moved point goes to (5,5), four diagonal steps away
        // whichever point it is, hence 4 in both rounds.
        const Outcome moved = Run({option, "5,5", "-o", out.string(), map});
        EXPECT_EQ(moved.status, 0) << moved.err;
        EXPECT_EQ(moved.out.rfind("result: 4\n", 0), 0u) << moved.out;
        CGridMap written;
        LoadFile(written, out);
        EXPECT_EQ(CellAt(written, staying.x, staying.y), stayingCode) << option;
        EXPECT_EQ(CellAt(written, 5, 5), movedCode) << option;
    }
}

TEST_F(KorvelSolve, DamagedFileExitsWithTwoAndSaysWhy) {
    std::vector<BYTE> bytes = ReadFileBytes(EXAMPLES_DIR "/open.map");
    // Only the first 39 bytes are kept, so the file ends early although what is left of it is
    // unchanged.
    bytes.resize(39);
    WriteFileBytes(m_dir / "cut.map", bytes);
    const Outcome o = Run({(m_dir / "cut.map").string()});
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.err.find("cut.map"), std::string::npos) << o.err;
    EXPECT_EQ(o.out, "");
}

TEST_F(KorvelSolve, RefusedTextMapSaysWhyAndWhere) {
    const std::string text = "type octile\nheight 2\nwidth 3\nmap\n...\n....\n";
    WriteFileBytes(m_dir / "long.map", std::vector<BYTE>(text.begin(), text.end()));
    const Outcome o = Run({(m_dir / "long.map").string()});
    EXPECT_EQ(o.status, 2);
    // The whole of standard error is compared, so a second message or a changed path would fail as
    // well.
    EXPECT_EQ(o.err, "korvel-solve: " + (m_dir / "long.map").string() +
                         ": not a map file, or a damaged one: line 6: a row longer than the "
                         "width, 3\n");
    EXPECT_EQ(o.out, "");
}

TEST_F(KorvelSolve, MissingFileExitsWithTwo) {
    const Outcome o = Run({(m_dir / "none.map").string()});
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.err.find("none.map"), std::string::npos) << o.err;
}

TEST_F(KorvelSolve, UnwritableOutputExitsWithTwo) {
    // The directory "no" is not made by this test, so the output file cannot be created in it,
    // while the map itself can be read.
    const Outcome o = Run({"-o", (m_dir / "no" / "out.map").string(), EXAMPLES_DIR "/open.map"});
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.err.find("out.map"), std::string::npos) << o.err;
}

struct UsageCase {
    // Becomes the last part of the test's name, so it must be unique within its suite and hold
    // only letters, digits and underscores, as GoogleTest requires.
    const char* name;
    std::vector<std::string> args;
};

// GoogleTest finds this overload through the type's namespace and prints the name in a failure,
// where it would otherwise dump the bytes of the struct.
void PrintTo(const UsageCase& c, std::ostream* os) {
    *os << c.name;
}

// TEST_P needs a fixture with a parameter, so this adds one to SolverTest, whose Run and m_dir
// stay available.
class KorvelSolveUsage : public SolverTest, public testing::WithParamInterface<UsageCase> {};

TEST_P(KorvelSolveUsage, ExitsWithOneAndPrintsTheUsage) {
    const Outcome o = Run(GetParam().args);
    EXPECT_EQ(o.status, 1);
    EXPECT_NE(o.err.find("usage"), std::string::npos) << o.err;
    EXPECT_EQ(o.out, "");
}

// A case should be wrong in one way only, or it could pass for another reason. The cases with a
// bad scale therefore ask for a picture too, as a scale without one is refused by itself. The
// cases with two maps and an output carry --json, unlike plain TwoMaps.
INSTANTIATE_TEST_SUITE_P(
    Arguments, KorvelSolveUsage,
    testing::Values(
        UsageCase{"NoMap", {}}, UsageCase{"OptionsOnly", {"--json", "--start", "2,2"}},
        UsageCase{"UnknownOption", {"--verbose", EXAMPLES_DIR "/open.map"}},
        UsageCase{"OptionWithoutValue", {EXAMPLES_DIR "/open.map", "-o"}},
        UsageCase{"EmptyOutput", {"-o", "", EXAMPLES_DIR "/open.map"}},
        UsageCase{"EmptyPicture", {"--png", "", EXAMPLES_DIR "/open.map"}},
        UsageCase{"EmptyGif", {"--gif", "", EXAMPLES_DIR "/open.map"}},
        UsageCase{"EmptyFrames", {"--frames", "", EXAMPLES_DIR "/open.map"}},
        UsageCase{"EmptyStart", {"--start", "", EXAMPLES_DIR "/open.map"}},
        UsageCase{"StartWithoutComma", {"--start", "3", EXAMPLES_DIR "/open.map"}},
        UsageCase{"StartWithTrailingText", {"--start", "3,4x", EXAMPLES_DIR "/open.map"}},
        UsageCase{"StartTooLarge", {"--start", "3,99999999999", EXAMPLES_DIR "/open.map"}},
        UsageCase{"EndWithSpace", {"--end", " 3,4", EXAMPLES_DIR "/open.map"}},
        UsageCase{"NegativeDelay", {"--delay", "-5", EXAMPLES_DIR "/open.map"}},
        UsageCase{"DelayWithUnit", {"--delay", "40ms", EXAMPLES_DIR "/open.map"}},
        UsageCase{"DelayTooLong", {"--delay", "655351", EXAMPLES_DIR "/open.map"}},
        UsageCase{"ScaleZero", {"--scale", "0", "--png", "x.png", EXAMPLES_DIR "/open.map"}},
        UsageCase{"ScaleNine", {"--scale", "9", "--png", "x.png", EXAMPLES_DIR "/open.map"}},
        UsageCase{"ScaleWithText", {"--scale", "2x", "--png", "x.png", EXAMPLES_DIR "/open.map"}},
        UsageCase{"ScaleWithoutPicture", {"--scale", "2", EXAMPLES_DIR "/open.map"}},
        UsageCase{"ReadableWithoutPicture",
                  {"--readable", "-o", "x.map", EXAMPLES_DIR "/open.map"}},
        UsageCase{"NumbersWithValue",
                  {"--numbers=yes", "--png", "x.png", EXAMPLES_DIR "/open.map"}},
        UsageCase{"TwoMaps", {EXAMPLES_DIR "/open.map", EXAMPLES_DIR "/maze.map"}},
        UsageCase{"TwoMapsWithOutput",
                  {"--json", "-o", "x.map", EXAMPLES_DIR "/open.map", EXAMPLES_DIR "/maze.map"}},
        UsageCase{"TwoMapsWithPicture",
                  {"--json", "--png", "x.png", EXAMPLES_DIR "/open.map", EXAMPLES_DIR "/maze.map"}},
        UsageCase{"TwoMapsWithGif",
                  {"--json", "--gif", "x.gif", EXAMPLES_DIR "/open.map", EXAMPLES_DIR "/maze.map"}},
        UsageCase{"TwoMapsWithFrames",
                  {"--json", "--frames", "x", EXAMPLES_DIR "/open.map", EXAMPLES_DIR "/maze.map"}}),
    [](const testing::TestParamInfo<UsageCase>& info) { return std::string(info.param.name); });

TEST_F(KorvelSolve, OutputFileHoldsTheMapWithItsWaves) {
    const fs::path out = m_dir / "solved.map";
    const Outcome o = Run({"-o", out.string(), EXAMPLES_DIR "/maze.map"});
    ASSERT_EQ(o.status, 0) << o.err;

    CGridMap expected;
    LoadFile(expected, EXAMPLES_DIR "/maze.map");
    expected.FindPath();
    ASSERT_GT(expected.m_nPathLength, 0);

    CGridMap written;
    LoadFile(written, out);
    // The codes of the cells are compared after FindPath, so the file must hold the waves of the
    // run and not just the walls and points.
    EXPECT_EQ(Cells(written), Cells(expected));
    EXPECT_EQ(written.m_ptStart.x, expected.m_ptStart.x);
    EXPECT_EQ(written.m_ptEnd.y, expected.m_ptEnd.y);
    EXPECT_EQ(written.m_nCellWidth, expected.m_nCellWidth);
    EXPECT_EQ(o.out.rfind("result: " + std::to_string(expected.m_nPathLength) + "\n", 0), 0u);
}

TEST_F(KorvelSolve, PictureShowsBlocksGapsAndThePath) {
    CGridMap grid;
    grid.Init(32, 32, 8, 8, 1, 1);
    WriteFileBytes(m_dir / "default.map", Store(grid));
    const fs::path png = m_dir / "default.png";
    const Outcome o = Run({"--png", png.string(), (m_dir / "default.map").string()});
    ASSERT_EQ(o.status, 0) << o.err;

    const RgbImage image = ReadPngFile(png.string());
    ASSERT_EQ(image.width, 256);
    ASSERT_EQ(image.height, 256);

    grid.FindPath();
    // From (30,30) to (1,1) both coordinates change by 29, so the shortest route is 29 diagonal
    // steps and no other route is as short.
    ASSERT_EQ(grid.m_nPathLength, 29);
    std::vector<bool> onPath(32 * 32, false);
    // The last cell of the path is left out because it is the end, which keeps its own colour in
    // the picture instead of the path's.
    for (int i = 0; i + 1 < grid.m_nPathLength; ++i) {
        onPath[grid.m_path[i].y * 32 + grid.m_path[i].x] = true;
    }
    int wrong = 0;
    for (int py = 0; py < 256; ++py) {
        for (int px = 0; px < 256; ++px) {
            const int x = px / 8;
            const int y = py / 8;
            COLORREF expected = RGB(129, 129, 129);
            // A cell takes 8 pixels each way, 7 of block and 1 of gap. Pixel 6 is still in the
            // block of cell 0, pixel 7 is its gap, and pixel 8 starts cell 1.
            if (px % 8 < 7 && py % 8 < 7) {
                expected = onPath[y * 32 + x] ? RGB(255, 0, 255)
                                              : grid.GetCodeColor(grid.m_pCells[y * 32 + x]);
            }
            const COLORREF actual = PixelAt(image, px, py);
            // Wrong pixels are all counted, but only the first five are reported, so a shifted
            // picture does not flood the log with up to 65536 failures.
            if (actual != expected && ++wrong <= 5) {
                ADD_FAILURE() << "pixel (" << px << "," << py << ") is " << std::hex << actual
                              << ", expected " << expected << std::dec;
            }
        }
    }
    EXPECT_EQ(wrong, 0);
    // The end stays almost black, the start cyan, and a path cell is magenta.
    EXPECT_EQ(PixelAt(image, 10, 10), RGB(1, 1, 1));
    // The middle of cell (30,30): 30 * 8 + 3 = 243 is the fourth pixel of its seven.
    EXPECT_EQ(PixelAt(image, 30 * 8 + 3, 30 * 8 + 3), RGB(0, 255, 255));
    EXPECT_EQ(PixelAt(image, 15 * 8, 15 * 8), RGB(255, 0, 255));
}

TEST_F(KorvelSolve, HelpPrintsTheUsageOnStandardOutput) {
    const Outcome o = Run({"--help"});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out.rfind("usage: korvel-solve", 0), 0u) << o.out;
    for (const char* option : {"--start", "--end", "--json", "--gif", "--delay", "--frames", "-o",
                               "--png", "--version"}) {
        EXPECT_NE(o.out.find(option), std::string::npos) << option;
    }
    EXPECT_EQ(o.err, "");
}

TEST_F(KorvelSolve, VersionPrintsTheProjectVersion) {
    const Outcome o = Run({"--version"});
    EXPECT_EQ(o.status, 0);
    // The version and licence macros are string literals that the compiler joins to their
    // neighbours, so the whole output is compared as one string.
    EXPECT_EQ(o.out, "korvel-solve " KORVEL_VERSION "\n" KORVEL_LICENSE_TEXT);
}

TEST_F(KorvelSolve, DoubleDashEndsTheOptions) {
    CGridMap grid;
    grid.Init(8, 8, 4, 4, 1, 1);
    StoreMapFile(grid, "-o");
    // The program is started in m_dir so that the map's name can be given as a bare "-o". With a
    // directory in front it would not look like an option, and the test would prove nothing.
    const Outcome o = RunWith({"--", "-o"}, "cd '" + m_dir.string() + "'", "");
    EXPECT_EQ(o.status, 0) << o.err;
    // On an 8x8 map the points are at (6,6) and (1,1), five diagonal steps apart.
    EXPECT_EQ(o.out.rfind("result: 5\n", 0), 0u) << o.out;
}

// A gap larger than the pitch leaves every block empty: the picture has no path pixel at all,
// as the window draws none.
TEST_F(KorvelSolve, PictureLeavesOutPathBlocksThatGapsHide) {
    CGridMap grid;
    grid.Init(12, 12, 3, 3, 4, 4);
    const Outcome o = Run({"--png", (m_dir / "gaps.png").string(), StoreMapFile(grid, "g.map")});
    ASSERT_EQ(o.status, 0) << o.err;
    // A route of 9 steps does exist, so the lack of path pixels checked below comes from the gaps
    // and not from an empty path.
    ASSERT_EQ(o.out.rfind("result: 9\n", 0), 0u) << o.out;
    const RgbImage image = ReadPngFile((m_dir / "gaps.png").string());
    ASSERT_EQ(image.width, 36);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            ASSERT_EQ(PixelAt(image, x, y), grid.GetCodeColor(GAP_INDEX)) << x << "," << y;
        }
    }
}

// Points on the command line, on open.map (48 x 32 cells, start (46, 30), end (1, 1)).
struct PointCase {
    const char* name;
    std::vector<std::string> args;
    // Where both points must be after the run: a case that moves one point still gives the other's
    // place on open.map.
    POINT start;
    POINT end;
};

void PrintTo(const PointCase& c, std::ostream* os) {
    *os << c.name;
}

class KorvelSolvePoints : public SolverTest, public testing::WithParamInterface<PointCase> {};

TEST_P(KorvelSolvePoints, MovesThePointsAsADragDoes) {
    const PointCase& c = GetParam();
    CGridMap grid;
    LoadFile(grid, EXAMPLES_DIR "/open.map");
    // Puts a wall where StartOnAWall and EndOnAWall place their point. A point placed there must
    // replace the wall's code.
    grid.SetCell(20, 10, CELL_WALL);
    std::vector<std::string> args = c.args;
    const fs::path out = m_dir / "out.map";
    args.insert(args.end(), {"-o", out.string(), StoreMapFile(grid, "in.map")});
    const Outcome o = Run(args);
    ASSERT_EQ(o.status, 0) << o.err;

    CGridMap expected;
    LoadFile(expected, m_dir / "in.map");
    // Both old points are cleared before either new one is set. In StartOnTheOldEnd the points
    // change places, so clearing (1,1) after the new start was put there would wipe it out. In
    // StartOnItsOwnCell the cell is freed and then gets its code back.
    expected.SetCell(expected.m_ptStart.x, expected.m_ptStart.y, CELL_FREE);
    expected.SetCell(expected.m_ptEnd.x, expected.m_ptEnd.y, CELL_FREE);
    expected.SetCell(c.start.x, c.start.y, CELL_START);
    expected.SetCell(c.end.x, c.end.y, CELL_END);
    // The fields must agree with the codes in the cells before FindPath runs, as both describe
    // where the points are.
    expected.m_ptStart = c.start;
    expected.m_ptEnd = c.end;
    expected.FindPath();

    CGridMap written;
    LoadFile(written, out);
    EXPECT_EQ(written.m_ptStart, c.start);
    EXPECT_EQ(written.m_ptEnd, c.end);
    EXPECT_EQ(CellAt(written, c.start.x, c.start.y), CELL_START);
    EXPECT_EQ(CellAt(written, c.end.x, c.end.y), CELL_END);
    EXPECT_EQ(Cells(written), Cells(expected));
    ASSERT_GT(expected.m_nPathLength, 0);
    EXPECT_EQ(o.out.rfind("result: " + std::to_string(expected.m_nPathLength) + "\n", 0), 0u)
        << o.out;
    const std::vector<POINT> path = ParsePath(o.out.substr(o.out.find('\n') + 1));
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.back(), c.end);
}

// The cells inside the ring run from (1,1) to (46,30), so InteriorCorners uses the two corners
// that the stored points leave free.
INSTANTIATE_TEST_SUITE_P(
    Moves, KorvelSolvePoints,
    testing::Values(
        PointCase{"StartOnAFreeCell", {"--start", "10,20"}, {10, 20}, {1, 1}},
        PointCase{"EndOnAFreeCell", {"--end", "40,5"}, {46, 30}, {40, 5}},
        PointCase{"BothPoints", {"--start", "2,30", "--end", "46,1"}, {2, 30}, {46, 1}},
        PointCase{"StartOnAWall", {"--start", "20,10"}, {20, 10}, {1, 1}},
        PointCase{"EndOnAWall", {"--end", "20,10"}, {46, 30}, {20, 10}},
        PointCase{"StartOnTheOldEnd", {"--start", "1,1", "--end", "46,30"}, {1, 1}, {46, 30}},
        PointCase{"StartOnItsOwnCell", {"--start", "46,30"}, {46, 30}, {1, 1}},
        PointCase{"InteriorCorners", {"--start", "1,30", "--end", "46,1"}, {1, 30}, {46, 1}}),
    [](const testing::TestParamInfo<PointCase>& info) { return std::string(info.param.name); });

// Takes UsageCase again, but its args hold just the point options: the test adds the output and
// the map.
class KorvelSolveBadPoints : public SolverTest, public testing::WithParamInterface<UsageCase> {};

TEST_P(KorvelSolveBadPoints, AreAUsageErrorThatWritesNothing) {
    std::vector<std::string> args = GetParam().args;
    const fs::path out = m_dir / "out.map";
    args.insert(args.end(), {"-o", out.string(), EXAMPLES_DIR "/open.map"});
    const Outcome o = Run(args);
    EXPECT_EQ(o.status, 1);
    EXPECT_NE(o.err.find("usage"), std::string::npos) << o.err;
    EXPECT_EQ(o.out, "");
    // The output was asked for by name, so its absence shows that the points are refused before
    // anything is written to it.
    EXPECT_FALSE(fs::exists(out));
}

// On 48 columns and 32 rows a point may have x from 1 to 46 and y from 1 to 30, so 47 and 31 are
// the first values too large. That depends on the map, so these points cannot be judged from the
// arguments alone. The last two cases move one point onto the other, which stays where it is.
INSTANTIATE_TEST_SUITE_P(
    Points, KorvelSolveBadPoints,
    testing::Values(UsageCase{"StartOnTheLeftRing", {"--start", "0,5"}},
                    UsageCase{"StartOnTheRightRing", {"--start", "47,5"}},
                    UsageCase{"EndOnTheTopRing", {"--end", "5,0"}},
                    UsageCase{"EndOnTheBottomRing", {"--end", "5,31"}},
                    UsageCase{"StartFarOutside", {"--start", "1000,-3"}},
                    UsageCase{"BothOnOneCell", {"--start", "7,7", "--end", "7,7"}},
                    UsageCase{"StartOnTheEnd", {"--start", "1,1"}},
                    UsageCase{"EndOnTheStart", {"--end", "46,30"}}),
    [](const testing::TestParamInfo<UsageCase>& info) { return std::string(info.param.name); });

// The solver links only the map core: no Qt and no X library, not even through another library,
// and not the picture libraries or libharu either, which it opens when it makes a picture or a
// worksheet.
TEST(KorvelSolveLinks, NoQtAndNoXLibrary) {
    // ldd writes to a file because std::system returns only a status. The file is read before it
    // is removed.
    const std::string list = testing::TempDir() + "korvel-solve-ldd.txt";
    const std::string command = std::string("ldd '") + KORVEL_SOLVE + "' >'" + list + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::string libraries = ReadText(list);
    std::remove(list.c_str());
    // ldd lists what is linked, directly or through another library, but not what a program opens
    // by itself while running. The dot in "libz." keeps names such as libzstd from matching.
    for (const char* name : {"libpng", "libgif", "libz.", "libhpdf"}) {
        EXPECT_EQ(libraries.find(name), std::string::npos) << libraries;
    }
    std::istringstream lines(libraries);
    std::string line;
    while (std::getline(lines, line)) {
        // These are beginnings of names, so "libX" covers libX11 and libXext. libxcb needs its own
        // entry because the search minds case.
        for (const char* name : {"libQt", "libX", "libxcb", "libGL", "libEGL", "libwayland"}) {
            EXPECT_EQ(line.find(name), std::string::npos) << line;
        }
    }
}

// A run loads only the picture libraries of the pictures it writes: the dynamic loader's account
// of the libraries it opened (LD_DEBUG=libs, on standard error) names them.
struct LoadCase {
    const char* name;
    // Output options without their values: the test gives each one a file of its own.
    std::vector<std::string> outputs;
    bool png;  // libpng16 and the zlib it compresses with
    bool gif;
};

class KorvelSolveLoads : public SolverTest, public testing::WithParamInterface<LoadCase> {};

TEST_P(KorvelSolveLoads, OnlyThePictureLibrariesOfItsOutputs) {
    std::vector<std::string> args;
    for (const std::string& output : GetParam().outputs) {
        args.push_back(output);
        // Dropping the first dash makes a separate file name for each option: "-o" gives "outo"
        // and "--png" gives "out-png".
        args.push_back((m_dir / ("out" + output.substr(1))).string());
    }
    args.push_back(EXAMPLES_DIR "/maze.map");
    const Outcome o = RunWith(args, "export LD_DEBUG=libs", "");
    ASSERT_EQ(o.status, 0) << o.err;
    // Proves that the loader's account did reach standard error. Without it, the checks that
    // expect a library to be missing would pass on empty text.
    EXPECT_NE(o.err.find("calling init: "), std::string::npos) << o.err;
    EXPECT_EQ(o.err.find("libpng16.so.16") != std::string::npos, GetParam().png);
    // Compared for equality, so zlib must be there with a PNG and must be missing when only a GIF
    // is written.
    EXPECT_EQ(o.err.find("libz.so.1") != std::string::npos, GetParam().png);
    EXPECT_EQ(o.err.find("libgif.so.7") != std::string::npos, GetParam().gif);
}

// NoPicture and MapOnly expect neither library, so storing a map must not load one, and Png and
// Gif check that each picture brings in only its own.
INSTANTIATE_TEST_SUITE_P(Outputs, KorvelSolveLoads,
                         testing::Values(LoadCase{"NoPicture", {}, false, false},
                                         LoadCase{"MapOnly", {"-o"}, false, false},
                                         LoadCase{"Png", {"--png"}, true, false},
                                         LoadCase{"Gif", {"--gif"}, false, true},
                                         LoadCase{"Both", {"--png", "--gif"}, true, true}),
                         [](const testing::TestParamInfo<LoadCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
