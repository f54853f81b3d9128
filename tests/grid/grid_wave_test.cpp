#include <cstdio>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <QApplication>
#include <QTimer>

#include "platform/core/sleep.h"
#include "platform/ui/client_dc.h"
#include "platform/ui/testing/key_state_override.h"
#include "platform/ui/testing/surface.h"
#include "platform/ui/testing/window_system_traffic.h"
#include "platform/ui/wnd_class.h"
#include "tests/grid/grid_window_fixture.h"
#include "tests/map/map_test_util.h"

namespace {

class GridWaveTest;
GridWaveTest* s_test = nullptr;
SLEEPHOOK s_replacedHook = nullptr;

// Watches a run from the pause after each wave: what the surface and the screen show then.
class GridWaveTest : public GridWindowTest {
protected:
    void SetUp() override {
        GridWindowTest::SetUp();
        ASSERT_TRUE(m_reference.Create(AfxRegisterWndClass(CS_OWNDC), nullptr, WS_CHILD,
                                       CRect(0, 0, 200, 40), &m_host, 1));
        s_test = this;
        s_replacedHook = SetSleepHook(&AtPause);
    }

    void TearDown() override {
        AfxOverrideAsyncKeyState(nullptr);
        SetSleepHook(s_replacedHook);
        s_test = nullptr;
        GridWindowTest::TearDown();
    }

    static void AtPause() {
        if (s_replacedHook != nullptr) {
            s_replacedHook();
        }
        s_test->Observe();
    }

    // The caption as a client context writes it, on a window of its own: its box and pixels.
    QRect Caption(int wave, std::vector<Rgb>& pixels) {
        char text[32];
        std::snprintf(text, sizeof text, "волна %d", wave);
        {
            CClientDC dc(&m_reference);
            CBrush smear(RGB(SMEAR_COLOUR.r, SMEAR_COLOUR.g, SMEAR_COLOUR.b));
            dc.FillRect(CRect(0, 0, 200, 40), &smear);
            dc.TextOut(0, 0, text, static_cast<int>(std::strlen(text)));
        }
        QRect box;
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 200; ++x) {
                if (!(ToRgb(GetSurfacePixel(&m_reference, x, y)) == SMEAR_COLOUR)) {
                    box |= QRect(x, y, 1, 1);
                }
            }
        }
        pixels.clear();
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                pixels.push_back(ToRgb(GetSurfacePixel(&m_reference, x, y)));
            }
        }
        return box;
    }

    void Observe() {
        const CWave* wave = m_grid.m_pWave;
        const int number = wave->m_nWave;
        m_waves.push_back(number);
        EXPECT_FALSE(m_bEventProcessed) << "an event was processed during the run";
        const QImage screen = GrabScreen();

        std::vector<Rgb> caption;
        const QRect box = Caption(number, caption);
        ASSERT_FALSE(box.isEmpty());
        int wrong = 0;
        size_t i = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x, ++i) {
                const QColor s = screen.pixelColor(x, y);
                if (!(Pixel(x, y) == caption[i]) ||
                    !(Rgb{s.red(), s.green(), s.blue()} == caption[i])) {
                    ++wrong;
                }
            }
        }
        EXPECT_EQ(wrong, 0) << "caption of wave " << number;

        const Rgb grey = CodeColour(BYTE(number));
        const QRect client(0, 0, ClientSize().cx, ClientSize().cy);
        for (int k = 0; k < wave->m_nCount; ++k) {
            const auto d = static_cast<int>(wave->m_pFront[k] - wave->m_pMap);
            const int x = d % m_grid.m_nCols;
            const int y = d / m_grid.m_nCols;
            RECT rc;
            m_grid.GetCellRect(x, y, &rc);
            const QRect cell(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
            if (box.intersects(cell) || !client.contains(cell)) {
                continue;
            }
            ++m_nCellsSeen;
            EXPECT_EQ(CellColour(x, y), grey) << "wave " << number << " cell " << x << "," << y;
            EXPECT_EQ(CellColourOn(screen, x, y), grey)
                << "wave " << number << " cell " << x << "," << y << " on the screen";
        }
        if (m_observeExtra) {
            m_observeExtra(screen);
        }
    }

    // Posts an event that is handled as soon as the message loop runs.
    void PostEvent() {
        m_bEventProcessed = false;
        QTimer::singleShot(0, [this] { m_bEventProcessed = true; });
    }

    CWnd m_reference;
    std::vector<int> m_waves;
    int m_nCellsSeen = 0;
    bool m_bEventProcessed = false;
    std::function<void(const QImage&)> m_observeExtra;
};

}  // namespace

