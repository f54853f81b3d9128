// The steps of a studied run as the window and the page show them: each step's picture differs
// from the one before, the marker frames the cell a step picks out and nothing else, the end
// keeps the map's own picture, and the part in sight follows the cells a step brings.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "map/map.h"
#include "map/map_picture.h"
#include "map/map_view.h"
#include "map/pixel_font.h"
#include "map/run_study.h"
#include "map/step_marker.h"
#include "map/study_view.h"
#include "tests/map/map_test_util.h"
#include "tests/support/png_file.h"

namespace {

const std::vector<std::string> ROOMS = {
    "##########", "#E...#...#", "#.##.#.#.#", "#.#..#.#.#",
    "#.#.##.#.#", "#......#S#", "##########",
};

struct StepsCase {
    const char* name;
    void (*draw)(CGridMap& map);
    MapView view;
};

void PrintTo(const StepsCase& c, std::ostream* os) {
    *os << c.name;
}

class StudiedStepTest : public testing::TestWithParam<StepsCase> {
protected:
    void SetUp() override {
        GetParam().draw(map);
        map.FindPath();
        ASSERT_GT(map.m_nPathLength, 0);
        ASSERT_TRUE(study.Take(map));
        const SIZE size = ViewSize(GetParam().view, LayoutOf(map));
        whole = RECT{0, 0, size.cx, size.cy};
    }
    RgbImage Shown(int nStep) const {
        return ComposeStudiedStep(map, study, nStep, GetParam().view, whole);
    }

    CGridMap map;
    RunStudy study;
    RECT whole{};
};

}  // namespace

// From the map before the first wave to the end, no step shows the picture of the step before
// it: the wave that reached the start point picks the start out even when it reached no cell,
// and the trace's last step before the end picks out its cell, where the end shows the path.
TEST_P(StudiedStepTest, EachStepChangesThePicture) {
    RgbImage before = Shown(0);
    for (int nStep = 1; nStep <= study.LastStep(); ++nStep) {
        const RgbImage shown = Shown(nStep);
        EXPECT_NE(shown.rgb, before.rgb) << "step " << nStep << " of " << study.LastStep();
        before = shown;
    }
    // The end is the map's own picture as the run left it: no marker.
    EXPECT_EQ(Shown(study.LastStep()).rgb, ComposePicture(map, GetParam().view).rgb);
}

// A step that picks out a cell is the step's picture but for a frame inside that cell's block,
// in black or white against the block's colour; any other step is the step's picture.
TEST_P(StudiedStepTest, TheMarkerFramesTheCellTheStepPicksOut) {
    const MapView& view = GetParam().view;
    const int s = view.scale;
    const int blockW = (map.m_nCellWidth - map.m_nBorderX) * s;
    const int blockH = (map.m_nCellHeight - map.m_nBorderY) * s;
    const int t = StepMarkerThickness(blockW, blockH);
    int nMarked = 0;
    for (int nStep = 0; nStep <= study.LastStep(); ++nStep) {
        const RgbImage shown = Shown(nStep);
        const RgbImage plain = ComposeStepView(map, study, nStep, view, whole);
        POINT cell;
        if (!study.MarkedCell(nStep, cell)) {
            EXPECT_EQ(shown.rgb, plain.rgb) << "step " << nStep;
            continue;
        }
        ++nMarked;
        const int left = cell.x * map.m_nCellWidth * s;
        const int top = cell.y * map.m_nCellHeight * s;
        // The block's corner shows its colour: a label stands clear of the edges.
        const COLORREF under = PixelAt(plain, left, top);
        for (int y = 0; y < shown.height; ++y) {
            for (int x = 0; x < shown.width; ++x) {
                const int dx = x - left;
                const int dy = y - top;
                const bool inBlock = dx >= 0 && dy >= 0 && dx < blockW && dy < blockH;
                const bool inFrame =
                    inBlock && (dx < t || dy < t || dx >= blockW - t || dy >= blockH - t);
                ASSERT_EQ(PixelAt(shown, x, y), inFrame ? LabelColor(under) : PixelAt(plain, x, y))
                    << "step " << nStep << " at " << x << "," << y;
            }
        }
    }
    // The trace's steps before the end and the wave that reached the start point.
    EXPECT_EQ(nMarked, study.TraceLength());
}

