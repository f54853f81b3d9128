// View > Front in the map window: each step of a studied run shows what korvel-solve --front
// writes as that step's frame, and the view without it what it showed before.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "map/run_study.h"
#include "platform/ui/testing/surface.h"
#include "tests/app/app_fixture.h"
#include "tests/support/png_file.h"

namespace {

const std::string MAZE = std::string(KORVEL_EXAMPLES) + "/maze.map";
// The top-left corner where the window writes a wave's caption, left out of the comparisons.
constexpr int CAPTION_WIDTH = 120;
constexpr int CAPTION_HEIGHT = 30;

// The window's pixels that differ from the frame, over the part of the map the window shows,
// less the caption's corner.
int DifferentPixels(const CGrid& grid, const RgbImage& frame) {
    RECT client;
    grid.GetClientRect(&client);
    int nDifferent = 0;
    for (int y = 0; y < std::min<int>(client.bottom, frame.height); ++y) {
        for (int x = 0; x < std::min<int>(client.right, frame.width); ++x) {
            if (x >= CAPTION_WIDTH || y >= CAPTION_HEIGHT) {
                nDifferent += GetSurfacePixel(&grid, x, y) != PixelAt(frame, x, y) ? 1 : 0;
            }
        }
    }
    return nDifferent;
}

// korvel-solve's frame n of the maze's run, written into the folder.
RgbImage SolverFrame(const std::string& dir, int n) {
    char name[32];
    std::snprintf(name, sizeof name, "/%04d.png", n);
    return ReadPngFile(dir + name);
}

}  // namespace

TEST_F(AppTest, TheFrontShowsWhatKorvelSolveFrontWritesForEachWave) {
    const std::string front = TempPath("front");
    const std::string plain = TempPath("plain");
    for (const auto& [dir, option] : {std::pair{front, " --front"}, std::pair{plain, ""}}) {
        const std::string command = std::string("'") + KORVEL_SOLVE + "' --frames '" + dir + "'" +
                                    option + " '" + MAZE + "' > /dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    ASSERT_TRUE(Start({MAZE}));
    Choose({"&View"}, ID_VIEW_FRONT);
    Grid().m_nDelay = 0;
    Click(ID_PATH_RUN);
    Settle();
    ASSERT_TRUE(Grid().IsStudying());
    const int nWaves = Grid().m_study.WaveCount();
    Press(Qt::Key_Home, Qt::ControlModifier);
    for (int nStep = 0; nStep <= 12; ++nStep) {
        Settle();
        EXPECT_EQ(DifferentPixels(Grid(), SolverFrame(front, nStep)), 0) << "step " << nStep;
        Press(Qt::Key_Right, Qt::ControlModifier);
    }
    Press(Qt::Key_End, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(DifferentPixels(Grid(), SolverFrame(front, nWaves + 1)), 0);
    EXPECT_GT(DifferentPixels(Grid(), SolverFrame(plain, nWaves + 1)), 0);
    // Turned off, the window shows the step without the marks.
    Choose({"&View"}, ID_VIEW_FRONT);
    Settle();
    EXPECT_EQ(DifferentPixels(Grid(), SolverFrame(plain, nWaves + 1)), 0);
}
