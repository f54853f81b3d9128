// CollectingReporter: Google Benchmark's console reporter, showing only the median of each
// benchmark's repetitions, that also hands every median to the summary.
#pragma once

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/bench_summary.h"

class CollectingReporter : public benchmark::ConsoleReporter {
public:
    explicit CollectingReporter(BenchSummary& summary) : m_summary(summary) {}

    void ReportRuns(const std::vector<Run>& runs) override;

private:
    BenchSummary& m_summary;
};
