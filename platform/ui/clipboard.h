// The system clipboard, as the program fills it.
#pragma once

#include "platform/core/types.h"

// Puts a picture on the clipboard as an image, in place of what the clipboard held: nWidth x
// nHeight pixels, 3 bytes a pixel (red, green, blue) in rows top-down without padding. FALSE
// when there is no picture or no clipboard; CMemoryException when there is no memory for the
// clipboard's copy, and the clipboard keeps what it held.
BOOL SetClipboardImage(int nWidth, int nHeight, const BYTE* pRgb);