// A part of a marked step, cut anywhere through the marked block, is that part of the whole.
TEST_P(StudiedStepTest, APartOfAMarkedStepIsThatPartOfTheWhole) {
    const int s = GetParam().view.scale;
    for (int nStep = study.WaveCount(); nStep < study.LastStep(); ++nStep) {
        POINT cell;
        ASSERT_TRUE(study.MarkedCell(nStep, cell));
        const RgbImage all = Shown(nStep);
        const LONG left = cell.x * map.m_nCellWidth * s + 1;
        const LONG top = cell.y * map.m_nCellHeight * s + 2;
        const RECT part{left, top, std::min(left + 3 * s, whole.right),
                        std::min(top + 2 * s + 1, whole.bottom)};
        const RgbImage piece = ComposeStudiedStep(map, study, nStep, GetParam().view, part);
        ASSERT_EQ(piece.width, part.right - part.left);
        ASSERT_EQ(piece.height, part.bottom - part.top);
        for (int y = 0; y < piece.height; ++y) {
            for (int x = 0; x < piece.width; ++x) {
                ASSERT_EQ(PixelAt(piece, x, y), PixelAt(all, x + part.left, y + part.top))
                    << "step " << nStep << " at " << x << "," << y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, StudiedStepTest,
    testing::Values(
        StepsCase{"PathFound", [](CGridMap& map) { DrawMap(map, ROOMS); }, MapView{}},
        // Wave 2 meets the start point while working on (2, 1), before it reaches any cell.
        StepsCase{"LastWaveReachesNoCell",
                  [](CGridMap& map) {
                      OpenSixBySix(map, POINT{1, 1}, POINT{3, 1});
                  },
                  MapView{}},
        StepsCase{"StartNextToTheEnd",
                  [](CGridMap& map) {
                      OpenSixBySix(map, POINT{1, 1}, POINT{2, 1});
                  },
                  MapView{}},
        StepsCase{"PathHidden",
                  [](CGridMap& map) {
                      DrawMap(map, ROOMS);
                      map.ShowPath(FALSE);
                  },
                  MapView{}},
        StepsCase{"ZoomedWithNumbers", [](CGridMap& map) { DrawMap(map, ROOMS); },
                  MapView{4, false, true}},
        StepsCase{"ReadableColours", [](CGridMap& map) { DrawMap(map, ROOMS); },
                  MapView{2, true, false}},
        StepsCase{"SmallBlocksNoGaps",
                  [](CGridMap& map) {
                      DrawMap(map, ROOMS);
                      map.SetCellGeometry(3, 3, 0, 0);
                  },
                  MapView{}}),
    [](const testing::TestParamInfo<StepsCase>& info) { return std::string(info.param.name); });

namespace {

struct ScrollCase {
    const char* name;
    void (*draw)(CGridMap& map);
    int nStep;  // from the end when negative: -1 the trace's first step, -2 its second ...
    RECT sight;
    POINT expected;
};

void PrintTo(const ScrollCase& c, std::ostream* os) {
    *os << c.name;
}

class ScrollForStepTest : public testing::TestWithParam<ScrollCase> {};

// A corridor of 30 steps, pitch 8: wave k reaches cell (1 + k, 1), whose block is 8k + 8 to
// 8k + 15; wave 30 reaches no cell but the start point (31, 1); trace step i adds (31 - i, 1).
void Corridor(CGridMap& map) {
    DrawCorridor(map, 30);
}
// Wave 1 reaches (2, 1), (1, 2) and (2, 2) in that order.
void OpenRoom(CGridMap& map) {
    OpenSixBySix(map, POINT{1, 1}, POINT{4, 4});
}

}  // namespace

TEST_P(ScrollForStepTest, MovesTheLeastDistanceWhenNoNewCellIsInSight) {
    const ScrollCase& c = GetParam();
    CGridMap map;
    c.draw(map);
    map.FindPath();
    RunStudy study;
    ASSERT_TRUE(study.Take(map));
    const int nStep = c.nStep >= 0 ? c.nStep : study.WaveCount() - c.nStep;
    EXPECT_EQ(ScrollForStep(map, study, nStep, MapView{}, c.sight), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sights, ScrollForStepTest,
    testing::Values(
        ScrollCase{"WaveInSight", Corridor, 3, RECT{0, 0, 80, 24}, POINT{0, 0}},
        ScrollCase{"WavePartlyInSight", Corridor, 3, RECT{36, 0, 116, 24}, POINT{36, 0}},
        ScrollCase{"WaveRightOfSight", Corridor, 20, RECT{0, 0, 80, 24}, POINT{95, 0}},
        ScrollCase{"TraceCellLeftOfSight", Corridor, -20, RECT{150, 0, 230, 24}, POINT{88, 0}},
        ScrollCase{"LastWaveBringsTheStart", Corridor, 30, RECT{0, 0, 80, 24}, POINT{175, 0}},
        ScrollCase{"BlockLargerThanSight", Corridor, 20, RECT{0, 0, 4, 24}, POINT{168, 0}},
        ScrollCase{"CellBelowSight", Corridor, 3, RECT{0, 16, 80, 24}, POINT{0, 8}},
        ScrollCase{"StepZeroBringsNothing", Corridor, 0, RECT{100, 0, 180, 24}, POINT{100, 0}},
        ScrollCase{"ALaterCellOfTheWaveInSight", OpenRoom, 1, RECT{16, 16, 24, 24}, POINT{16, 16}},
        ScrollCase{"NoCellOfTheWaveInSight", OpenRoom, 1, RECT{24, 24, 32, 32}, POINT{16, 8}}),
    [](const testing::TestParamInfo<ScrollCase>& info) { return std::string(info.param.name); });

struct ThicknessCase {
    int width;
    int height;
    int expected;
};

class StepMarkerThicknessTest : public testing::TestWithParam<ThicknessCase> {};

// An eighth of the shorter side, never below one pixel: a block too small for a frame is filled.
TEST_P(StepMarkerThicknessTest, IsAnEighthOfTheShorterSide) {
    const ThicknessCase& c = GetParam();
    EXPECT_EQ(StepMarkerThickness(c.width, c.height), c.expected);
    RgbImage image{c.width, c.height, std::vector<BYTE>(size_t(c.width) * c.height * 3)};
    DrawStepMarker(image, RECT{0, 0, c.width, c.height}, PATH_COLOR);
    EXPECT_EQ(PixelAt(image, 0, 0), LabelColor(PATH_COLOR));
    EXPECT_EQ(PixelAt(image, c.width - 1, c.height - 1), LabelColor(PATH_COLOR));
    const COLORREF middle = PixelAt(image, c.width / 2, c.height / 2);
    EXPECT_EQ(middle, 2 * c.expected >= std::min(c.width, c.height) ? LabelColor(PATH_COLOR)
                                                                    : RGB(0, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(Blocks, StepMarkerThicknessTest,
                         testing::Values(ThicknessCase{1, 1, 1}, ThicknessCase{2, 3, 1},
                                         ThicknessCase{7, 7, 1}, ThicknessCase{16, 21, 2},
                                         ThicknessCase{56, 56, 7}),
                         [](const testing::TestParamInfo<ThicknessCase>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });
