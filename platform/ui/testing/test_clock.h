// For tests: window timers on a clock that only the test moves on, so that what a timer does
// can be checked without waiting and without depending on the machine's speed.
#pragma once

#include "platform/ui/wnd.h"

// From now on (bOn) timers that are set run on the test clock; the system's clock otherwise.
void AfxUseTestClock(BOOL bOn);
// Moves the test clock on, firing each timer on it as often as its interval fits, in time order.
void AfxAdvanceTestClock(UINT nMilliseconds);
// The interval of the window's timer, 0 when it is not set.
UINT AfxGetTimerInterval(const CWnd* pWnd, UINT_PTR nIDEvent);
