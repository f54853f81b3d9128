/*
 * Runs the solver with --json and checks the lines it prints against maps loaded and solved inside
 * the test. One parameterized test takes maps that end differently and compares the reported waves
 * with the cell codes in the map the run wrote, then the result and path with a FindPath of its
 * own. Two further tests cover runs over several files, some of them refused, and file names whose
 * bytes are not valid UTF-8.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "map/map.h"
#include "tests/support/file_bytes.h"
#include "tests/tools/solver_fixture.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Each line is parsed as a document of its own. A blank or malformed line makes json::parse throw,
// which fails the calling test; the newline ending the last line adds no empty entry.
std::vector<json> JsonLines(const std::string& text) {
    std::vector<json> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        lines.push_back(json::parse(line));
    }
    return lines;
}

// A map whose run ends in every way a run can end.
struct JsonCase {
    const char* name;
    const char* file;  // in the examples; empty for the map split by a wall
};

void PrintTo(const JsonCase& c, std::ostream* os) {
    *os << c.name;
}

class KorvelSolveJson : public SolverTest, public testing::WithParamInterface<JsonCase> {
protected:
    std::string MapFile() {
        if (*GetParam().file != '\0') {
            return std::string(EXAMPLES_DIR "/") + GetParam().file;
        }
        // The wall fills column 8 in rows 1 to 14. Rows 0 and 15 stay as Init made them, so the
        // split relies on those being closed.
        CGridMap grid;
        grid.Init(16, 16, 8, 8, 1, 1);
        for (int y = 1; y < 15; ++y) {
            grid.SetCell(8, y, CELL_WALL);
        }
        return StoreMapFile(grid, "split.map");
    }
};

// The waves are what the run saw: wave i labelled exactly the cells that hold code i + 1 in the
// map the run wrote, so together they are every labelled cell.
TEST_P(KorvelSolveJson, WavesAreTheCellsEachWaveLabelled) {
    const std::string file = MapFile();
    const fs::path out = m_dir / "out.map";
    const Outcome o = Run({"--json", "-o", out.string(), file});
    ASSERT_EQ(o.status, 0) << o.err;
    const std::vector<json> lines = JsonLines(o.out);
    ASSERT_EQ(lines.size(), 1u) << o.out;
    const json& run = lines[0];

    CGridMap written;
    LoadFile(written, out);
    // Indexed by the code itself, so slot 0 stays unused and MAX_WAVE still fits.
    std::vector<int> perCode(MAX_WAVE + 1, 0);
    int labelled = 0;
    for (BYTE code : Cells(written)) {
        // Cells with codes outside this range carry no wave label, and skipping them also keeps
        // the index within perCode.
        if (code >= 1 && code <= MAX_WAVE) {
            ++perCode[code];
            ++labelled;
        }
    }
    const std::vector<int> waves = run.at("waves").get<std::vector<int>>();
    // Fatal, because waves.back() below needs an element.
    ASSERT_FALSE(waves.empty());
    int sum = 0;
    for (size_t i = 0; i < waves.size(); ++i) {
        EXPECT_EQ(waves[i], perCode[i + 1]) << "wave " << i + 1;
        sum += waves[i];
    }
    EXPECT_EQ(sum, labelled);
    // A label past the last reported wave would mean the run left a wave out of its list.
    for (size_t code = waves.size() + 1; code <= MAX_WAVE; ++code) {
        EXPECT_EQ(perCode[code], 0) << "code " << code;
    }

    EXPECT_EQ(run.at("file"), file);
    EXPECT_EQ(run.at("cols"), written.m_nCols);
    EXPECT_EQ(run.at("rows"), written.m_nRows);
    EXPECT_EQ(run.at("start"), json::array({written.m_ptStart.x, written.m_ptStart.y}));
    EXPECT_EQ(run.at("end"), json::array({written.m_ptEnd.x, written.m_ptEnd.y}));

    // Solved afresh from the input file, not from the written map, so the comparison does not lean
    // on the run's own output.
    CGridMap expected;
    LoadFile(expected, file);
    expected.FindPath();
    EXPECT_EQ(run.at("result"), expected.m_nPathLength);
    // Starts as an empty array rather than null, so a result of zero or below expects [] for the
    // path.
    json path = json::array();
    for (int i = 0; i < expected.m_nPathLength; ++i) {
        path.push_back(json::array({expected.m_path[i].x, expected.m_path[i].y}));
    }
    EXPECT_EQ(run.at("path"), path);
    // Waves stop when the start is met, when the last front was empty or at the limit.
    const int result = run.at("result");
    // A route's length equals its number of waves: open.map gives 46, so 46 waves are expected.
    // Zero means no route, and the empty front that ended the search is listed as a last wave of
    // 0.
    if (result > 0) {
        EXPECT_EQ(waves.size(), size_t(result));
    } else if (result == 0) {
        EXPECT_EQ(waves.back(), 0);
    } else {
        EXPECT_EQ(waves.size(), size_t(MAX_WAVE));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Maps, KorvelSolveJson,
    testing::Values(JsonCase{"StartMet", "open.map"}, JsonCase{"Maze", "maze.map"},
                    JsonCase{"AllWaves", "corridor.map"}, JsonCase{"NoRoute", ""}),
    [](const testing::TestParamInfo<JsonCase>& info) { return std::string(info.param.name); });

TEST_F(SolverTest, SeveralMapsGiveOneLineEachAndARefusedOneDoesNotStopTheOthers) {
    std::vector<BYTE> cut = ReadFileBytes(EXAMPLES_DIR "/open.map");
    // Only the first 30 bytes are kept, so the file exists but cannot be read as a map.
    cut.resize(30);
    WriteFileBytes(m_dir / "cut.map", cut);
    const std::vector<std::string> files = {EXAMPLES_DIR "/open.map", (m_dir / "cut.map").string(),
                                            (m_dir / "none.map").string(), m_dir.string(),
                                            EXAMPLES_DIR "/maze.map"};
    std::vector<std::string> args = {"--json"};
    args.insert(args.end(), files.begin(), files.end());
    const Outcome o = Run(args);
    // A single refused map is enough for status 2, though the first and last maps are solved.
    EXPECT_EQ(o.status, 2);
    const std::vector<json> lines = JsonLines(o.out);
    // Refused maps get lines too, in argument order, which lets the index pair each line with its
    // file.
    ASSERT_EQ(lines.size(), files.size()) << o.out;
    for (size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(lines[i].at("file"), files[i]);
    }
    EXPECT_EQ(lines[0].at("result"), 46);
    EXPECT_EQ(lines[1].at("error"), "not a map file, or a damaged one");
    EXPECT_EQ(lines[2].at("error"), "file not found");
    EXPECT_EQ(lines[3].at("error"), "is a directory");
    EXPECT_EQ(lines[4].at("result"), 65);
    EXPECT_FALSE(lines[4].contains("error"));
    EXPECT_NE(o.err.find("cut.map: not a map file"), std::string::npos) << o.err;
}

TEST_F(SolverTest, FileNamesThatAreNotUtf8AreWrittenAsValidJson) {
    CGridMap grid;
    grid.Init(8, 8, 4, 4, 1, 1);
    const std::string name = "bad-\xff\xfe-\"quoted\"\\.map";
    const std::string file = StoreMapFile(grid, name);
    const Outcome o = Run({"--json", file, (m_dir / "none-\xc3.map").string()});
    EXPECT_EQ(o.status, 2) << o.err;
    const std::vector<json> lines = JsonLines(o.out);
    ASSERT_EQ(lines.size(), 2u) << o.out;
    const std::string shown = lines[0].at("file");
    // Each stray byte becomes one U+FFFD, written here as ef bf bd, so \xff\xfe gives two. The
    // quotes and the backslash come back unchanged once the JSON is parsed.
    EXPECT_EQ(shown, (m_dir / "bad-\xef\xbf\xbd\xef\xbf\xbd-\"quoted\"\\.map").string());
    EXPECT_EQ(lines[0].at("result"), 5);
    EXPECT_EQ(lines[1].at("error"), "file not found");
}

}  // namespace
