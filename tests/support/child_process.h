// A piece of a test run in a forked child process: as the ordinary user nobody when the tests
// run as root and the piece needs file permissions to apply, or simply apart, so that what it
// does to its process (limits, signals) stays there.
#pragma once

#include <functional>

// The exit status of a child that could not give up root.
constexpr int CHILD_KEPT_ROOT = 255;

// Runs body in a child process and returns the value it returned (0 to 254), CHILD_KEPT_ROOT,
// or -1 when the child did not exit normally. What the child printed is flushed before it
// exits. With unprivileged, a child of root first becomes nobody.
int InChild(const std::function<int()>& body, bool unprivileged);
// Runs body in a child process and returns the signal that ended it, 0 when it exited (or
// could not be run).
int SignalEndingChild(const std::function<int()>& body);

// In the calling process (a child's body), a write past the first bytes of a file raises the
// signal: a way to have SIGINT or SIGTERM come at a known point, in the middle of a write.
void RaiseAtTheFileSizeLimit(int signal, long bytes);
