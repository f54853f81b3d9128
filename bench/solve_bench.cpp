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

struct SolveCase {
    BenchMap map;
    int pitch;
    int gap;
    double goal;         // korvel-solve's time at most this many times the textbook solver's
    bool floor = false;  // also against the floor solver
    std::string file{};
    std::string result{};  // the first line both print
};

std::string KorvelName(const std::string& map) {
    return "solve/" + map + "/korvel-solve";
}
std::string TextbookName(const std::string& map) {
    return "solve/" + map + "/textbook";
}
std::string FloorName(const std::string& map) {
    return "solve/" + map + "/floor";
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Runs the process with its output thrown away. A long run (ImageMagick joining the frames takes
// nearly a minute) is timed once, with no repetitions.
void RegisterProcess(const std::string& name, std::vector<std::string> argv, bool once) {
    auto* b = benchmark::RegisterBenchmark(name.c_str(), [argv](benchmark::State& st) {
        for (auto _ : st) {
            if (RunProcess(argv, "/dev/null") != 0) {
                st.SkipWithError("the process failed");
                break;
            }
        }
    });
    b->UseRealTime()->Unit(benchmark::kMillisecond);
    if (once) {
        b->Iterations(1)->Repetitions(1);
    }
}

int GifFrameCount(const std::string& path) {
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    if (gif == nullptr) {
        return -1;
    }
    const int count = DGifSlurp(gif) == GIF_OK ? gif->ImageCount : -1;
    DGifCloseFile(gif, &error);
    return count;
}

// The size of korvel-solve's GIF against gifsicle -O3 of the same file, which must show as many
// frames.
void AddGifsicleSize(BenchSummary& summary, const std::string& name, const std::string& gif) {
    if (std::string(GIFSICLE_PATH).empty()) {
        summary.AddFailure("gif: gifsicle is not installed (make bench installs it)");
        return;
    }
    const std::string theirs = gif + ".gifsicle.gif";
    if (RunProcess({GIFSICLE_PATH, "-O3", gif, "-o", theirs}, "/dev/null") != 0 ||
        GifFrameCount(theirs) != GifFrameCount(gif)) {
        summary.AddFailure("gif/" + name + ": gifsicle failed or left out frames");
        return;
    }
    summary.AddValue("gif " + name + " size/gifsicle -O3",
                     double(fs::file_size(gif)) / double(fs::file_size(theirs)),
                     BenchSummary::Goal::atMost, 1.02);
}

void RegisterWholeRuns(BenchSummary& summary, const std::string& directory) {
    auto cases = std::make_shared<std::vector<SolveCase>>();
    cases->push_back({MakeOpenMap("open128", 128, 128, {126, 126}, {1, 1}), 8, 1, 1.2});
    cases->push_back({MakeRandomMap("random512", 512, 512, 30, MAZE_SEED), 2, 0, 1.5});
    cases->push_back({MakeOpenMap("open2048", 2048, 2048, {2046, 2046}, {1, 1}), 1, 0, 1.5});
    cases->push_back({MakeOpenMap("open4096", 4096, 4096, {4094, 4094}, {1, 1}), 1, 0, 1.5, true});

    using Goal = BenchSummary::Goal;
    for (SolveCase& c : *cases) {
        const std::string& name = c.map.name;
        c.file = directory + "/" + name + ".map";
        WriteMapFile(c.map, c.pitch, c.gap, c.file);
        const std::string ours = directory + "/" + name + ".korvel.txt";
        const std::string theirs = directory + "/" + name + ".textbook.txt";
        if (RunProcess({KORVEL_SOLVE_PATH, c.file}, ours) != 0 ||
            RunProcess({TEXTBOOK_SOLVE_PATH, c.file}, theirs) != 0) {
            summary.AddFailure("solve/" + name + ": a solver failed");
            continue;
        }
        const std::string out = ReadText(ours);
        if (out.empty() || out != ReadText(theirs)) {
            summary.AddFailure("solve/" + name + ": the two solvers print different lines");
            continue;
        }
        c.result = out.substr(0, out.find('\n'));
        RegisterProcess(KorvelName(name), {KORVEL_SOLVE_PATH, c.file}, false);
        RegisterProcess(TextbookName(name), {TEXTBOOK_SOLVE_PATH, c.file}, false);
        summary.AddRatio("solve " + name + " korvel-solve/textbook", KorvelName(name),
                         TextbookName(name), Goal::atMost, c.goal);
        if (!c.floor) {
            continue;
        }
        const std::string floor = directory + "/" + name + ".floor.txt";
        if (RunProcess({FLOOR_SOLVE_PATH, c.file}, floor) != 0 || ReadText(floor) != out) {
            summary.AddFailure("solve/" + name + ": the floor solver prints other lines");
            continue;
        }
        RegisterProcess(FloorName(name), {FLOOR_SOLVE_PATH, c.file}, false);
        summary.AddRatio("solve " + name + " korvel-solve/floor", KorvelName(name), FloorName(name),
                         Goal::atMost, 1.5);
    }
    summary.AddTable([cases](const BenchSummary& s, std::FILE* out) {
        std::fprintf(out,
                     "korvel-solve against a textbook solver, whole processes (ms; both read the "
                     "file, search and print the same two lines)\n");
        std::fprintf(out, "%-10s %10s %6s %-12s %12s %10s %8s\n", "map", "size", "pitch", "result",
                     "korvel-solve", "textbook", "floor");
        for (const SolveCase& c : *cases) {
            const std::string& name = c.map.name;
            const std::string size = std::to_string(c.map.cols) + "x" + std::to_string(c.map.rows);
            if (!s.Ran({KorvelName(name), TextbookName(name)})) {
                std::fprintf(out, "%-10s %10s   not run\n", name.c_str(), size.c_str());
                continue;
            }
            std::fprintf(out, "%-10s %10s %6d %-12s %12.2f %10.2f", name.c_str(), size.c_str(),
                         c.pitch, c.result.c_str(), s.Nanoseconds(KorvelName(name)) * 1e-6,
                         s.Nanoseconds(TextbookName(name)) * 1e-6);
            if (s.Ran({FloorName(name)})) {
                std::fprintf(out, " %8.2f", s.Nanoseconds(FloorName(name)) * 1e-6);
            }
            std::fprintf(out, "\n");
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
    std::sort(files.begin(), files.end());
    std::vector<std::string> convert = {CONVERT_PATH, "-delay", "4", "-loop", "0"};
    convert.insert(convert.end(), files.begin(), files.end());
    convert.insert(convert.end(), {"-layers", "Optimize", theirs});
    const std::vector<std::string> solve = {KORVEL_SOLVE_PATH, "--gif", ours, map};
    if (RunProcess(convert, "/dev/null") != 0 || RunProcess(solve, "/dev/null") != 0) {
        summary.AddFailure("gif: a GIF could not be made");
        return;
    }
    const int frameCount = GifFrameCount(ours);
    if (frameCount != int(files.size()) || GifFrameCount(theirs) != frameCount) {
        summary.AddFailure("gif: the two GIFs do not have one frame for each PNG file");
        return;
    }
    const double ourSize = double(fs::file_size(ours));
    const double theirSize = double(fs::file_size(theirs));

    RegisterProcess("gif/korvel-solve", solve, false);
    RegisterProcess("gif/imagemagick", convert, true);
    using Goal = BenchSummary::Goal;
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
    if (RunProcess(frames, out) != 0 || ReadText(out).rfind("result: -1", 0) != 0 ||
        RunProcess(gif, "/dev/null") != 0) {
        summary.AddFailure("frames: the maze's run did not spread all its waves, or failed");
        return;
    }
    AddGifsicleSize(summary, "maze255", directory + "/frames-maze255.gif");
    RegisterProcess("frames/maze255/frames", frames, false);
    RegisterProcess("frames/maze255/gif", gif, false);
    summary.AddRatio("frames maze255 --frames/--gif time", "frames/maze255/frames",
                     "frames/maze255/gif", BenchSummary::Goal::atMost, 30);
}

}  // namespace

void RegisterSolveBenchmarks(BenchSummary& summary, const std::string& directory) {
    try {
        RegisterWholeRuns(summary, directory);
        RegisterGif(summary, directory);
        RegisterFrames(summary, directory);
    } catch (const CFileException& e) {
        summary.AddFailure("solve: " + e.m_strFileName + ": cannot write the map");
    }
}
