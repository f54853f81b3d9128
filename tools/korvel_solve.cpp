// korvel-solve: reads map files, runs the search on each with no window and no pause, and
// prints the result and the path, as two lines or as JSON, or what each of several algorithms'
// runs cost. Optionally places the points first and writes the map before or after the run,
// its pictures, the run as an animation or its frames, and a printable worksheet; or writes the
// worksheets of a set instead.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "map/run_comparison.h"
#include "map/run_recorder.h"
#include "platform/core/control_bytes.h"
#include "search/mikami_tabuchi_search.h"
#include "tools/new_map.h"
#include "tools/picture_budget.h"
#include "tools/place_points.h"
#include "tools/solve_compare.h"
#include "tools/solve_json.h"
#include "tools/solve_options.h"
#include "tools/solve_output_table.h"
#include "tools/solve_outputs.h"
#include "tools/solve_texts.h"
#include "tools/solve_worksheet.h"
#include "version.h"

namespace {

constexpr int EXIT_RUN = 0;
constexpr int EXIT_USAGE = 1;
constexpr int EXIT_FILE = 2;

std::string OutOfMemory() {
    return SolveText(AFX_TEXT("KorvelSolve", "out of memory"));
}

std::string StandardOutput() {
    return SolveText(AFX_TEXT("KorvelSolve", "standard output"));
}

void PrintLines(const CGridMap& map) {
    std::printf("result: %d\npath:", map.m_nPathLength);
    for (const POINT& cell : map.PathCells()) {
        std::printf(" %d,%d", int(cell.x), int(cell.y));
    }
    std::printf("\n");
}

void WriteOutputs(RunRecorder& run, const SolveOptions& options) {
    for (const SolveOutput& output : SolveOutputs()) {
        const std::string& path = options.*output.path;
        if (!path.empty()) {
            output.write(run, options, path);
        }
    }
}

// How a file is named on standard error: "-" is standard input there, and the map --new makes
// has no file.
std::string ShownName(const std::string& path, const SolveOptions& options) {
    if (path.empty() && !options.newKind.empty()) {
        return "--new " + options.newKind;
    }
    return path == STANDARD_STREAM ? SolveText(AFX_TEXT("KorvelSolve", "standard input")) : path;
}

// The map run by its own algorithm and by the one --compare names, their pictures side by side
// and then what both cost, unless an output takes standard output.
void SolveComparison(RunRecorder& map, const SolveOptions& options) {
    RunComparison comparison;
    comparison.RunCopiesOf(map, options.compare.front());
    for (const SolveOutput& output : SolveOutputs()) {
        const std::string& path = options.*output.path;
        if (!path.empty()) {
            output.writeComparison(comparison, options, path);
        }
    }
    if (!options.WritesStandardOutput()) {
        const std::string costs =
            options.json ? CompareJson(comparison) + "\n" : CompareLines(comparison);
        std::fputs(costs.c_str(), stdout);
    }
}

// Reads (or with --new makes), solves and prints one map and writes what was asked, or with
// --count writes the set's worksheets; throws on any failure.
void Solve(const std::string& file, const SolveOptions& options) {
    if (options.count) {
        StoreWorksheetSet(options, options.worksheetPath);
        return;
    }
    RunRecorder run;
    std::optional<std::uint32_t> seed;
    if (options.newKind.empty()) {
        LoadMap(run, file);
    } else {
        seed = MakeNewMap(run, options);
    }
    PlacePoints(run, options.start, options.end);
    run.m_moveRule = options.Moves();
    run.m_algorithm = options.RunAlgorithm();
    CheckPictureBudget(run, options);
    // Refused before the run, so that no other output of a map the sheet refuses is written.
    if (!options.worksheetPath.empty()) {
        CheckWorksheetFits(run, file);
    }
    if (!options.compare.empty() && options.DrawsView()) {
        SolveComparison(run, options);
        return;
    }
    if (!options.compare.empty()) {
        const std::string costs = options.json ? CompareJson(run, options.compare) + "\n"
                                               : CompareLines(run, options.compare);
        std::fputs(costs.c_str(), stdout);
        return;
    }
    run.FindPath();
    if (run.Study().GaveUp()) {
        const std::string said = SolveText(
            AFX_TEXT("KorvelSolve", "%1 gave up: a level of its lines has more than %2 cells"),
            {std::string(AlgorithmName(run.m_algorithm)), std::to_string(MAX_LINE_CELLS)});
        std::fprintf(stderr, "korvel-solve: %s: %s\n", ShownName(file, options).c_str(),
                     said.c_str());
    }
    // An output sent to standard output has it to itself. The JSON line comes once the outputs
    // are written, so that a map whose output fails gets its error line alone.
    if (options.json && !options.WritesStandardOutput()) {
        const std::string line = RunJson(file, run, seed, options.moves, options.algorithm);
        WriteOutputs(run, options);
        std::printf("%s\n", line.c_str());
        return;
    }
    if (!options.WritesStandardOutput()) {
        PrintLines(run);
    }
    WriteOutputs(run, options);
}

// Solves one map and tells what went wrong on stderr (and, with --json, as its line); the exit
// status that the map gives. What stderr repeats of the input (names, a line of the map) has
// its control bytes quoted, so that it cannot steer the terminal; JSON escapes them its own way.
int SolveReporting(const std::string& file, const SolveOptions& options) {
    std::string failedFile = file;
    std::string reason;
    int status = EXIT_FILE;
    try {
        Solve(file, options);
        return EXIT_RUN;
    } catch (const FileFailure& e) {
        failedFile = e.Path();
        reason = e.what();
    } catch (const PointError& e) {
        reason = e.what();
        status = EXIT_USAGE;
    } catch (const ScaleError& e) {
        reason = e.what();
        status = EXIT_USAGE;
    } catch (const std::bad_alloc&) {
        reason = OutOfMemory();
    }
    std::fprintf(stderr, "korvel-solve: %s: %s\n",
                 QuoteControlBytes(ShownName(failedFile, options)).c_str(),
                 QuoteControlBytes(reason).c_str());
    if (status == EXIT_USAGE) {
        PrintUsage(stderr);
    }
    if (options.json && !options.WritesStandardOutput()) {
        std::printf("%s\n",
                    ErrorJson(file, failedFile == file ? reason : failedFile + ": " + reason,
                              !options.newKind.empty())
                        .c_str());
    }
    return status;
}

// Standard output is checked once everything is printed: a write that failed (a full disk, a
// closed descriptor) makes the run a failure.
int FinishOutput(int status) {
    const bool failed = std::fflush(stdout) != 0 || std::ferror(stdout);
    const int error = errno;
    if (std::fclose(stdout) != 0 || failed) {
        std::fprintf(stderr, "korvel-solve: %s: %s\n", StandardOutput().c_str(),
                     std::strerror(failed ? error : errno));
        return EXIT_FILE;
    }
    return status;
}

int Main(int argc, char** argv) {
    // A write past the file size limit fails (EFBIG) and is told as a failed write, with the
    // files left as they were; the signal would end the run half way.
    ::signal(SIGXFSZ, SIG_IGN);
    ChooseSolveLanguage(argc, argv);
    // With standard output closed, a file opened later would take its descriptor and receive
    // what is printed.
    if (::fcntl(STDOUT_FILENO, F_GETFD) == -1) {
        std::fprintf(stderr, "korvel-solve: %s: %s\n", StandardOutput().c_str(),
                     std::strerror(errno));
        return EXIT_FILE;
    }
    SolveOptions options;
    std::string error;
    if (!ParseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "korvel-solve: %s\n", QuoteControlBytes(error).c_str());
        PrintUsage(stderr);
        return EXIT_USAGE;
    }
    if (options.help) {
        PrintUsage(stdout);
        return FinishOutput(EXIT_RUN);
    }
    if (options.version) {
        std::fputs("korvel-solve " KORVEL_VERSION "\n" KORVEL_LICENSE_TEXT, stdout);
        return FinishOutput(EXIT_RUN);
    }
    bool refused = false;
    bool misused = false;
    // The map --new makes, or the set --count makes, stands in for the files.
    const std::vector<std::string> maps = options.newKind.empty() && !options.count
                                              ? options.maps
                                              : std::vector<std::string>{std::string()};
    for (const std::string& file : maps) {
        const int status = SolveReporting(file, options);
        refused |= status == EXIT_FILE;
        misused |= status == EXIT_USAGE;
    }
    return FinishOutput(refused ? EXIT_FILE : misused ? EXIT_USAGE : EXIT_RUN);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Main(argc, argv);
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "korvel-solve: %s\n", OutOfMemory().c_str());
        return EXIT_FILE;
    }
}
