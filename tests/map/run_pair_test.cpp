// Two runs of one map stepped together and pictured side by side: the pairing of their steps and
// frames (the shorter run held at its end, a run that finds no route too) and the pair's picture
// against the pictures of each run alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "map/run_comparison.h"
#include "map/run_pair.h"
#include "map/study_view.h"
#include "tests/map/map_test_util.h"

namespace {

// A map and the two algorithms run on it under one move rule. The layout and view matter only to
// the tests that compare pictures; the test of the steps doesn't read them.
struct PairCase {
    const char* name;
    std::vector<std::string> rows;
    MoveRule rule;
    Algorithm first;
    Algorithm second;
    PairLayout layout;
    MapView view;
};

void PrintTo(const PairCase& c, std::ostream* os) {
    *os << c.name;
}

const std::vector<std::string> ROOMS = {
    "##########", "#E...#...#", "#.##.#.#.#", "#.#..#.#.#",
    "#.#.##.#.#", "#......#S#", "##########",
};
// A corridor longer than Lee's waves reach: Lee finds no route, Akers' coding does.
const std::vector<std::string> BEYOND_THE_WAVES = {
    std::string(264, '#'), "#E" + std::string(260, '.') + "S#", std::string(264, '#')};

// The cases must pair runs with different last steps, which the first test asserts. Between them
// they cover both layouts, and a first run that ends without a route.
const PairCase PAIR_CASES[] = {
    {"LeeAgainstHadlock", ROOMS, MoveRule::Eight, Algorithm::Lee, Algorithm::Hadlock,
     PairLayout::sideBySide, MapView{}},
    {"HadlockAgainstLeeStacked", ROOMS, MoveRule::Four, Algorithm::Hadlock, Algorithm::Lee,
     PairLayout::stacked, MapView{.scale = 2, .readable = true, .numbers = true}},
    {"LeeFindsNoRoute", BEYOND_THE_WAVES, MoveRule::Four, Algorithm::Lee, Algorithm::Akers,
     PairLayout::sideBySide, MapView{.front = true}},
};

// Cuts a rectangle out row by row; nothing is clipped, so it must lie wholly inside the image. In
// a picture 168 pixels wide, the row at y 1 cut from x 88 starts at byte (168 + 88) * 3 = 768.
RgbImage Crop(const RgbImage& image, POINT at, int width, int height) {
    RgbImage part;
    part.width = width;
    part.height = height;
    for (int y = 0; y < height; ++y) {
        const BYTE* row = image.rgb.data() + (size_t(at.y + y) * image.width + at.x) * 3;
        part.rgb.insert(part.rgb.end(), row, row + size_t(width) * 3);
    }
    return part;
}

// The sizes are compared too, since images of 2 x 3 and 3 x 2 pixels hold equally many bytes and
// could match by their bytes alone.
bool SameImage(const RgbImage& a, const RgbImage& b) {
    return a.width == b.width && a.height == b.height && a.rgb == b.rgb;
}

// Plays one run and copies each screen out of the callback, so that the frames can be compared
// after the play has ended, whatever becomes of the screen they came from.
std::vector<RgbImage> FramesOf(const RunRecorder& run, const MapView& view) {
    std::vector<RgbImage> frames;
    PlayRunView(run, view, [&](const ViewFrame& frame) { frames.push_back(*frame.screen); });
    return frames;
}

// Runs the same map as a pair and as two separate recordings, so that each side of the pair can be
// held against the same run made alone.
class RunPairTest : public testing::TestWithParam<PairCase> {
protected:
    void SetUp() override {
        DrawMap(m_map, GetParam().rows);
        m_map.m_moveRule = GetParam().rule;
        // RunCopiesOf is given only the second algorithm; the first comes from the map, so it must
        // be set before that call.
        m_map.m_algorithm = GetParam().first;
        m_comparison.RunCopiesOf(m_map, GetParam().second);
        m_alone[0].RunCopyOf(m_map, GetParam().first);
        m_alone[1].RunCopyOf(m_map, GetParam().second);
    }

