// korvel-peak-memory OUT PROGRAM [ARGUMENT]...: runs the program and writes into the file OUT the
// most memory it held at once, its largest resident set in KiB, and exits as the program did. A
// process of its own, and a small one: a child's largest resident set counts the memory of the
// process that started it, up to the moment the child runs its program.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: korvel-peak-memory OUT PROGRAM [ARGUMENT]...\n");
        return 2;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execv(argv[2], argv + 2);
        ::_exit(127);
    }
    int status = 0;
    struct rusage usage {};
    if (pid < 0 || ::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status)) {
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (out == nullptr || std::fprintf(out, "%ld\n", usage.ru_maxrss) < 0 ||
        std::fclose(out) != 0) {
        return 2;
    }
    return WEXITSTATUS(status);
}
