// The row filters of PNG and two ways of choosing one a row. Each filtered row is its filter's
// type byte followed by the row's bytes, each less its prediction from the bytes to its left
// (bpp bytes back, the bytes of a whole pixel or 1 for packed pixels) and above, as a decoder
// adds them back.
#pragma once

#include <cstddef>

#include "platform/core/types.h"

enum class PngFilter : BYTE { none = 0, sub = 1, up = 2, average = 3, paeth = 4 };

// How the filter of each row is chosen:
// - repeatsUp: no filter, except that a row equal to the row above is filtered up (its bytes
//   become zeros), which suits palette pictures: runs of a colour, rows of cells repeated;
// - leastSum: the filter whose bytes, read as signed, have the least sum of magnitudes, which
//   suits smooth gradients and regular patterns such as rings of waves.
enum class RowFilters { repeatsUp, leastSum };

// The rows of the picture as the PNG stream holds them before deflating.
class PngRows {
public:
    // rows: the unfiltered rows, top-down, stride bytes apart, each rowBytes long.
    PngRows(const BYTE* rows, size_t stride, size_t rowBytes, int bpp);

    // A filtered row's bytes: its type byte and its row's bytes.
    size_t FilteredBytes() const { return m_nRowBytes + 1; }
    // Writes row y, filtered as the choice has it, into out (FilteredBytes() long); TRUE when the
    // row repeats the row above, which either way of choosing filters up, into zeros.
    bool Filter(RowFilters choice, int y, BYTE* out) const;

private:
    void FilterAs(PngFilter filter, const BYTE* row, const BYTE* above, BYTE* out) const;

    const BYTE* m_pRows;
    size_t m_nStride;
    size_t m_nRowBytes;
    int m_nBpp;
};
