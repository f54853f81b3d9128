// The front view of a studied run's steps: which cells are outlined and which arrow each reached
// cell carries, against a distance search of the test's own for Lee's runs and against the
// search's own record for the others', in the composed step and in the frames of the run; the
// view without it keeps its pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "map/front_marks.h"
#include "map/map.h"
#include "map/map_colors.h"
#include "map/map_view.h"
#include "map/pixel_font.h"
#include "map/run_frames.h"
#include "map/run_recorder.h"
#include "map/run_study.h"
#include "map/step_front.h"
#include "map/step_marker.h"
#include "map/study_view.h"
#include "tests/map/map_test_util.h"
#include "tests/search/route_scenarios.h"
#include "tests/support/png_file.h"
#include "wave/cell_codes.h"

namespace {

const std::vector<std::string> ROOMS = {
    "##########", "#E...#...#", "#.##.#.#.#", "#.#..#.#.#",
    "#.#.##.#.#", "#......#S#", "##########",
};
// Wall corners that the eight moves cut and the strict rule goes round.
const std::vector<std::string> CORNERS = {
    "#######", "#E.#..#", "#..#..#", "#.....#", "#..#.S#", "#######",
};
const std::vector<std::string> WALLED_IN = {
    "#######",
    "#E.#..#",
    "#..#.S#",
    "#######",
};

// The engine's neighbour order: up, left, right, down, up-left, up-right, down-left, down-right.
const POINT MOVES[8] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

// The frames of a run of the map in the view, with the front view and without it, are the steps
// the study composes.
void ExpectFramesAreItsSteps(CGridMap& map, const MapView& shown) {
    for (const bool bFront : {true, false}) {
        MapView view = shown;
        view.front = bFront;
        RunRecorder run;
        run.RunCopyOf(map);
        const RunStudy& played = run.Study();
        const SIZE size = ViewSize(view, LayoutOf(run));
        const RECT whole{0, 0, size.cx, size.cy};
        std::vector<RgbImage> frames;
        PlayRunView(run, view, [&](const ViewFrame& frame) { frames.push_back(*frame.screen); });
        ASSERT_EQ(frames.size(), size_t(played.WaveCount()) + 2);
        for (size_t i = 0; i < frames.size(); ++i) {
            const int nStep = i + 1 == frames.size() ? played.LastStep() : int(i);
            EXPECT_EQ(frames[i].rgb, ComposeStepView(run, played, nStep, view, whole).rgb)
                << (bFront ? "front, " : "") << "frame " << i;
        }
    }
}

struct FrontCase {
    const char* name;
    const std::vector<std::string>* rows;
    MoveRule rule;
    MapView view;
};

void PrintTo(const FrontCase& c, std::ostream* os) {
    *os << c.name;
}

class StepFrontTest : public testing::TestWithParam<FrontCase> {
protected:
    void SetUp() override {
        const FrontCase& c = GetParam();
        DrawMap(map, *c.rows);
        map.m_moveRule = c.rule;
        map.FindPath();
        ASSERT_TRUE(study.Take(map));
        text = ParseMap(*c.rows);
        distance = Distances(text, c.rule);
        const SIZE size = ViewSize(c.view, LayoutOf(map));
        whole = RECT{0, 0, size.cx, size.cy};
    }

    int Distance(POINT p) const { return distance[size_t(p.y) * text.cols + p.x]; }
    bool Wall(LONG x, LONG y) const { return text.At(int(x), int(y)) == CELL_WALL; }

    // The first neighbour in the engine's order that the rule lets the cell move to and that lies
    // one move nearer the end point.
    int ExpectedMove(POINT p) const {
        for (int move = 0; move < 8; ++move) {
            const POINT d = MOVES[move];
            const POINT n{p.x + d.x, p.y + d.y};
            if (Wall(n.x, n.y) || Distance(n) != Distance(p) - 1) {
                continue;
            }
            const bool diagonal = d.x != 0 && d.y != 0;
            const int walls = diagonal ? int(Wall(n.x, p.y)) + int(Wall(p.x, n.y)) : 0;
            const bool open = !diagonal || (GetParam().rule == MoveRule::Eight && walls < 2) ||
                              (GetParam().rule == MoveRule::EightStrict && walls == 0);
            if (open) {
                return move;
            }
        }
        return -1;
    }

