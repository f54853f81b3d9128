// The whole state of a map at one moment: every map-side member of CGridMap, with the contents
// of what its pointers point at, for checks of what an action kept or changed.
#pragma once

#include <vector>

#include "map/map.h"

struct GridState {
    std::vector<BYTE> cells;
    int cols, rows, cellWidth, cellHeight, borderX, borderY, bitmapWidth, bitmapHeight;
    POINT end, start;
    const BYTE* cellBlock;
    const void* bitmap;
    const BYTE* bits;
    std::vector<BYTE> pixels;
    const void* info;
    std::vector<BYTE> infoBytes;
    const void* palette;
    const CWave* wave;
    const BYTE* waveMap;
    int waveCols, waveRows;
    BOOL showPath;
    int pathLength;
    std::vector<POINT> path;
};

GridState Snapshot(const CGridMap& grid);
std::vector<BYTE> Cells(const CGridMap& grid);

// The same map, wherever its blocks lie: sizes, pitch, gaps, points, cells, pixels, the bitmap's
// header and colours, the engine's size. The path state is not compared.
bool SameMapValues(const GridState& a, const GridState& b);
// The very same blocks: cells, pixels, bitmap header, engine and its working map.
bool SameBlocks(const GridState& a, const GridState& b);
