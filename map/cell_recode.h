// Passes over every cell of a map that change some codes into others, as fast as memory goes.
// The cells are taken in blocks of 4 KiB that lie on the pages of memory: one vectorised scan
// tells of each block whether it holds a wave number or a point's code, and only such a block
// is handed on to be recoded; the blocks of free cells and walls alone are only read, so that in
// a file mapped copy-on-write their pages stay the file's. The recoding is a loop of a fixed
// count without a branch, which GCC turns into vector code at -O2 as well as at -O3.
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

// What the scan tells of a block: whether it holds a code below a free cell's, the end's code,
// the start's code, a wave number. The start's code may hide a wave number from the scan, so a
// block that holds it may hold a wave too.
struct BlockCodes {
    bool belowFree = false;
    bool end = false;
    bool start = false;
    bool wave = false;  // for certain

    bool HoldsPoint() const { return end || start; }
    bool MayHoldWave() const { return wave || start; }
};

// What a scan looks for: whether there is a code below a free cell's alone, the cheaper, which
// tells nothing more (such a block may hold anything: a point's code, a wave number); or all.
enum class Scan { belowFree, all };

// The scan of the count cells, a cell a step.
template <Scan SCAN>
BlockCodes ScanCells(const BYTE* cells, size_t count) {
    BlockCodes codes;
    for (size_t i = 0; i < count; ++i) {
        const BYTE code = cells[i];
        codes.belowFree |= code < CELL_FREE;
        codes.end |= code == CELL_END;
        codes.start |= code == CELL_START;
        codes.wave |= IsWaveCode(code);
    }
    if (SCAN == Scan::belowFree) {
        codes = BlockCodes{codes.belowFree, codes.belowFree, codes.belowFree, false};
    }
    return codes;
}

// The scan of a whole block of CELL_BLOCK cells, in vector code (map/cell_recode.cpp).
BlockCodes ScanBlock(Scan scan, const BYTE* block);

// Calls visit(block, count, codes) for every block of the cells; the first and the last block
// may be short, where the cells begin and end inside a page.
template <Scan SCAN, typename Visit>
void ScanBlocks(BYTE* cells, size_t count, Visit visit) {
    const size_t head = std::min(count, (CELL_BLOCK - uintptr_t(cells) % CELL_BLOCK) % CELL_BLOCK);
    visit(cells, head, ScanCells<SCAN>(cells, head));
    size_t i = head;
    for (; i + CELL_BLOCK <= count; i += CELL_BLOCK) {
        visit(cells + i, CELL_BLOCK, ScanBlock(SCAN, cells + i));
    }
    visit(cells + i, count - i, ScanCells<SCAN>(cells + i, count - i));
}
