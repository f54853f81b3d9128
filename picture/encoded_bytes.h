// The output of the image encoders: bytes gathered in memory from the callbacks of C libraries.
#pragma once

#include <cstddef>
#include <new>
#include <vector>

#include "platform/core/types.h"

// Appends the bytes to the output; FALSE, appending nothing, when memory runs out. It never
// throws, since an exception must not unwind through the C library that called back.
inline bool AppendEncodedBytes(std::vector<BYTE>& out, const BYTE* data, size_t length) noexcept {
    try {
        out.insert(out.end(), data, data + length);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}
