// The command line of korvel-solve: what to solve, where the points go, what to print and what
// to write.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "map/map_view.h"
#include "platform/core/types.h"

// "-" as a map is standard input, as an output standard output.
inline constexpr const char* STANDARD_STREAM = "-";

struct SolveOptions {
    std::vector<std::string> maps;
    std::string outPath;        // -o: the map after the run
    std::string pngPath;        // --png: its picture
    std::string gifPath;        // --gif: the run as an animation
    std::string framesDir;      // --frames: the animation's frames as PNG files
    std::string pngBeforePath;  // --png-before: the picture of the map before the run
    std::string worksheetPath;  // --worksheet: a printable sheet, or with --count a set's
    bool unsolved = false;      // --unsolved: -o writes the map before the run
    std::optional<int> count;   // --count: the sheets of a set, made instead of a map solved
    std::optional<POINT> start;
    std::optional<POINT> end;
    std::optional<int> delayMs;  // --delay: how long each frame of the animation shows
    // --new: "maze" or "random", a map made instead of read, with --size, --seed, --density and
    // --pitch; empty when the maps are read from files.
    std::string newKind;
    std::optional<SIZE> newSize;
    std::optional<std::uint32_t> seed;
    std::optional<int> density;
    std::optional<int> pitch;
    MapView view;  // --scale, --readable, --numbers: how the pictures show the map
    bool json = false;
    bool help = false;
    bool version = false;

    // Whether an output goes to standard output, which then carries no report.
    bool WritesStandardOutput() const;
    int DelayMs() const;
};

// Reads the arguments, in the GNU forms (--opt value, --opt=value, options after the maps,
// -- before maps that start with a dash). False on a usage error, with the reason in error.
// --help and --version end the reading and set their flag.
bool ParseOptions(int argc, char** argv, SolveOptions& options, std::string& error);

void PrintUsage(std::FILE* out);
