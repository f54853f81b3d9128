// What the fuzz targets share: a broken invariant aborts (libFuzzer reports it as a finding),
// and a refused file must leave the previous map exactly as it was.
#pragma once

#include <cstdio>
#include <cstdlib>

#include "tests/map_files/map_state.h"

inline void Require(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

// The same map as before, in the very same blocks (the path state aside).
inline bool Unchanged(const CGridMap& grid, const GridState& before) {
    const GridState now = Snapshot(grid);
    return SameBlocks(now, before) && SameMapValues(now, before);
}
