// Runs a program as a process of its own, as a user runs it from a shell.
#pragma once

#include <string>
#include <vector>

// Runs the program with the arguments, its standard output going to the file (created or
// truncated), and waits for it. Returns its exit status, or -1 when it could not be started or
// did not exit normally.
int RunProcess(const std::vector<std::string>& argv, const std::string& stdoutPath);

// The same through korvel-peak-memory, which also tells the most memory the process held at
// once (its largest resident set, in KiB; -1 when it could not be had).
int RunMeasuringPeak(const std::vector<std::string>& argv, const std::string& stdoutPath,
                     long& peakKiB);
