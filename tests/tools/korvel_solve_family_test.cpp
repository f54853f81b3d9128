// korvel-solve with the rules of moves and the algorithms of the Lee family: the result and the
// path of every algorithm under each rule against the search run apart, --compare's lines and
// JSON, the JSON's fields of the run's settings, the map and the pictures a run of another
// algorithm than Lee's writes, and a new map's start placed by the rule.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>
#include <vector>

#include "map/map_generator.h"
#include "map/run_recorder.h"
#include "map/study_view.h"
#include "search/search_costs.h"
#include "tests/search/route_scenarios.h"
#include "tests/support/png_file.h"
#include "tests/tools/gif_file.h"
#include "tests/tools/solver_fixture.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

std::string PathText(const std::vector<POINT>& path) {
    std::string text;
    for (const POINT& p : path) {
        text += " " + std::to_string(p.x) + "," + std::to_string(p.y);
    }
    return text;
}

std::string CostsLine(Algorithm algorithm, const SearchCosts& c) {
    return std::string(AlgorithmName(algorithm)) + ": result " + std::to_string(c.pathLength) +
           ", labelled " + std::to_string(c.cellsLabelled) + ", steps " + std::to_string(c.steps) +
           ", bends " + std::to_string(c.bends) + ", bits " + std::to_string(c.bitsPerCell) + "\n";
}

class KorvelSolveFamily : public SolverTest, public testing::WithParamInterface<RouteCase> {};

TEST_P(KorvelSolveFamily, PrintsWhatTheSearchFinds) {
    const RouteCase& c = GetParam();
    CGridMap grid;
    DrawMap(grid, c.scenario.rows);
    const std::string file = StoreMapFile(grid, "map.map");
    const SearchResult expected = SearchApart(ParseMap(c.scenario.rows), c.rule, c.algorithm);

    const Outcome o = Run({"--moves", std::string(MoveRuleName(c.rule)), "--algorithm",
                           std::string(AlgorithmName(c.algorithm)), file});
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, "result: " + std::to_string(expected.result) +
                         "\npath:" + PathText(expected.path) + "\n");
}

INSTANTIATE_TEST_SUITE_P(SmallMaps, KorvelSolveFamily, testing::ValuesIn(AllRouteCases()),
                         [](const testing::TestParamInfo<RouteCase>& info) {
                             return RouteCaseName(info.param);
                         });

class KorvelSolveCompare : public SolverTest, public testing::WithParamInterface<MoveRule> {};

