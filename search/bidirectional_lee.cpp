/*
 * Grows two waves over one grid, each side with its own numbers, while one shared set of labelled
 * cells keeps a cell from being recorded twice. The sides take turns; the first wave to touch a
 * cell the other side has numbered ends the search, and both halves of the path are traced from
 * there.
 */
#include "search/bidirectional_lee.h"

#include <vector>

#include "search/route_trace.h"

namespace {

// One side's wave: its numbers (-1 unreached) and its front.
struct Side {
    std::vector<int> wave;
    std::vector<int> front;
};

}  // namespace

SearchResult BidirectionalLee::Run(const SearchGrid& grid) const {
    SearchResult out;
    out.bitsPerCell = 8 + 1;
    const size_t count = size_t(grid.cols) * size_t(grid.rows);
    const int points[2] = {grid.Index(grid.source), grid.Index(grid.target)};
    Side sides[2];
    for (int s = 0; s < 2; ++s) {
        sides[s].wave.assign(count, -1);
        sides[s].wave[size_t(points[s])] = 0;
        sides[s].front = {points[s]};
    }
    // Both points count as labelled from the start, so neither is recorded as a labelled cell.
    std::vector<bool> labelled(count, false);
    labelled[size_t(points[0])] = labelled[size_t(points[1])] = true;

    for (int k = 1;; ++k) {
        for (int s = 0; s < 2; ++s) {
            Side& side = sides[s];
            const Side& other = sides[1 - s];
            std::vector<int> next;
            int meet = -1;
            int best = 0;
            for (const int cell : side.front) {
                for (int move = 0; move < MoveCount(grid.rule); ++move) {
                    const int to = Neighbour(grid, cell, move);
                    if (to < 0 || side.wave[size_t(to)] >= 0) {
                        continue;
                    }
                    side.wave[size_t(to)] = k;
                    next.push_back(to);
                    if (!labelled[size_t(to)]) {
                        // Back down its own side's wave, as the path is traced from a meeting cell.
                        labelled[size_t(to)] = true;
                        out.Label(to, k, MoveDown(grid, to, k - 1, [&side](int index, int wave) {
                                      return side.wave[size_t(index)] == wave;
                                  }));
                    }
                    const int across = other.wave[size_t(to)];
                    // A cell of wave 3 here that the other side numbered 2 joins a route of 5
                    // moves; on equal totals the cell found first stays.
                    if (across >= 0 && (meet < 0 || k + across < best)) {
                        meet = to;
                        best = k + across;
                    }
                }
            }
            side.front = std::move(next);
            if (meet >= 0) {
                out.EndStep();
                auto hasLabel = [](const std::vector<int>& wave) {
                    return [&wave](int index, int label) { return wave[size_t(index)] == label; };
                };
                // The meeting cell now has a number in both arrays, so each trace counts down to 0
                // at its own side's point.
                const std::vector<int> toSource =
                    TraceDown(grid, meet, sides[0].wave[size_t(meet)], hasLabel(sides[0].wave));
                const std::vector<int> toTarget =
                    TraceDown(grid, meet, sides[1].wave[size_t(meet)], hasLabel(sides[1].wave));
                out.path = JoinedPath(grid, toTarget, toSource);
                out.result = int(out.path.size());
                return out;
            }
            // This side has filled all it can reach without touching the other, so no route exists
            // and the path stays empty.
            if (side.front.empty()) {
                out.EndStep();
                return out;
            }
        }
        out.EndStep();
    }
}
