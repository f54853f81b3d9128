// The checks that the soak runs after every action, each returning a description of the first
// thing it finds wrong, or an empty string: the map's rules, the bitmap against the map, and
// the window's surface against the bitmap.
#pragma once

#include <string>

#include <QImage>

#include "grid/grid.h"

// The wall ring, both points in the interior, map, engine and bitmap of one size, the scroll
// position within its range and held by both bars, no drag left on, a path within the map.
std::string MapRuleViolation(const CGrid& grid);

// Every block pixel holds its cell's code, every other byte of the pixel memory GAP_INDEX.
std::string BitmapMismatch(const CGrid& grid);

// The client area on the surface: the bitmap at the scroll position through its colour table,
// the shown path over it, the background beyond it.
std::string ScreenMismatch(const CGrid& grid, const QImage& surface);
