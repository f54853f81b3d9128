// The style bits of the Windows interfaces that dialog templates use for their controls.
#pragma once

#include "types.h"

constexpr DWORD WS_TABSTOP = 0x00010000;  // reached with Tab; the first one has the focus
constexpr DWORD WS_VSCROLL = 0x00200000;  // a combo box's list has a vertical scroll bar
constexpr DWORD WS_BORDER = 0x00800000;   // an edit box has a frame
