// Maps for the engine tests, drawn as rows of text: '#' wall, '.' free, 'E' end, 'S' start,
// '*' a second start cell that is not the start position. A distance search written apart
// from the engine gives the expected wave numbers.
#pragma once

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "platform/core/types.h"
#include "wave/move_rule.h"

struct TestMap {
    int cols = 0;
    int rows = 0;
    std::vector<BYTE> cells;
    POINT start{};
    POINT end{};

    BYTE& At(int x, int y) { return cells[size_t(y) * cols + x]; }
    BYTE At(int x, int y) const { return cells[size_t(y) * cols + x]; }
};

inline bool operator==(const POINT& a, const POINT& b) {
    return a.x == b.x && a.y == b.y;
}
inline void PrintTo(const POINT& p, std::ostream* os) {
    *os << "(" << p.x << "," << p.y << ")";
}

TestMap ParseMap(const std::vector<std::string>& rows);

// A map of the size with walls on the ring and free cells inside; no points are marked.
TestMap OpenMap(int cols, int rows);

// A map of the size whose inner cells are walls at random, each with the chance wallPercent in
// a hundred, and whose end and start points stand on two different inner cells at random (a
// point may stand where a wall was drawn), all drawn from rng in that order.
TestMap RandomMap(std::mt19937& rng, int cols, int rows, int wallPercent);

// Step distances from the end cell over free cells, with the moves of the rule: eight neighbours,
// a diagonal open when one of the two cells at its corner is not a wall (the engine's own rule),
// or when neither is (strict); or the four sides alone. -1 where unreached.
std::vector<int> Distances(const TestMap& map, MoveRule rule = MoveRule::Eight);

// An H-tree of corridors centred on the end: each branch splits in four at its ends, so the
// cells at one distance outnumber the map's side lengths many times over.
TestMap HTreeMap(int side, int firstHalfLength, int smallestHalfLength);
