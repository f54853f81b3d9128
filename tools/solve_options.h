// The command line of korvel-solve: what to solve, where the points go, what to print and what
// to write.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "map/map_view.h"
#include "map/run_gif.h"
#include "platform/core/types.h"
#include "search/route_search.h"
#include "wave/move_rule.h"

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
    std::optional<int> holdMs;   // --hold: how long its last frame shows
    bool trace = false;          // --trace: the animation plays the back-trace cell by cell
    // --new: "maze" or "random", a map made instead of read, with --size, --seed, --density and
    // --pitch; empty when the maps are read from files.
    std::string newKind;
    std::optional<SIZE> newSize;
    std::optional<std::uint32_t> seed;
    std::optional<int> density;
    std::optional<int> pitch;
    MapView view;  // --scale, --readable, --numbers: how the pictures show the map
    // --moves and --algorithm: the run's rule and search, the engine's own when not given
    std::optional<MoveRule> moves;
    std::optional<Algorithm> algorithm;
    // --compare: the algorithms run one after another on each map instead of the one run
    std::vector<Algorithm> compare;
    bool json = false;
    bool help = false;
    bool version = false;

    // Whether an output goes to standard output, which then carries no report.
    bool WritesStandardOutput() const;
    // Whether an output drawn in the view (--scale, --readable, --numbers) is asked for.
    bool DrawsView() const;
    int DelayMs() const;
    // How the GIF plays: --delay, --trace and --hold.
    RunAnimation Animation() const;
    MoveRule Moves() const { return moves.value_or(MoveRule::Eight); }
    Algorithm RunAlgorithm() const { return algorithm.value_or(Algorithm::Lee); }
};

// Reads the arguments, in the GNU forms (--opt value, --opt=value, options after the maps,
// -- before maps that start with a dash). False on a usage error, with the reason in error,
// wherever it stands. --help and --version set their flag, and then no combination is checked.
bool ParseOptions(int argc, char** argv, SolveOptions& options, std::string& error);

void PrintUsage(std::FILE* out);
