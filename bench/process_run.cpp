/*
 * Starts a child with posix_spawn, sends its standard output to a file and waits for it to end.
 * RunMeasuringPeak puts the measuring program in front of the command and gets the figure back
 * through a side file next to the output.
 */
#include "bench/process_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>

extern char** environ;

int RunProcess(const std::vector<std::string>& argv, const std::string& stdoutPath) {
    std::vector<char*> args;
    for (const std::string& a : argv) {
        // posix_spawn wants pointers to non-const char; they point into argv, which must stay
        // unchanged until the call returns.
        args.push_back(const_cast<char*>(a.c_str()));
    }
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = 0;
    // posix_spawn does not search PATH, so the first argument must be the program's path.
    const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return -1;
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

int RunMeasuringPeak(const std::vector<std::string>& argv, const std::string& stdoutPath,
                     long& peakKiB) {
    const std::string peak = stdoutPath + ".peak";
    // The measuring program takes the side file first, then the command it is to run.
    std::vector<std::string> measured = {PEAK_MEMORY_PATH, peak};
    measured.insert(measured.end(), argv.begin(), argv.end());
    const int status = RunProcess(measured, stdoutPath);
    std::FILE* in = std::fopen(peak.c_str(), "r");
    // Stays -1 when the side file is not there.
    peakKiB = -1;
    if (in != nullptr) {
        if (std::fscanf(in, "%ld", &peakKiB) != 1) {
            peakKiB = -1;
        }
        std::fclose(in);
        std::remove(peak.c_str());
    }
    return status;
}
