// The places where a test may stand in for the outside world: the printer, the keyboard and the
// clock of the windows' timers.
// The product only reads them; the test-support library sets them. Internal to the platform
// layer.
#pragma once

#include <functional>

#include <QString>

// Whether the key with the virtual-key code is held down.
using KeyDownQuery = std::function<bool(int vKey)>;

// When set, GetAsyncKeyState asks it for every key instead of the window system.
KeyDownQuery& AsyncKeyDownQuery();
// When not empty, every print job writes this PDF file instead of going to a printer.
QString& PrintOutputFile();
// When set, window timers set from now on run on the test clock, which only a test moves on.
bool& TimersOnTestClock();
