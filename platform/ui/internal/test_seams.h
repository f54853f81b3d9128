// The places where a test may stand in for the outside world: the printer, the keyboard and the
// clock of the windows' timers; and the count of what the layer asks of the window system. The
// product only reads the first three and adds to the count; the test-support library sets and
// reads them. Internal to the platform layer.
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

// What went to the window system, each a round trip to it: key-state queries (answered by the
// stand-in or the window system) and repaints of drawing onto the screen.
struct WindowSystemTraffic {
    int keyStateQueries = 0;
    int repaints = 0;
};
WindowSystemTraffic& Traffic();
