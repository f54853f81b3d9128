// The state of the keyboard: the modifiers and the lock keys, and whether a key is held down right
// now.
#pragma once

#include "platform/core/types.h"
#include "platform/ui/frame_resources.h"

using SHORT = short;

// For VK_SHIFT, VK_CONTROL and VK_MENU: the high bit (the value is negative) while the key is
// held down, as the keyboard's input handled so far leaves it; in a key handler, as at that key,
// the key itself counted (Shift is down while its own press is handled, up at its release).
// For VK_CAPITAL, VK_NUMLOCK and VK_SCROLL: bit 0 is set while the lock is on. Where the window
// system does not tell (no X11 display), and for every other key, 0.
SHORT GetKeyState(int nVirtKey);

// For VK_ESCAPE: the high bit (the value is negative) while the key is held down, asked of the
// window system at the moment of the call, without taking any event from the queue. Where the
// window system does not tell (no X11 display), and for every other key, 0.
SHORT GetAsyncKeyState(int vKey);