    CGridMap m_map;
    RunComparison m_comparison;
    // Index 0 is the run with the pair's first algorithm, index 1 the one with its second.
    RunRecorder m_alone[2];
};

}  // namespace

TEST_P(RunPairTest, StepsTogetherHoldingTheRunThatEndsFirstAtItsEnd) {
    const RunStudy& first = m_comparison.First().Study();
    const RunStudy& second = m_comparison.Second().Study();
    EXPECT_EQ(first.GetAlgorithm(), GetParam().first);
    EXPECT_EQ(second.GetAlgorithm(), GetParam().second);
    // With equal lengths neither run would ever be held, and the loop below would pass without
    // testing it.
    ASSERT_NE(first.LastStep(), second.LastStep()) << "the case must pair runs of unlike length";
    const int nLast = PairLastStep(first, second);
    EXPECT_EQ(nLast, std::max(first.LastStep(), second.LastStep()));
    // With last steps 5 and 9, for example, the pair's last is 9, and its step 7 shows step 5 of
    // the one run and step 7 of the other.
    for (int i = 0; i <= nLast; ++i) {
        EXPECT_EQ(SideStep(first, i), std::min(i, first.LastStep())) << i;
        EXPECT_EQ(SideStep(second, i), std::min(i, second.LastStep())) << i;
    }
    // Steps outside the run are brought back to its ends: past the last gives the last, and a
    // negative one gives 0.
    EXPECT_EQ(SideStep(first, nLast + 5), first.LastStep());
    EXPECT_EQ(SideStep(second, -1), 0);
    EXPECT_EQ(FrameCount(m_comparison), std::max(FrameCount(m_alone[0]), FrameCount(m_alone[1])));
}

TEST_P(RunPairTest, EachFrameShowsBothRunsOwnFramesWithTheGapBetween) {
    const MapView& view = GetParam().view;
    const PairLayout layout = GetParam().layout;
    const std::vector<RgbImage> alone[2] = {FramesOf(m_alone[0], view), FramesOf(m_alone[1], view)};
    const SIZE size = ViewSize(view, LayoutOf(m_map));
    const POINT second = SecondOrigin(size, layout);
    const SIZE pair = PairSize(size, size, layout);
    // The strip between the two pictures, from the edge of the first to the origin of the second.
    // ROOMS at pitch 8 and scale 1 is 80 x 56 pixels, so side by side the strip runs from x 80 to
    // 88; stacked at scale 2 it runs from y 112 to 120, as the gap doesn't grow with the scale.
    RECT gap = layout == PairLayout::sideBySide ? RECT{size.cx, 0, second.x, size.cy}
                                                : RECT{0, size.cy, size.cx, second.y};
    EXPECT_EQ(layout == PairLayout::sideBySide ? gap.right - gap.left : gap.bottom - gap.top,
              PAIR_GAP);

    std::vector<RgbImage> frames;
    std::vector<RunFrame::Kind> kinds;
    RgbImage previous;
    // A failed ASSERT inside the lambda leaves only the lambda: the play goes on, and that frame
    // is missing from frames, so the count checked afterwards falls short as well.
    PlayComparison(m_comparison, view, layout, [&](const ViewFrame& frame) {
        const RgbImage& screen = *frame.screen;
        ASSERT_EQ(screen.width, pair.cx);
        ASSERT_EQ(screen.height, pair.cy);
        // Every pixel that changed since the frame before lies in the changed rectangle.
        if (!frames.empty()) {
            // The right and bottom edges are exclusive. Only pixels outside the rectangle are
            // compared, so it may be larger than the real change but never smaller.
            const RECT& rc = frame.changed;
            const size_t row = size_t(screen.width) * 3;
            for (int y = 0; y < screen.height; ++y) {
                const BYTE* now = screen.rgb.data() + y * row;
                const BYTE* before = previous.rgb.data() + y * row;
                if (y < rc.top || y >= rc.bottom) {
                    ASSERT_TRUE(std::equal(now, now + row, before)) << "row " << y;
                    continue;
                }
                // In rows that the rectangle crosses, the bytes left of it and those from its
                // right edge to the row's end must be unchanged, at 3 bytes a pixel.
                ASSERT_TRUE(std::equal(now, now + rc.left * 3, before)) << "row " << y;
                ASSERT_TRUE(std::equal(now + rc.right * 3, now + row, before + rc.right * 3))
                    << "row " << y;
            }
        }
        // Copied at the end of the callback, after the comparison, so that the next frame is
        // measured against this one.
        previous = screen;
        frames.push_back(screen);
        kinds.push_back(frame.kind);
    });

    ASSERT_EQ(frames.size(), std::max(alone[0].size(), alone[1].size()));
    EXPECT_EQ(kinds.front(), RunFrame::first);
    EXPECT_EQ(kinds.back(), RunFrame::last);
    for (size_t i = 0; i < frames.size(); ++i) {
        // The shorter recording stays at its last frame. With 4 and 6 frames, the pair's frame 5
        // must show frame 3 on the left and frame 5 on the right.
        const RgbImage& left = alone[0][std::min(i, alone[0].size() - 1)];
        const RgbImage& right = alone[1][std::min(i, alone[1].size() - 1)];
        EXPECT_TRUE(SameImage(Crop(frames[i], POINT{0, 0}, size.cx, size.cy), left)) << i;
        EXPECT_TRUE(SameImage(Crop(frames[i], second, size.cx, size.cy), right)) << i;
        const RgbImage gapPixels =
            Crop(frames[i], POINT{gap.left, gap.top}, gap.right - gap.left, gap.bottom - gap.top);
        // The gap is checked in every frame, so neither run may paint into it at any point of the
        // play.
        for (size_t p = 0; p < gapPixels.rgb.size(); p += 3) {
            ASSERT_EQ(RGB(gapPixels.rgb[p], gapPixels.rgb[p + 1], gapPixels.rgb[p + 2]),
                      PAIR_GAP_COLOR);
        }
    }
}

