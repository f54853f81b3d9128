/*
 * Replaces the global operator new and delete with versions over malloc and free, and lets a
 * FailingAllocations object choose which requests are refused. The object itself holds nothing: it
 * sets this file's atomics, which Allocate reads for each form of new. Only one object should
 * therefore be alive at a time, since a second would reset the counts and the end of either
 * disarms both.
 */
#include "tests/support/failing_allocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> g_armed{false};
std::atomic<long> g_count{0};
std::atomic<long> g_failAt{0};
std::atomic<std::size_t> g_failFrom{static_cast<std::size_t>(-1)};
std::atomic<std::size_t> g_bytes{0};
std::atomic<bool> g_failed{false};

// Null when the allocation is to fail.
void* Allocate(std::size_t size) {
    if (g_armed.load(std::memory_order_relaxed)) {
        const long n = g_count.fetch_add(1) + 1;
        // With nth 3 the third request is refused and the fourth passes unless its size reaches
        // failFrom. An nth of 0 matches nothing, since n starts at 1.
        if (n == g_failAt.load() || size >= g_failFrom.load()) {
            g_failed = true;
            return nullptr;
        }
        g_bytes += size;
    }
    // malloc(0) may return null, which AllocateOrThrow would take for a failure.
    return std::malloc(size == 0 ? 1 : size);
}

void* AllocateOrThrow(std::size_t size) {
    void* p = Allocate(size);
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    return p;
}

}  // namespace

FailingAllocations::FailingAllocations(long nth, std::size_t failFrom) {
    g_count = 0;
    g_bytes = 0;
    g_failed = false;
    g_failAt = nth;
    g_failFrom = failFrom;
    // Armed last, so that no request is counted before the reset is complete.
    g_armed = true;
}

FailingAllocations::~FailingAllocations() {
    g_armed = false;
}

long FailingAllocations::Count() const {
    return g_count;
}

std::size_t FailingAllocations::Bytes() const {
    return g_bytes;
}

bool FailingAllocations::Failed() const {
    return g_failed;
}

void* operator new(std::size_t size) {
    return AllocateOrThrow(size);
}

void* operator new[](std::size_t size) {
    return AllocateOrThrow(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}

void operator delete(void* p) noexcept {
    std::free(p);
}

void operator delete[](void* p) noexcept {
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