    // The picture of the step with the view's front view on or off.
    RgbImage Step(int nStep, bool bFront) const {
        MapView view = GetParam().view;
        view.front = bFront;
        return ComposeStepView(map, study, nStep, view, whole);
    }

    // The step's picture without the front view, with the marks drawn over it that the test
    // works out: the outline round each cell the step's wave reached (the end point before the
    // first), an arrow of the expected move on each cell reached so far, the start point once a
    // wave met it, inside the path's ring on the path's blocks.
    RgbImage Expected(int nStep) const {
        const MapView& view = GetParam().view;
        RgbImage image = Step(nStep, false);
        const int s = view.scale;
        const int w = (map.m_nCellWidth - map.m_nBorderX) * s;
        const int h = (map.m_nCellHeight - map.m_nBorderY) * s;
        const int nWave = study.ShownWave(nStep);
        std::vector<bool> onPath(text.cells.size());
        for (const RECT& rc : study.Overlay(nStep)) {
            onPath[size_t(rc.top / map.m_nCellHeight) * text.cols + rc.left / map.m_nCellWidth] =
                true;
        }
        for (int y = 0; y < text.rows; ++y) {
            for (int x = 0; x < text.cols; ++x) {
                const POINT p{x, y};
                const BYTE code = CellAt(map, x, y);
                const bool bLabelled = IsWaveCode(code) && code <= nWave;
                if (bLabelled) {
                    EXPECT_EQ(code, Distance(p)) << "cell " << x << "," << y;
                }
                const bool bReached =
                    bLabelled ||
                    (code == CELL_START && nStep >= study.WaveCount() && study.TraceLength() > 0);
                const bool bFront = bLabelled ? code == nWave : code == CELL_END && nWave == 0;
                const int left = x * map.m_nCellWidth * s;
                const int top = y * map.m_nCellHeight * s;
                if (bFront) {
                    OutlineBlock(image, left, top, w, h, StepMarkerThickness(w, h), FRONT_COLOR);
                }
                if (!bReached) {
                    continue;
                }
                const int ring = onPath[size_t(y) * text.cols + x]
                                     ? PathOutlineWidth(ColorsOf(view), w / s, h / s) * s
                                     : 0;
                const COLORREF under = PixelAt(image, left + w / 2, top + h / 2);
                DrawArrow(image, left + ring, top + ring, w - 2 * ring, h - 2 * ring,
                          ExpectedMove(p), LabelColor(under));
            }
        }
        return image;
    }

    CGridMap map;
    RunStudy study;
    TestMap text;
    std::vector<int> distance;
    RECT whole{};
};

}  // namespace

TEST_P(StepFrontTest, EachStepOutlinesItsFrontAndPointsEachReachedCellAlongTheTrace) {
    for (int nStep = 0; nStep <= study.LastStep(); ++nStep) {
        const RgbImage shown = Step(nStep, true);
        const RgbImage expected = Expected(nStep);
        ASSERT_EQ(shown.width, expected.width);
        ASSERT_EQ(shown.height, expected.height);
        for (int y = 0; y < shown.height; ++y) {
            for (int x = 0; x < shown.width; ++x) {
                ASSERT_EQ(PixelAt(shown, x, y), PixelAt(expected, x, y))
                    << "step " << nStep << " of " << study.LastStep() << " at " << x << "," << y;
            }
        }
    }
}

