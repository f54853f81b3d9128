/*
 * Times the rebuild of a grid's 8-bit bitmap from its cell codes and sets it beside a memset of
 * the same pixel memory. Before anything is registered, a path is found on the map and the rebuilt
 * bitmap is compared with the cells; a wrong pixel goes to the summary as a failure and the pair
 * is left out. The benchmarks and the table run later, so their lambdas hold the grid through a
 * shared_ptr.
 */
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_map.h"
#include "bench/comparisons.h"
#include "grid/grid.h"
#include "platform/core/dib.h"
#include "wave/cell_codes.h"

namespace {

// The largest map the Sizes dialog offers: 128 x 128 cells of 16 pixels with 1-pixel gaps.
constexpr int CELLS = 128;
// The ratio's label spells out CELLS * PITCH = 128 * 16 = 2048 by hand, so it has to change with
// either constant.
constexpr int PITCH = 16;
constexpr int GAP = 1;

size_t BitmapBytes(const CGrid& grid) {
    return size_t(DibStride(grid.m_nBitmapWidth, 8)) * grid.m_nBitmapHeight;
}

// Every pixel against its cell's code or the gap index, worked out pixel by pixel.
bool CheckBitmap(const CGrid& grid, std::string& why) {
    // Rows are walked over their full stride, not just the width, so padding bytes are checked too
    // and must hold the gap index.
    const size_t stride = size_t(DibStride(grid.m_nBitmapWidth, 8));
    for (int py = 0; py < grid.m_nBitmapHeight; ++py) {
        for (size_t px = 0; px < stride; ++px) {
            const int x = int(px) / grid.m_nCellWidth;
            const int y = py / grid.m_nCellHeight;
            // With a pitch of 16 and a gap of 1, remainders 0 to 14 belong to the block and 15 to
            // the gap: px = 37 is column 2, remainder 5, inside. The width test also keeps padding
            // bytes from looking up a cell past the row's end.
            const bool inBlock =
                int(px) < grid.m_nBitmapWidth &&
                int(px) % grid.m_nCellWidth < grid.m_nCellWidth - grid.m_nBorderX &&
                py % grid.m_nCellHeight < grid.m_nCellHeight - grid.m_nBorderY;
            const BYTE expected = inBlock ? grid.m_pCells[y * grid.m_nCols + x] : GAP_INDEX;
            if (grid.m_pBits[py * stride + px] != expected) {
                why = "pixel (" + std::to_string(px) + ", " + std::to_string(py) + ") is wrong";
                return false;
            }
        }
    }
    return true;
}

}  // namespace

void RegisterBitmapBenchmarks(BenchSummary& summary) {
    // A map with waves in it, so that the blocks hold many different codes.
    const BenchMap map =
        MakeOpenMap("open128", CELLS, CELLS, POINT{CELLS - 2, CELLS - 2}, POINT{1, 1});
    auto grid = std::make_shared<CGrid>();
    grid->Init(CELLS, CELLS, PITCH, PITCH, GAP, GAP);
    std::memcpy(grid->m_pCells, map.cells.data(), map.Size());
    grid->m_ptStart = map.start;
    grid->m_ptEnd = map.end;
    grid->FindPath();

    std::string why;
    // Wipes the pixels left by FindPath, so the check judges what this one call of UpdateBitmap
    // writes.
    std::memset(grid->m_pBits, 0, BitmapBytes(*grid));
    grid->UpdateBitmap();
    if (!CheckBitmap(*grid, why)) {
        summary.AddFailure("bitmap: " + why);
        return;
    }

    // Both sides write the same bytes: the whole pixel memory of the bitmap.
    benchmark::RegisterBenchmark("bitmap/UpdateBitmap", [grid](benchmark::State& st) {
        for (auto _ : st) {
            grid->UpdateBitmap();
            // Makes the compiler treat the pixels as read, so it cannot drop the stores being
            // timed.
            benchmark::ClobberMemory();
        }
    });
    benchmark::RegisterBenchmark("bitmap/memset", [grid](benchmark::State& st) {
        const size_t bytes = BitmapBytes(*grid);
        for (auto _ : st) {
            std::memset(grid->m_pBits, GAP_INDEX, bytes);
            benchmark::ClobberMemory();
        }
    });
    summary.AddRatio("bitmap 2048x2048 UpdateBitmap/memset", "bitmap/UpdateBitmap", "bitmap/memset",
                     BenchSummary::Goal::atMost, 2);
    summary.AddTable([grid](const BenchSummary& s, std::FILE* out) {
        // Both names must have run, since a benchmark filter can leave either of them out.
        if (!s.Ran({"bitmap/UpdateBitmap", "bitmap/memset"})) {
            std::fprintf(out, "Bitmap rebuild: not run\n");
            return;
        }
        std::fprintf(out, "Bitmap rebuild, %dx%d pixels (%zu bytes)\n", grid->m_nBitmapWidth,
                     grid->m_nBitmapHeight, BitmapBytes(*grid));
        std::fprintf(out, "  %-20s %9.1f us\n", "UpdateBitmap",
                     s.Nanoseconds("bitmap/UpdateBitmap") * 1e-3);
        std::fprintf(out, "  %-20s %9.1f us\n", "memset", s.Nanoseconds("bitmap/memset") * 1e-3);
    });
}
