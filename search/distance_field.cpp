/*
 * Fills the distances once, at construction, by a breadth-first spread from the source, so later
 * lookups only read the finished array.
 */
#include "search/distance_field.h"

DistanceField::DistanceField(const SearchGrid& grid)
    : m_grid(grid), m_distance(size_t(grid.cols) * size_t(grid.rows), -1) {
    const int source = grid.Index(grid.source);
    m_distance[size_t(source)] = 0;
    std::vector<int> front{source};
    for (int k = 1; !front.empty(); ++k) {
        std::vector<int> next;
        for (const int cell : front) {
            for (int move = 0; move < MoveCount(grid.rule); ++move) {
                const int to = Neighbour(grid, cell, move);
                // The first wave to reach a cell gives its fewest moves, so a number once set is
                // kept.
                if (to >= 0 && m_distance[size_t(to)] < 0) {
                    m_distance[size_t(to)] = k;
                    next.push_back(to);
                }
            }
        }
        front = std::move(next);
    }
}

std::vector<int> DistanceField::CellsAt(int distance) const {
    std::vector<int> cells;
    // Asking for -1 gathers walls and unreached cells alike.
    for (size_t i = 0; i < m_distance.size(); ++i) {
        if (m_distance[i] == distance) {
            cells.push_back(int(i));
        }
    }
    return cells;
}