// The arrows of the path's cells lead from the start point along the path to the end point.
TEST_P(StepFrontTest, TheArrowsOfThePathFollowItsTrace) {
    const StepFront front(map, study, study.LastStep());
    POINT cell = map.m_ptStart;
    for (int i = 1; i <= study.TraceLength(); ++i) {
        const int move = front.MarkOf(cell).nMove;
        ASSERT_GE(move, 0) << "trace step " << i;
        const POINT next = study.TraceCell(i);
        EXPECT_EQ((POINT{cell.x + MOVES[move].x, cell.y + MOVES[move].y}), next)
            << "trace step " << i;
        cell = next;
    }
    EXPECT_EQ(front.MarkOf(map.m_ptEnd).nMove, -1);
}

// The frames of a run in the front view are the steps the study composes, so that --frames and
// the GIF show what the window shows; without it they keep their pixels.
TEST_P(StepFrontTest, TheFramesOfTheRunAreItsSteps) {
    ExpectFramesAreItsSteps(map, GetParam().view);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, StepFrontTest,
    testing::Values(FrontCase{"Rooms", &ROOMS, MoveRule::Eight, MapView{}},
                    FrontCase{"RoomsStrict", &ROOMS, MoveRule::EightStrict, MapView{2}},
                    FrontCase{"RoomsSides", &ROOMS, MoveRule::Four, MapView{3, true}},
                    FrontCase{"CornersCut", &CORNERS, MoveRule::Eight, MapView{2, true}},
                    FrontCase{"CornersRoundStrict", &CORNERS, MoveRule::EightStrict, MapView{}},
                    FrontCase{"NoRoute", &WALLED_IN, MoveRule::Eight, MapView{2}}),
    [](const testing::TestParamInfo<FrontCase>& info) { return std::string(info.param.name); });

// The front view of a run of another algorithm than Lee's, under each rule on the small maps of
// the family's tests: at each step the cells that step labelled outlined (both points before the
// first for a search from both, else the end point), on every cell labelled so far the move its
// search recorded, on the start point, once reached from the end point's side, the path's first
// move; and the frames of the run are its steps.
class SearchFrontTest : public testing::TestWithParam<RouteCase> {
protected:
    void SetUp() override {
        text = ParseMap(GetParam().scenario.rows);
        DrawTestMap(map, text);
        map.m_moveRule = GetParam().rule;
        map.m_algorithm = GetParam().algorithm;
        map.FindPath();
        ASSERT_TRUE(study.Take(map));
        expected = SearchApart(text, GetParam().rule, GetParam().algorithm);
    }

    TestMap text;
    CGridMap map;
    RunStudy study;
    SearchResult expected;
};

TEST_P(SearchFrontTest, EachStepOutlinesItsCellsAndPointsEachLabelledCellAlongItsTree) {
    const bool bFromBoth = SearchesFromBothPoints(GetParam().algorithm);
    for (int nStep = 0; nStep <= study.LastStep(); ++nStep) {
        const int nShown = study.ShownWave(nStep);
        std::vector<FrontMark> marks(text.cells.size());
        marks[size_t(text.end.y) * text.cols + text.end.x].bFront = nShown == 0;
        if (bFromBoth) {
            marks[size_t(text.start.y) * text.cols + text.start.x].bFront = nShown == 0;
        } else if (nShown == expected.StepCount() && expected.result > 0) {
            const POINT next = expected.path.front();
            for (int move = 0; move < 8; ++move) {
                if (text.start.x + MOVES[move].x == next.x &&
                    text.start.y + MOVES[move].y == next.y) {
                    marks[size_t(text.start.y) * text.cols + text.start.x].nMove = move;
                }
            }
        }
        for (int k = 1; k <= nShown; ++k) {
            const std::span<const int> cells = expected.StepCells(k);
            const size_t begin = size_t(cells.data() - expected.labelled.data());
            for (size_t i = 0; i < cells.size(); ++i) {
                marks[size_t(cells[i])] = FrontMark{k == nShown, expected.moves[begin + i]};
            }
        }
        const StepFront front(map, study, nStep);
        std::vector<int> frontCells;
        for (int y = 0; y < text.rows; ++y) {
            for (int x = 0; x < text.cols; ++x) {
                const FrontMark mark = front.MarkOf(POINT{x, y});
                const FrontMark& want = marks[size_t(y) * text.cols + x];
                EXPECT_EQ(mark.bFront, want.bFront) << "step " << nStep << " at " << x << "," << y;
                EXPECT_EQ(mark.nMove, want.nMove) << "step " << nStep << " at " << x << "," << y;
                if (want.bFront) {
                    frontCells.push_back(y * text.cols + x);
                }
            }
        }
        std::vector<int> told = front.FrontCells();
        std::sort(told.begin(), told.end());
        EXPECT_EQ(told, frontCells) << "step " << nStep;
    }
}

