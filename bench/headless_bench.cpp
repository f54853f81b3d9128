#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/comparisons.h"
#include "map/map.h"
#include "platform/core/dib.h"
#include "wave/cell_codes.h"

namespace {

// The largest map there is: 4096 x 4096 cells of 1 pixel, open, the points in opposite
// corners, so that the run stops at the wave limit.
constexpr int SIDE = 4096;

// A map with no window that rebuilds its bitmap as soon as its cells change, after the erase
// and after the run, as FindPath did before the rebuild was left to whoever reads the bitmap.
class EagerMap : public CGridMap {
protected:
    void OnBitmapStale() override { UpdateBitmap(); }
};

size_t Cells(const CGridMap& map) {
    return size_t(map.m_nCols) * map.m_nRows;
}

size_t BitmapBytes(const CGridMap& map) {
    return size_t(DibStride(map.m_nBitmapWidth, 8)) * map.m_nBitmapHeight;
}

// The erase as it was: a test and a branch for every cell.
void EraseWithBranches(BYTE* cells, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        if (cells[i] >= 1 && cells[i] <= MAX_WAVE) {
            cells[i] = CELL_FREE;
        }
    }
}

struct Maps {
    EagerMap eager;
    CGridMap lazy;
    std::vector<BYTE> afterRun;  // the cells after a run, with its waves
};

// A run on each map gives the same cells and result, and the lazy map's bitmap, once read, is
// the eager one's; the erase without branches gives what the erase with them gives.
bool Check(Maps& m, std::string& why) {
    m.eager.Init(SIDE, SIDE, 1, 1, 0, 0);
    m.lazy.Init(SIDE, SIDE, 1, 1, 0, 0);
    m.eager.FindPath();
    m.lazy.FindPath();
    const size_t cells = Cells(m.lazy);
    if (m.eager.m_nPathLength != m.lazy.m_nPathLength ||
        std::memcmp(m.eager.m_pCells, m.lazy.m_pCells, cells) != 0) {
        why = "the two runs differ";
        return false;
    }
    m.afterRun.assign(m.lazy.m_pCells, m.lazy.m_pCells + cells);
    m.lazy.EnsureBitmap();
    if (std::memcmp(m.eager.m_pBits, m.lazy.m_pBits, BitmapBytes(m.lazy)) != 0) {
        why = "the bitmap read after the run is not the one rebuilt at once";
        return false;
    }
    std::vector<BYTE> branching = m.afterRun;
    EraseWithBranches(branching.data(), cells);
    m.lazy.Clear(FALSE);
    if (std::memcmp(branching.data(), m.lazy.m_pCells, cells) != 0) {
        why = "the erase without branches differs from the one with them";
        return false;
    }
    return true;
}

using Clock = std::chrono::steady_clock;

// Times the erase alone: the waves are copied back into the cells before every iteration.
template <class Erase>
void TimeErase(benchmark::State& state, const std::shared_ptr<Maps>& m, Erase erase) {
    const size_t cells = m->afterRun.size();
    for (auto _ : state) {
        std::memcpy(m->lazy.m_pCells, m->afterRun.data(), cells);
        const auto begin = Clock::now();
        erase(m->lazy.m_pCells, cells);
        benchmark::ClobberMemory();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
    }
}

}  // namespace

void RegisterHeadlessBenchmarks(BenchSummary& summary) {
    auto m = std::make_shared<Maps>();
    std::string why;
    if (!Check(*m, why)) {
        summary.AddFailure("headless: " + why);
        return;
    }

    benchmark::RegisterBenchmark("headless/findpath/eager", [m](benchmark::State& st) {
        for (auto _ : st) {
            m->eager.FindPath();
            benchmark::ClobberMemory();
        }
    });
    benchmark::RegisterBenchmark("headless/findpath/lazy", [m](benchmark::State& st) {
        for (auto _ : st) {
            m->lazy.FindPath();
            benchmark::ClobberMemory();
        }
    });
    benchmark::RegisterBenchmark("headless/findpath/lazy+picture", [m](benchmark::State& st) {
        for (auto _ : st) {
            m->lazy.FindPath();
            m->lazy.EnsureBitmap();
            benchmark::ClobberMemory();
        }
    });
    benchmark::RegisterBenchmark("headless/erase/Clear", [m](benchmark::State& st) {
        CGridMap* map = &m->lazy;
        TimeErase(st, m, [map](BYTE*, size_t) { map->Clear(FALSE); });
    })->UseManualTime();
    benchmark::RegisterBenchmark("headless/erase/branching", [m](benchmark::State& st) {
        TimeErase(st, m, EraseWithBranches);
    })->UseManualTime();
    benchmark::RegisterBenchmark("headless/erase/memset", [m](benchmark::State& st) {
        TimeErase(st, m, [](BYTE* cells, size_t n) { std::memset(cells, CELL_FREE, n); });
    })->UseManualTime();
    // The least an erase that must find the waves pays: one read of every cell, by glibc's
    // fastest reader, memchr, over a block of the same size that holds no byte it looks for,
    // written just before as the cells are.
    benchmark::RegisterBenchmark("headless/erase/read", [m](benchmark::State& st) {
        std::vector<BYTE> none(m->afterRun.size(), CELL_FREE);
        std::vector<BYTE> probe(none.size());
        for (auto _ : st) {
            std::memcpy(probe.data(), none.data(), none.size());
            const auto begin = Clock::now();
            benchmark::DoNotOptimize(std::memchr(probe.data(), CELL_START, probe.size()));
            st.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
        }
    })->UseManualTime();

    summary.AddRatio("headless FindPath 4096 lazy/eager", "headless/findpath/lazy",
                     "headless/findpath/eager", BenchSummary::Goal::atMost, 0.75);
    summary.AddRatio("headless FindPath 4096 lazy+picture/eager", "headless/findpath/lazy+picture",
                     "headless/findpath/eager", BenchSummary::Goal::none, 0);
    summary.AddRatio("erase 4096 Clear(FALSE)/read", "headless/erase/Clear", "headless/erase/read",
                     BenchSummary::Goal::atMost, 1.5);
    summary.AddRatio("erase 4096 Clear(FALSE)/memset", "headless/erase/Clear",
                     "headless/erase/memset", BenchSummary::Goal::none, 0);
    summary.AddRatio("erase 4096 branching/Clear(FALSE)", "headless/erase/branching",
                     "headless/erase/Clear", BenchSummary::Goal::none, 0);
    const int result = m->lazy.m_nPathLength;
    summary.AddTable([result](const BenchSummary& s, std::FILE* out) {
        const char* names[] = {
            "headless/findpath/eager", "headless/findpath/lazy",   "headless/findpath/lazy+picture",
            "headless/erase/Clear",    "headless/erase/branching", "headless/erase/memset",
            "headless/erase/read"};
        std::fprintf(out,
                     "A run with no window, open %dx%d map of 1-pixel cells (result %d), and "
                     "the erase of its waves (ms)\n",
                     SIDE, SIDE, result);
        for (const char* name : names) {
            const double ns = s.Nanoseconds(name);
            if (ns < 0) {
                std::fprintf(out, "  %-34s not run\n", name);
            } else {
                std::fprintf(out, "  %-34s %8.2f ms\n", name, ns * 1e-6);
            }
        }
    });
}