// Each wave's cells and its caption are on the screen at the pause after it, and the message
// loop does not run during the run.
TEST_F(GridWaveTest, EachWaveIsOnTheScreenWithItsCaptionBeforeThePause) {
    m_grid.m_nDelay = 1;
    PostEvent();
    m_grid.FindPath();
    EXPECT_FALSE(m_bEventProcessed);
    ASSERT_EQ(m_grid.m_nPathLength, 29);
    std::vector<int> expected;
    for (int i = 1; i <= 29; ++i) {
        expected.push_back(i);
    }
    EXPECT_EQ(m_waves, expected);
    // Wave n is the ring of cells n steps from (1, 1): 2n + 1 of them, but for the walls.
    EXPECT_GT(m_nCellsSeen, 400);
    QApplication::processEvents();
    EXPECT_TRUE(m_bEventProcessed);
}

TEST_F(GridWaveTest, WavesOnAScrolledMapAreDrawnAtTheirScrolledPlaces) {
    m_grid.Init(64, 64, 8, 8, 1, 1);
    SetClientSize(200, 150);
    m_grid.OnHScroll(SB_PAGERIGHT, 0, nullptr);
    m_grid.OnVScroll(SB_PAGEDOWN, 0, nullptr);
    QApplication::processEvents();
    m_grid.m_nDelay = 1;
    m_grid.FindPath();
    EXPECT_EQ(m_waves.size(), 61u);
    EXPECT_GT(m_nCellsSeen, 200);
}

TEST_F(GridWaveTest, TheLastCaptionStaysUntilTheWindowIsRepainted) {
    m_grid.m_nDelay = 1;
    m_grid.FindPath();
    std::vector<Rgb> caption;
    const QRect box = Caption(29, caption);
    EXPECT_EQ(Pixel(box.left(), box.top()), caption.front());
    EXPECT_EQ(Pixel(box.right(), box.bottom()), caption.back());
    QApplication::processEvents();
    EXPECT_EQ(CellColour(0, 0), WALL_COLOUR);
    EXPECT_EQ(CellColour(1, 1), END_COLOUR);
    EXPECT_EQ(CellColour(2, 1), CodeColour(1));
}

// A second run erases the first run's waves on the screen before its first wave.
TEST_F(GridWaveTest, ARunBeginsOnTheMapWithoutTheLastRunsWaves) {
    m_grid.m_nDelay = 1;
    m_grid.FindPath();
    QApplication::processEvents();
    ASSERT_EQ(CellColour(20, 10), CodeColour(19));
    bool first = true;
    m_observeExtra = [this, &first](const QImage& screen) {
        if (first) {
            EXPECT_EQ(CellColourOn(screen, 20, 10), FREE_COLOUR);
            EXPECT_EQ(CellColourOn(screen, 30, 29), FREE_COLOUR);
            EXPECT_EQ(CellColourOn(screen, 30, 30), START_COLOUR);
            first = false;
        }
    };
    m_grid.FindPath();
    EXPECT_FALSE(first);
}

