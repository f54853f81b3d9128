// korvel-bench: checks that both sides of every comparison do the same work, times them with
// Google Benchmark and ends with the table of ratios. Exits non-zero when a check failed. The
// windows are painted on Qt's offscreen platform.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <QApplication>

#include "bench/bench_summary.h"
#include "bench/collecting_reporter.h"
#include "bench/comparisons.h"
#include "platform/ui/string_table.h"
#include "res/strings.h"

namespace {

// Thirty repetitions of at least 0.05 s each, in random order, so that a drift of the machine falls
// on both sides alike; each benchmark's figure is the median of its repetitions. Arguments given
// on the command line win.
std::vector<char*> WithDefaults(int argc, char** argv) {
    static char repetitions[] = "--benchmark_repetitions=30";
    static char interleaving[] = "--benchmark_enable_random_interleaving=true";
    static char minTime[] = "--benchmark_min_time=0.05";
    std::vector<char*> args(argv, argv + argc);
    auto given = [&](const char* flag) {
        for (int i = 1; i < argc; ++i) {
            if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0) {
                return true;
            }
        }
        return false;
    };
    if (!given("--benchmark_repetitions")) {
        args.insert(args.begin() + 1, repetitions);
    }
    if (!given("--benchmark_enable_random_interleaving")) {
        args.insert(args.begin() + 1, interleaving);
    }
    if (!given("--benchmark_min_time")) {
        args.insert(args.begin() + 1, minTime);
    }
    args.push_back(nullptr);
    return args;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> args = WithDefaults(argc, argv);
    int count = int(args.size()) - 1;
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) {
        return 2;
    }

    std::string pattern = (std::filesystem::temp_directory_path() / "korvel-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::perror("korvel-bench: temporary directory");
        return 2;
    }
    const std::string directory = pattern;

    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(count, args.data());
    // The map window writes its caption from the string table.
    AfxRegisterStrings(g_stringTable);
    bool failed = false;
    {
        // The benchmarks and the summary hold windows, so they go before the application.
        BenchSummary summary;
        RegisterWaveBenchmarks(summary);
        RegisterFindPathBenchmarks(summary);
        RegisterBitmapBenchmarks(summary);
        RegisterHeadlessBenchmarks(summary);
        RegisterFileBenchmarks(summary, directory);
        RegisterSolveBenchmarks(summary, directory);
        RegisterPngBenchmarks(summary, directory);
        RegisterPaintBenchmarks(summary);
        RegisterWavePaintBenchmarks(summary);

        CollectingReporter reporter(summary);
        benchmark::RunSpecifiedBenchmarks(&reporter);
        benchmark::Shutdown();

        std::printf("\nnproc: %u\n", std::thread::hardware_concurrency());
        summary.Print(stdout);
        failed = summary.Failed();
        benchmark::ClearRegisteredBenchmarks();
    }
    std::filesystem::remove_all(directory);
    return failed ? 1 : 0;
}
