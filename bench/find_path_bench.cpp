/*
 * Splits the time of CGrid::FindPath into its steps by timing each one alone on three maps: an
 * open field, a maze and an H-tree. For each map the steps are first run by hand on one grid and
 * compared with FindPath on another; a difference is a failure and drops that map alone. The check
 * also saves the cell maps before and after a run, which the benchmarks copy back to give each
 * step its proper input. The table finds the times again by name and prints them as shares of the
 * whole.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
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

// The largest pitch the Sizes dialog offers, so the bitmap steps are at their largest.
constexpr int PITCH = 16;
constexpr int GAP = 1;

struct PathCase {
    BenchMap map;
    std::unique_ptr<CGrid> grid;
    // The same map with 1-pixel cells that are all gap: its bitmap rebuild is one small memset,
    // so Clear(FALSE) on it times the erasing of the waves alone.
    std::unique_ptr<CGrid> bare;
    std::vector<BYTE> clean;     // the cell map before a run
    std::vector<BYTE> afterRun;  // the cell map after a run, with its waves
    // What the wave engine returned: above 0 it is the number of steps in the path and also the
    // code of the last wave.
    int result = 0;
    // Cells that hold a wave code, 1 to MAX_WAVE, after the run.
    int labelled = 0;
    int lastWave = 0;  // cells of the wave that met the start
};

std::unique_ptr<CGrid> MakeGrid(const BenchMap& map, int pitch = PITCH, int gap = GAP) {
    auto grid = std::make_unique<CGrid>();
    grid->Init(map.cols, map.rows, pitch, pitch, gap, gap);
    std::memcpy(grid->m_pCells, map.cells.data(), map.Size());
    grid->m_ptStart = map.start;
    grid->m_ptEnd = map.end;
    grid->m_nDelay = 0;
    // The cells were copied in behind the grid's back, so the bitmap is brought into line with
    // them here.
    grid->UpdateBitmap();
    return grid;
}

size_t BitmapBytes(const CGrid& grid) {
    return size_t(DibStride(grid.m_nBitmapWidth, 8)) * grid.m_nBitmapHeight;
}

// FindPath's steps done one by one with the public operations that the benchmarks time.
int RunSteps(CGrid& grid) {
    const size_t cells = size_t(grid.m_nCols) * grid.m_nRows;
    grid.m_bShowPath = FALSE;
    grid.Clear(FALSE);
    // The engine searches and labels its own map, so the cells go in before the run and come back
    // with their waves after it.
    std::memcpy(grid.m_pWave->m_pMap, grid.m_pCells, cells);
    const int result =
        grid.m_pWave->Run(grid.m_path, MAX_WAVE, grid.m_ptStart.x, grid.m_ptStart.y, grid.m_ptEnd.x,
                          grid.m_ptEnd.y, &CGrid::WaveCallback, static_cast<CGridMap*>(&grid));
    grid.m_nPathLength = result;
    std::memcpy(grid.m_pCells, grid.m_pWave->m_pMap, cells);
    // The engine gives each step as an offset from the one before; a running sum in place turns
    // them into cells. From (126, 126), the steps (-1, 0) and (0, -1) become (125, 126) and (125,
    // 125). The first entry needs the start added, so it is done outside the loop.
    if (result > 0) {
        grid.m_path[0].x += grid.m_ptStart.x;
        grid.m_path[0].y += grid.m_ptStart.y;
        for (int i = 1; i < result; ++i) {
            grid.m_path[i].x += grid.m_path[i - 1].x;
            grid.m_path[i].y += grid.m_path[i - 1].y;
        }
        grid.m_bShowPath = TRUE;
    }
    // The second rebuild of the run: Clear(FALSE) did one already, before the search.
    grid.UpdateBitmap();
    return result;
}

// FindPath on one grid and the steps on another give the same cells, result, path and bitmap.
bool CheckSteps(PathCase& c, std::string& why) {
    // Two separate grids from the same map, so neither run sees the waves or path of the other.
    const auto whole = MakeGrid(c.map);
    const auto steps = MakeGrid(c.map);
    whole->FindPath();
    const int result = RunSteps(*steps);
    const size_t cells = c.map.Size();
    if (result != whole->m_nPathLength || whole->m_bShowPath != steps->m_bShowPath ||
        std::memcmp(whole->m_pCells, steps->m_pCells, cells) != 0 ||
        std::memcmp(whole->m_pBits, steps->m_pBits, BitmapBytes(*whole)) != 0) {
        why = "the steps do not give FindPath's map, result or bitmap";
        return false;
    }
    // Only the first result entries are compared, and the lengths are known to be equal by now.
    for (int i = 0; i < result; ++i) {
        if (whole->m_path[i].x != steps->m_path[i].x || whole->m_path[i].y != steps->m_path[i].y) {
            why = "the steps do not give FindPath's path";
            return false;
        }
    }
    c.result = result;
    c.clean = c.map.cells;
    c.afterRun.assign(whole->m_pCells, whole->m_pCells + cells);
    for (BYTE code : c.afterRun) {
        // Each comparison adds 0 or 1. With result 3 and the codes 1, 2, 2, 3, 3, labelled becomes
        // 5 and lastWave 2.
        c.labelled += code >= 1 && code <= MAX_WAVE;
        c.lastWave += result > 0 && code == result;
    }
    // The benchmarks get fresh grids, not the two that the check has already run on.
    c.grid = MakeGrid(c.map);
    c.bare = MakeGrid(c.map, 1, 1);
    return true;
}

// The key that ties a benchmark to its line in the table: RegisterSteps and PrintSteps must pass
// the same step names.
std::string Name(const PathCase& c, const char* step) {
    return "findpath/" + c.map.name + "/" + step;
}

using Clock = std::chrono::steady_clock;

// Times body alone; prepare runs before it in every iteration, outside the timed region.
template <class Prepare, class Body>
void TimeManually(benchmark::State& state, Prepare prepare, Body body) {
    // The benchmark has to be registered with UseManualTime, or the times set here are not the
    // ones used.
    for (auto _ : state) {
        prepare();
        const auto begin = Clock::now();
        body();
        // Stands before the second clock reading, so the body's stores are not moved past the end
        // of the timed region.
        benchmark::ClobberMemory();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
    }
}

void RegisterSteps(const std::shared_ptr<PathCase>& c) {
    // Raw pointers into the case: they stay valid as long as some copy of c lives, and both the
    // lambdas that capture c and the table's list hold one.
    CGrid* grid = c->grid.get();
    CGrid* bare = c->bare.get();
    const size_t cells = c->map.Size();
    // The wave limit is a parameter so that the same search can also be timed one wave short.
    auto run = [c, grid](BYTE limit) {
        benchmark::DoNotOptimize(grid->m_pWave->Run(
            grid->m_path, limit, grid->m_ptStart.x, grid->m_ptStart.y, grid->m_ptEnd.x,
            grid->m_ptEnd.y, &CGrid::WaveCallback, static_cast<CGridMap*>(grid)));
    };
    auto copyIn = [c, grid, cells] { std::memcpy(grid->m_pWave->m_pMap, c->clean.data(), cells); };

    benchmark::RegisterBenchmark(Name(*c, "total").c_str(), [c, grid, cells](benchmark::State& st) {
        // Starts from a map with waves, so the first iteration has as much to erase as the later
        // ones, which find the waves of the run before.
        std::memcpy(grid->m_pCells, c->afterRun.data(), cells);
        for (auto _ : st) {
            grid->FindPath();
            benchmark::ClobberMemory();
        }
    });
    benchmark::RegisterBenchmark(Name(*c, "erase").c_str(), [c, bare, cells](benchmark::State& st) {
        // Clear removes the waves, so they are put back, untimed, before every iteration.
        TimeManually(
            st, [&] { std::memcpy(bare->m_pCells, c->afterRun.data(), cells); },
            [&] { bare->Clear(FALSE); });
    })->UseManualTime();
    benchmark::RegisterBenchmark(Name(*c, "copy-in").c_str(),
                                 [c, grid, cells](benchmark::State& st) {
                                     std::memcpy(grid->m_pCells, c->clean.data(), cells);
                                     for (auto _ : st) {
                                         std::memcpy(grid->m_pWave->m_pMap, grid->m_pCells, cells);
                                         benchmark::ClobberMemory();
                                     }
                                 });
    benchmark::RegisterBenchmark(Name(*c, "run").c_str(), [run, copyIn](benchmark::State& st) {
        // Run writes its labels into the engine's map, so each iteration needs a clean copy or it
        // would search among old waves.
        TimeManually(st, copyIn, [&] { run(MAX_WAVE); });
    })->UseManualTime();
    // The shortened run needs a limit of at least 1: a result of 2 gives 1, while a result of 1
    // would leave no wave to run.
    if (c->result > 1) {
        // The same run one wave short: the waves but the last, and no trace.
        const BYTE shorter = BYTE(c->result - 1);
        benchmark::RegisterBenchmark(Name(*c, "run-short").c_str(), [run, copyIn, shorter](
                                                                        benchmark::State& st) {
            TimeManually(st, copyIn, [&] { run(shorter); });
        })->UseManualTime();
    }
    benchmark::RegisterBenchmark(Name(*c, "copy-out").c_str(), [grid, cells](benchmark::State& st) {
        for (auto _ : st) {
            std::memcpy(grid->m_pCells, grid->m_pWave->m_pMap, cells);
            benchmark::ClobberMemory();
        }
    });
    benchmark::RegisterBenchmark(Name(*c, "bitmap").c_str(),
                                 [c, grid, cells](benchmark::State& st) {
                                     // The rebuild is timed on the cells as a run leaves them,
                                     // waves included.
                                     std::memcpy(grid->m_pCells, c->afterRun.data(), cells);
                                     for (auto _ : st) {
                                         grid->UpdateBitmap();
                                         benchmark::ClobberMemory();
                                     }
                                 });
}

void PrintSteps(const PathCase& c, const BenchSummary& s, std::FILE* out) {
    // The shortened run is asked for under the same condition that registered it; otherwise a map
    // with no path would always print as not run.
    if (!s.Ran({Name(c, "total"), Name(c, "erase"), Name(c, "copy-in"), Name(c, "run"),
                Name(c, "copy-out"), Name(c, "bitmap")}) ||
        (c.result > 1 && !s.Ran({Name(c, "run-short")}))) {
        std::fprintf(out, "FindPath steps on %s: not run\n", c.map.name.c_str());
        return;
    }
    const double us = 1e-3;
    const double total = s.Nanoseconds(Name(c, "total"));
    const double erase = s.Nanoseconds(Name(c, "erase"));
    const double copyIn = s.Nanoseconds(Name(c, "copy-in"));
    const double run = s.Nanoseconds(Name(c, "run"));
    const double copyOut = s.Nanoseconds(Name(c, "copy-out"));
    const double bitmap = s.Nanoseconds(Name(c, "bitmap"));

    std::fprintf(out, "FindPath steps on %s (%dx%d cells, pitch %d, gap %d): result %d, %d cells\n",
                 c.map.name.c_str(), c.map.cols, c.map.rows, PITCH, GAP, c.result, c.labelled);
    auto line = [&](const char* step, double ns) {
        // Shares are of FindPath's own time. The steps are timed separately, so they need not add
        // up to exactly 100 %.
        std::fprintf(out, "  %-42s %9.1f us %6.1f %%\n", step, ns * us, 100.0 * ns / total);
    };
    line("erase waves (Clear(FALSE), no picture)", erase);
    line("  bitmap rebuild inside Clear(FALSE)", bitmap);
    line("copy in", copyIn);
    if (c.result > 1) {
        // Run split by the same run one wave short: the waves before the last, then the last
        // wave with the trace. The trace is estimated as that remainder less the cells of the
        // last wave at the earlier waves' cost per cell.
        const double shorter = s.Nanoseconds(Name(c, "run-short"));
        // If the short run takes 9000 ns for 900 cells, a cell costs 10 ns. With a full run of
        // 10500 ns and 100 cells in the last wave, the remainder is 1500 ns and the trace estimate
        // 500 ns.
        const double perCell = shorter / (c.labelled - c.lastWave);
        line("Run: waves before the last", shorter);
        line("Run: last wave and trace", run - shorter);
        // The figures come from separate timings, so noise can push the difference below zero; it
        // is then shown as 0.
        line("  trace (estimate)", std::max(0.0, run - shorter - perCell * c.lastWave));
    } else {
        line("Run: waves (no path, no trace)", run);
    }
    line("copy out", copyOut);
    line("bitmap rebuild", bitmap);
    // The bitmap counts twice because FindPath rebuilds it twice, and erase was timed on the bare
    // grid, which leaves the first rebuild out.
    line("sum of the steps", erase + bitmap + copyIn + run + copyOut + bitmap);
    line("FindPath", total);
}

}  // namespace

void RegisterFindPathBenchmarks(BenchSummary& summary) {
    std::vector<std::shared_ptr<PathCase>> cases;
    for (BenchMap& map : std::vector<BenchMap>{
             MakeOpenMap("open128", 128, 128, POINT{126, 126}, POINT{1, 1}),
             MakeMaze("maze127", 127, 127, MAZE_SEED),
             MakeHTree("htree128", 128, 128),
         }) {
        auto c = std::make_shared<PathCase>();
        // The map is moved into the case, so from here on its name and cells are read through c.
        c->map = std::move(map);
        std::string why;
        if (!CheckSteps(*c, why)) {
            summary.AddFailure("findpath/" + c->map.name + ": " + why);
            continue;
        }
        RegisterSteps(c);
        cases.push_back(c);
    }
    summary.AddTable([cases](const BenchSummary& s, std::FILE* out) {
        for (const auto& c : cases) {
            PrintSteps(*c, s, out);
        }
    });
}
