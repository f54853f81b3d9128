// Pauses the calling thread, first letting a hook run: the window layer sets one that puts the
// drawing still pending on the screen, so that the screen is up to date for the whole pause.
// And the clock that pauses are measured against.
#pragma once

#include "platform/core/types.h"

// Calls the sleep hook, if one is set, then pauses for the time given.
void Sleep(DWORD milliseconds);

// A function that Sleep calls before the thread pauses.
using SLEEPHOOK = void (*)();
// Sets the hook (null: none) and returns the one it replaces. A hook that takes over from
// another calls the one it replaced.
SLEEPHOOK SetSleepHook(SLEEPHOOK hook);

// Milliseconds on a clock that never goes back, counted from the first call.
DWORD GetTickCount();
