/*
 * Gives a window repeating timers that run either on Qt's timers or on a shared test clock. The
 * mode is fixed for each timer when it is set, and a zero nQtTimer marks the test clock. Either
 * way a due timer ends in fire, which calls the window's OnTimer; a list of all WindowTimers
 * objects lets the test clock reach every window.
 */
#include "platform/ui/internal/window_timers.h"

#include <algorithm>
#include <vector>

#include <QTimerEvent>

#include "platform/ui/internal/test_seams.h"
#include "platform/ui/internal/window_widget.h"

namespace {

// The shortest interval a timer runs at, as the system's timers have it.
constexpr UINT USER_TIMER_MINIMUM = 10;

long long g_nTestNow = 0;

std::vector<WindowTimers*>& AllTimers() {
    static std::vector<WindowTimers*> all;
    return all;
}

}  // namespace

bool& TimersOnTestClock() {
    static bool bOnTestClock = false;
    return bOnTestClock;
}

WindowTimers::WindowTimers(WindowWidget* owner) : QObject(owner), m_owner(owner) {
    AllTimers().push_back(this);
}

WindowTimers::~WindowTimers() {
    std::erase(AllTimers(), this);
}

void WindowTimers::set(UINT_PTR nIDEvent, UINT nElapse) {
    // Without this the old Qt timer would run on after its entry is overwritten.
    kill(nIDEvent);
    const UINT nInterval = std::max(nElapse, USER_TIMER_MINIMUM);
    // An interval of 0 is raised to 10, so at test time 500 the timer is first due at 510.
    Timer timer{nInterval, 0, g_nTestNow + nInterval};
    if (!TimersOnTestClock()) {
        timer.nQtTimer = startTimer(int(std::min<UINT>(nInterval, 0x7FFFFFFF)));
    }
    m_timers[nIDEvent] = timer;
}

bool WindowTimers::kill(UINT_PTR nIDEvent) {
    const auto it = m_timers.find(nIDEvent);
    if (it == m_timers.end()) {
        return false;
    }
    if (it->second.nQtTimer != 0) {
        killTimer(it->second.nQtTimer);
    }
    m_timers.erase(it);
    return true;
}

UINT WindowTimers::interval(UINT_PTR nIDEvent) const {
    const auto it = m_timers.find(nIDEvent);
    return it != m_timers.end() ? it->second.nElapse : 0;
}

void WindowTimers::timerEvent(QTimerEvent* event) {
    for (const auto& [nIDEvent, timer] : m_timers) {
        if (timer.nQtTimer == event->timerId()) {
            fire(nIDEvent);
            // The handler may have changed the map, so the loop must not go on.
            return;
        }
    }
}

void WindowTimers::fire(UINT_PTR nIDEvent) {
    if (CWnd* wnd = m_owner->wnd()) {
        wnd->OnTimer(nIDEvent);
    }
}

void WindowTimers::advanceTestClock(UINT nMilliseconds) {
    const long long nEnd = g_nTestNow + nMilliseconds;
    for (;;) {
        // The next timer due, looked for anew each time: a handler may set, kill or destroy.
        WindowTimers* pNext = nullptr;
        UINT_PTR nNextID = 0;
        // One past the end, so that a timer due exactly at the end still fires.
        long long nNextDue = nEnd + 1;
        for (WindowTimers* timers : AllTimers()) {
            for (const auto& [nIDEvent, timer] : timers->m_timers) {
                // On equal times the window created first wins, then the lower identifier.
                if (timer.nQtTimer == 0 && timer.nDue < nNextDue) {
                    pNext = timers;
                    nNextID = nIDEvent;
                    nNextDue = timer.nDue;
                }
            }
        }
        if (pNext == nullptr) {
            break;
        }
        // The clock stands at the due time during the handler, so a timer set there counts from
        // that moment.
        g_nTestNow = nNextDue;
        Timer& timer = pNext->m_timers[nNextID];
        // The next time is stored before the call, because the handler may erase the entry this
        // reference points to.
        timer.nDue += timer.nElapse;
        pNext->fire(nNextID);
    }
    g_nTestNow = nEnd;
}
