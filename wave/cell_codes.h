// The cell codes: one unsigned byte per cell of a map, compared as unsigned.
#pragma once

#include "platform/core/types.h"

constexpr BYTE CELL_END = 0;      // the end point, source of the waves
constexpr BYTE MAX_WAVE = 252;    // wave numbers are 1 to MAX_WAVE
constexpr BYTE CELL_START = 253;  // the start point, target of the waves
constexpr BYTE CELL_FREE = 254;   // a passable cell
constexpr BYTE CELL_WALL = 255;   // an impassable cell; the outer ring of every map

// TRUE for a wave number, 1 to MAX_WAVE. Without a branch: code - 1 is below MAX_WAVE in
// unsigned bytes exactly for the wave numbers.
constexpr bool IsWaveCode(BYTE code) {
    return BYTE(code - 1) < MAX_WAVE;
}
