#include "map/cell_recode.h"

#include <cstdint>
#include <cstring>

// On x86-64 the scans are also built for AVX2, chosen when the program starts on a processor
// that has it: twice the cells a step.
#if defined(__x86_64__)
#define KORVEL_WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define KORVEL_WIDE_VECTORS
#endif

namespace {

// 32 cells, a vector of the compiler's, held in registers wherever the machine has them (two of
// 16 where it has no wider ones). A comparison gives a mask of the same size.
using Cells32 = BYTE __attribute__((vector_size(32)));
using Mask32 = signed char __attribute__((vector_size(32)));

// TRUE when a part of the mask is set. (Taken by reference: a vector wider than the machine's
// is passed differently from one machine to another.)
[[gnu::always_inline]] inline bool Any(const Mask32& mask) {
    std::uint64_t words[sizeof mask / sizeof(std::uint64_t)];
    std::memcpy(words, &mask, sizeof mask);
    return (words[0] | words[1] | words[2] | words[3]) != 0;
}

// The block's least codes and highest codes counted on from a free cell (code + 2, wrapping, so
// that free cells and walls come lowest, 0 and 1, the end's code next, 2, the waves' above it
// and the start's code highest, 255), 32 cells a step into two vectors of each kind in turn, so
// that no step waits for the one before. Always inlined, so that each build of a scan has it in
// its own instructions.
template <Scan SCAN>
[[gnu::always_inline]] inline BlockCodes ScanWhole(const BYTE* block) {
    Cells32 least0 = Cells32{} + CELL_WALL, least1 = least0;
    Cells32 top0 = Cells32{}, top1 = top0;
    for (size_t i = 0; i < CELL_BLOCK; i += 2 * sizeof(Cells32)) {
        Cells32 a, b;
        std::memcpy(&a, block + i, sizeof a);
        std::memcpy(&b, block + i + sizeof a, sizeof b);
        least0 = least0 < a ? least0 : a;
        least1 = least1 < b ? least1 : b;
        if (SCAN == Scan::all) {
            a += 2;
            b += 2;
            top0 = top0 > a ? top0 : a;
            top1 = top1 > b ? top1 : b;
        }
    }
    const Cells32 least = least0 < least1 ? least0 : least1;
    const Cells32 top = top0 > top1 ? top0 : top1;
    BlockCodes codes;
    codes.belowFree = Any(least < CELL_FREE);
    if (SCAN == Scan::belowFree) {
        return BlockCodes{codes.belowFree, codes.belowFree, codes.belowFree, false};
    }
    codes.end = Any(least == CELL_END);
    codes.start = Any(top == BYTE(CELL_START + 2));
    // A wave where a part's least code is one, or its highest one with no start's code there.
    codes.wave =
        Any(least - 1 < MAX_WAVE) || Any((top > BYTE(CELL_END + 2)) & (top < BYTE(CELL_START + 2)));
    return codes;
}

KORVEL_WIDE_VECTORS BlockCodes ScanBelowFree(const BYTE* block) {
    return ScanWhole<Scan::belowFree>(block);
}

KORVEL_WIDE_VECTORS BlockCodes ScanAll(const BYTE* block) {
    return ScanWhole<Scan::all>(block);
}

}  // namespace

BlockCodes ScanBlock(Scan scan, const BYTE* block) {
    return scan == Scan::belowFree ? ScanBelowFree(block) : ScanAll(block);
}