// Without a delay there is no pause; each wave still reaches the screen, the last one with its
// caption when the run ends.
TEST_F(GridWaveTest, WithoutADelayTheRunDoesNotSleep) {
    m_grid.m_nDelay = 0;
    m_grid.FindPath();
    EXPECT_TRUE(m_waves.empty());
    EXPECT_EQ(m_grid.m_nPathLength, 29);
    const QImage screen = GrabScreen();
    EXPECT_EQ(CellColourOn(screen, 30, 29), CodeColour(29));
    EXPECT_EQ(CellColourOn(screen, 15, 15), CodeColour(14));
    std::vector<Rgb> caption;
    const QRect box = Caption(29, caption);
    const QColor corner = screen.pixelColor(box.topLeft());
    EXPECT_EQ((Rgb{corner.red(), corner.green(), corner.blue()}), caption.front());
}

// With no pause each wave costs one repaint, and Esc is looked at no more often than once every
// 10 ms however fast the waves come: at most one round trip to the window system a wave.
TEST_F(GridWaveTest, WithoutADelayEachWaveIsOneRepaintAndEscIsLookedAtEveryTenMilliseconds) {
    m_grid.m_nDelay = 0;
    AfxResetWindowSystemTraffic();
    const DWORD start = GetTickCount();
    m_grid.FindPath();
    const DWORD elapsed = GetTickCount() - start;
    ASSERT_EQ(m_grid.m_nPathLength, 29);

    // A path of 29 steps took 29 waves; the erased map is shown before the first, then one
    // repaint a wave.
    const int waves = m_grid.m_nPathLength;
    EXPECT_LE(AfxGetRepaints(), waves + 1);
    EXPECT_GE(AfxGetKeyStateQueries(), 1);
    EXPECT_LE(AfxGetKeyStateQueries(), 1 + int(elapsed / 10));
}

// A long pause is cut into short stretches with a look at Esc after each: Esc going down after
// the first look stops the run within the first wave's pause.
TEST_F(GridWaveTest, EscIsLookedAtWithinALongPauseAndStopsTheRunAfterTheWaveOnScreen) {
    m_grid.m_nDelay = 30;
    int nLooks = 0;
    AfxOverrideAsyncKeyState([&nLooks](int vKey) { return vKey == VK_ESCAPE && ++nLooks >= 2; });
    m_grid.FindPath();
    EXPECT_EQ(nLooks, 2);
    EXPECT_EQ(m_grid.m_pWave->m_nWave, 1);
    EXPECT_TRUE(m_grid.m_pWave->m_bStopped);
    EXPECT_EQ(m_grid.m_nPathLength, -1);
    EXPECT_FALSE(m_grid.m_bShowPath);
    EXPECT_EQ(std::set<int>(m_waves.begin(), m_waves.end()), std::set<int>{1});
    // The first wave is in the map; the second was never spread.
    EXPECT_EQ(m_grid.m_pCells[2 * 32 + 2], 1);
    EXPECT_EQ(m_grid.m_pCells[3 * 32 + 3], CELL_FREE);
}

// Only a run that shows its waves can be stopped: a map without a window runs to its end.
TEST(GridWaveWithoutWindowTest, EscDoesNotStopARunWithoutAWindow) {
    AfxOverrideAsyncKeyState([](int) { return true; });
    CGrid grid;
    grid.Init(32, 32, 8, 8, 1, 1);
    grid.FindPath();
    AfxOverrideAsyncKeyState(nullptr);
    EXPECT_EQ(grid.m_nPathLength, 29);
    EXPECT_FALSE(grid.m_pWave->m_bStopped);
}

namespace {

int s_pauses = 0;

void CountPause() {
    ++s_pauses;
}

}  // namespace

// With no window the waves have nowhere to be shown, so the run does not pause between them.
TEST(GridFindPath, WithoutAWindowTheRunNeverPauses) {
    CGrid grid;
    OpenSixBySix(grid, {1, 1}, {4, 4});
    ASSERT_EQ(grid.m_nDelay, 33);
    s_pauses = 0;
    const SLEEPHOOK previous = SetSleepHook(&CountPause);
    grid.FindPath();
    SetSleepHook(previous);
    EXPECT_EQ(grid.m_nPathLength, 3);
    EXPECT_EQ(s_pauses, 0);
}