// A line a run, in the order asked for (a name asked twice runs twice), with what the search
// run apart costs; with --json the same as one array.
TEST_P(KorvelSolveCompare, TellsWhatEachRunCost) {
    const std::vector<Algorithm> asked = {
        Algorithm::Akers,  Algorithm::Lee,    Algorithm::Hadlock,       Algorithm::AStar,
        Algorithm::Soukup, Algorithm::Mikami, Algorithm::Bidirectional, Algorithm::Lee};
    std::string list;
    for (const Algorithm algorithm : asked) {
        list += (list.empty() ? "" : ",") + std::string(AlgorithmName(algorithm));
    }
    for (const RouteScenario& scenario : RouteScenarios()) {
        SCOPED_TRACE(scenario.name);
        CGridMap grid;
        DrawMap(grid, scenario.rows);
        const std::string file = StoreMapFile(grid, "map.map");
        const TestMap map = ParseMap(scenario.rows);
        std::string lines;
        json array = json::array();
        for (const Algorithm algorithm : asked) {
            const SearchCosts costs = CostsOf(SearchApart(map, GetParam(), algorithm), map.start);
            lines += CostsLine(algorithm, costs);
            array.push_back({{"algorithm", AlgorithmName(algorithm)},
                             {"result", costs.pathLength},
                             {"labelled", costs.cellsLabelled},
                             {"steps", costs.steps},
                             {"bends", costs.bends},
                             {"bits", costs.bitsPerCell}});
        }
        const std::string moves(MoveRuleName(GetParam()));
        const Outcome o = Run({"--moves=" + moves, "--compare", list, file});
        ASSERT_EQ(o.status, 0) << o.err;
        EXPECT_EQ(o.out, lines);
        const Outcome j = Run({"--json", "--compare=" + list, "--moves", moves, file});
        ASSERT_EQ(j.status, 0) << j.err;
        EXPECT_EQ(json::parse(j.out), array);
        EXPECT_EQ(j.out.back(), '\n');
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, KorvelSolveCompare, testing::ValuesIn(MOVE_RULES),
                         [](const testing::TestParamInfo<MoveRule>& info) {
                             return std::string(RuleCaseName(info.param));
                         });

// Several maps with --json: an array a map, in order, a refused map its error line.
TEST_F(SolverTest, CompareGivesAnArrayAMap) {
    const Outcome o = Run({"--json", "--compare", "lee,astar", EXAMPLES_DIR "/maze.map",
                           (m_dir / "none.map").string(), EXAMPLES_DIR "/open.map"});
    EXPECT_EQ(o.status, 2);
    std::vector<json> lines;
    size_t at = 0;
    for (size_t end = o.out.find('\n'); end != std::string::npos; end = o.out.find('\n', at)) {
        lines.push_back(json::parse(o.out.substr(at, end - at)));
        at = end + 1;
    }
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].size(), 2u);
    EXPECT_EQ(lines[0][1]["algorithm"], "astar");
    EXPECT_TRUE(lines[1].contains("error"));
    EXPECT_EQ(lines[2].size(), 2u);
}

// The run's settings appear in the JSON only when the command line gave them, after the end
// point, by the names it takes.
TEST_F(SolverTest, JsonNamesTheMovesAndTheAlgorithmOnlyWhenGiven) {
    const std::string maze = EXAMPLES_DIR "/maze.map";
    struct Given {
        std::vector<std::string> args;
        const char* moves;
        const char* algorithm;
    };
    for (const Given& given : {Given{{}, nullptr, nullptr}, Given{{"--moves=8"}, "8", nullptr},
                               Given{{"--algorithm", "lee"}, nullptr, "lee"},
                               Given{{"--moves", "4", "--algorithm=akers"}, "4", "akers"}}) {
        std::vector<std::string> args = {"--json"};
        args.insert(args.end(), given.args.begin(), given.args.end());
        args.push_back(maze);
        const Outcome o = Run(args);
        ASSERT_EQ(o.status, 0) << o.err;
        const nlohmann::ordered_json line = nlohmann::ordered_json::parse(o.out);
        std::vector<std::string> keys;
        for (const auto& item : line.items()) {
            keys.push_back(item.key());
        }
        std::vector<std::string> expected = {"file", "cols", "rows", "start", "end"};
        if (given.moves) {
            expected.push_back("moves");
            EXPECT_EQ(line["moves"], given.moves);
        }
        if (given.algorithm) {
            expected.push_back("algorithm");
            EXPECT_EQ(line["algorithm"], given.algorithm);
        }
        expected.insert(expected.end(), {"result", "path", "waves"});
        EXPECT_EQ(keys, expected);
    }
}

// The default rule and algorithm given by name print what the default run prints.
TEST_F(SolverTest, TheDefaultsByNameRunTheDefaultRun) {
    const std::string maze = EXAMPLES_DIR "/maze.map";
    const Outcome plain = Run({"-o", (m_dir / "plain.map").string(), maze});
    const Outcome named =
        Run({"--moves", "8", "--algorithm", "lee", "-o", (m_dir / "named.map").string(), maze});
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(named.out, plain.out);
    EXPECT_EQ(ReadText(m_dir / "named.map"), ReadText(m_dir / "plain.map"));
}

