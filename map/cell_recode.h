// Passes over every cell of a map that change some codes into others, as fast as memory goes:
// the rule is applied to every cell without a branch, a block of a fixed count at a time, which
// GCC turns into vector code at -O2 as well as at -O3.
#pragma once

#include <cstddef>

#include "platform/core/types.h"

template <typename Rule>
void RecodeCells(BYTE* cells, size_t count, Rule rule) {
    constexpr size_t BLOCK = 64;
    size_t i = 0;
    for (; i + BLOCK <= count; i += BLOCK) {
        for (size_t k = 0; k < BLOCK; ++k) {
            cells[i + k] = rule(cells[i + k]);
        }
    }
    for (; i < count; ++i) {
        cells[i] = rule(cells[i]);
    }
}
