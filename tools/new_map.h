// The map that korvel-solve --new makes instead of reading one.
#pragma once

#include <cstdint>

class CGridMap;
struct SolveOptions;

// Makes the map the options ask for (--new, --size, --seed, --density, --pitch; checked when
// they were read): a maze or random walls from the seed, or from a new seed when none was
// given, its start placed by the waves of --moves, at the pitch, or by default at the pitch a
// text map of that size gets, with its gaps.
// Returns the seed the map was made from, which for random walls may be a later one.
// std::bad_alloc when the map does not fit in memory.
std::uint32_t MakeNewMap(CGridMap& map, const SolveOptions& options);
