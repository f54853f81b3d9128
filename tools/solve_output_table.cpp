/*
 * Binds each output option to the SolveOptions field that holds its path and to the writers of
 * solve_outputs.cpp. The path is reached through a member pointer, and the row's function pointers
 * then take the finished run or the finished comparison. The lambdas pick from the options what
 * their writer needs, such as the view, the animation or the seed, so that writers with different
 * signatures fit two pointer types. The table is constant and is handed out as a span.
 */
#include "tools/solve_output_table.h"

#include "map/run_comparison.h"
#include "map/run_recorder.h"
#include "platform/core/text.h"
#include "tools/solve_outputs.h"

namespace {

// The fields must stay in the order in which SolveOutput declares them. One left out is zeroed, so
// a row that does not name writeComparison has a null one, as -o has. The lambdas capture nothing,
// since only then do they convert to plain function pointers. The flags have to agree with them: a
// row that passes options.view sets drawsView, and one that passes options.Animation() sets timed.
const SolveOutput SOLVE_OUTPUTS[] = {
    {.option = "-o",
     .path = &SolveOptions::outPath,
     .write =
         [](RunRecorder& run, const SolveOptions& options, const std::string& path) {
             // Both branches get the solved run; with --unsolved the earlier map is derived from
             // it, so nothing has to be saved before the run.
             if (options.unsolved) {
                 StoreMapBefore(run, path);
             } else {
                 StoreMap(run, path);
             }
         },
     .writeComparison = nullptr,
     .oneMapOnly = true,
     .drawsView = false,
     .timed = false,
     .animates = false,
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
     .animates = false,
     .standardOutput = true,
     .argument = "OUT.png",
     .usage = AFX_TEXT("KorvelSolve", "write the picture of the map after the run")},
    {.option = "--png-before",
     .path = &SolveOptions::pngBeforePath,
     .write = [](RunRecorder& run, const SolveOptions& options,
                 const std::string& path) { StorePictureBefore(run, options.view, path); },
     .oneMapOnly = true,
     .drawsView = true,
     .timed = false,
     .animates = false,
     .standardOutput = true,
     .argument = "OUT.png",
     .usage = AFX_TEXT("KorvelSolve", "write the picture of the map before the run")},
    {.option = "--gif",
     .path = &SolveOptions::gifPath,
     .write =
         [](RunRecorder& run, const SolveOptions& options, const std::string& path) {
             StoreGif(run, options.Animation(), options.view, path);
         },
     .writeComparison =
         [](const RunComparison& comparison, const SolveOptions& options, const std::string& path) {
             StoreComparisonGif(comparison, options.Animation(), options.view, path);
         },
     .oneMapOnly = true,
     .drawsView = true,
     .timed = true,
     .animates = true,
     .standardOutput = true,
     .argument = "OUT.gif",
     .usage = AFX_TEXT("KorvelSolve", "write the run as an animated GIF")},
    {.option = "--frames",
     .path = &SolveOptions::framesDir,
     .write = [](RunRecorder& run, const SolveOptions& options,
                 const std::string& path) { StoreFrames(run, options.view, options.trace, path); },
     .writeComparison =
         [](const RunComparison& comparison, const SolveOptions& options, const std::string& path) {
             // The frames are separate pictures with no timing of their own, so
             // options.Animation() is not passed on.
             StoreComparisonFrames(comparison, options.view, path);
         },
     .oneMapOnly = true,
     .drawsView = true,
     .timed = false,
     .animates = true,
     .standardOutput = false,
     .argument = "DIR",
     .usage =
         AFX_TEXT("KorvelSolve", "write the frames of the run as DIR/0000.png, DIR/0001.png, ...")},
    // A sheet of A4 pages, whose cells are measured in millimetres, not in the view's pixels.
    {.option = "--worksheet",
     .path = &SolveOptions::worksheetPath,
     .write = [](RunRecorder& run, const SolveOptions& options,
                 const std::string& path) { StoreWorksheet(run, options.seed.value_or(0), path); },
     .oneMapOnly = true,
     .drawsView = false,
     .timed = false,
     .animates = false,
     .standardOutput = false,
     .argument = "OUT.pdf",
     .usage = AFX_TEXT("KorvelSolve", "write a printable worksheet of the map, with its answers")},
};

}  // namespace

// The span points into a static array and stays valid after the call. Its rows come in the array's
// order, -o first and --worksheet last.
std::span<const SolveOutput> SolveOutputs() {
    return SOLVE_OUTPUTS;
}
