// TextbookSearch: the breadth-first search as a textbook writes it, the yardstick for the wave
// engine. Cell indices wait in a std::queue, step distances live in a std::vector<int> reset to
// -1 before every run, and neighbours are found by (x, y) with bounds tests. It makes the
// engine's moves in the engine's order: up, left, right, down, then the four diagonals, a
// diagonal open when at least one of the two cells at its corner is not a wall.
#pragma once

#include <vector>

#include "platform/core/types.h"

class TextbookSearch {
public:
    TextbookSearch(int cols, int rows);

    // Labels cells with their distance from end until start is reached or the next distance
    // would pass limit. Returns the distance of start, 0 when no route exists, -1 at the limit.
    int Run(const BYTE* map, POINT start, POINT end, int limit);

    // The path of the last run that reached start, as the engine traces it: from start, each
    // step to the neighbour of least distance, sides before diagonals in the engine's order, a
    // diagonal open when one of its corner's sides is not a wall; the cell after each step.
    std::vector<POINT> Path(const BYTE* map, POINT start, int result) const;

    int Labelled() const { return m_nLabelled; }
    const std::vector<int>& Distances() const { return m_distance; }

private:
    int m_nCols;
    int m_nRows;
    int m_nLabelled = 0;
    std::vector<int> m_distance;
};
