#include "search/akers_coding.h"

#include <vector>

#include "search/route_trace.h"

BYTE AkersCode(MoveRule rule, int k) {
    return rule == MoveRule::Four ? BYTE((k - 1) / 2 % 2 + 1) : BYTE((k - 1) % 3 + 1);
}

SearchResult AkersCoding::Run(const SearchGrid& grid) const {
    SearchResult out;
    out.bitsPerCell = 2;
    const int source = grid.Index(grid.source);
    const int target = grid.Index(grid.target);
    // 0 where no wave has been; the source is told by its place, not by a code.
    std::vector<BYTE> codes(size_t(grid.cols) * size_t(grid.rows), 0);
    // The trace's test: whether the cell holds the code of the wave (0: whether it is the source).
    auto hasCode = [&](int index, int wave) {
        return wave == 0 ? index == source : codes[size_t(index)] == AkersCode(grid.rule, wave);
    };
    std::vector<int> front{source};
    for (int k = 1; !front.empty(); ++k) {
        std::vector<int> next;
        const BYTE code = AkersCode(grid.rule, k);
        for (const int cell : front) {
            for (int move = 0; move < MoveCount(grid.rule); ++move) {
                const int to = Neighbour(grid, cell, move);
                if (to < 0 || to == source || codes[size_t(to)] != 0) {
                    continue;
                }
                if (to == target) {
                    out.EndStep();
                    out.path = PathOf(grid, TraceDown(grid, target, k, hasCode));
                    out.result = int(out.path.size());
                    return out;
                }
                // The wave before is whole: the cell's move is the one its trace would take.
                codes[size_t(to)] = code;
                out.Label(to, code, MoveDown(grid, to, k - 1, hasCode));
                next.push_back(to);
            }
        }
        out.EndStep();
        front = std::move(next);
    }
    return out;
}
