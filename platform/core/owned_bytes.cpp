/*
 * Unmaps the whole mapping from its own start, as the block may begin inside it, or else deletes
 * the array.
 */
#include "platform/core/owned_bytes.h"

#include <sys/mman.h>

void BytesRelease::operator()(BYTE* bytes) const {
    if (m_pMapping != nullptr) {
        ::munmap(m_pMapping, m_nLength);
    } else {
        delete[] bytes;
    }
}
