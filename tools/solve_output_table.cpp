/*
 * Ties each output option of korvel-solve to the SolveOptions string that holds its value and to a
 * lambda that calls its writer. The lambdas share one signature, so a loop can run any row without
 * knowing which output it is.
 */
#include "tools/solve_output_table.h"

#include <array>

#include "tools/run_recorder.h"
#include "tools/solve_outputs.h"

namespace {

// The three flags are oneMapOnly, replaysRun and standardOutput, in that order. Only --frames has
// the last one false, as its value names a folder and not one stream of bytes.
const std::array<SolveOutput, 4> SOLVE_OUTPUTS{{
    {"-o", &SolveOptions::outPath,
     [](RunRecorder& run, const SolveOptions&, const std::string& path) { StoreMap(run, path); },
     true, false, true, "OUT.map", "write the map after the run"},
    {"--png", &SolveOptions::pngPath,
     [](RunRecorder& run, const SolveOptions&, const std::string& path) {
         StorePicture(run, path);
     },
     true, false, true, "OUT.png", "write the picture of the map after the run"},
    {"--gif", &SolveOptions::gifPath,
     [](RunRecorder& run, const SolveOptions& options, const std::string& path) {
         StoreGif(run, options.DelayMs(), path);
     },
     true, true, true, "OUT.gif", "write the run as an animated GIF"},
    {"--frames", &SolveOptions::framesDir,
     [](RunRecorder& run, const SolveOptions&, const std::string& path) { StoreFrames(run, path); },
     true, true, false, "DIR", "write the frames of the run as DIR/0000.png, DIR/0001.png, ..."},
}};

}  // namespace

std::span<const SolveOutput> SolveOutputs() {
    return SOLVE_OUTPUTS;
}
