// Writes pictures to image files.
#pragma once

#include <vector>

#include "types.h"

// Writes the 8-bit device-independent bitmap as a PNG file, each pixel in its colour-table
// colour, with the given rectangles filled in one colour on top. FALSE when it cannot be written.
BOOL WriteDibPng(LPCTSTR path, const BITMAPINFO* info, const BYTE* bits,
                 const std::vector<RECT>& overlay, COLORREF overlayColor);
