// korvel-solve's pictures of a comparison: --compare with one algorithm and --gif, --frames or
// --png draws the map's own run on the left and that algorithm's on the right, frame by frame
// together; what both cost is printed; the forms that cannot be drawn are usage errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "map/run_frames.h"
#include "map/run_pair.h"
#include "map/run_recorder.h"
#include "map/study_view.h"
#include "tests/support/png_file.h"
#include "tests/tools/gif_file.h"
#include "tests/tools/solver_fixture.h"

namespace fs = std::filesystem;

namespace {

// Checks that a comparison's pictures are the two runs' own pictures set side by side. SetUp runs
// both algorithms on copies of the maze inside the test and reads the view from the case's
// options, while Args turns the same case into a command line. The parameterized tests run
// korvel-solve and compare its files, pixel by pixel, with what ComposePair makes of the two
// recorders' screens, so SetUp must have filled the recorders and the view first. The tests at the
// end take usage errors and the size limit, where no picture may be written.
struct CompareCase {
    const char* name;
    // Handed to the program as they stand and read again by SetUp, so --scale and its value must
    // come before the options without one.
    std::vector<std::string> view;  // --scale, --readable, --numbers
    Algorithm first;                // the map's own, --algorithm when not Lee
    Algorithm second;
};

// GoogleTest finds this by the type of its argument and prints the name in place of the struct's
// bytes.
void PrintTo(const CompareCase& c, std::ostream* os) {
    *os << c.name;
}

// The sizes are compared too: 2 x 6 and 3 x 4 pixels hold equally many bytes, so equal rgb alone
// does not prove the same shape.
bool SameImage(const RgbImage& a, const RgbImage& b) {
    return a.width == b.width && a.height == b.height && a.rgb == b.rgb;
}

class KorvelSolveComparison : public SolverTest, public testing::WithParamInterface<CompareCase> {
protected:
    void SetUp() override {
        // An override replaces the base's SetUp, so it has to be called here.
        SolverTest::SetUp();
        LoadFile(m_map, EXAMPLES_DIR "/maze.map");
        m_map.m_algorithm = GetParam().first;
        // Index 0 is the left side and index 1 the right; ExpectedFrames and the picture test rely
        // on that order.
        m_alone[0].RunCopyOf(m_map, GetParam().first);
        m_alone[1].RunCopyOf(m_map, GetParam().second);
        // Steps by pairs, so --scale is found at even positions only: {"--scale", "3",
        // "--readable", "--numbers"} gives 3 at i = 0. Writing i + 1 < size keeps an empty view
        // out, where size - 1 would wrap around.
        for (size_t i = 0; i + 1 < GetParam().view.size(); i += 2) {
            if (GetParam().view[i] == "--scale") {
                m_view.scale = std::stoi(GetParam().view[i + 1]);
            }
        }
        const auto has = [&](const char* option) {
            return std::find(GetParam().view.begin(), GetParam().view.end(), option) !=
                   GetParam().view.end();
        };
        m_view.readable = has("--readable");
        m_view.numbers = has("--numbers");
    }

    // The map goes last, after the view, the algorithms and the outputs.
    std::vector<std::string> Args(std::vector<std::string> outputs) const {
        std::vector<std::string> args = GetParam().view;
        // For Lee the option is left out, so that case also checks that Lee is the default. Naming
        // another is accepted beside a picture output; without one it is a usage error, as the
        // forms below show.
        if (GetParam().first != Algorithm::Lee) {
            args.insert(args.end(), {"--algorithm", std::string(AlgorithmName(GetParam().first))});
        }
        args.insert(args.end(), {"--compare", std::string(AlgorithmName(GetParam().second))});
        args.insert(args.end(), outputs.begin(), outputs.end());
        args.push_back(EXAMPLES_DIR "/maze.map");
        return args;
    }

    // Frame i of the comparison as the two runs alone show their frames, the one with fewer
    // holding its last.
    std::vector<RgbImage> ExpectedFrames() const {
        std::vector<RgbImage> alone[2];
        for (int side = 0; side < 2; ++side) {
            PlayRunView(m_alone[side], m_view,
                        [&](const ViewFrame& frame) { alone[side].push_back(*frame.screen); });
        }
        std::vector<RgbImage> frames;
        for (size_t i = 0; i < std::max(alone[0].size(), alone[1].size()); ++i) {
            // The shorter run is held by clamping its index: with 5 and 8 frames, pair 6 joins the
            // left's frame 4 with the right's frame 6. Each run must have at least one frame, or
            // size() - 1 wraps.
            frames.push_back(ComposePair(alone[0][std::min(i, alone[0].size() - 1)],
                                         alone[1][std::min(i, alone[1].size() - 1)],
                                         PairLayout::sideBySide));
        }
        return frames;
    }

    CGridMap m_map;
    RunRecorder m_alone[2];
    MapView m_view;
};

}  // namespace

