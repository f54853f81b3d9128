// The sizes the Sizes dialog offers, smallest first: map sides, cell pitches and gaps. The
// dialog's lists are made from them, and a map read from a text grid takes the largest pitch at
// which its picture fits.
#pragma once

inline constexpr int MAP_SIZES[] = {16, 32, 48, 64, 80, 96, 112, 128};
inline constexpr int CELL_SIZES[] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 16};
inline constexpr int GAP_SIZES[] = {0, 1, 2, 3};
