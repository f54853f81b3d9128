// Studying a finished run as the user does: stepping through the waves and the back-trace with
// the keys, the replay on the (test) clock, the two panes, the waves panel, and what ends it.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include "app/status_panes.h"
#include "map/map_picture.h"
#include "map/map_view.h"
#include "map/run_study.h"
#include "map/study_view.h"
#include "platform/core/rect.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/framework_ids.h"
#include "platform/ui/internal/client_widget.h"
#include "platform/ui/internal/window_widget.h"
#include "platform/ui/testing/status_bar_panes.h"
#include "platform/ui/testing/surface.h"
#include "platform/ui/testing/test_clock.h"
#include "res/resource.h"
#include "tests/app/app_fixture.h"
#include "tests/map/map_test_util.h"
#include "tests/support/png_file.h"
#include "tests/support/source_language.h"

namespace {

const std::string MAZE = std::string(KORVEL_EXAMPLES) + "/maze.map";
// The top-left corner where the window writes its caption, left out of the comparisons.
constexpr int CAPTION_WIDTH = 120;
constexpr int CAPTION_HEIGHT = 30;

class AppStudyTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        AfxUseTestClock(TRUE);
    }
    void TearDown() override {
        AfxUseTestClock(FALSE);
        AppTest::TearDown();
    }

    // The maze opened and run without pauses.
    void StartAndRun() {
        ASSERT_TRUE(Start({MAZE}));
        Grid().m_nDelay = 0;
        Click(ID_PATH_RUN);
        Settle();
        ASSERT_TRUE(Grid().IsStudying());
    }
    const RunStudy& Study() const { return Grid().m_study; }
    std::string Pane(UINT nID) const {
        Idle();
        return GetPaneText(Frame()->m_wndStatusBar, nID);
    }
    // The mouse over the map window's client point.
    void MoveTo(QPoint at) const {
        QWidget* client = Grid().m_hWnd->client();
        QMouseEvent event(QEvent::MouseMove, QPointF(at), QPointF(client->mapToGlobal(at)),
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(client, &event);
    }
    QPoint CentreOf(POINT cell) const {
        return QPoint(cell.x * Grid().m_nCellWidth + 2, cell.y * Grid().m_nCellHeight + 2);
    }
};

// The window's pixels against a frame, over the part of the map the window shows, less the
// caption's corner unless the step shown has no caption; the number of pixels that differ.
int DifferentPixels(const CGrid& grid, const RgbImage& frame, bool bCaption = true) {
    RECT client;
    grid.GetClientRect(&client);
    int nDifferent = 0;
    for (int y = 0; y < std::min<int>(client.bottom, frame.height); ++y) {
        for (int x = 0; x < std::min<int>(client.right, frame.width); ++x) {
            if (bCaption && x < CAPTION_WIDTH && y < CAPTION_HEIGHT) {
                continue;
            }
            nDifferent += GetSurfacePixel(&grid, x, y) != PixelAt(frame, x, y) ? 1 : 0;
        }
    }
    return nDifferent;
}

}  // namespace

