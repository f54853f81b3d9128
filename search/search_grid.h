// SearchGrid: what every search of the Lee family reads: the cells, the two points and the
// rule of moves. The source is the end point and the target the start point, as the waves of
// the wave engine run: from the end, until they reach the start. Any cell but a wall may be
// entered; the map's ring of walls keeps every move on the map.
#pragma once

#include <array>
#include <cstdlib>

#include "platform/core/types.h"
#include "wave/cell_codes.h"
#include "wave/move_rule.h"

struct SearchGrid {
    const BYTE* cells;  // row-major, cols x rows, walled on the ring
    int cols;
    int rows;
    POINT source;  // the end point, where the search starts
    POINT target;  // the start point, where it ends
    MoveRule rule;

    int Index(POINT p) const { return int(p.y) * cols + int(p.x); }
    POINT Cell(int index) const { return POINT{LONG(index % cols), LONG(index / cols)}; }
    bool IsWall(int index) const { return cells[index] == CELL_WALL; }
};

// The unit moves in the engine's neighbour order: up, left, right, down, up-left, up-right,
// down-left, down-right. The four side moves come first.
inline constexpr std::array<POINT, 8> NEIGHBOUR_MOVES{
    {{0, -1}, {-1, 0}, {1, 0}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};
inline constexpr int SIDE_MOVES = 4;

// The moves the rule may make: the four sides, or all eight.
constexpr int MoveCount(MoveRule rule) {
    return rule == MoveRule::Four ? SIDE_MOVES : int(NEIGHBOUR_MOVES.size());
}

// The cell index one move from index, when the rule allows that move there; -1 otherwise.
inline int Neighbour(const SearchGrid& grid, int index, int move) {
    const POINT d = NEIGHBOUR_MOVES[size_t(move)];
    const int to = index + int(d.y) * grid.cols + int(d.x);
    if (grid.IsWall(to)) {
        return -1;
    }
    if (move < SIDE_MOVES) {
        return to;
    }
    const bool firstWall = grid.IsWall(index + int(d.x));
    const bool secondWall = grid.IsWall(index + int(d.y) * grid.cols);
    return IsDiagonalOpen(grid.rule, firstWall, secondWall) ? to : -1;
}

// The move in the engine's order that makes the unit step d; -1 for any other step.
constexpr int MoveOf(POINT d) {
    for (int move = 0; move < int(NEIGHBOUR_MOVES.size()); ++move) {
        if (NEIGHBOUR_MOVES[size_t(move)].x == d.x && NEIGHBOUR_MOVES[size_t(move)].y == d.y) {
            return move;
        }
    }
    return -1;
}

// The move from a cell to a neighbour (map indices); -1 when the two are not neighbours.
inline int MoveBetween(const SearchGrid& grid, int from, int to) {
    const POINT a = grid.Cell(from);
    const POINT b = grid.Cell(to);
    return MoveOf(POINT{b.x - a.x, b.y - a.y});
}

// The rule's distance between two cells with no walls between: Manhattan for the four sides,
// Chebyshev for the diagonal rules. No move changes it by more than one, so a search ordered by
// it finds the fewest steps.
inline int RuleDistance(MoveRule rule, POINT a, POINT b) {
    const int dx = std::abs(int(a.x - b.x));
    const int dy = std::abs(int(a.y - b.y));
    return rule == MoveRule::Four ? dx + dy : (dx > dy ? dx : dy);
}
