#include "search/best_first.h"

#include <queue>
#include <tuple>
#include <vector>

#include "search/route_trace.h"

namespace {

struct Entry {
    int step;
    int tie;  // h when the smaller distance goes first, else 0
    std::uint64_t order;
    int cell;
    int g;

    // std::priority_queue gives the greatest first: the greatest here is the one to expand.
    bool operator<(const Entry& other) const {
        return std::tie(step, tie, order) > std::tie(other.step, other.tie, other.order);
    }
};

// A labelled cell holds the step of its last g, the fewest steps found to it, and the move to
// the parent that g came from.
void FinalLabels(const SearchGrid& grid, BestFirstOrder order, int sourceH,
                 const std::vector<int>& g, const std::vector<int>& parents, SearchResult& out) {
    for (size_t i = 0; i < out.labelled.size(); ++i) {
        const int cell = out.labelled[i];
        const int h = RuleDistance(grid.rule, grid.Cell(cell), grid.target);
        out.labels[i] = order.label(g[size_t(cell)], h, sourceH);
        out.moves[i] = BYTE(MoveBetween(grid, cell, parents[size_t(cell)]));
    }
}

}  // namespace

SearchResult RunBestFirst(const SearchGrid& grid, BestFirstOrder order, int& largestStep) {
    SearchResult out;
    const size_t count = size_t(grid.cols) * size_t(grid.rows);
    const int source = grid.Index(grid.source);
    const int target = grid.Index(grid.target);
    const int sourceH = RuleDistance(grid.rule, grid.source, grid.target);
    std::vector<int> g(count, -1);
    std::vector<int> parents(count, NO_PARENT);
    std::vector<bool> expanded(count, false);
    std::priority_queue<Entry> open;
    std::uint64_t labels = 0;
    auto push = [&](int cell, int steps) {
        const int h = RuleDistance(grid.rule, grid.Cell(cell), grid.target);
        const int step = order.step(steps, h, sourceH);
        largestStep = std::max(largestStep, step);
        open.push(Entry{step, order.smallerDistanceFirst ? h : 0, labels++, cell, steps});
    };
    largestStep = 0;
    g[size_t(source)] = 0;
    push(source, 0);
    int current = -1;
    while (!open.empty()) {
        const Entry entry = open.top();
        open.pop();
        if (expanded[size_t(entry.cell)] || entry.g != g[size_t(entry.cell)]) {
            continue;  // a cell labelled again with fewer steps since this entry
        }
        if (current >= 0 && entry.step != current) {
            out.EndStep();
        }
        current = entry.step;
        expanded[size_t(entry.cell)] = true;
        if (entry.cell == target) {
            out.EndStep();
            FinalLabels(grid, order, sourceH, g, parents, out);
            const std::vector<int> chain = ParentChain(parents, target);
            out.path = PathOf(grid, chain);
            out.result = int(out.path.size());
            return out;
        }
        for (int move = 0; move < MoveCount(grid.rule); ++move) {
            const int to = Neighbour(grid, entry.cell, move);
            if (to < 0 || expanded[size_t(to)] ||
                (g[size_t(to)] >= 0 && g[size_t(to)] <= entry.g + 1)) {
                continue;
            }
            if (g[size_t(to)] < 0 && to != target) {
                out.Label(to, 0, 0);  // its number and move once the run has ended
            }
            g[size_t(to)] = entry.g + 1;
            parents[size_t(to)] = entry.cell;
            push(to, entry.g + 1);
        }
    }
    if (current >= 0) {
        out.EndStep();
    }
    FinalLabels(grid, order, sourceH, g, parents, out);
    return out;
}
