// The global operator new and delete of the test executable that links this library, with a
// switch that makes chosen allocations fail as if memory had run out: a throwing new throws
// std::bad_alloc, a nothrow new gives null. Unarmed it allocates with malloc and counts
// nothing.
#pragma once

#include <cstddef>

class FailingAllocations {
public:
    // Arms the allocator: the nth allocation from now fails (1 is the next one; 0 fails none
    // and only counts), and every allocation of at least failFrom bytes fails.
    explicit FailingAllocations(long nth, std::size_t failFrom = static_cast<std::size_t>(-1));
    // Disarms it.
    ~FailingAllocations();
    FailingAllocations(const FailingAllocations&) = delete;
    FailingAllocations& operator=(const FailingAllocations&) = delete;

    // Allocations asked for since arming, the failed ones included.
    long Count() const;
    // Bytes asked for since arming by the allocations that were given.
    std::size_t Bytes() const;
    // Whether an allocation failed since arming.
    bool Failed() const;
};
