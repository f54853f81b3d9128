// The map window's own state beside its map's, for tests that check what an action keeps.
#pragma once

#include "grid/grid.h"
#include "tests/map/map_test_util.h"

struct GridWindowState : GridState {
    int scrollX, scrollY;
    BYTE brush;
    int delay;
};

GridWindowState Snapshot(const CGrid& grid);
// The map's state as ExpectSameMap(GridState) compares it, and the window's.
void ExpectSameMap(const GridWindowState& before, const GridWindowState& after);
