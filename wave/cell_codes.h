// The cell codes: one unsigned byte per cell of a map, compared as unsigned.
#pragma once

#include "types.h"

constexpr BYTE CELL_END = 0;      // the end point, source of the waves
constexpr BYTE MAX_WAVE = 252;    // wave numbers are 1 to MAX_WAVE
constexpr BYTE CELL_START = 253;  // the start point, target of the waves
constexpr BYTE CELL_FREE = 254;   // a passable cell
constexpr BYTE CELL_WALL = 255;   // an impassable cell; the outer ring of every map
