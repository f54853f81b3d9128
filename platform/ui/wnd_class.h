// Window classes: the class styles, cursor, background and icon that windows created with a
// class name share.
#pragma once

#include "platform/core/types.h"
#include "platform/ui/cursor.h"
#include "platform/ui/gdi.h"

using HICON = struct HICON__*;

// One device context per window, created with it, keeping its attributes between uses.
constexpr UINT CS_OWNDC = 0x0020;
// The whole client area is repainted when the width (CS_HREDRAW) or height (CS_VREDRAW)
// changes; without them only the newly uncovered part is.
constexpr UINT CS_HREDRAW = 0x0002;
constexpr UINT CS_VREDRAW = 0x0001;

// Registers a class with these attributes and returns its name, which stays valid for the
// life of the program; the same attributes give the same name. hCursor is the shape the
// pointer takes on every move over the window (null: the window sets it itself). With no
// background brush, erasing paints nothing; with any brush, erasing fills in the window
// colour, white. The icon is recorded and not shown. A null class name in CWnd::Create means
// the default class: no class styles, the arrow and the white background.
LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = nullptr,
                            HBRUSH hbrBackground = nullptr, HICON hIcon = nullptr);
