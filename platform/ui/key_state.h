// The state of the keyboard's lock keys.
#pragma once

#include "types.h"

using SHORT = short;

// For VK_CAPITAL, VK_NUMLOCK and VK_SCROLL: bit 0 is set while the lock is on. Where the window
// system does not tell (no X11 display), and for every other key, 0.
SHORT GetKeyState(int nVirtKey);
