// BenchMap: a cell map with its two points, as the benchmarks hand it to both sides of a
// comparison, and the generators of the maps they run on.
#pragma once

#include <string>
#include <vector>

#include "platform/core/types.h"

struct BenchMap {
    std::string name;
    int cols = 0;
    int rows = 0;
    POINT start{};  // the target of the waves; its cell holds CELL_START
    POINT end{};    // the source of the waves; its cell holds CELL_END
    std::vector<BYTE> cells;

    size_t Size() const { return cells.size(); }
};

// The seed of the maze that the benchmarks run on.
constexpr unsigned MAZE_SEED = 20240601u;

// A map with the wall ring and nothing else inside.
BenchMap MakeOpenMap(const std::string& name, int cols, int rows, POINT start, POINT end);

// Walls on about wallPercent of the interior cells, drawn from a fixed seed; end (1, 1), start
// in the opposite corner (both free whatever the draw gave there).
BenchMap MakeRandomMap(const std::string& name, int cols, int rows, int wallPercent, unsigned seed);

// A perfect maze (one route between any two rooms) carved from a fixed seed: rooms at odd
// columns and rows, walls between them; cols and rows are odd. End at the top-left room, start
// at the bottom-right one.
BenchMap MakeMaze(const std::string& name, int cols, int rows, unsigned seed);

// An H-tree of corridors: a comb whose teeth are fed through a balanced tree, so that all its
// leaves lie at the same distance from the end at its root and one wave reaches all of them at
// once. The start is a walled-in cell in the corner, so the waves fill the whole tree.
BenchMap MakeHTree(const std::string& name, int cols, int rows);

// Writes the map as the program saves it, at the pitch and gaps given.
void WriteMapFile(const BenchMap& map, int pitch, int gap, const std::string& path);

// The number of cells of the widest wave, from step distances (-1: not reached).
int WidestWave(const std::vector<int>& distances);
