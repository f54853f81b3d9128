// The 8-bit device-independent bitmap: pixel memory laid out as the header describes,
// rows padded to 4 bytes, owned by the bitmap handle.
#pragma once

#include "platform/core/types.h"

// Bytes from one pixel row to the next for a bitmap of the given width and bit depth.
long long DibStride(LONG width, WORD bitCount);

// Makes a bitmap for an 8-bit BI_RGB header and stores its pixel memory in *ppvBits.
// Returns null (and leaves *ppvBits untouched) when the header is not one it can make or the
// memory cannot be had. The device context, section and offset are accepted and not used.
HBITMAP CreateDIBSection(HDC hdc, const BITMAPINFO* pbmi, UINT usage, void** ppvBits,
                         void* hSection, DWORD offset);

// Frees the bitmap and its pixel memory.
BOOL DeleteObject(HBITMAP hBitmap);
