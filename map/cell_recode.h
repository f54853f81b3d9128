// Passes over every cell of a map that change some codes into others, as fast as memory goes.
// The cells are taken in blocks of 4 KiB that lie on the pages of memory: a vectorised scan
// finds each block's least code, and only a block that holds a code below a free cell's (a wave
// number or a point) is handed on to be recoded; the blocks of free cells and walls alone are
// only read, so that in a file mapped copy-on-write their pages stay the file's. The recoding is
// a loop of a fixed count without a branch, which GCC turns into vector code at -O2 as well as
// at -O3.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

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

// 16 cells, a vector of the compiler's, held in registers wherever the machine has them.
using Cells16 = BYTE __attribute__((vector_size(16)));

// Folds a whole block into one vector: fold(vector, cells) takes in the next 16 cells, four
// vectors of their own in turn, so that no step waits for the one before; merge(a, b) joins two
// vectors at the end.
template <typename Fold, typename Merge>
Cells16 FoldBlock(const BYTE* block, Cells16 start, Fold fold, Merge merge) {
    auto load = [block](size_t i) {
        Cells16 cells;
        std::memcpy(&cells, block + i, sizeof cells);
        return cells;
    };
    Cells16 a = start, b = start, c = start, d = start;
    for (size_t i = 0; i < CELL_BLOCK; i += 64) {
        a = fold(a, load(i));
        b = fold(b, load(i + 16));
        c = fold(c, load(i + 32));
        d = fold(d, load(i + 48));
    }
    return merge(merge(a, b), merge(c, d));
}

// The least code of the count cells, CELL_WALL for none.
inline BYTE LeastCode(const BYTE* cells, size_t count) {
    auto least = [](Cells16 a, Cells16 b) { return a < b ? a : b; };
    Cells16 all = Cells16{} + CELL_WALL;
    size_t i = 0;
    if (count == CELL_BLOCK) {
        all = FoldBlock(cells, all, least, least);
        i = count;
    }
    BYTE code = CELL_WALL;
    for (size_t k = 0; k < sizeof all; ++k) {
        code = all[k] < code ? all[k] : code;
    }
    for (; i < count; ++i) {
        code = cells[i] < code ? cells[i] : code;
    }
    return code;
}

// TRUE when one of the count cells holds a point's code, the end's or the start's.
inline bool HoldsPointCode(const BYTE* cells, size_t count) {
    auto point = [](BYTE code) { return code == CELL_END || code == CELL_START; };
    if (count != CELL_BLOCK) {
        return std::any_of(cells, cells + count, point);
    }
    const Cells16 found = FoldBlock(
        cells, Cells16{},
        [](Cells16 a, Cells16 v) { return a | Cells16(v == CELL_END) | Cells16(v == CELL_START); },
        [](Cells16 a, Cells16 b) { return a | b; });
    BYTE any = 0;
    for (size_t k = 0; k < sizeof found; ++k) {
        any |= found[k];
    }
    return any != 0;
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
