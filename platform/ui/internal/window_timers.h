// The timers of one window: each identifier a repeating interval that calls the window's OnTimer
// while the message loop runs. On the test clock they fire only when a test advances that clock.
#pragma once

#include <map>

#include <QObject>

#include "platform/core/types.h"

class WindowWidget;

class WindowTimers : public QObject {
public:
    explicit WindowTimers(WindowWidget* owner);
    ~WindowTimers() override;

    // Starts the timer anew with the interval, whether it ran or not.
    void set(UINT_PTR nIDEvent, UINT nElapse);
    // FALSE when the timer was not set.
    bool kill(UINT_PTR nIDEvent);
    // The interval of the timer, 0 when it is not set.
    UINT interval(UINT_PTR nIDEvent) const;

    // Moves the test clock on by nMilliseconds, firing every timer of every window as its time
    // comes, in time order.
    static void advanceTestClock(UINT nMilliseconds);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    struct Timer {
        UINT nElapse;
        int nQtTimer;    // the system's timer, 0 on the test clock
        long long nDue;  // on the test clock: when it fires next
    };
    void fire(UINT_PTR nIDEvent);

    WindowWidget* m_owner;
    std::map<UINT_PTR, Timer> m_timers;
};
