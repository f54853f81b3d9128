// A block of bytes with the one way it goes back: memory of the process's own (new[]), or the
// pages of a file mapped copy-on-write (the mapping's start and length), which are unmapped.
#pragma once

#include <cstddef>
#include <memory>

#include "platform/core/types.h"

struct BytesRelease {
    BytesRelease() = default;
    // Memory of the process's own, as a plain unique_ptr<BYTE[]> holds it.
    BytesRelease(std::default_delete<BYTE[]>) {}
    // The pages of a mapping, which holds the block somewhere inside it.
    BytesRelease(void* mapping, size_t length) : m_pMapping(mapping), m_nLength(length) {}

    void operator()(BYTE* bytes) const;

private:
    void* m_pMapping = nullptr;
    size_t m_nLength = 0;
};

using OwnedBytes = std::unique_ptr<BYTE[], BytesRelease>;
