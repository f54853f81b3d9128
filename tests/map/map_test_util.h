// Helpers for the map-side tests of CGridMap: maps drawn as text, the map files and map states of
// map_file.h and map_state.h compared as tests do, and a pixel-by-pixel check of the bitmap.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/map.h"
#include "map/map_history.h"
#include "tests/map_files/map_file.h"
#include "tests/map_files/map_state.h"
#include "tests/support/test_map.h"

// A map whose undo history follows every change of its drawing, as the program's view and the
// browser page keep one.
class FollowedMap : public CGridMap {
public:
    CMapHistory history;

protected:
    void OnDrawingChanged(const DrawingChange& change) override { history.Follow(change, *this); }
};

// Builds a map of the test map's size with pitch 8 x 8 and gaps 1 x 1, sets every cell and
// places the points.
void DrawTestMap(CGridMap& grid, const TestMap& map);
// A map drawn as text (see ParseMap). Builds a map of that size with pitch 8 x 8
// and gaps 1 x 1, sets every cell and places the points.
void DrawMap(CGridMap& grid, const std::vector<std::string>& rows);

// A 6 x 6 map with no interior walls and the points at the given cells.
void OpenSixBySix(CGridMap& grid, POINT end, POINT start);

// A straight corridor one cell high: the end at its left, the start the given number of steps
// to the right.
void DrawCorridor(CGridMap& grid, int steps);

BYTE CellAt(const CGridMap& grid, int x, int y);

// Sizes, pitch, gaps, and the very bitmap and engine.
void ExpectSameGeometry(const GridState& a, const GridState& b);
// Compares everything but the path state (m_bShowPath, m_nPathLength, m_path).
void ExpectSameMap(const GridState& before, const GridState& after);

// Every block pixel holds its cell's code and every other pixel GAP_INDEX.
void ExpectBitmapShowsMap(const CGridMap& grid);
