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
#include "map/run_study.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/framework_ids.h"
#include "platform/ui/internal/client_widget.h"
#include "platform/ui/internal/window_widget.h"
#include "platform/ui/testing/status_bar_panes.h"
#include "platform/ui/testing/surface.h"
#include "platform/ui/testing/test_clock.h"
#include "res/resource.h"
#include "tests/app/app_fixture.h"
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
// caption's corner; the number of pixels that differ.
int DifferentPixels(const CGrid& grid, const RgbImage& frame) {
    RECT client;
    grid.GetClientRect(&client);
    int nDifferent = 0;
    for (int y = 0; y < std::min<int>(client.bottom, frame.height); ++y) {
        for (int x = 0; x < std::min<int>(client.right, frame.width); ++x) {
            if (x < CAPTION_WIDTH && y < CAPTION_HEIGHT) {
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
    Grid().m_nDelay = 40;
    const MapState before = Map();
    Press(Qt::Key_Space);  // from the end: from the first step
    EXPECT_TRUE(Grid().IsReplaying());
    EXPECT_EQ(Study().Step(), 0);
    AfxAdvanceTestClock(120);
    EXPECT_EQ(Study().Step(), 3);
    Press(Qt::Key_Space);
    EXPECT_FALSE(Grid().IsReplaying());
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
    AfxAdvanceTestClock(40 * (Study().LastStep() + 5));
    EXPECT_EQ(Study().Step(), Study().LastStep());
    EXPECT_FALSE(Grid().IsReplaying());
    EXPECT_EQ(Map(), before);
}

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
    RECT client;
    View()->m_bars.GetClientRect(&client);
    for (int k = 1; k <= Study().WaveCount(); ++k) {
        const RECT rc = View()->m_bars.GetBarRect(k);
        // As high as its share of the highest, within a pixel; side by side, in order.
        EXPECT_NEAR(double(rc.bottom - rc.top) / (client.bottom - 2),
                    double(counts[size_t(k - 1)]) / nMost, 1.0 / (client.bottom - 2))
            << k;
        EXPECT_EQ(rc.bottom, client.bottom);
        if (k > 1) {
            EXPECT_GE(rc.left, View()->m_bars.GetBarRect(k - 1).right);
        }
    }
    const RECT seventh = View()->m_bars.GetBarRect(7);
    QWidget* panel = View()->m_bars.m_hWnd->client();
    QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier,
                      QPoint((seventh.left + seventh.right) / 2, client.bottom - 1));
    EXPECT_EQ(Study().Step(), 7);
    Settle();
    // The shown wave's bar is picked out.
    EXPECT_NE(
        GetSurfacePixel(&View()->m_bars, (seventh.left + seventh.right) / 2, client.bottom - 1),
        GetSurfacePixel(
            &View()->m_bars,
            (View()->m_bars.GetBarRect(8).left + View()->m_bars.GetBarRect(8).right) / 2,
            client.bottom - 1));
}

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
                       AnswerSizes({{IDC_MAP_WIDTH, "64"}}, IDOK);
                       t.Click(ID_PATH_SIZES);
                   }},
        EndingCase{"Undo",
                   [](AppStudyTest& t) {
                       t.Stroke({3, 3}, {5, 3});
                       t.Click(ID_PATH_RUN);
                       t.Press(Qt::Key_Home, Qt::ControlModifier);
                       t.Press(Qt::Key_Z, Qt::ControlModifier);
                   }},
        EndingCase{"ANewRun", [](AppStudyTest& t) { t.Click(ID_PATH_RUN); }},
        EndingCase{"Open", [](AppStudyTest& t) { t.OpenFile(MAZE); }},
        EndingCase{"New", [](AppStudyTest& t) { t.Press(Qt::Key_N, Qt::ControlModifier); }}),
    [](const testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.name); });
