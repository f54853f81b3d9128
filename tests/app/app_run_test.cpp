// How a run ends, as the user sees it: Esc held down stops it, and the status bar says how it
// ended until a prompt takes its place.
#include <algorithm>
#include <functional>
#include <ostream>

#include <QTest>

#include "platform/ui/internal/window_widget.h"
#include "platform/ui/testing/key_state_override.h"
#include "platform/ui/testing/status_bar_panes.h"
#include "res/resource.h"
#include "tests/app/app_fixture.h"

namespace {

// The program, with Esc held down as the test says instead of as the keyboard is.
class AppRunTest : public AppTest {
protected:
    void TearDown() override {
        AfxOverrideAsyncKeyState(nullptr);
        AppTest::TearDown();
    }

    // Esc goes down once the wave with this number has been spread.
    void HoldEscFromWave(int nWave) {
        AfxOverrideAsyncKeyState([this, nWave](int vKey) {
            return vKey == VK_ESCAPE && Grid().m_pWave->m_nWave >= nWave;
        });
    }

    std::string MessagePane() const { return GetPaneText(Frame()->m_wndStatusBar, ID_SEPARATOR); }
};

TEST_F(AppRunTest, EscHeldDownAfterTheThirdWaveStopsTheRunThere) {
    ASSERT_TRUE(Start());
    Grid().m_nDelay = 1;
    HoldEscFromWave(3);
    Click(ID_PATH_RUN);

    EXPECT_EQ(Grid().m_nPathLength, -1);
    EXPECT_TRUE(Grid().m_pWave->m_bStopped);
    EXPECT_FALSE(Grid().m_bShowPath);
    EXPECT_EQ(MessagePane(), "Поиск остановлен клавишей Esc");
    // The three waves stay on the map, each the ring of cells at its distance from the end
    // point (1, 1); nothing beyond them was reached.
    const MapState map = Map();
    for (int y = 1; y < 31; ++y) {
        for (int x = 1; x < 31; ++x) {
            const int distance = std::max(x - 1, y - 1);
            BYTE expected = distance <= 3 ? BYTE(distance) : CELL_FREE;
            if (x == 30 && y == 30) {
                expected = CELL_START;
            }
            ASSERT_EQ(map.cells[size_t(y) * 32 + x], expected) << x << "," << y;
        }
    }
}

struct OutcomeCase {
    const char* name;
    std::function<void(CGrid&)> setUp;  // the map, on the default map
    int nStopWave;                      // Esc goes down after this wave; 0 never
    int nPathLength;
    const char* text;
};

void PrintTo(const OutcomeCase& c, std::ostream* os) {
    *os << c.name;
}

class AppOutcomeTest : public AppRunTest, public testing::WithParamInterface<OutcomeCase> {};

TEST_P(AppOutcomeTest, TheStatusBarSaysHowTheRunEnded) {
    const OutcomeCase& c = GetParam();
    ASSERT_TRUE(Start());
    // A pause between waves has Esc looked at after every wave; with none it is looked at only
    // every few milliseconds.
    Grid().m_nDelay = c.nStopWave != 0 ? 1 : 0;
    if (c.setUp) {
        c.setUp(Grid());
    }
    if (c.nStopWave != 0) {
        HoldEscFromWave(c.nStopWave);
    }
    Click(ID_PATH_RUN);
    EXPECT_EQ(Grid().m_nPathLength, c.nPathLength);
    EXPECT_EQ(MessagePane(), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, AppOutcomeTest,
    testing::Values(OutcomeCase{"PathFound", nullptr, 0, 29, "Путь найден, шагов: 29"},
                    OutcomeCase{"NoRoute",
                                [](CGrid& grid) {
                                    grid.SetCell(2, 1, CELL_WALL);
                                    grid.SetCell(1, 2, CELL_WALL);
                                    grid.SetCell(2, 2, CELL_WALL);
                                },
                                0, 0, "Путь не найден: к начальной точке нет прохода"},
                    // A corridor one cell high whose start lies 253 steps from the end point.
                    OutcomeCase{"WaveLimit", [](CGrid& grid) { grid.Init(256, 3, 4, 4, 1, 1); }, 0,
                                -1, "Путь не найден: предел волн (252) достигнут"},
                    OutcomeCase{"Stopped", nullptr, 5, -1, "Поиск остановлен клавишей Esc"}),
    [](const testing::TestParamInfo<OutcomeCase>& info) { return std::string(info.param.name); });

TEST_F(AppRunTest, TheOutcomeStaysUntilAPromptReplacesItThenReadyComesBack) {
    ASSERT_TRUE(Start());
    Grid().m_nDelay = 0;
    Choose({"Путь"}, ID_PATH_RUN);
    EXPECT_EQ(MessagePane(), "Путь найден, шагов: 29");
    Idle();
    Settle();
    EXPECT_EQ(MessagePane(), "Путь найден, шагов: 29");

    QWidget* button = ToolBar()->widgetForAction(ToolButton(ID_PATH_ERASE_WAVES));
    QTest::mouseMove(button, button->rect().center());
    Settle();
    EXPECT_EQ(MessagePane(), "Убрать волны с карты");
    QTest::mouseMove(static_cast<QWidget*>(View()->GetSafeHwnd()), QPoint(300, 300));
    Settle();
    EXPECT_EQ(MessagePane(), "Ready");
}

// After New, Open or an undo the outcome no longer describes the map: the idle text is back.
enum class AfterRun { New, Open, Undo };

class AppOutcomeGoneTest : public AppRunTest, public testing::WithParamInterface<AfterRun> {};

TEST_P(AppOutcomeGoneTest, ReadyComesBack) {
    const std::string other = WriteMap("other.map", 20, 18, 6, 6, 1, 1, {2, 2}, {15, 12});
    ASSERT_TRUE(Start());
    Grid().m_nDelay = 0;
    // An edit to take back; the other commands then find the map unchanged and ask nothing.
    if (GetParam() == AfterRun::Undo) {
        Stroke({4, 4}, {4, 12});
    }
    Click(ID_PATH_RUN);
    ASSERT_GT(Grid().m_nPathLength, 0);
    ASSERT_EQ(MessagePane().rfind("Путь найден", 0), 0u);
    switch (GetParam()) {
        case AfterRun::New:
            Press(Qt::Key_N, Qt::ControlModifier);
            break;
        case AfterRun::Open:
            OpenFile(other);
            break;
        case AfterRun::Undo:
            Press(Qt::Key_Z, Qt::ControlModifier);
            break;
    }
    EXPECT_EQ(MessagePane(), "Ready");
}

INSTANTIATE_TEST_SUITE_P(Commands, AppOutcomeGoneTest,
                         testing::Values(AfterRun::New, AfterRun::Open, AfterRun::Undo),
                         [](const testing::TestParamInfo<AfterRun>& info) -> std::string {
                             switch (info.param) {
                                 case AfterRun::New:
                                     return "New";
                                 case AfterRun::Open:
                                     return "Open";
                                 case AfterRun::Undo:
                                     return "Undo";
                             }
                             return "";
                         });

// The run button's own prompt, on show while the mouse rests on it, gives way to the outcome.
TEST_F(AppRunTest, TheOutcomeTakesThePlaceOfThePromptOfTheRunButton) {
    ASSERT_TRUE(Start());
    Grid().m_nDelay = 0;
    QWidget* button = ToolBar()->widgetForAction(ToolButton(ID_PATH_RUN));
    QTest::mouseMove(button, button->rect().center());
    Settle();
    ASSERT_EQ(MessagePane(), "Запуск");
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    Settle();
    EXPECT_EQ(MessagePane(), "Путь найден, шагов: 29");
}

}  // namespace
