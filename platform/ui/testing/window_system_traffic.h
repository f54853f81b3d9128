// For tests: how often the layer went to the window system, each time a round trip to it.
#pragma once

// The key-state queries since the count was last reset.
int AfxGetKeyStateQueries();
// The repaints of drawing onto the screen since the count was last reset.
int AfxGetRepaints();
// Starts both counts again from 0.
void AfxResetWindowSystemTraffic();