TEST_P(KorvelSolveComparison, GifAndFramesShowBothRunsFrameByFrameSideBySide) {
    const fs::path gifPath = m_dir / "pair.gif";
    const fs::path frames = m_dir / "frames";
    const Outcome o = Run(Args({"--gif", gifPath.string(), "--frames", frames.string()}));
    ASSERT_EQ(o.status, 0) << o.err;
    const std::string firstName(AlgorithmName(GetParam().first));
    const std::string secondName(AlgorithmName(GetParam().second));
    // A match at 0 makes the map's own algorithm the first line; the newline sought before the
    // second name makes it begin a line as well.
    EXPECT_EQ(o.out.rfind(firstName + ": result ", 0), 0u) << o.out;
    EXPECT_NE(o.out.find("\n" + secondName + ": result "), std::string::npos) << o.out;

    const std::vector<RgbImage> expected = ExpectedFrames();
    const GifFileContents gif = ReadGifFile(gifPath.string());
    const std::vector<RgbImage> shown = CompositeFrames(gif);
    // Stops here on a difference, since the loop indexes both lists by the same i.
    ASSERT_EQ(shown.size(), expected.size());
    EXPECT_TRUE(gif.loops);
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_TRUE(SameImage(shown[i], expected[i])) << "GIF frame " << i;
        // Hundredths of a second: 40 ms a frame and 2 seconds for the last, with no --delay or
        // --hold given.
        EXPECT_EQ(gif.frames[i].delay, i + 1 == shown.size() ? 200 : 4) << i;
        char name[16];
        std::snprintf(name, sizeof name, "%04zu.png", i);
        EXPECT_TRUE(SameImage(ReadPngFile((frames / name).string()), expected[i]))
            << "frame " << name;
    }
    // The files count from 0, so the number equal to the frame count must be missing. Adding 10000
    // and dropping the first digit pads it: 37 frames give 10037, then 0037.png.
    EXPECT_FALSE(fs::exists(frames / (std::to_string(10000 + shown.size()).substr(1) + ".png")));
}

TEST_P(KorvelSolveComparison, PictureShowsBothRunsAsEachAloneEnds) {
    const fs::path png = m_dir / "pair.png";
    const Outcome o = Run(Args({"--png", png.string()}));
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_TRUE(SameImage(ReadPngFile(png.string()),
                          ComposePair(ComposeRunEnd(m_alone[0], m_alone[0].Study(), m_view),
                                      ComposeRunEnd(m_alone[1], m_alone[1].Study(), m_view),
                                      PairLayout::sideBySide)));
}

INSTANTIATE_TEST_SUITE_P(
    Views, KorvelSolveComparison,
    testing::Values(CompareCase{"LeeAndHadlock", {}, Algorithm::Lee, Algorithm::Hadlock},
                    CompareCase{"AStarAndSoukupReadableAtScale3",
                                {"--scale", "3", "--readable", "--numbers"},
                                Algorithm::AStar,
                                Algorithm::Soukup}),
    [](const testing::TestParamInfo<CompareCase>& info) { return std::string(info.param.name); });

using KorvelSolveComparisonForms = SolverTest;

TEST_F(KorvelSolveComparisonForms, FormsThatCannotBeDrawnAreUsageErrorsThatWriteNothing) {
    const std::string maze = EXAMPLES_DIR "/maze.map";
    const std::string gif = (m_dir / "pair.gif").string();
    // Each message is the whole text between the program's name and the usage, so a longer or
    // shorter one fails.
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--compare", "hadlock,astar", "--gif", gif, maze},
         "--png, --gif or --frames of a comparison draws two runs side by side: --compare takes "
         "one algorithm with it, not 2"},
        {{"--compare", "hadlock", "--gif", gif, "-o", (m_dir / "a.map").string(), maze},
         "--compare prints what each run cost: -o, --png-before or --worksheet does not go with "
         "it"},
        {{"--compare", "hadlock", "--gif", gif, "--trace", maze},
         "--trace animates the trace back of one run: it does not go with --compare"},
        {{"--compare", "hadlock", "--algorithm", "astar", maze},
         "--compare names its algorithms: --algorithm does not go with it"},
        {{"--compare", "hadlock", "--json", "--gif", gif, maze, maze}, "--gif takes one map only"},
    };
    for (const auto& c : cases) {
        const Outcome o = Run(c.args);
        EXPECT_EQ(o.status, 1) << c.message;
        EXPECT_EQ(o.err.rfind("korvel-solve: " + std::string(c.message) + "\nusage: ", 0), 0u)
            << o.err;
        EXPECT_EQ(o.out, "");
        EXPECT_FALSE(fs::exists(gif));
    }
}

TEST_F(KorvelSolveComparisonForms, AComparisonTooWideToDrawIsRefusedWithTheScaleThatFits) {
    CGridMap grid;
    // One map alone would fit at scale 4, and two without the gap would be exactly 16,384 pixels,
    // which is still allowed. Only a check that counts both maps and the gap refuses this one.
    grid.Init(2048, 3, 1, 1, 0, 0);
    const std::string map = StoreMapFile(grid, "wide.map");
    // One map at scale 4 is 8,192 pixels wide; two side by side with the gap, 16,392.
    const Outcome o =
        Run({"--compare", "hadlock", "--png", (m_dir / "w.png").string(), "--scale", "4", map});
    EXPECT_EQ(o.status, 1);
    EXPECT_NE(o.err.find(map + ": a comparison draws the map twice side by side, a picture of "
                               "16392 x 12 pixels, more than a picture may have (16384 a side, "
                               "67108864 in all); the largest scale that fits it is 3\n"),
              std::string::npos)
        << o.err;
    EXPECT_FALSE(fs::exists(m_dir / "w.png"));
}
