#include "map/seeded_random.h"

std::uint32_t CSeededRandom::Below(std::uint32_t n) {
    // The engine gives 2^32 equally likely values; the largest multiple of n below that is
    // where the accepted draws end.
    constexpr std::uint64_t RANGE = std::uint64_t(1) << 32;
    const std::uint64_t accepted = RANGE - RANGE % n;
    std::uint64_t draw = m_engine();
    while (draw >= accepted) {
        draw = m_engine();
    }
    return std::uint32_t(draw % n);
}
