/*
 * Takes and compares the window's scroll position, brush and delay together with the state of the
 * map beneath it.
 */
#include "tests/grid/grid_window_state.h"

#include <gtest/gtest.h>

GridWindowState Snapshot(const CGrid& grid) {
    // The cast picks the overload for the map; without it this function would call itself
    // endlessly.
    GridWindowState s{Snapshot(static_cast<const CGridMap&>(grid)), 0, 0, 0, 0};
    s.scrollX = grid.m_nScrollX;
    s.scrollY = grid.m_nScrollY;
    s.brush = grid.m_nBrush;
    s.delay = grid.m_nDelay;
    return s;
}

void ExpectSameMap(const GridWindowState& before, const GridWindowState& after) {
    ExpectSameMap(static_cast<const GridState&>(before), static_cast<const GridState&>(after));
    EXPECT_EQ(before.scrollX, after.scrollX);
    EXPECT_EQ(before.scrollY, after.scrollY);
    EXPECT_EQ(before.brush, after.brush);
    EXPECT_EQ(before.delay, after.delay);
}
