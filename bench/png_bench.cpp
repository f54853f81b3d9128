/*
 * Compares the PNG files korvel-solve writes with those of optipng and libpng, by size and by
 * time. Registration does the size half at once: each map is written to disk, solved and drawn by
 * korvel-solve, recompressed by optipng, and the two files are compared pixel for pixel before
 * their sizes count. The timing half is only registered here and runs later, when main starts the
 * benchmarks. The summary then joins the two by benchmark name, and a table callback prints the
 * sizes and times at the end.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_map.h"
#include "bench/comparisons.h"
#include "bench/png_reference.h"
#include "bench/process_run.h"
#include "map/map.h"
#include "map/map_picture.h"
#include "picture/png_encoder.h"
#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "tests/support/png_file.h"

namespace fs = std::filesystem;

namespace {

// Whether the encoder's time is set against one pass of libpng at its default level: not at all,
// for information, or against a goal.
enum class Timing { none, shown, held };

// One map and how far it is measured. The first three members come from the case list, while the
// two sizes are filled in only once both files exist and show the same pixels, so a case that
// failed keeps 0 in both.
struct PngCase {
    BenchMap map;
    int pitch;
    int gap;
    Timing timing = Timing::none;
    double ours = 0;    // bytes of korvel-solve's picture
    double theirs = 0;  // bytes of the same picture after optipng -o2
};

// The same string registers the benchmark and later finds its time in the summary, so both uses go
// through this function.
std::string EncodeName(const std::string& map) {
    return "png/" + map + "/encode";
}
std::string ReferenceName(const std::string& map) {
    return "png/" + map + "/libpng-level6";
}

// The picture of the map after its run, as korvel-solve --png composes it.
RgbImage PictureAfterRun(const std::string& path) {
    // The order matters: the map is loaded from the archive, the run leaves its result in the
    // grid, and only then is the picture composed from it.
    CGridMap grid;
    CFile file(path, CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    grid.Serialize(ar);
    grid.FindPath();
    return ComposePicture(grid);
}

// The encoder alone, the picture composed before the clock starts, against one pass of libpng
// at its default level over the picture's indices, found before the clock starts.
void RegisterEncoderAgainstReference(BenchSummary& summary, const std::string& name, RgbImage image,
                                     Timing timing) {
    // The benchmarks run long after this function has returned, so their lambdas share ownership
    // of the picture and its indexed form.
    auto picture = std::make_shared<RgbImage>(std::move(image));
    auto reference = std::make_shared<ReferencePicture>();
    std::vector<BYTE> ours;
    // The tests run left to right: IndexPicture fills the reference and EncodePng fills the buffer
    // that the two decodes after them read. Both files must decode to the source pixels, or
    // neither benchmark is registered.
    if (!IndexPicture(*picture, *reference) || !EncodePng(*picture, ours) ||
        ReadPngBytes(WriteReferencePng(*reference)).rgb != picture->rgb ||
        ReadPngBytes(ours).rgb != picture->rgb) {
        summary.AddFailure("png/" + name + ": the two encoders' files show other pixels");
        return;
    }
    benchmark::RegisterBenchmark(EncodeName(name).c_str(),
                                 [picture](benchmark::State& st) {
                                     // Declared outside the loop, so one buffer serves all the
                                     // iterations of a run.
                                     std::vector<BYTE> png;
                                     for (auto _ : st) {
                                         EncodePng(*picture, png);
                                         benchmark::DoNotOptimize(png.data());
                                     }
                                 })
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(
        ReferenceName(name).c_str(),
        [reference](benchmark::State& st) {
            for (auto _ : st) {
                benchmark::DoNotOptimize(WriteReferencePng(*reference).data());
            }
        })
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    // Only a held case has a limit: 30 ms against 20 ms is 1.5 and within it, 50 ms against 20 ms
    // is 2.5 and over it.
    summary.AddRatio("png " + name + " write/libpng level 6", EncodeName(name), ReferenceName(name),
                     timing == Timing::held ? BenchSummary::Goal::atMost : BenchSummary::Goal::none,
                     2);
}

// The encoder's time on the largest open map against optipng's whole run on the same file.
void RegisterOptipngRun(BenchSummary& summary, const std::vector<std::string>& optipng) {
    // The work happens in a child process, whose CPU time this process's clock would miss, hence
    // real time. Each repetition is a single run. It reads the picture from the temporary
    // directory, which main removes only after the benchmarks are done.
    benchmark::RegisterBenchmark("png/open4096/optipng",
                                 [optipng](benchmark::State& st) {
                                     for (auto _ : st) {
                                         if (RunProcess(optipng, "/dev/null") != 0) {
                                             st.SkipWithError("optipng failed");
                                             break;
                                         }
                                     }
                                 })
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    summary.AddRatio("png open4096 write/optipng -o2 run", EncodeName("open4096"),
                     "png/open4096/optipng", BenchSummary::Goal::atMost, 0.5);
}

}  // namespace

void RegisterPngBenchmarks(BenchSummary& summary, const std::string& directory) {
    if (std::string(OPTIPNG_PATH).empty()) {
        summary.AddFailure("png: optipng is not installed (make bench installs it)");
        return;
    }
    // Shared with the table callback, which outlives this function.
    auto cases = std::make_shared<std::vector<PngCase>>();
    // With no timing given the case stays at Timing::none, so only its size is compared.
    cases->push_back({MakeOpenMap("open128", 128, 128, {126, 126}, {1, 1}), 8, 1});
    cases->push_back({MakeMaze("maze1023", 1023, 1023, MAZE_SEED), 1, 0, Timing::held});
    cases->push_back(
        {MakeOpenMap("open4096", 4096, 4096, {4094, 4094}, {1, 1}), 1, 0, Timing::shown});
    cases->push_back({MakeMaze("maze4095", 4095, 4095, MAZE_SEED), 1, 0, Timing::held});

    using Goal = BenchSummary::Goal;
    // By reference, so that the sizes stored below reach the table.
    for (PngCase& c : *cases) {
        const std::string& name = c.map.name;
        const std::string map = directory + "/png-" + name + ".map";
        const std::string ours = directory + "/png-" + name + ".png";
        const std::string theirs = directory + "/png-" + name + ".optipng.png";
        WriteMapFile(c.map, c.pitch, c.gap, map);
        // The -clobber option lets the timed runs write over the output left by the first one.
        const std::vector<std::string> optipng = {OPTIPNG_PATH, "-quiet", "-o2", "-clobber",
                                                  "-out",       theirs,   ours};
        // korvel-solve has to come first, since optipng reads the file it writes; if it fails,
        // optipng is not started.
        if (RunProcess({KORVEL_SOLVE_PATH, "--png", ours, map}, "/dev/null") != 0 ||
            RunProcess(optipng, "/dev/null") != 0) {
            summary.AddFailure("png/" + name + ": korvel-solve --png or optipng failed");
            continue;
        }
        if (ReadPngFile(ours).rgb != ReadPngFile(theirs).rgb) {
            summary.AddFailure("png/" + name + ": optipng's file shows other pixels");
            continue;
        }
        c.ours = double(fs::file_size(ours));
        c.theirs = double(fs::file_size(theirs));
        summary.AddValue("png " + name + " size/optipng -o2", c.ours / c.theirs, Goal::atMost, 1.1);
        if (c.timing != Timing::none) {
            RegisterEncoderAgainstReference(summary, name, PictureAfterRun(map), c.timing);
        }
        // The ratio registered here also needs this map's encode benchmark, so its timing must not
        // be none.
        if (name == "open4096") {
            RegisterOptipngRun(summary, optipng);
        }
    }
    summary.AddTable([cases](const BenchSummary& s, std::FILE* out) {
        std::fprintf(out,
                     "PNG of a map after its run: korvel-solve --png against optipng -o2 of "
                     "the same file (bytes)\n");
        std::fprintf(out, "%-10s %6s %12s %12s\n", "map", "pitch", "korvel-solve", "optipng");
        for (const PngCase& c : *cases) {
            std::fprintf(out, "%-10s %6d %12.0f %12.0f\n", c.map.name.c_str(), c.pitch, c.ours,
                         c.theirs);
        }
        for (const PngCase& c : *cases) {
            const std::string& name = c.map.name;
            // False for a case without timing, and for one left out by a filter on the command
            // line.
            if (s.Ran({EncodeName(name), ReferenceName(name)})) {
                std::fprintf(out, "  %s write %.1f ms, one pass of libpng at level 6 %.1f ms\n",
                             name.c_str(), s.Nanoseconds(EncodeName(name)) * 1e-6,
                             s.Nanoseconds(ReferenceName(name)) * 1e-6);
            }
        }
        if (s.Ran({EncodeName("open4096"), "png/open4096/optipng"})) {
            std::fprintf(out, "  open4096 write %.1f ms, optipng -o2 %.1f ms\n",
                         s.Nanoseconds(EncodeName("open4096")) * 1e-6,
                         s.Nanoseconds("png/open4096/optipng") * 1e-6);
        }
    });
}
