// The command line of korvel-solve: what to solve, where the points go, what to print and what
// to write.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/types.h"

struct SolveOptions {
    std::vector<std::string> maps;
    std::string outPath;    // -o: the map after the run
    std::string pngPath;    // --png: its picture
    std::string gifPath;    // --gif: the run as an animation
    std::string framesDir;  // --frames: the animation's frames as PNG files
    std::optional<POINT> start;
    std::optional<POINT> end;
    int delayMs = 33;  // --delay: how long each frame of the animation shows
    bool json = false;
    bool help = false;
    bool version = false;

    bool RecordsFrames() const { return !gifPath.empty() || !framesDir.empty(); }
};

// Reads the arguments. False on a usage error, with the reason in error. --help and --version
// end the reading and set their flag.
bool ParseOptions(int argc, char** argv, SolveOptions& options, std::string& error);

void PrintUsage(std::FILE* out);
