// The pictures drawn in the view keep within 16,384 pixels a side and 64 MiB of pixels: at its
// edge a picture is written, past it the map is refused before the run with the largest scale
// that fits, and nothing is written, not even the outputs that are no pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/map.h"
#include "tests/support/png_file.h"
#include "tests/tools/solver_fixture.h"

namespace fs = std::filesystem;

namespace {

struct BudgetCase {
    const char* name;
    int cols, rows;  // the map's, at pitch 1 with no gaps
    const char* option;
    const char* target;  // in the test's directory
    int scale;
    int largest;  // the largest scale that fits; 0 when the case fits
};

void PrintTo(const BudgetCase& c, std::ostream* os) {
    *os << c.name;
}

class KorvelSolveBudget : public SolverTest, public testing::WithParamInterface<BudgetCase> {};

TEST_P(KorvelSolveBudget, WritesAPictureToTheEdgeAndRefusesOnePastIt) {
    const BudgetCase& c = GetParam();
    CGridMap grid;
    grid.Init(c.cols, c.rows, 1, 1, 0, 0);
    const std::string map = StoreMapFile(grid, "wide.map");
    const fs::path target = m_dir / c.target;
    const fs::path saved = m_dir / "after.map";
    const Outcome o = Run(
        {"-o", saved.string(), c.option, target.string(), "--scale", std::to_string(c.scale), map});
    if (c.largest == 0) {
        EXPECT_EQ(o.status, 0) << o.err;
        const RgbImage picture = ReadPngFile(target.string());
        EXPECT_EQ(picture.width, c.cols * c.scale);
        EXPECT_EQ(picture.height, c.rows * c.scale);
        EXPECT_TRUE(fs::exists(saved));
        return;
    }
    EXPECT_EQ(o.status, 1);
    const std::string side = std::to_string(c.cols * c.scale);
    EXPECT_NE(o.err.find("korvel-solve: " + map + ": --scale " + std::to_string(c.scale) +
                         " makes a picture of " + side + " x " + std::to_string(c.rows * c.scale) +
                         " pixels, more than a picture may have (16384 a side, 67108864 in all); "
                         "the largest scale that fits this map is " +
                         std::to_string(c.largest) + "\n"),
              std::string::npos)
        << o.err;
    EXPECT_EQ(o.out, "");
    EXPECT_FALSE(fs::exists(target));
    EXPECT_FALSE(fs::exists(saved));
}

INSTANTIATE_TEST_SUITE_P(
    Edges, KorvelSolveBudget,
    testing::Values(
        // 16,384 pixels wide at scale 4, 20,480 at 5.
        BudgetCase{"PictureAtTheSideLimit", 4096, 3, "--png", "wide.png", 4, 0},
        BudgetCase{"PicturePastTheSideLimit", 4096, 3, "--png", "wide.png", 5, 4},
        BudgetCase{"AnimationPastTheSideLimit", 4096, 3, "--gif", "wide.gif", 5, 4},
        BudgetCase{"FramesPastTheSideLimit", 4096, 3, "--frames", "frames", 5, 4},
        // 8,192 x 8,192 pixels, 64 MiB exactly, at scale 4; 10,240 x 10,240 at 5.
        BudgetCase{"PicturePastThePixelLimit", 2048, 2048, "--png", "square.png", 5, 4},
        BudgetCase{"LargestMapPastThePixelLimit", 4096, 4096, "--gif", "huge.gif", 8, 2}),
    [](const testing::TestParamInfo<BudgetCase>& info) { return std::string(info.param.name); });

}  // namespace
