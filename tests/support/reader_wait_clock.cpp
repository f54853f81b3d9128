/*
 * Installs a counting pause for the object's lifetime and puts the previous one back afterwards.
 */
#include "tests/support/reader_wait_clock.h"

#include <utility>

ReaderWaitClock::ReaderWaitClock()
    : m_previous(SetReaderPause([this](DWORD milliseconds) { Pause(milliseconds); })) {}

ReaderWaitClock::~ReaderWaitClock() {
    SetReaderPause(std::move(m_previous));
}

void ReaderWaitClock::At(DWORD milliseconds, std::function<void()> action) {
    m_actionAt = milliseconds;
    m_action = std::move(action);
}

void ReaderWaitClock::Pause(DWORD milliseconds) {
    m_waited += milliseconds;
    if (m_action && m_waited >= m_actionAt) {
        // The member is emptied before the call, so a nested pause cannot run the action twice.
        std::exchange(m_action, nullptr)();
    }
}
