/*
 * Times the wave engine against the plain breadth-first search on four generated maps and adds the
 * ratios and a table to the summary. Each map is first solved once by both sides, and its three
 * benchmarks are registered only if cell numbers, results and counts agree, so that the times
 * compare equal work. The same check records the number of labelled cells, by which the table
 * divides the times. The benchmark bodies outlive the registering function, so they hold the cases
 * and searchers through copied shared pointers.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_map.h"
#include "bench/comparisons.h"
#include "bench/textbook_search.h"
#include "wave/cell_codes.h"
#include "wave/wave.h"

namespace {

// A map with the figures that CheckSameWork fills in once both sides agree; until then the numbers
// stay 0.
struct WaveCase {
    BenchMap map;
    int result = 0;
    int labelled = 0;
    int widest = 0;
    bool wide = false;  // its widest wave must outgrow 2 * (cols + rows)
};

// The names from these three functions serve both to register a benchmark and to look up its time
// in the summary, so both uses must build them here.
std::string EngineName(const BenchMap& map) {
    return "wave/" + map.name + "/engine";
}
std::string TextbookName(const BenchMap& map) {
    return "wave/" + map.name + "/textbook";
}
std::string RunOnlyName(const BenchMap& map) {
    return "wave/" + map.name + "/engine-run-only";
}

// Runs both sides once and compares them cell by cell: every cell the engine gave a wave
// number has that number as its textbook distance, and no other cell has a distance.
bool CheckSameWork(WaveCase& c, CWave& wave, TextbookSearch& textbook, std::string& why) {
    const BenchMap& map = c.map;
    std::vector<POINT> steps(MAX_WAVE);
    // Run writes its wave numbers into m_pMap, so it works on a copy and the map's own cells stay
    // unchanged as input for the textbook search.
    std::memcpy(wave.m_pMap, map.cells.data(), map.Size());
    const int engine = wave.Run(steps.data(), MAX_WAVE, map.start.x, map.start.y, map.end.x,
                                map.end.y, nullptr, nullptr);
    const int reference = textbook.Run(map.cells.data(), map.start, map.end, MAX_WAVE);

    int labelled = 0;
    const std::vector<int>& distance = textbook.Distances();
    const size_t source = size_t(map.end.y) * map.cols + map.end.x;
    for (size_t i = 0; i < map.Size(); ++i) {
        const BYTE code = wave.m_pMap[i];
        const bool waveNumber = code >= 1 && code <= MAX_WAVE;
        labelled += waveNumber;
        // A cell with code 7 must have distance 7. The end cell carries no wave number in the
        // engine but distance 0 in the textbook search, hence the exception; walls, unreached
        // cells and the start must be -1.
        const int expected = waveNumber ? code : (i == source ? 0 : -1);
        if (distance[i] != expected) {
            why = "cell " + std::to_string(i) + " engine code " + std::to_string(code) +
                  ", textbook distance " + std::to_string(distance[i]);
            return false;
        }
    }
    // The cells alone do not show how a run ended, so the results are compared as well.
    if (engine != reference || labelled != textbook.Labelled()) {
        why = "engine result " + std::to_string(engine) + " with " + std::to_string(labelled) +
              " cells, textbook " + std::to_string(reference) + " with " +
              std::to_string(textbook.Labelled());
        return false;
    }
    c.result = engine;
    c.labelled = labelled;
    c.widest = WidestWave(distance);
    return true;
}

void PrintWaveTable(const std::vector<std::shared_ptr<WaveCase>>& cases, const BenchSummary& s,
                    std::FILE* out) {
    std::fprintf(out,
                 "Wave engine against a textbook search (ns per labelled cell; the engine copies "
                 "the map in, the textbook search resets its distances, both timed; run only: "
                 "the engine without the copy)\n");
    std::fprintf(out, "%-10s %9s %7s %7s %7s %9s %9s %7s %9s\n", "map", "size", "result", "cells",
                 "widest", "textbook", "engine", "ratio", "run only");
    for (const auto& c : cases) {
        // The row below reads all three times, so all three names are asked for first.
        if (!s.Ran({TextbookName(c->map), EngineName(c->map), RunOnlyName(c->map)})) {
            std::fprintf(out, "%-10s not run\n", c->map.name.c_str());
            continue;
        }
        // Time per run over labelled cells: 20000 ns for 4000 cells prints as 5.00. The ratio uses
        // the engine's time with the copy included, and above 1 it means that the engine was
        // faster.
        const double textbook = s.Nanoseconds(TextbookName(c->map)) / c->labelled;
        const double engine = s.Nanoseconds(EngineName(c->map)) / c->labelled;
        const double runOnly = s.Nanoseconds(RunOnlyName(c->map)) / c->labelled;
        const std::string size = std::to_string(c->map.cols) + "x" + std::to_string(c->map.rows);
        std::fprintf(out, "%-10s %9s %7d %7d %7d %9.2f %9.2f %7.2f %9.2f\n", c->map.name.c_str(),
                     size.c_str(), c->result, c->labelled, c->widest, textbook, engine,
                     textbook / engine, runOnly);
    }
}

}  // namespace

void RegisterWaveBenchmarks(BenchSummary& summary) {
    std::vector<std::shared_ptr<WaveCase>> cases;
    // The temporary vector lives until the loop ends and its elements are not const, so each map
    // can be moved out instead of copied.
    for (BenchMap& map : std::vector<BenchMap>{
             MakeOpenMap("open128", 128, 128, POINT{126, 126}, POINT{1, 1}),
             MakeMaze("maze127", 127, 127, MAZE_SEED),
             MakeHTree("htree128", 128, 128),
             MakeOpenMap("open2048", 2048, 2048, POINT{1, 1}, POINT{1024, 1024}),
         }) {
        auto c = std::make_shared<WaveCase>();
        // The name has to be read before the move below, which may leave it empty.
        c->wide = map.name == "htree128";
        c->map = std::move(map);
        cases.push_back(c);
    }

    std::vector<std::shared_ptr<WaveCase>> checked;
    for (const auto& c : cases) {
        // One searcher of each kind, sized for this map, serves the check and then the timed runs.
        auto wave = std::make_shared<CWave>(c->map.cols, c->map.rows);
        auto textbook = std::make_shared<TextbookSearch>(c->map.cols, c->map.rows);
        std::string why;
        // A mismatch is recorded as a failure, and the case gets neither benchmarks nor a table
        // row.
        if (!CheckSameWork(*c, *wave, *textbook, why)) {
            summary.AddFailure("wave/" + c->map.name + ": " + why);
            continue;
        }
        // For the 128 x 128 map the bound is 2 * (128 + 128) = 512, so the widest wave needs at
        // least 513 cells. Falling short is recorded, but the case is still timed because both
        // sides did the same work.
        if (c->wide && c->widest <= 2 * (c->map.cols + c->map.rows)) {
            summary.AddFailure("wave/" + c->map.name + ": widest wave only " +
                               std::to_string(c->widest) + " cells");
        }
        checked.push_back(c);

        // Each side prepares its own run inside the timed region: the engine takes a fresh copy
        // of the map, as FindPath gives it, and the textbook search resets its distances.
        benchmark::RegisterBenchmark(EngineName(c->map).c_str(), [c, wave](benchmark::State& st) {
            std::vector<POINT> steps(MAX_WAVE);
            const BenchMap& m = c->map;
            for (auto _ : st) {
                // Needed before every run, since the previous one left its wave numbers in m_pMap.
                std::memcpy(wave->m_pMap, m.cells.data(), m.Size());
                benchmark::DoNotOptimize(wave->Run(steps.data(), MAX_WAVE, m.start.x, m.start.y,
                                                   m.end.x, m.end.y, nullptr, nullptr));
                // Makes the compiler treat memory as read here, so that it cannot drop the
                // labelling as unused work.
                benchmark::ClobberMemory();
            }
        });
        // For information: Run alone, the copy made before the clock starts.
        benchmark::RegisterBenchmark(RunOnlyName(c->map).c_str(), [c, wave](benchmark::State& st) {
            std::vector<POINT> steps(MAX_WAVE);
            const BenchMap& m = c->map;
            for (auto _ : st) {
                std::memcpy(wave->m_pMap, m.cells.data(), m.Size());
                const auto begin = std::chrono::steady_clock::now();
                benchmark::DoNotOptimize(wave->Run(steps.data(), MAX_WAVE, m.start.x, m.start.y,
                                                   m.end.x, m.end.y, nullptr, nullptr));
                benchmark::ClobberMemory();
                // The time is given in seconds, and UseManualTime below makes the library report
                // it in place of its own clock, which would include the copy.
                st.SetIterationTime(
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - begin)
                        .count());
            }
        })->UseManualTime();
        // This Run only reads the map, so no copy is needed; resetting the distances and building
        // the queue both fall inside the timed region.
        benchmark::RegisterBenchmark(TextbookName(c->map).c_str(), [c, textbook](
                                                                       benchmark::State& st) {
            const BenchMap& m = c->map;
            for (auto _ : st) {
                benchmark::DoNotOptimize(textbook->Run(m.cells.data(), m.start, m.end, MAX_WAVE));
                benchmark::ClobberMemory();
            }
        });
        // The goal is a textbook time at least 3 times the engine's, copy included: 15 us against
        // 5 us just meets it.
        summary.AddRatio("wave " + c->map.name + " textbook/engine", TextbookName(c->map),
                         EngineName(c->map), BenchSummary::Goal::atLeast, 3);
    }
    // The list is captured by value because the table is printed after this function has returned.
    summary.AddTable(
        [checked](const BenchSummary& s, std::FILE* out) { PrintWaveTable(checked, s, out); });
}
