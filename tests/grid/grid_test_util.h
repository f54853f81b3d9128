// Helpers for the map-side tests of CGridMap: maps drawn as text, map files built field by field,
// a snapshot of the whole map state, and a pixel-by-pixel check of the bitmap.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid_map.h"
#include "test_map.h"

// A map drawn as text (see ParseMap). Builds a map of that size with pitch 8 x 8
// and gaps 1 x 1, sets every cell and places the points.
void DrawMap(CGridMap& grid, const std::vector<std::string>& rows);

// A 6 x 6 map with no interior walls and the points at the given cells.
void OpenSixBySix(CGridMap& grid, POINT end, POINT start);

// A straight corridor one cell high: the end at its left, the start the given number of steps
// to the right.
void DrawCorridor(CGridMap& grid, int steps);

std::vector<BYTE> Cells(const CGridMap& grid);
BYTE CellAt(const CGridMap& grid, int x, int y);

std::vector<BYTE> Store(CGridMap& grid);
// Reads the bytes into the grid; exceptions pass through.
void Load(CGridMap& grid, const std::vector<BYTE>& file);

struct MapHeader {
    int cols, rows, cellWidth, cellHeight, borderX, borderY;
    int endX, endY, startX, startY;
};

// A cell section of the size with walls on the ring, free cells inside, the end and start codes
// at the points (by default (1, 1) and (cols - 2, rows - 2)).
std::vector<BYTE> RingCells(int cols, int rows);
std::vector<BYTE> RingCells(int cols, int rows, POINT end, POINT start);
// The integers as a map file holds them, four bytes each, lowest first.
std::vector<BYTE> MapFields(const std::vector<int>& fields);
std::vector<BYTE> MapFile(const MapHeader& h, const std::vector<BYTE>& cells);
// The header with a cell section of its size.
std::vector<BYTE> MapFile(const MapHeader& h);

// Every map-side member, with the contents of what the pointers point at.
struct GridState {
    std::vector<BYTE> cells;
    int cols, rows, cellWidth, cellHeight, borderX, borderY, bitmapWidth, bitmapHeight;
    POINT end, start;
    const void* bitmap;
    const BYTE* bits;
    std::vector<BYTE> pixels;
    const void* info;
    std::vector<BYTE> infoBytes;
    const void* palette;
    const CWave* wave;
    int waveCols, waveRows;
    BOOL showPath;
    int pathLength;
    std::vector<POINT> path;
};

GridState Snapshot(const CGridMap& grid);
// Sizes, pitch, gaps, and the very bitmap and engine.
void ExpectSameGeometry(const GridState& a, const GridState& b);
// Compares everything but the path state (m_bShowPath, m_nPathLength, m_path).
void ExpectSameMap(const GridState& before, const GridState& after);

// Every block pixel holds its cell's code and every other pixel GAP_INDEX.
void ExpectBitmapShowsMap(const CGridMap& grid);