TEST_P(RunPairTest, TheEndAndEachStepPictureBothRunsAsEachAlone) {
    const MapView& view = GetParam().view;
    const PairLayout layout = GetParam().layout;
    const SIZE size = ViewSize(view, LayoutOf(m_map));
    const POINT second = SecondOrigin(size, layout);
    const RgbImage end = ComposeComparisonEnd(m_comparison, view, layout);
    EXPECT_TRUE(SameImage(Crop(end, POINT{0, 0}, size.cx, size.cy),
                          ComposeRunEnd(m_alone[0], m_alone[0].Study(), view)));
    EXPECT_TRUE(SameImage(Crop(end, second, size.cx, size.cy),
                          ComposeRunEnd(m_alone[1], m_alone[1].Study(), view)));

    const RunStudy& a = m_alone[0].Study();
    const RunStudy& b = m_alone[1].Study();
    // The area of one side, not of the pair: each expected picture is composed alone and then
    // compared with its crop.
    const RECT whole{0, 0, size.cx, size.cy};
    // The first steps, each side's last and the steps round it, and the pair's last.
    std::vector<int> steps{0, 1, 2, PairLastStep(a, b)};
    // The step after the shorter run's last is the first at which it is held; the one after the
    // longer run's last lies past the whole pair. Steps listed twice do no harm.
    for (const int nLast : {a.LastStep(), b.LastStep()}) {
        steps.insert(steps.end(), {nLast - 1, nLast, nLast + 1});
    }
    for (const int i : steps) {
        const RgbImage step = ComposePairedStep(m_comparison.First(), m_comparison.First().Study(),
                                                m_comparison.Second(),
                                                m_comparison.Second().Study(), i, view, layout);
        // The lone run's step is capped here by hand, while the pair gets the uncapped i and must
        // do the holding itself.
        EXPECT_TRUE(
            SameImage(Crop(step, POINT{0, 0}, size.cx, size.cy),
                      ComposeStepView(m_alone[0], a, std::min(i, a.LastStep()), view, whole)))
            << i;
        EXPECT_TRUE(
            SameImage(Crop(step, second, size.cx, size.cy),
                      ComposeStepView(m_alone[1], b, std::min(i, b.LastStep()), view, whole)))
            << i;
    }
}

