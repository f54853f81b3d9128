// The mouse pointer shared by all windows: its shape, its confinement to a screen rectangle,
// and the end of a window's mouse capture.
#pragma once

#include <cstdint>

#include "platform/core/types.h"

using HCURSOR = struct HCURSOR__*;
using HINSTANCE = struct HINSTANCE__*;

// The standard arrow, as a resource name for LoadCursor.
inline const LPCTSTR IDC_ARROW = reinterpret_cast<LPCTSTR>(std::uintptr_t{32512});

// The standard cursor named by lpCursorName when hInstance is null; null for anything else.
HCURSOR LoadCursor(HINSTANCE hInstance, LPCTSTR lpCursorName);
// Gives the pointer this shape over the window that takes the mouse input now (the capture
// window, else the window whose mouse handler runs); null hides it. Returns the previous shape.
HCURSOR SetCursor(HCURSOR hCursor);
// Confines the pointer to the screen rectangle (right and bottom exclusive), or frees it when
// lpRect is null. While confined, no window receives a mouse position outside the rectangle,
// and a pointer found outside it is moved back where the platform allows.
BOOL ClipCursor(const RECT* lpRect);
// Ends the mouse capture that CWnd::SetCapture began; FALSE when no window had it.
BOOL ReleaseCapture();
