/*
 * Reads a finished run: the cells of one step, and the turns of its path.
 */
#include "search/search_result.h"

std::span<const int> SearchResult::StepCells(int k) const {
    if (k < 1 || k > StepCount()) {
        return {};
    }
    // With stepEnds {3, 7}, step 2 begins at 3 and has 4 cells.
    const int begin = k == 1 ? 0 : stepEnds[size_t(k) - 2];
    return std::span<const int>(labelled).subspan(size_t(begin),
                                                  size_t(stepEnds[size_t(k) - 1] - begin));
}

int PathBends(POINT start, std::span<const POINT> path) {
    int bends = 0;
    POINT from = start;
    POINT last{0, 0};
    for (size_t i = 0; i < path.size(); ++i) {
        const POINT move{path[i].x - from.x, path[i].y - from.y};
        // The first move has none before it to differ from.
        if (i > 0 && (move.x != last.x || move.y != last.y)) {
            ++bends;
        }
        last = move;
        from = path[i];
    }
    return bends;
}
