/*
 * Prepares the timings of whole solver processes: the solvers against each other, the GIF against
 * ImageMagick and gifsicle, and PNG frames against the GIF. Each group first writes its map and
 * runs the commands once to check their output; only what passes is registered for timing. The
 * timed runs come later and read the same files, so the directory must outlive registration. A
 * failed check goes to the summary and skips what depends on it, while ratios and tables find
 * their times by benchmark name once the runs are done.
 */
#include <benchmark/benchmark.h>
#include <gif_lib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_map.h"
#include "bench/comparisons.h"
#include "bench/process_run.h"
#include "map/map.h"
#include "platform/core/archive.h"
#include "platform/core/file.h"

namespace fs = std::filesystem;

namespace {

// The map, pitch, gap and two goals are given when the case is made; the rest is filled in by the
// checking runs and read when the table is printed.
struct SolveCase {
    BenchMap map;
    int pitch;
    int gap;
    double textbookGoal;  // korvel-solve's time at most this many times the textbook's; 0: none
    double floorGoal;     // its time at most this many times the floor's (its peak memory at most
                          // 1.3 times); 0: none
    std::string file{};
    std::string result{};  // the first line all print
    long peakKiB = 0;      // korvel-solve's largest resident set
    long floorPeakKiB = 0;
};

// Registration, ratios and the table all look a benchmark up by these names, so each name is built
// in one place.
std::string KorvelName(const std::string& map) {
    return "solve/" + map + "/korvel-solve";
}
std::string TextbookName(const std::string& map) {
    return "solve/" + map + "/textbook";
}
std::string FloorName(const std::string& map) {
    return "solve/" + map + "/floor";
}

// A file that cannot be opened reads as an empty string, which RunsAlike counts as a failure.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream is closed at the end of the statement, so the text is on file before the
// next process starts.
void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Runs the process with its output thrown away. A long run (ImageMagick joining the frames takes
// nearly a minute) is timed once, with no repetitions.
void RegisterProcess(const std::string& name, std::vector<std::string> argv, bool once) {
    // The arguments are captured by value because the benchmark runs after this function has
    // returned.
    auto* b = benchmark::RegisterBenchmark(name.c_str(), [argv](benchmark::State& st) {
        for (auto _ : st) {
            if (RunProcess(argv, "/dev/null") != 0) {
                st.SkipWithError("the process failed");
                break;
            }
        }
    });
    // The work is done in a child process, which the benchmark's own CPU time does not count, so
    // wall time is used.
    b->UseRealTime()->Unit(benchmark::kMillisecond);
    if (once) {
        b->Iterations(1)->Repetitions(1);
    }
}

// Counts the images in a GIF, or gives -1 when it cannot be opened or decoded.
int GifFrameCount(const std::string& path) {
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    if (gif == nullptr) {
        return -1;
    }
    // ImageCount is only complete once DGifSlurp has read the whole file.
    const int count = DGifSlurp(gif) == GIF_OK ? gif->ImageCount : -1;
    DGifCloseFile(gif, &error);
    return count;
}

// How long the animation plays once, in hundredths of a second; -1 when giflib cannot read it.
int GifDuration(const std::string& path) {
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    if (gif == nullptr) {
        return -1;
    }
    int duration = DGifSlurp(gif) == GIF_OK ? 0 : -1;
    // Adds up the frame delays, so delays of 4, 4 and 8 give 16. A frame without a graphics
    // control block turns the sum to -1, which ends the loop and is returned.
    for (int i = 0; duration >= 0 && i < gif->ImageCount; ++i) {
        GraphicsControlBlock control{};
        duration =
            DGifSavedExtensionToGCB(gif, i, &control) == GIF_OK ? duration + control.DelayTime : -1;
    }
    DGifCloseFile(gif, &error);
    return duration;
}

// The size of korvel-solve's GIF against gifsicle -O3 of the same file, which must play as long
// (it may join a frame that shows nothing new to the one before).
void AddGifsicleSize(BenchSummary& summary, const std::string& name, const std::string& gif) {
    if (std::string(GIFSICLE_PATH).empty()) {
        summary.AddFailure("gif: gifsicle is not installed (make bench installs it)");
        return;
    }
    const std::string theirs = gif + ".gifsicle.gif";
    // gifsicle has to run first, as the durations are read from the file it writes. Equal
    // durations alone are not enough: two unreadable files would both give -1, hence the last
    // test.
    if (RunProcess({GIFSICLE_PATH, "-O3", gif, "-o", theirs}, "/dev/null") != 0 ||
        GifDuration(theirs) != GifDuration(gif) || GifDuration(gif) <= 0) {
        summary.AddFailure("gif/" + name + ": gifsicle failed or plays for another time");
        return;
    }
    // At 100000 bytes from gifsicle, ours may have up to 102000.
    summary.AddValue("gif " + name + " size/gifsicle -O3",
                     double(fs::file_size(gif)) / double(fs::file_size(theirs)),
                     BenchSummary::Goal::atMost, 1.02);
}

// Runs the solver on the case's map once and checks that it prints what korvel-solve printed
// (or, for korvel-solve itself, sets what the others must print).
bool RunsAlike(SolveCase& c, const std::string& solver, const std::string& out, long* peakKiB) {
    // The first successful run of a case sets the expected output, so korvel-solve must go before
    // the other solvers. A null peakKiB runs the solver directly, without the measuring program
    // around it.
    const int status = peakKiB != nullptr ? RunMeasuringPeak({solver, c.file}, out, *peakKiB)
                                          : RunProcess({solver, c.file}, out);
    if (status != 0) {
        return false;
    }
    const std::string printed = ReadText(out);
    // The whole output is kept, not just its first line, so the path has to match too.
    if (c.result.empty()) {
        c.result = printed;
    }
    // Without the test for empty output, a first solver that printed nothing would match itself.
    return !printed.empty() && printed == c.result;
}

void RegisterWholeRuns(BenchSummary& summary, const std::string& directory) {
    const POINT corner{1, 1};
    // Shared with the table's function, which is called after this one has returned.
    auto cases = std::make_shared<std::vector<SolveCase>>();
    // The numbers after each map are pitch, gap, textbook goal and floor goal. A goal of 0 leaves
    // that solver out: random512 is not run against the floor, nor random2048 against the
    // textbook.
    cases->push_back({MakeOpenMap("open128", 128, 128, {126, 126}, corner), 8, 1, 1.2, 1.2});
    cases->push_back({MakeRandomMap("random512", 512, 512, 30, MAZE_SEED), 2, 0, 1.5, 0});
    cases->push_back({MakeOpenMap("open2048", 2048, 2048, {2046, 2046}, corner), 1, 0, 1.5, 1.3});
    cases->push_back({MakeRandomMap("random2048", 2048, 2048, 30, MAZE_SEED), 1, 0, 0, 1.3});
    cases->push_back({MakeMaze("maze2047", 2047, 2047, MAZE_SEED), 1, 0, 0, 1.3});
    cases->push_back({MakeOpenMap("open4096", 4096, 4096, {4094, 4094}, corner), 1, 0, 1.5, 1.3});
    cases->push_back({MakeRandomMap("random4096", 4096, 4096, 30, MAZE_SEED), 1, 0, 0, 1.3});
    cases->push_back({MakeMaze("maze4095", 4095, 4095, MAZE_SEED), 1, 0, 0, 1.3});

    using Goal = BenchSummary::Goal;
    for (SolveCase& c : *cases) {
        const std::string& name = c.map.name;
        c.file = directory + "/" + name + ".map";
        WriteMapFile(c.map, c.pitch, c.gap, c.file);
        const std::string out = directory + "/" + name + ".txt";
        // This run sets the expected output and korvel-solve's peak memory. After a failure the
        // case still has its row in the table, with 0.00 for the times.
        if (!RunsAlike(c, KORVEL_SOLVE_PATH, out, &c.peakKiB)) {
            summary.AddFailure("solve/" + name + ": korvel-solve failed");
            continue;
        }
        RegisterProcess(KorvelName(name), {KORVEL_SOLVE_PATH, c.file}, false);
        if (c.textbookGoal > 0) {
            if (!RunsAlike(c, TEXTBOOK_SOLVE_PATH, out, nullptr)) {
                summary.AddFailure("solve/" + name + ": the textbook solver prints other lines");
                // A mismatch here skips the floor comparison of this map as well.
                continue;
            }
            RegisterProcess(TextbookName(name), {TEXTBOOK_SOLVE_PATH, c.file}, false);
            summary.AddRatio("solve " + name + " korvel-solve/textbook", KorvelName(name),
                             TextbookName(name), Goal::atMost, c.textbookGoal);
        }
        if (c.floorGoal > 0) {
            if (!RunsAlike(c, FLOOR_SOLVE_PATH, out, &c.floorPeakKiB)) {
                summary.AddFailure("solve/" + name + ": the floor solver prints other lines");
                continue;
            }
            RegisterProcess(FloorName(name), {FLOOR_SOLVE_PATH, c.file}, false);
            summary.AddRatio("solve " + name + " korvel-solve/floor", KorvelName(name),
                             FloorName(name), Goal::atMost, c.floorGoal);
            // Both peaks are known from the checking runs, so this is a plain value, while the
            // time ratios have to wait for the benchmarks. With a floor of 100 MiB, korvel-solve
            // may hold up to 130.
            summary.AddValue("solve " + name + " peak memory/floor",
                             double(c.peakKiB) / double(c.floorPeakKiB), Goal::atMost, 1.3);
        }
    }
    summary.AddTable([cases](const BenchSummary& s, std::FILE* out) {
        std::fprintf(out,
                     "korvel-solve against a textbook solver and the floor, whole processes (ms; "
                     "all read the file, search and print the same two lines; peak: the largest "
                     "resident set in MiB)\n");
        std::fprintf(out, "%-10s %10s %6s %-12s %12s %10s %8s %6s %6s\n", "map", "size", "pitch",
                     "result", "korvel-solve", "textbook", "floor", "peak", "floor");
        auto ms = [&](const std::string& name) {
            // A benchmark that did not run, because it had no goal or was not selected, shows as
            // 0.
            return s.Ran({name}) ? s.Nanoseconds(name) * 1e-6 : 0.0;
        };
        for (const SolveCase& c : *cases) {
            const std::string& name = c.map.name;
            const std::string size = std::to_string(c.map.cols) + "x" + std::to_string(c.map.rows);
            // Cuts the output to its first line; the path on the second could be thousands of
            // cells long.
            const std::string result = c.result.substr(0, c.result.find('\n'));
            std::fprintf(out, "%-10s %10s %6d %-12s %12.2f %10.2f %8.2f %6.1f %6.1f\n",
                         name.c_str(), size.c_str(), c.pitch, result.c_str(), ms(KorvelName(name)),
                         ms(TextbookName(name)), ms(FloorName(name)), c.peakKiB / 1024.0,
                         c.floorPeakKiB / 1024.0);
        }
    });
}

// The GIF of a run on the open 128 x 128 map at pitch 6, corner to corner, against what a user
// would do instead: its frames as PNG files, joined by ImageMagick.
void RegisterGif(BenchSummary& summary, const std::string& directory) {
    if (std::string(CONVERT_PATH).empty()) {
        summary.AddFailure("gif: ImageMagick's convert is not installed (make bench installs it)");
        return;
    }
    const std::string map = directory + "/gif-open128.map";
    const std::string frames = directory + "/gif-frames";
    const std::string ours = directory + "/korvel.gif";
    const std::string theirs = directory + "/imagemagick.gif";
    // 128 cells at pitch 6 make pictures of 768 pixels a side.
    WriteMapFile(MakeOpenMap("open128", 128, 128, {126, 126}, {1, 1}), 6, 1, map);
    if (RunProcess({KORVEL_SOLVE_PATH, "--frames", frames, map}, "/dev/null") != 0) {
        summary.AddFailure("gif: korvel-solve --frames failed");
        return;
    }
    // Debian's ImageMagick caps the disk its pixel cache may use at 1 GiB, less than the frames
    // take once read (16 bits a channel and the palette indices); a policy of the benchmark's
    // own, whose limit ImageMagick takes over the system's, lifts the cap for this run.
    const std::string policy = directory + "/imagemagick";
    fs::create_directory(policy);
    WriteText(policy + "/policy.xml",
              "<policymap>\n  <policy domain=\"resource\" name=\"disk\" value=\"8GiB\"/>\n"
              "</policymap>\n");
    ::setenv("MAGICK_CONFIGURE_PATH", policy.c_str(), 1);
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(frames)) {
        files.push_back(entry.path().string());
    }
    // A directory is listed in no particular order, and convert joins the files in the order
    // given, so the frames' names must sort in playing order.
    std::sort(files.begin(), files.end());
    // The delay is in hundredths of a second and stands before the files because it applies to the
    // images read after it; 100 frames would play for 4 seconds. A loop count of 0 repeats without
    // end.
    std::vector<std::string> convert = {CONVERT_PATH, "-delay", "4", "-loop", "0"};
    convert.insert(convert.end(), files.begin(), files.end());
    convert.insert(convert.end(), {"-layers", "Optimize", theirs});
    const std::vector<std::string> solve = {KORVEL_SOLVE_PATH, "--gif", ours, map};
    // Both GIFs are made once here, as the checks and sizes below need them.
    if (RunProcess(convert, "/dev/null") != 0 || RunProcess(solve, "/dev/null") != 0) {
        summary.AddFailure("gif: a GIF could not be made");
        return;
    }
    const int frameCount = GifFrameCount(ours);
    // Time and size compare fairly only if both GIFs hold every frame. An unreadable GIF counts as
    // -1 and fails here too.
    if (frameCount != int(files.size()) || GifFrameCount(theirs) != frameCount) {
        summary.AddFailure("gif: the two GIFs do not have one frame for each PNG file");
        return;
    }
    // The sizes are taken now and copied into the table's function, so they can be printed even if
    // the timings are not run.
    const double ourSize = double(fs::file_size(ours));
    const double theirSize = double(fs::file_size(theirs));

    RegisterProcess("gif/korvel-solve", solve, false);
    // Joining the frames is the long run, so it is timed once.
    RegisterProcess("gif/imagemagick", convert, true);
    using Goal = BenchSummary::Goal;
    // korvel-solve may take at most half of ImageMagick's time, though its run includes the search
    // while ImageMagick's only joins finished frames.
    summary.AddRatio("gif korvel-solve/ImageMagick time", "gif/korvel-solve", "gif/imagemagick",
                     Goal::atMost, 0.5);
    summary.AddValue("gif korvel-solve/ImageMagick size", ourSize / theirSize, Goal::atMost, 1);
    AddGifsicleSize(summary, "open128", ours);
    summary.AddTable([=](const BenchSummary& s, std::FILE* out) {
        std::fprintf(out,
                     "GIF of a run, open 128x128 at pitch 6 (768x768 pixels), corner to corner, "
                     "%d frames\n",
                     frameCount);
        for (const char* name : {"gif/korvel-solve", "gif/imagemagick"}) {
            const double size = std::string(name) == "gif/korvel-solve" ? ourSize : theirSize;
            if (s.Ran({name})) {
                std::fprintf(out, "  %-20s %10.1f ms %10.0f bytes\n", name,
                             s.Nanoseconds(name) * 1e-6, size);
            } else {
                std::fprintf(out, "  %-20s    not run %10.0f bytes\n", name, size);
            }
        }
    });
}

// The frames of a run as PNG files against the GIF of the same run, on a 255 x 255 maze at
// pitch 3 whose run spreads all 252 waves.
void RegisterFrames(BenchSummary& summary, const std::string& directory) {
    const std::string map = directory + "/frames-maze255.map";
    WriteMapFile(MakeMaze("maze255", 255, 255, MAZE_SEED), 3, 1, map);
    const std::vector<std::string> frames = {KORVEL_SOLVE_PATH, "--frames",
                                             directory + "/frames-maze255", map};
    const std::vector<std::string> gif = {KORVEL_SOLVE_PATH, "--gif",
                                          directory + "/frames-maze255.gif", map};
    const std::string out = directory + "/frames-maze255.txt";
    // Searching backwards from position 0 matches only at the start of the text. The result must
    // be -1, the value for a search stopped at the wave limit, so that the run has all its waves
    // to draw.
    if (RunProcess(frames, out) != 0 || ReadText(out).rfind("result: -1", 0) != 0 ||
        RunProcess(gif, "/dev/null") != 0) {
        summary.AddFailure("frames: the maze's run did not spread all its waves, or failed");
        return;
    }
    // Measures the GIF that the check above has just written.
    AddGifsicleSize(summary, "maze255", directory + "/frames-maze255.gif");
    RegisterProcess("frames/maze255/frames", frames, false);
    RegisterProcess("frames/maze255/gif", gif, false);
    // Writing the frames as separate PNG files may take up to 30 times as long as the one GIF.
    summary.AddRatio("frames maze255 --frames/--gif time", "frames/maze255/frames",
                     "frames/maze255/gif", BenchSummary::Goal::atMost, 30);
}

}  // namespace

void RegisterSolveBenchmarks(BenchSummary& summary, const std::string& directory) {
    // An exception ends the remaining groups but keeps what is already registered: if the GIF's
    // map cannot be written, the whole runs are still timed and the frames are left out.
    try {
        RegisterWholeRuns(summary, directory);
        RegisterGif(summary, directory);
        RegisterFrames(summary, directory);
    } catch (const CFileException& e) {
        summary.AddFailure("solve: " + e.m_strFileName + ": cannot write the map");
    }
}
