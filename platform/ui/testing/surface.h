// Reading back a window's surface: the image that its device contexts draw on and that the
// screen shows of its client area.
#pragma once

#include "platform/core/types.h"

class CWnd;

// The colour of client pixel (x, y) of the window; CLR_INVALID when the window does not exist
// or the pixel lies outside its client area.
COLORREF GetSurfacePixel(const CWnd* pWnd, int x, int y);