// The corridor has 260 free cells between its points, so the route takes 261 steps, more than the
// 252 waves Lee can number. Lee's run returns -1 and Akers' finds the route.
TEST(RunPair, ARunWithoutARouteIsHeldAtItsLastWaveWithNoPath) {
    CGridMap map;
    DrawMap(map, BEYOND_THE_WAVES);
    map.m_algorithm = Algorithm::Lee;
    RunComparison comparison;
    comparison.RunCopiesOf(map, Algorithm::Akers);
    EXPECT_EQ(comparison.First().m_nPathLength, -1);
    EXPECT_EQ(comparison.Second().m_nPathLength, 261);
    const RunStudy& first = comparison.First().Study();
    // No path steps follow the waves when there is no route, so the last wave is also the last
    // step.
    EXPECT_EQ(first.LastStep(), first.WaveCount());
    EXPECT_LT(first.LastStep(), PairLastStep(first, comparison.Second().Study()));
    const SIZE size = ViewSize(MapView{}, LayoutOf(map));
    // Ten steps past the first run's end, its side must still be the picture of that end.
    const RgbImage held = ComposePairedStep(comparison.First(), first, comparison.Second(),
                                            comparison.Second().Study(), first.LastStep() + 10,
                                            MapView{}, PairLayout::sideBySide);
    EXPECT_TRUE(SameImage(Crop(held, POINT{0, 0}, size.cx, size.cy),
                          ComposeRunEnd(comparison.First(), first, MapView{})));
}

INSTANTIATE_TEST_SUITE_P(Pairs, RunPairTest, testing::ValuesIn(PAIR_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// The largest scale at which a comparison's picture, the map twice side by side with the gap,
// keeps within a picture's limits: the width meets 16,384 pixels first, then 64 MiB of pixels.
TEST(RunPair, TheLargestPairScaleFitsTheDoubledPictureAndTheNextDoesNot) {
    // A side-by-side pair is 2 * cols * pitch * scale pixels wide plus a gap of 8. For 512 columns
    // that is 8,200 at scale 1 and 16,392 at scale 2, just over the limit. For 256 x 1024 cells
    // one copy at scale 2 holds 4,096 x 16,384 pixels, exactly 64 MiB, so a second copy can't fit.
    const struct {
        int cols, rows, pitch;
        int largest;
    } cases[] = {
        {32, 32, 8, 8},     // 520 pixels wide at scale 1: any scale fits
        {128, 16, 8, 7},    // one copy fits at 8 (8,192 wide), the pair at 7 (14,344 wide)
        {512, 16, 8, 1},    // the pair is 8,200 wide at 1 and past 16,384 at 2
        {256, 1024, 8, 1},  // 2,048 x 8,192 alone; the pair's pixels pass 64 MiB at 2
        {1024, 16, 8, 1},   // even at 1 the pair is too wide: 1 is still the least offered
    };
    for (const auto& c : cases) {
        CellLayout layout;
        layout.cols = c.cols;
        layout.rows = c.rows;
        layout.cellWidth = layout.cellHeight = c.pitch;
        SCOPED_TRACE(std::to_string(c.cols) + " x " + std::to_string(c.rows));
        EXPECT_EQ(LargestFittingPairScale(layout), c.largest);
        // At the top scale there is no next one to refuse. That the largest scale itself fits is
        // not asserted, because the last case is too wide even at 1.
        if (c.largest < MAX_VIEW_SCALE) {
            EXPECT_FALSE(PairFits(layout, c.largest + 1));
        }
        const SIZE one = ViewSize(MapView{c.largest}, layout);
        const SIZE pair = PairedViewSize(layout, c.largest);
        // The gap is added once and unscaled: 128 columns at scale 7 give 2 * 7,168 + 8 = 14,344.
        EXPECT_EQ(pair.cx, 2 * one.cx + PAIR_GAP);
        EXPECT_EQ(pair.cy, one.cy);
    }
}
