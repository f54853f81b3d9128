// The files korvel-solve can write after a run, one row each: how the command line names it,
// where its value is kept, what writes it, which options and combinations go with it and what
// the usage says of it. A new output is a row here and a writer in solve_outputs.cpp; the
// parsing, the checks of a combination, the usage and the writing loop all read the table.
#pragma once

#include <span>
#include <string>

#include "tools/solve_options.h"

class RunComparison;
class RunRecorder;

struct SolveOutput {
    const char* option;               // "--png", or "-o" for an output with a letter only
    std::string SolveOptions::*path;  // where its value goes; empty when not asked for
    void (*write)(RunRecorder& run, const SolveOptions& options, const std::string& path);
    // What writes it of a comparison (--compare with one algorithm): the two runs side by side;
    // null for an output that has no picture of one.
    void (*writeComparison)(const RunComparison& comparison, const SolveOptions& options,
                            const std::string& path);
    bool oneMapOnly;       // a usage error with several maps
    bool drawsView;        // drawn in the view that --scale, --readable and --numbers set
    bool timed;            // its frames show for the time --delay gives, the last for --hold
    bool animates;         // plays the run's frames, which --trace takes on through the back-trace
    bool standardOutput;   // "-" writes it to standard output, which no other output may take
    const char* argument;  // the value's name in the usage: "OUT.png"
    const char* usage;     // what the usage says it writes
};

std::span<const SolveOutput> SolveOutputs();
