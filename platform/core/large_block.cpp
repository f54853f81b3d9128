#include "platform/core/large_block.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

void AdviseLargeBlock(void* block, size_t bytes) {
#ifdef MADV_HUGEPAGE
    if (bytes < LARGE_BLOCK_BYTES) {
        return;
    }
    // Only the whole pages inside the block: the advice covers whole pages, and the partial
    // ones at its ends may belong to other blocks.
    const auto page = uintptr_t(::sysconf(_SC_PAGESIZE));
    const uintptr_t first = (uintptr_t(block) + page - 1) / page * page;
    const uintptr_t last = (uintptr_t(block) + bytes) / page * page;
    if (last > first) {
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
    }
#else
    (void)block;
    (void)bytes;
#endif
}
