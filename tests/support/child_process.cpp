#include "tests/support/child_process.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace {

constexpr uid_t NOBODY = 65534;

// The signal that SIGXFSZ, the signal of the file size limit, is turned into.
int s_nRaisedAtTheLimit = 0;

void RaiseInstead(int) {
    ::raise(s_nRaisedAtTheLimit);
}

// Runs body in a child and returns its wait status, or -1 when there is no child to wait for.
int WaitStatusOf(const std::function<int()>& body, bool unprivileged) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (unprivileged && ::geteuid() == 0 && (::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0)) {
            ::_exit(CHILD_KEPT_ROOT);
        }
        const int result = body();
        std::fflush(nullptr);
        ::_exit(result);
    }
    int status = 0;
    return pid < 0 || ::waitpid(pid, &status, 0) != pid ? -1 : status;
}

}  // namespace

int InChild(const std::function<int()>& body, bool unprivileged) {
    const int status = WaitStatusOf(body, unprivileged);
    return status < 0 || !WIFEXITED(status) ? -1 : WEXITSTATUS(status);
}

int SignalEndingChild(const std::function<int()>& body) {
    const int status = WaitStatusOf(body, false);
    return status >= 0 && WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

void RaiseAtTheFileSizeLimit(int signal, long bytes) {
    s_nRaisedAtTheLimit = signal;
    ::signal(SIGXFSZ, RaiseInstead);
    const rlimit limit{rlim_t(bytes), rlim_t(bytes)};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}
