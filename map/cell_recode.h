// Passes over every cell of a map that change some codes into others, as fast as memory goes.
// The cells are taken in blocks of 4 KiB that lie on the pages of memory: a vectorised scan
// finds each block's least code, and only a block that holds a code below a free cell's (a wave
// number or a point) is handed on to be recoded; the blocks of free cells and walls alone are
// only read, so that in a file mapped copy-on-write their pages stay the file's. The scan and
// the recoding are loops of a fixed count without a branch, which GCC turns into vector code at
// -O2 as well as at -O3.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/core/types.h"
#include "wave/cell_codes.h"

constexpr size_t CELL_BLOCK = 4096;

// Applies the rule to every cell, a block of a fixed count at a time.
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

// The least code of the count cells, CELL_WALL for none. Inlined with the fixed count of a
// block, the loop becomes vector code.
inline BYTE LeastCode(const BYTE* cells, size_t count) {
    BYTE least = CELL_WALL;
    for (size_t i = 0; i < count; ++i) {
        least = cells[i] < least ? cells[i] : least;
    }
    return least;
}

// Calls recode(block, count) for every block of the cells that holds a code below CELL_FREE; the
// first and the last block may be short, where the cells begin and end inside a page.
template <typename Recode>
void RecodeBlocksBelowFree(BYTE* cells, size_t count, Recode recode) {
    auto visit = [&](BYTE* block, size_t n, BYTE least) {
        if (least < CELL_FREE) {
            recode(block, n);
        }
    };
    const size_t head = std::min(count, (CELL_BLOCK - uintptr_t(cells) % CELL_BLOCK) % CELL_BLOCK);
    visit(cells, head, LeastCode(cells, head));
    size_t i = head;
    for (; i + CELL_BLOCK <= count; i += CELL_BLOCK) {
        visit(cells + i, CELL_BLOCK, LeastCode(cells + i, CELL_BLOCK));
    }
    visit(cells + i, count - i, LeastCode(cells + i, count - i));
}
