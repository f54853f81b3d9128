#include "tools/solve_output_table.h"

#include "map/run_comparison.h"
#include "map/run_recorder.h"
#include "platform/core/text.h"
#include "tools/solve_outputs.h"

namespace {

const SolveOutput SOLVE_OUTPUTS[] = {
    {.option = "-o",
     .path = &SolveOptions::outPath,
     .write = [](RunRecorder& run, const SolveOptions&,
                 const std::string& path) { StoreMap(run, path); },
     .writeComparison = nullptr,
     .oneMapOnly = true,
     .drawsView = false,
     .timed = false,
     .standardOutput = true,
     .argument = "OUT.map",
     .usage = AFX_TEXT("KorvelSolve", "write the map after the run")},
    {.option = "--png",
     .path = &SolveOptions::pngPath,
     .write = [](RunRecorder& run, const SolveOptions& options,
                 const std::string& path) { StorePicture(run, options.view, path); },
     .writeComparison =
         [](const RunComparison& comparison, const SolveOptions& options, const std::string& path) {
             StoreComparisonPicture(comparison, options.view, path);
         },
     .oneMapOnly = true,
     .drawsView = true,
     .timed = false,
     .standardOutput = true,
     .argument = "OUT.png",
     .usage = AFX_TEXT("KorvelSolve", "write the picture of the map after the run")},
    {.option = "--gif",
     .path = &SolveOptions::gifPath,
     .write = [](RunRecorder& run, const SolveOptions& options,
                 const std::string& path) { StoreGif(run, options.DelayMs(), options.view, path); },
     .writeComparison =
         [](const RunComparison& comparison, const SolveOptions& options, const std::string& path) {
             StoreComparisonGif(comparison, options.DelayMs(), options.view, path);
         },
     .oneMapOnly = true,
     .drawsView = true,
     .timed = true,
     .standardOutput = true,
     .argument = "OUT.gif",
     .usage = AFX_TEXT("KorvelSolve", "write the run as an animated GIF")},
    {.option = "--frames",
     .path = &SolveOptions::framesDir,
     .write = [](RunRecorder& run, const SolveOptions& options,
                 const std::string& path) { StoreFrames(run, options.view, path); },
     .writeComparison =
         [](const RunComparison& comparison, const SolveOptions& options, const std::string& path) {
             StoreComparisonFrames(comparison, options.view, path);
         },
     .oneMapOnly = true,
     .drawsView = true,
     .timed = false,
     .standardOutput = false,
     .argument = "DIR",
     .usage =
         AFX_TEXT("KorvelSolve", "write the frames of the run as DIR/0000.png, DIR/0001.png, ...")},
};

}  // namespace

std::span<const SolveOutput> SolveOutputs() {
    return SOLVE_OUTPUTS;
}
