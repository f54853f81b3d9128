// Window timers on the test clock: when they fire, restarting, killing, and the window's end.
#include <vector>

#include <QApplication>

#include <gtest/gtest.h>

#include "platform/ui/testing/test_clock.h"
#include "platform/ui/wnd_class.h"
#include "tests/platform/ui/window_fixture.h"

namespace {

// Drives a child window's timers mostly by a clock the tests advance by hand, so firing times are
// exact and need no waiting. TimedWnd records a timer's number before it calls the test's handler,
// so a timer killed in its own handler is still on record. TearDown switches the test clock off
// again, because the last test depends on real timers and a running message loop.
constexpr UINT_PTR TICK = 1;
constexpr UINT_PTR TOCK = 2;

// A window that records its timers as they fire, and may do something in the handler.
class TimedWnd : public CWnd {
public:
    void OnTimer(UINT_PTR nIDEvent) override {
        m_fired.push_back(nIDEvent);
        if (m_onTimer) {
            m_onTimer(nIDEvent);
        }
    }

    std::vector<UINT_PTR> m_fired;
    std::function<void(UINT_PTR)> m_onTimer;
};

class TimerTest : public WindowTest {
protected:
    void SetUp() override {
        // The base creates the host window, which CreateChild needs as the parent.
        WindowTest::SetUp();
        AfxUseTestClock(TRUE);
        CreateChild(m_wnd, AfxRegisterWndClass(0), WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50));
    }
    void TearDown() override { AfxUseTestClock(FALSE); }

    TimedWnd m_wnd;
};

}  // namespace

TEST_F(TimerTest, FiresOnceEveryIntervalInTimeOrderUntilKilled) {
    EXPECT_EQ(m_wnd.SetTimer(TICK, 30), TICK);
    EXPECT_EQ(m_wnd.SetTimer(TOCK, 50), TOCK);
    AfxAdvanceTestClock(29);
    EXPECT_TRUE(m_wnd.m_fired.empty());
    AfxAdvanceTestClock(121);  // 150 ms: ticks at 30, 60, 90, 120, 150, tocks at 50, 100, 150
    // A single advance of 121 ms still delivers each due firing separately, eight in all. At 150
    // ms both timers are due, and TICK comes first.
    EXPECT_EQ(m_wnd.m_fired,
              (std::vector<UINT_PTR>{TICK, TOCK, TICK, TICK, TOCK, TICK, TICK, TOCK}));
    EXPECT_TRUE(m_wnd.KillTimer(TICK));
    EXPECT_FALSE(m_wnd.KillTimer(TICK));
    // An interval of 0 stands for a timer that is not running.
    EXPECT_EQ(AfxGetTimerInterval(&m_wnd, TICK), 0u);
    m_wnd.m_fired.clear();
    // This runs from 150 to 250 ms, so TOCK fires at 200 and 250.
    AfxAdvanceTestClock(100);
    EXPECT_EQ(m_wnd.m_fired, (std::vector<UINT_PTR>{TOCK, TOCK}));
}

TEST_F(TimerTest, SettingATimerAgainStartsItAnewAndAShortIntervalIsTenMilliseconds) {
    m_wnd.SetTimer(TICK, 40);
    AfxAdvanceTestClock(30);
    m_wnd.SetTimer(TICK, 40);  // due at 70 now, not at 40
    AfxAdvanceTestClock(39);
    EXPECT_TRUE(m_wnd.m_fired.empty());
    // The clock stood at 30 + 39 = 69 ms; this step reaches 70.
    AfxAdvanceTestClock(1);
    EXPECT_EQ(m_wnd.m_fired.size(), 1u);
    m_wnd.SetTimer(TOCK, 0);
    EXPECT_EQ(AfxGetTimerInterval(&m_wnd, TOCK), 10u);
}

TEST_F(TimerTest, AHandlerMayKillItsTimerAndADestroyedWindowGetsNoMore) {
    m_wnd.m_onTimer = [this](UINT_PTR nIDEvent) { m_wnd.KillTimer(nIDEvent); };
    m_wnd.SetTimer(TICK, 10);
    AfxAdvanceTestClock(100);
    // Ten intervals of 10 ms passed, but the handler killed the timer during the first.
    EXPECT_EQ(m_wnd.m_fired.size(), 1u);

    // Without the handler nothing but the window's destruction can stop TOCK.
    m_wnd.m_onTimer = nullptr;
    m_wnd.SetTimer(TOCK, 10);
    m_wnd.DestroyWindow();
    AfxAdvanceTestClock(100);
    EXPECT_EQ(m_wnd.m_fired.size(), 1u);
    // Without a window SetTimer returns 0, the value for failure.
    EXPECT_EQ(m_wnd.SetTimer(TICK, 10), 0u);
    EXPECT_FALSE(m_wnd.KillTimer(TICK));
}

TEST(SystemTimerTest, FiresWhileTheMessageLoopRuns) {
    // Declared before wnd, so the parent object outlives its child.
    CWnd host;
    ASSERT_TRUE(host.Create(nullptr, "host", 0, CRect(0, 0, 100, 100), nullptr, 0));
    TimedWnd wnd;
    ASSERT_TRUE(
        wnd.Create(AfxRegisterWndClass(0), nullptr, WS_CHILD, CRect(0, 0, 10, 10), &host, 1));
    // Killing the timer at its first firing keeps the list at exactly one entry, however late the
    // loop gets to it.
    wnd.m_onTimer = [&wnd](UINT_PTR nIDEvent) { wnd.KillTimer(nIDEvent); };
    wnd.SetTimer(TICK, 10);
    EXPECT_EQ(AfxGetTimerInterval(&wnd, TICK), 10u);
    // Waits for the message, however long the machine takes; not a measure of time.
    while (wnd.m_fired.empty()) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    EXPECT_EQ(wnd.m_fired, std::vector<UINT_PTR>{TICK});
}
