// For tests: what GetAsyncKeyState reports, decided by the test instead of the window system.
#pragma once

#include <functional>

#include "key_state.h"

// Whether the key with the virtual-key code is held down.
using KeyDownQuery = std::function<bool(int vKey)>;

// From now on GetAsyncKeyState asks the query, for every key; an empty query gives the window
// system back.
void AfxOverrideAsyncKeyState(KeyDownQuery query);