class KorvelSolveSearchRun : public SolverTest, public testing::WithParamInterface<Algorithm> {
protected:
    // The map read and run in the test as korvel-solve runs it.
    void RunInTest(RunRecorder& run, const std::string& file) {
        LoadFile(run, file);
        run.m_algorithm = GetParam();
        run.FindPath();
    }
};

// -o writes the map as it was read: the run's labels are not in its cells.
TEST_P(KorvelSolveSearchRun, WritesTheMapWithoutLabels) {
    const std::string maze = EXAMPLES_DIR "/maze.map";
    const fs::path out = m_dir / "out.map";
    const Outcome o =
        Run({"--algorithm", std::string(AlgorithmName(GetParam())), "-o", out.string(), maze});
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(ReadText(out), ReadText(maze));
}

// The GIF plays the run's steps as its study composes them, the frames are its screens and the
// picture is the last of them, labels and path, in the plain view and in another.
TEST_P(KorvelSolveSearchRun, PlaysItsStepsInTheGifTheFramesAndThePicture) {
    const std::string maze = EXAMPLES_DIR "/maze.map";
    RunRecorder run;
    RunInTest(run, maze);
    const RunStudy& study = run.Study();
    ASSERT_GT(study.TraceLength(), 0);
    for (const bool other : {false, true}) {
        SCOPED_TRACE(other ? "another view" : "the plain view");
        MapView view;
        std::vector<std::string> args = {"--algorithm", std::string(AlgorithmName(GetParam())),
                                         "--gif",       (m_dir / "run.gif").string(),
                                         "--frames",    (m_dir / "frames").string(),
                                         "--png",       (m_dir / "out.png").string()};
        if (other) {
            view = MapView{2, true, true};
            args.insert(args.end(), {"--scale", "2", "--readable", "--numbers"});
        }
        args.push_back(maze);
        const Outcome o = Run(args);
        ASSERT_EQ(o.status, 0) << o.err;
        const std::vector<RgbImage> screens =
            CompositeFrames(ReadGifFile((m_dir / "run.gif").string()));
        ASSERT_EQ(screens.size(), size_t(study.WaveCount()) + 2);
        const SIZE size = ViewSize(view, LayoutOf(run));
        const RECT whole{0, 0, size.cx, size.cy};
        for (size_t i = 0; i < screens.size(); ++i) {
            const int nStep = i + 1 < screens.size() ? int(i) : study.LastStep();
            const RgbImage step = ComposeStepView(run, study, nStep, view, whole);
            EXPECT_EQ(screens[i].rgb, step.rgb) << "frame " << i;
            char name[32];
            std::snprintf(name, sizeof name, "%04zu.png", i);
            EXPECT_EQ(ReadPngFile((m_dir / "frames" / name).string()).rgb, screens[i].rgb) << name;
        }
        EXPECT_EQ(ReadPngFile((m_dir / "out.png").string()).rgb, screens.back().rgb);
        fs::remove_all(m_dir / "frames");
    }
}

INSTANTIATE_TEST_SUITE_P(Algorithms, KorvelSolveSearchRun, testing::ValuesIn(AlgorithmsButLee()),
                         [](const testing::TestParamInfo<Algorithm>& info) {
                             return std::string(AlgorithmCaseName(info.param));
                         });

// A new map's start lies where the rule's waves reach last.
TEST_F(SolverTest, ANewMapPlacesTheStartByTheRule) {
    for (const MoveRule rule : MOVE_RULES) {
        const Outcome o = Run({"--json", "--new", "maze", "--size", "41x31", "--seed", "5",
                               "--moves", std::string(MoveRuleName(rule))});
        ASSERT_EQ(o.status, 0) << o.err;
        const GeneratedMap maze = GenerateMaze(41, 31, 5, EndPlacement::Corner, rule);
        EXPECT_EQ(json::parse(o.out)["start"], json::array({maze.start.x, maze.start.y}))
            << RuleCaseName(rule);
    }
}

}  // namespace
