#include "search/lee_search.h"

#include <algorithm>
#include <vector>

#include "search/route_trace.h"
#include "wave/wave.h"

SearchResult LeeSearch::Run(const SearchGrid& grid) const {
    CWave engine(grid.cols, grid.rows);
    // The engine writes its waves into its cells: it gets every cell but a wall as free.
    const size_t count = size_t(grid.cols) * size_t(grid.rows);
    std::transform(grid.cells, grid.cells + count, engine.m_pMap,
                   [](BYTE code) { return code == CELL_WALL ? CELL_WALL : CELL_FREE; });
    engine.m_moveRule = grid.rule;
    std::vector<POINT> steps(MAX_WAVE);
    SearchResult out;
    out.bitsPerCell = LEE_BITS_PER_CELL;
    out.result = engine.Run(steps.data(), MAX_WAVE, grid.target.x, grid.target.y, grid.source.x,
                            grid.source.y, nullptr, nullptr);
    const RunRecord& record = engine.m_record;
    const int source = grid.Index(grid.source);
    // A cell of wave k goes back, as the engine's trace does, to a neighbour of wave k - 1.
    auto hasWave = [&](int index, int k) {
        return k == 0 ? index == source : engine.m_pMap[size_t(index)] == k;
    };
    for (int k = 1; k <= record.WaveCount(); ++k) {
        const auto cells = record.WaveCells(k);
        for (const int cell : cells) {
            out.Label(cell, k, MoveDown(grid, cell, k - 1, hasWave));
        }
        out.EndStep();
    }
    POINT at = grid.target;
    for (int i = 0; i < out.result; ++i) {
        at = POINT{at.x + steps[size_t(i)].x, at.y + steps[size_t(i)].y};
        out.path.push_back(at);
    }
    return out;
}
