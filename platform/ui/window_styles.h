// Window style bits, for windows and for the controls of dialog templates.
#pragma once

#include "platform/core/types.h"

constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_BORDER = 0x00800000;   // an edit box has a frame
constexpr DWORD WS_VSCROLL = 0x00200000;  // a window's own vertical bar; a combo box list's bar
constexpr DWORD WS_HSCROLL = 0x00100000;
constexpr DWORD WS_TABSTOP = 0x00010000;  // reached with Tab; the first one has the focus
