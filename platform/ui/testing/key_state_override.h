// For tests: what GetAsyncKeyState reports, decided by the test instead of the window system.
#pragma once

#include "platform/ui/internal/test_seams.h"
#include "platform/ui/key_state.h"

// From now on GetAsyncKeyState asks the query, for every key; an empty query gives the window
// system back.
void AfxOverrideAsyncKeyState(KeyDownQuery query);