TEST_F(AppStudyTest, EachStepShowsWhatKorvelSolveWritesAsThatFrame) {
    const std::string dir = TempPath("frames");
    const std::string command = std::string(KORVEL_SOLVE) + " " + SOURCE_LANGUAGE_ARG +
                                " --frames '" + dir + "' '" + MAZE + "' > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    StartAndRun();
    const int nWaves = Study().WaveCount();
    ASSERT_GT(nWaves, 10);
    auto frame = [&dir](int n) {
        char name[32];
        std::snprintf(name, sizeof name, "/%04d.png", n);
        return ReadPngFile(dir + name);
    };

    Press(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(Study().Step(), 0);
    EXPECT_EQ(DifferentPixels(Grid(), frame(0)), 0);
    Press(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(Pane(ID_INDICATOR_STEP), "волна 1 из " + std::to_string(nWaves) + ": " +
                                           std::to_string(Study().CellsOfWave(1)) +
                                           " клеток, всего " +
                                           std::to_string(Study().CellsOfWave(1)));
    EXPECT_EQ(DifferentPixels(Grid(), frame(1)), 0);
    for (int i = 0; i < 9; ++i) {
        Press(Qt::Key_Right, Qt::ControlModifier);
    }
    EXPECT_EQ(Study().Step(), 10);
    EXPECT_EQ(DifferentPixels(Grid(), frame(10)), 0);
    // Ctrl+Left goes back as it came.
    Press(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(DifferentPixels(Grid(), frame(9)), 0);
    Press(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(Study().Step(), Study().LastStep());
    EXPECT_EQ(DifferentPixels(Grid(), frame(nWaves + 1)), 0);
    // The caption of a wave's step is in the corner; the end has none.
    EXPECT_EQ(GetSurfacePixel(&Grid(), 0, 0), PixelAt(frame(nWaves + 1), 0, 0));
}

TEST_F(AppStudyTest, TheBackTraceDrawsThePathCellByCellFromTheStartAndWalksBack) {
    StartAndRun();
    const int nWaves = Study().WaveCount();
    const int nLength = Grid().m_nPathLength;
    Grid().ShowStep(nWaves);
    Press(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(Pane(ID_INDICATOR_STEP), "шаг 1 из " + std::to_string(nLength));
    const POINT first = Grid().m_path[0];
    EXPECT_EQ(GetSurfacePixel(&Grid(), first.x * Grid().m_nCellWidth + 1,
                              first.y * Grid().m_nCellHeight + 1),
              RGB(255, 0, 255));
    const POINT second = Grid().m_path[1];
    EXPECT_NE(GetSurfacePixel(&Grid(), second.x * Grid().m_nCellWidth + 1,
                              second.y * Grid().m_nCellHeight + 1),
              RGB(255, 0, 255));
    // The message pane says why the cell was taken.
    EXPECT_NE(Pane(ID_SEPARATOR).find("на 1 меньше"), std::string::npos);
    Press(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(Pane(ID_INDICATOR_STEP), "шаг 2 из " + std::to_string(nLength));
    Press(Qt::Key_Left, Qt::ControlModifier);
    Press(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(Study().Step(), nWaves);
    EXPECT_EQ(Pane(ID_INDICATOR_STEP).rfind("волна " + std::to_string(nWaves) + " из", 0), 0u);
}

TEST_F(AppStudyTest, SpaceReplaysOnTheTimerAndPausesAndEscStopsItAndTheMapNeverChanges) {
    StartAndRun();
    // Set after the run, which StartAndRun makes with a delay of 0. At 40 ms a step, the 120 ms
    // below make 120 / 40 = 3 steps.
    Grid().m_nDelay = 40;
    const MapState before = Map();
    Press(Qt::Key_Space);  // from the end: from the first step
    EXPECT_TRUE(Grid().IsReplaying());
    EXPECT_EQ(Study().Step(), 0);
    AfxAdvanceTestClock(120);
    EXPECT_EQ(Study().Step(), 3);
    Press(Qt::Key_Space);
    EXPECT_FALSE(Grid().IsReplaying());
    // Time for ten more steps, yet the paused replay stays at 3.
    AfxAdvanceTestClock(400);
    EXPECT_EQ(Study().Step(), 3);
    Press(Qt::Key_Space);  // on from where it paused
    AfxAdvanceTestClock(40);
    EXPECT_EQ(Study().Step(), 4);
    Press(Qt::Key_Escape);
    AfxAdvanceTestClock(400);
    EXPECT_EQ(Study().Step(), 4);
    // To the end, where it stops by itself.
    Press(Qt::Key_Space);
    // Step 4 leaves LastStep() - 4 steps to go, and the clock is given time for LastStep() + 5, so
    // the replay ends because it reached the last step and not because time ran out.
    AfxAdvanceTestClock(40 * (Study().LastStep() + 5));
    EXPECT_EQ(Study().Step(), Study().LastStep());
    EXPECT_FALSE(Grid().IsReplaying());
    EXPECT_EQ(Map(), before);
}

// expected holds %w where the text has a wave number, because that number is known only after the
// run.
struct CellPaneCase {
    const char* name;
    POINT cell;            // {-1, -1}: a point beyond the map
    const char* expected;  // "%w": the cell's wave number
};

void PrintTo(const CellPaneCase& c, std::ostream* os) {
    *os << c.name;
}

class AppCellPaneTest : public AppStudyTest, public testing::WithParamInterface<CellPaneCase> {};

TEST_P(AppCellPaneTest, TheCellPaneSaysWhatTheCellUnderTheMouseIs) {
    StartAndRun();
    const CellPaneCase& c = GetParam();
    std::string expected = c.expected;
    if (c.cell.x < 0) {
        MoveTo(QPoint(Grid().m_nBitmapWidth + 5, 5));
    } else {
        MoveTo(CentreOf(c.cell));
        const size_t at = expected.find("%w");
        if (at != std::string::npos) {
            expected.replace(at, 2,
                             std::to_string(Grid().m_pCells[c.cell.y * Grid().m_nCols + c.cell.x]));
        }
    }
    EXPECT_EQ(Pane(ID_INDICATOR_CELL), expected);
    // Gone when the mouse leaves the window.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(Grid().m_hWnd->client(), &leave);
    EXPECT_EQ(Pane(ID_INDICATOR_CELL), "");
}

INSTANTIATE_TEST_SUITE_P(Cells, AppCellPaneTest,
                         testing::Values(CellPaneCase{"Reached", {2, 1}, "2, 1: волна %w"},
                                         CellPaneCase{"Wall", {0, 0}, "0, 0: непроходимая"},
                                         CellPaneCase{"End", {1, 1}, "1, 1: конечная точка"},
                                         CellPaneCase{"Start", {31, 31}, "31, 31: начальная точка"},
                                         CellPaneCase{"OutsideTheMap", {-1, -1}, ""}),
                         [](const testing::TestParamInfo<CellPaneCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(AppStudyTest, AFreeCellAndALaterWaveShowAsFreeBeforeTheirWave) {
    StartAndRun();
    // A cell that a later wave reached shows as free at an earlier step.
    const POINT far = Grid().m_path[0];
    Press(Qt::Key_Home, Qt::ControlModifier);
    MoveTo(CentreOf(far));
    EXPECT_EQ(Pane(ID_INDICATOR_CELL),
              std::to_string(far.x) + ", " + std::to_string(far.y) + ": проходимая");
}

TEST_F(AppStudyTest, TheWavesPanelChartsEachWaveAndAClickShowsIt) {
    StartAndRun();
    EXPECT_FALSE(View()->m_bars.IsWindowVisible());
    Choose({"&View"}, ID_VIEW_WAVES);
    Settle();
    ASSERT_TRUE(View()->m_bars.IsWindowVisible());
    RECT grid;
    Grid().GetWindowRect(&grid);
    RECT bars;
    View()->m_bars.GetWindowRect(&bars);
    EXPECT_EQ(bars.top, grid.bottom);

    const std::vector<int>& counts = Study().WaveCounts();
    const int nMost = *std::max_element(counts.begin(), counts.end());
    const RECT plot = View()->m_bars.GetPlotRect();
    const int nRoom = int(plot.bottom - plot.top);
    ASSERT_GT(nRoom, 0);
    for (int k = 1; k <= Study().WaveCount(); ++k) {
        const RECT rc = View()->m_bars.GetBarRect(k);
        // As high as its share of the highest, within a pixel; side by side, in order, on the axis.
        EXPECT_NEAR(double(rc.bottom - rc.top) / nRoom, double(counts[size_t(k - 1)]) / nMost,
                    1.0 / nRoom)
            << k;
        EXPECT_EQ(rc.bottom, plot.bottom);
        EXPECT_GE(rc.left, plot.left);
        EXPECT_LE(rc.right, plot.right);
        if (k > 1) {
            EXPECT_GE(rc.left, View()->m_bars.GetBarRect(k - 1).right);
        }
    }
    // The wave that reached the start point carries the start point's mark, standing on its bar.
    const RECT last = View()->m_bars.GetBarRect(Study().WaveCount());
    const RECT mark = View()->m_bars.GetStartMarkRect();
    EXPECT_EQ(mark.left, last.left);
    EXPECT_EQ(mark.right, last.right);
    EXPECT_EQ(mark.bottom, last.top);
    EXPECT_EQ(mark.bottom - mark.top, START_MARK_HEIGHT);
    EXPECT_EQ(GetSurfacePixel(&View()->m_bars, (mark.left + mark.right) / 2,
                              (mark.top + mark.bottom) / 2),
              RGB(0, 255, 255));
    // The end shows the last wave, whose count stands over the mark, within the panel.
    const RECT count = View()->m_bars.GetShownCountRect();
    EXPECT_LE(count.bottom, mark.top);
    EXPECT_GE(count.top, 0);
    const RECT seventh = View()->m_bars.GetBarRect(7);
    QWidget* panel = View()->m_bars.m_hWnd->client();
    QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier,
                      QPoint((seventh.left + seventh.right) / 2, plot.bottom - 1));
    EXPECT_EQ(Study().Step(), 7);
    Settle();
    // The shown wave's bar is picked out.
    EXPECT_NE(GetSurfacePixel(&View()->m_bars, (seventh.left + seventh.right) / 2, plot.bottom - 1),
              GetSurfacePixel(
                  &View()->m_bars,
                  (View()->m_bars.GetBarRect(8).left + View()->m_bars.GetBarRect(8).right) / 2,
                  plot.bottom - 1));
}

// The pixels of the panel's rectangle, row by row.
std::vector<COLORREF> PanelPixels(const CWnd* pPanel, const RECT& rc) {
    std::vector<COLORREF> pixels;
    for (LONG y = rc.top; y < rc.bottom; ++y) {
        for (LONG x = rc.left; x < rc.right; ++x) {
            pixels.push_back(GetSurfacePixel(pPanel, int(x), int(y)));
        }
    }
    return pixels;
}

bool HasBlack(const std::vector<COLORREF>& pixels) {
    return std::find(pixels.begin(), pixels.end(), RGB(0, 0, 0)) != pixels.end();
}

// The chart stands on an axis, a line left of the bars and one under them, marked left of it at
// the top and at the bottom; the shown wave's count is written over its bar, so that two waves of
// one count read alike and waves of other counts read otherwise.
TEST_F(AppStudyTest, TheWavesPanelHasAnAxisAndWritesTheShownWavesCount) {
    StartAndRun();
    Choose({"&View"}, ID_VIEW_WAVES);
    Settle();
    CWaveBars& bars = View()->m_bars;
    const RECT plot = bars.GetPlotRect();
    ASSERT_GT(plot.left, 1);
    ASSERT_GT(plot.top, 0);
    for (LONG y = plot.top; y <= plot.bottom; ++y) {
        ASSERT_EQ(GetSurfacePixel(&bars, int(plot.left - 1), int(y)), RGB(0, 0, 0)) << y;
    }
    for (LONG x = plot.left - 1; x < plot.right; ++x) {
        ASSERT_EQ(GetSurfacePixel(&bars, int(x), int(plot.bottom)), RGB(0, 0, 0)) << x;
    }
    const LONG middle = (plot.top + plot.bottom) / 2;
    EXPECT_TRUE(HasBlack(PanelPixels(&bars, RECT{0, 0, plot.left - 1, middle})));
    EXPECT_TRUE(HasBlack(PanelPixels(&bars, RECT{0, middle, plot.left - 1, plot.bottom + 1})));

    const std::vector<int>& counts = Study().WaveCounts();
    const auto most = std::max_element(counts.begin(), counts.end());
    const auto equal = std::adjacent_find(counts.begin(), counts.end());
    ASSERT_NE(equal, counts.end());
    ASSERT_NE(*most, *equal);
    const auto countShown = [&](int nWave) {
        Press(Qt::Key_Home, Qt::ControlModifier);
        for (int k = 0; k < nWave; ++k) {
            Press(Qt::Key_Right, Qt::ControlModifier);
        }
        Settle();
        EXPECT_EQ(Study().ShownWave(Study().Step()), nWave);
        const RECT count = bars.GetShownCountRect();
        const RECT bar = bars.GetBarRect(nWave);
        EXPECT_LE(count.bottom, bar.top) << nWave;
        EXPECT_LT(count.left, bar.right) << nWave;
        EXPECT_GT(count.right, bar.left) << nWave;
        EXPECT_GE(count.left, plot.left) << nWave;
        EXPECT_LE(count.right, plot.right) << nWave;
        const std::vector<COLORREF> pixels = PanelPixels(&bars, count);
        EXPECT_TRUE(HasBlack(pixels)) << nWave;
        return pixels;
    };
    const int nEqual = int(equal - counts.begin()) + 1;
    EXPECT_EQ(countShown(nEqual), countShown(nEqual + 1));
    EXPECT_NE(countShown(nEqual), countShown(int(most - counts.begin()) + 1));
}

// A click that changes no cell (a wall drawn on a wall) ends the study as every click does; the
// chart, charting no run then, shows nothing when it is painted again.
TEST_F(AppStudyTest, AClickThatChangesNoCellEndsTheStudyAndTheChartShowsNothing) {
    StartAndRun();
    Choose({"&View"}, ID_VIEW_WAVES);
    Settle();
    ASSERT_EQ(CellAt(Grid(), 6, 1), CELL_WALL);
    Stroke({6, 1}, {6, 1});
    EXPECT_FALSE(Grid().IsStudying());
    CWaveBars& bars = View()->m_bars;
    bars.Invalidate(TRUE);
    bars.UpdateWindow();
    RECT client;
    bars.GetClientRect(&client);
    for (int y = 0; y < client.bottom; ++y) {
        for (int x = 0; x < client.right; ++x) {
            ASSERT_EQ(GetSurfacePixel(&bars, x, y), RGB(255, 255, 255)) << x << "," << y;
        }
    }
}

// act is what the user does to end the study; it gets the running fixture, with the study already
// at step 0.
struct EndingCase {
    const char* name;
    std::function<void(AppStudyTest&)> act;
};

void PrintTo(const EndingCase& c, std::ostream* os) {
    *os << c.name;
}

class AppStudyEndTest : public AppStudyTest, public testing::WithParamInterface<EndingCase> {};

TEST_P(AppStudyEndTest, EndsTheStudyAndShowsTheMapAsItIs) {
    StartAndRun();
    Press(Qt::Key_Home, Qt::ControlModifier);
    ASSERT_EQ(Study().Step(), 0);
    GetParam().act(*this);
    Settle();
    if (Grid().IsStudying()) {
        // A new run is studied from its end: the map as it is.
        EXPECT_EQ(Study().Step(), Study().LastStep());
    }
    Idle();
    EXPECT_EQ(GetPaneText(Frame()->m_wndStatusBar, ID_INDICATOR_STEP).rfind("волна 0", 0),
              std::string::npos);
    // What the window shows is the map's own bitmap.
    const RgbImage picture = ComposePicture(Grid());
    EXPECT_EQ(DifferentPixels(Grid(), picture), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Events, AppStudyEndTest,
    testing::Values(
        EndingCase{"AStroke",
                   [](AppStudyTest& t) {
                       t.Stroke({3, 3}, {5, 3});
                   }},
        EndingCase{"APoint",
                   [](AppStudyTest& t) {
                       t.Click(ID_POINT_START);
                       t.Stroke({3, 3}, {3, 3});
                   }},
        EndingCase{"ClearAll", [](AppStudyTest& t) { t.Choose({"Путь"}, ID_PATH_CLEAR_ALL); }},
        EndingCase{"EraseWaves", [](AppStudyTest& t) { t.Click(ID_PATH_ERASE_WAVES); }},
        EndingCase{"Sizes",
                   [](AppStudyTest& t) {
                       // The answer is arranged before the click, because the dialog is modal and
                       // the click does not return until it is closed.
                       AnswerSizes({{IDC_MAP_WIDTH, "64"}}, IDOK);
                       t.Click(ID_PATH_SIZES);
                   }},
        EndingCase{"Undo",
                   [](AppStudyTest& t) {
                       // The stroke ends the first study and leaves something to undo. A second
                       // run then starts a study of its own, taken to step 0, and it is this one
                       // that Ctrl+Z must end.
                       t.Stroke({3, 3}, {5, 3});
                       t.Click(ID_PATH_RUN);
                       t.Press(Qt::Key_Home, Qt::ControlModifier);
                       t.Press(Qt::Key_Z, Qt::ControlModifier);
                   }},
        EndingCase{"ANewRun", [](AppStudyTest& t) { t.Click(ID_PATH_RUN); }},
        EndingCase{"Open", [](AppStudyTest& t) { t.OpenFile(MAZE); }},
        EndingCase{"New", [](AppStudyTest& t) { t.Press(Qt::Key_N, Qt::ControlModifier); }}),
    [](const testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.name); });

namespace {

// A press of a study key: Ctrl with the key.
struct StudyKeysCase {
    const char* name;
    std::vector<Qt::Key> keys;  // each with Ctrl, after the run
    // The step then shown: the end or the last wave, and the steps on from it.
    enum Anchor { end, lastWave } anchor;
    int nOffset;
    bool bLastWaveEnabled;  // Ctrl+PageUp
    bool bTraceEndEnabled;  // Ctrl+PageDown
};

void PrintTo(const StudyKeysCase& c, std::ostream* os) {
    *os << c.name;
}

class AppStudyKeysTest : public AppStudyTest, public testing::WithParamInterface<StudyKeysCase> {
protected:
    // Whether the step shown is a wave's, whose caption the window writes in the corner.
    bool Captioned() const {
        return Study().Step() > 0 && Study().Step() < Study().LastStep() &&
               Study().ShownTrace(Study().Step()) == 0;
    }
};

}  // namespace

// After a run, each key shows another picture than the step before it: the window shows the
// step as the core composes it, marker included, with the pane's text of that step, and the two
// jumps over the back-trace are enabled where they apply.
TEST_P(AppStudyKeysTest, EachKeyShowsTheStepItNamesAndChangesThePicture) {
    const StudyKeysCase& c = GetParam();
    StartAndRun();
    const int nWaves = Study().WaveCount();
    const int nLength = Study().TraceLength();
    ASSERT_EQ(Study().LastStep(), nWaves + nLength);
    for (const Qt::Key key : c.keys) {
        const RgbImage before =
            ComposeStudiedStep(Grid(), Study(), Study().Step(), MapView{},
                               RECT{0, 0, Grid().ViewWidth(), Grid().ViewHeight()});
        Press(key, Qt::ControlModifier);
        Settle();
        EXPECT_GT(DifferentPixels(Grid(), before, Captioned()), 0) << "the picture stayed";
    }
    const int nStep = (c.anchor == StudyKeysCase::end ? Study().LastStep() : nWaves) + c.nOffset;
    EXPECT_EQ(Study().Step(), nStep);
    const RgbImage shown = ComposeStudiedStep(Grid(), Study(), nStep, MapView{},
                                              RECT{0, 0, Grid().ViewWidth(), Grid().ViewHeight()});
    EXPECT_EQ(DifferentPixels(Grid(), shown, Captioned()), 0);

    std::string pane =
        "шаг " + std::to_string(Study().ShownTrace(nStep)) + " из " + std::to_string(nLength);
    if (nStep <= nWaves) {
        pane = "волна " + std::to_string(nStep) + " из " + std::to_string(nWaves) + ": " +
               std::to_string(Study().CellsOfWave(nStep)) + " клеток, " +
               (nStep == nWaves ? std::string("дошла до начальной точки")
                                : "всего " + std::to_string(Study().CellsUpToWave(nStep)));
    }
    EXPECT_EQ(Pane(ID_INDICATOR_STEP), pane);
    Glance({"Путь"});
    EXPECT_EQ(MenuItem(ID_PATH_LAST_WAVE)->isEnabled(), c.bLastWaveEnabled);
    EXPECT_EQ(MenuItem(ID_PATH_TRACE_END)->isEnabled(), c.bTraceEndEnabled);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, AppStudyKeysTest,
    testing::Values(
        StudyKeysCase{"TheEnd", {}, StudyKeysCase::end, 0, true, false},
        StudyKeysCase{"BackFromTheEnd", {Qt::Key_Left}, StudyKeysCase::end, -1, true, true},
        StudyKeysCase{"BackTwiceFromTheEnd",
                      {Qt::Key_Left, Qt::Key_Left},
                      StudyKeysCase::end,
                      -2,
                      true,
                      true},
        StudyKeysCase{
            "LastWaveFromTheEnd", {Qt::Key_PageUp}, StudyKeysCase::lastWave, 0, false, true},
        StudyKeysCase{"LastWaveFromTheTrace",
                      {Qt::Key_Left, Qt::Key_Left, Qt::Key_PageUp},
                      StudyKeysCase::lastWave,
                      0,
                      false,
                      true},
        StudyKeysCase{"BackFromTheLastWave",
                      {Qt::Key_PageUp, Qt::Key_Left},
                      StudyKeysCase::lastWave,
                      -1,
                      false,
                      false},
        StudyKeysCase{"FirstTraceStep",
                      {Qt::Key_PageUp, Qt::Key_Right},
                      StudyKeysCase::lastWave,
                      1,
                      true,
                      true},
        StudyKeysCase{"EndFromTheLastWave",
                      {Qt::Key_PageUp, Qt::Key_PageDown},
                      StudyKeysCase::end,
                      0,
                      true,
                      false},
        StudyKeysCase{"EndFromTheTrace",
                      {Qt::Key_Left, Qt::Key_Left, Qt::Key_PageDown},
                      StudyKeysCase::end,
                      0,
                      true,
                      false}),
    [](const testing::TestParamInfo<StudyKeysCase>& info) { return std::string(info.param.name); });

namespace {

struct LeaveTraceCase {
    const char* name;
    Qt::Key key;  // with Ctrl, from the third step of the back-trace
};

void PrintTo(const LeaveTraceCase& c, std::ostream* os) {
    *os << c.name;
}

class AppLeaveTraceTest : public AppStudyTest,
                          public testing::WithParamInterface<LeaveTraceCase> {};

}  // namespace

// A replay paused in the back-trace tells why its step took its cell; a step out of the
// back-trace leaves no word of it in the message pane, which says the run's outcome again.
TEST_P(AppLeaveTraceTest, TheMessagePaneKeepsNoWordOfALaterStep) {
    StartAndRun();
    const std::string outcome = Pane(ID_SEPARATOR);
    ASSERT_EQ(outcome, "Путь найден, шагов: " + std::to_string(Study().TraceLength()));
    Press(Qt::Key_PageUp, Qt::ControlModifier);
    Grid().m_nDelay = 40;
    Press(Qt::Key_Space);
    AfxAdvanceTestClock(3 * 40);
    Press(Qt::Key_Space);
    ASSERT_FALSE(Grid().IsReplaying());
    ASSERT_EQ(Study().ShownTrace(Study().Step()), 3);
    EXPECT_EQ(Pane(ID_SEPARATOR).rfind("Шаг 3:", 0), 0u) << Pane(ID_SEPARATOR);
    Press(GetParam().key, Qt::ControlModifier);
    EXPECT_EQ(Study().ShownTrace(Study().Step()) == 0 || Study().Step() == Study().LastStep(),
              true);
    EXPECT_EQ(Pane(ID_SEPARATOR), outcome);
}

INSTANTIATE_TEST_SUITE_P(Keys, AppLeaveTraceTest,
                         testing::Values(LeaveTraceCase{"ToTheStart", Qt::Key_Home},
                                         LeaveTraceCase{"ToTheLastWave", Qt::Key_PageUp},
                                         LeaveTraceCase{"ToTheEnd", Qt::Key_End},
                                         LeaveTraceCase{"ToThePathsEnd", Qt::Key_PageDown}),
                         [](const testing::TestParamInfo<LeaveTraceCase>& info) {
                             return std::string(info.param.name);
                         });

// Zoomed, with the map scrolled away from the end point, the first wave's step brings its first
// cell into sight, the least distance; the next wave, which has cells in sight, scrolls nothing.
TEST_F(AppStudyTest, AStepWithNoCellInSightScrollsItsFirstCellIn) {
    StartAndRun();
    while (Grid().GetView().scale < MAX_VIEW_SCALE) {
        Press(Qt::Key_Plus, Qt::ControlModifier);
    }
    ASSERT_TRUE(Grid().IsStudying());
    Press(Qt::Key_Home, Qt::ControlModifier);
    const POINT end = Grid().m_ptEnd;
    for (int i = 0; i < 100; ++i) {
        Grid().OnHScroll(end.x < Grid().m_nCols / 2 ? SB_PAGEDOWN : SB_PAGEUP, 0, nullptr);
        Grid().OnVScroll(end.y < Grid().m_nRows / 2 ? SB_PAGEDOWN : SB_PAGEUP, 0, nullptr);
    }
    RECT client;
    Grid().GetClientRect(&client);
    const RECT sight{Grid().m_nScrollX, Grid().m_nScrollY, Grid().m_nScrollX + client.right,
                     Grid().m_nScrollY + client.bottom};
    const POINT expected = ScrollForStep(Grid(), Study(), 1, Grid().GetView(), sight);
    ASSERT_FALSE(expected.x == sight.left && expected.y == sight.top) << "wave 1 was in sight";

    Press(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(Grid().m_nScrollX, expected.x);
    EXPECT_EQ(Grid().m_nScrollY, expected.y);
    const POINT first = Study().NewCells(1).front();
    RECT block;
    Grid().GetCellRect(first.x, first.y, &block);
    EXPECT_TRUE(block.left >= 0 && block.top >= 0 && block.right <= client.right &&
                block.bottom <= client.bottom);
    SCROLLINFO si{};
    Grid().GetScrollInfo(SB_HORZ, &si, SIF_POS);
    EXPECT_EQ(si.nPos, Grid().m_nScrollX);
    Grid().GetScrollInfo(SB_VERT, &si, SIF_POS);
    EXPECT_EQ(si.nPos, Grid().m_nScrollY);

    Press(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(Grid().m_nScrollX, expected.x);
    EXPECT_EQ(Grid().m_nScrollY, expected.y);
}

// After a run with no path the last wave tells its count as it is, and no bar is marked.
TEST_F(AppStudyTest, ARunWithNoPathMarksNoBarAndTellsTheLastWavesCount) {
    ASSERT_TRUE(Start());
    for (const POINT& wall : {POINT{2, 1}, POINT{1, 2}, POINT{2, 2}}) {
        Grid().SetCell(wall.x, wall.y, CELL_WALL);
    }
    Grid().m_nDelay = 0;
    Click(ID_PATH_RUN);
    Settle();
    ASSERT_TRUE(Grid().IsStudying());
    ASSERT_EQ(Grid().m_nPathLength, 0);
    EXPECT_EQ(Pane(ID_INDICATOR_STEP), "волна 1 из 1: 0 клеток, всего 0");
    Choose({"&View"}, ID_VIEW_WAVES);
    Settle();
    const RECT mark = View()->m_bars.GetStartMarkRect();
    EXPECT_TRUE(IsRectEmpty(&mark));
}
