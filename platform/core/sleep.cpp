/*
 * Pauses the thread after running a replaceable hook, and counts milliseconds.
 */
#include "platform/core/sleep.h"

#include <chrono>
#include <thread>

namespace {

SLEEPHOOK s_hook = nullptr;

}  // namespace

void Sleep(DWORD milliseconds) {
    if (s_hook != nullptr) {
        // The hook's own running time comes on top of the pause.
        s_hook();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

SLEEPHOOK SetSleepHook(SLEEPHOOK hook) {
    const SLEEPHOOK previous = s_hook;
    s_hook = hook;
    return previous;
}

DWORD GetTickCount() {
    using namespace std::chrono;
    static const steady_clock::time_point start = steady_clock::now();
    // The cast keeps the low 32 bits, so the count wraps after about 49.7 days.
    return static_cast<DWORD>(duration_cast<milliseconds>(steady_clock::now() - start).count());
}
