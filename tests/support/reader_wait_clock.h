// For tests: WriteFileOrDevice's wait for a pipe's reader on a clock of the test's own, which
// moves on only by the wait's pauses, so that a test of the wait neither sleeps nor depends on
// the machine's speed.
#pragma once

#include <functional>

#include "platform/core/file.h"

class ReaderWaitClock {
public:
    // From now on the wait pauses on this clock; the thread's sleep again once it is gone.
    ReaderWaitClock();
    ~ReaderWaitClock();
    ReaderWaitClock(const ReaderWaitClock&) = delete;
    ReaderWaitClock& operator=(const ReaderWaitClock&) = delete;

    // Runs the action once, as soon as the wait has lasted the time given (a reader comes).
    void At(DWORD milliseconds, std::function<void()> action);
    // How long the writes have waited so far, in milliseconds.
    DWORD Waited() const { return m_waited; }

private:
    void Pause(DWORD milliseconds);

    READERPAUSE m_previous;
    DWORD m_waited = 0;
    DWORD m_actionAt = 0;
    std::function<void()> m_action;
};
