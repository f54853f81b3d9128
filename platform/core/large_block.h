// A hint for blocks of memory large enough that filling them costs more in page faults than in
// the writes themselves: the system is asked to back the block with huge pages, so that a map of
// 4096 x 4096 cells read from its file takes a few faults instead of one every 4 KiB. A hint only:
// where the system has no huge pages, or declines, nothing changes.
#pragma once

#include <cstddef>

// Blocks below this size are left as they are.
constexpr size_t LARGE_BLOCK_BYTES = size_t(4) << 20;

void AdviseLargeBlock(void* block, size_t bytes);