TEST_P(SearchFrontTest, TheFramesOfTheRunAreItsSteps) {
    ExpectFramesAreItsSteps(map, MapView{3, true, true});
}

std::vector<RouteCase> RouteCasesButLee() {
    std::vector<RouteCase> cases = AllRouteCases();
    std::erase_if(cases, [](const RouteCase& c) { return c.algorithm == Algorithm::Lee; });
    return cases;
}

INSTANTIATE_TEST_SUITE_P(SmallMaps, SearchFrontTest, testing::ValuesIn(RouteCasesButLee()),
                         [](const testing::TestParamInfo<RouteCase>& info) {
                             return RouteCaseName(info.param);
                         });

// Under a label the arrow is drawn half-way between the block's colour and the label's, and the
// label is written over it: every pixel of the label stays, the arrow shows around it.
TEST(StepFrontLabels, TheLabelStaysOverTheArrow) {
    CGridMap map;
    DrawMap(map, ROOMS);
    map.FindPath();
    RunStudy study;
    ASSERT_TRUE(study.Take(map));
    MapView view{8, false, true};
    const SIZE size = ViewSize(view, LayoutOf(map));
    const RECT whole{0, 0, size.cx, size.cy};
    const RgbImage plain = ComposeStepView(map, study, 2, view, whole);
    view.front = true;
    const RgbImage marked = ComposeStepView(map, study, 2, view, whole);
    // Cell (2, 1) is on wave 1, whose arrow points left at the end point.
    const int w = 7 * 8;
    const int left = 2 * 8 * 8;
    const int top = 1 * 8 * 8;
    const COLORREF under = BitmapColors().code[1];
    const COLORREF ink = LabelColor(under);
    RgbImage arrow{w, w, std::vector<BYTE>(size_t(w) * w * 3, 0)};
    DrawArrow(arrow, 0, 0, w, w, 1, RGB(255, 255, 255));
    int nArrow = 0;
    int nLabel = 0;
    for (int y = 0; y < w; ++y) {
        for (int x = 0; x < w; ++x) {
            const COLORREF before = PixelAt(plain, left + x, top + y);
            const COLORREF after = PixelAt(marked, left + x, top + y);
            if (before == ink) {
                ++nLabel;
                EXPECT_EQ(after, ink) << x << "," << y;
            } else if (PixelAt(arrow, x, y) != 0) {
                ++nArrow;
                EXPECT_EQ(after, RGB((GetRValue(under) + GetRValue(ink)) / 2,
                                     (GetGValue(under) + GetGValue(ink)) / 2,
                                     (GetBValue(under) + GetBValue(ink)) / 2))
                    << x << "," << y;
            } else {
                EXPECT_EQ(after, before) << x << "," << y;
            }
        }
    }
    EXPECT_GT(nLabel, 0);
    EXPECT_GT(nArrow, 0);
}

// The front's outline stands apart from every colour a cell shows in either table.
TEST(StepFrontColours, TheOutlineStandsOutInBothTables) {
    for (const MapColors* colors : {&BitmapColors(), &ReadableColors()}) {
        for (const COLORREF shown : colors->code) {
            const int dr = GetRValue(shown) - GetRValue(FRONT_COLOR);
            const int dg = GetGValue(shown) - GetGValue(FRONT_COLOR);
            const int db = GetBValue(shown) - GetBValue(FRONT_COLOR);
            EXPECT_GE(dr * dr + dg * dg + db * db, 90 * 90)
                << std::hex << shown << " against the front's outline";
        }
    }
}
