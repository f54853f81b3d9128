// The cell pitches the program offers, smallest first: the Sizes dialog lists them, and a map
// read from a text grid takes the largest one at which its picture fits.
#pragma once

inline constexpr int CELL_SIZES[] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 16};
