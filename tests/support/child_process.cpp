/*
 * Forks, runs the body in the child and carries its result back through the exit status that
 * waitpid collects.
 */
#include "tests/support/child_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace {

constexpr uid_t NOBODY = 65534;

}  // namespace

int InChild(const std::function<int()>& body, bool unprivileged) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The group goes first, because after setuid the process may no longer change it.
        if (unprivileged && ::geteuid() == 0 && (::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0)) {
            ::_exit(CHILD_KEPT_ROOT);
        }
        const int result = body();
        std::fflush(nullptr);
        ::_exit(result);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}
