// DistanceField: every cell's distance in moves from the source under the rule, with no limit of
// waves: what the waves of a search would number each cell if they spread to the end. The
// exercises grade against it, so that the last wave, which a run leaves partial, is asked whole.
#pragma once

#include <vector>

#include "search/search_grid.h"

class DistanceField {
public:
    explicit DistanceField(const SearchGrid& grid);

    // The moves from the source to the cell; -1 when no route reaches it or it is a wall.
    int At(int index) const { return m_distance[size_t(index)]; }
    int At(POINT cell) const { return At(m_grid.Index(cell)); }
    // The map indices of the cells at the distance, in row order.
    std::vector<int> CellsAt(int distance) const;
    const SearchGrid& Grid() const { return m_grid; }

private:
    SearchGrid m_grid;
    std::vector<int> m_distance;
};
