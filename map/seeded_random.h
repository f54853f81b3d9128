// CSeededRandom: random numbers that come out the same on every machine and with every
// standard library for one seed. The engine is std::mt19937, whose sequence the standard
// specifies; the bounded draw is our own, since the library's distributions (and std::shuffle,
// which uses one) may turn the same sequence into different numbers.
#pragma once

#include <cstdint>
#include <random>

class CSeededRandom {
public:
    explicit CSeededRandom(std::uint32_t seed) : m_engine(seed) {}

    // A number from 0 to n - 1, every one equally likely; n is at least 1. Draws that would
    // favour the low numbers are thrown away and drawn again.
    std::uint32_t Below(std::uint32_t n);

private:
    std::mt19937 m_engine;
};
