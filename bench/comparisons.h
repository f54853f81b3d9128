// The comparisons. Each one builds its inputs, checks that both sides of every pair do the same
// work on them (a mismatch is a failure in the summary, and the pair is not timed), registers
// its benchmarks with Google Benchmark and adds its figures and ratios to the summary.
#pragma once

#include <string>

#include "bench/bench_summary.h"

// The wave engine against a textbook breadth-first search.
void RegisterWaveBenchmarks(BenchSummary& summary);
// The steps of CGrid::FindPath, each timed on its own.
void RegisterFindPathBenchmarks(BenchSummary& summary);
// The rebuild of the cell bitmap against a memset of its pixel memory.
void RegisterBitmapBenchmarks(BenchSummary& summary);
// A run with no window on the largest map, its bitmap rebuilt at once against when read, and
// the erase of its waves against a memset.
void RegisterHeadlessBenchmarks(BenchSummary& summary);
// Reading and writing the largest map file against plain fread and fwrite, in directory.
void RegisterFileBenchmarks(BenchSummary& summary, const std::string& directory);
// A full paint of the map window against Qt drawing the same picture already converted.
// Needs a QApplication.
void RegisterPaintBenchmarks(BenchSummary& summary);
// korvel-solve as a whole process against a textbook solver, and its GIF of a run against
// ImageMagick joining the run's frames, with their files in directory.
void RegisterSolveBenchmarks(BenchSummary& summary, const std::string& directory);
// korvel-solve's PNG pictures against optipng -o2 of the same files, in size, and the encoder's
// time against optipng's whole run, with their files in directory.
void RegisterPngBenchmarks(BenchSummary& summary, const std::string& directory);
// The painting of one wide wave during a run, against the default pause between waves.
// Needs a QApplication.
void RegisterWavePaintBenchmarks(BenchSummary& summary);
