// Runs a program as its own child and reports that child's peak resident memory.
//
// A child forked straight from a test process carries the test's memory into its peak: exec
// records the forked copy's high-water mark in the figure that wait4 gives. Forked from this
// small process instead, the figure is the program's own.
//
// Usage: peak_run <report file> <program> [arguments...]
// The report gets "pid <child>" at the start and "peak <bytes>" at the end. The exit status
// is the program's; a program killed by a signal ends this process by the same signal.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc < 3)
        return 126;
    FILE* report = std::fopen(argv[1], "w");
    if (!report)
        return 126;
    const pid_t child = ::fork();
    if (child < 0)
        return 126;
    if (child == 0) {
        std::fclose(report);
        ::execv(argv[2], argv + 2);
        ::_exit(127);
    }
    std::fprintf(report, "pid %d\n", int(child));
    std::fflush(report);
    int status = 0;
    rusage usage{};
    while (::wait4(child, &status, 0, &usage) < 0)
        if (errno != EINTR)
            return 126;
    std::fprintf(report, "peak %lld\n", static_cast<long long>(usage.ru_maxrss) * 1024);
    std::fclose(report);
    if (WIFSIGNALED(status)) {
        std::signal(WTERMSIG(status), SIG_DFL);
        ::raise(WTERMSIG(status));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 126;
}
