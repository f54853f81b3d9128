/*
 * Switches timers to the test clock and moves that clock on for all windows together, while an
 * interval is asked of the one window's timers. A null window, or one without a handle, gives 0.
 */
#include "platform/ui/testing/test_clock.h"

#include "platform/ui/internal/test_seams.h"
#include "platform/ui/internal/window_timers.h"
#include "platform/ui/internal/window_widget.h"

void AfxUseTestClock(BOOL bOn) {
    TimersOnTestClock() = bOn != FALSE;
}

void AfxAdvanceTestClock(UINT nMilliseconds) {
    WindowTimers::advanceTestClock(nMilliseconds);
}

UINT AfxGetTimerInterval(const CWnd* pWnd, UINT_PTR nIDEvent) {
    const HWND hWnd = pWnd != nullptr ? pWnd->GetSafeHwnd() : nullptr;
    return hWnd != nullptr ? hWnd->timers()->interval(nIDEvent) : 0;
}
