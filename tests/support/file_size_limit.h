// Runs a piece of a test in a child process whose files may grow only to a given size, as on a
// full disk: a write past it fails with EFBIG (SIGXFSZ is ignored), and no root is needed. Or
// one whose address space is limited, so a runaway allocation fails instead of taking the host.
#pragma once

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// The child's exit status (what `body` returned), or -1 when it did not exit normally.
inline int RunWithLimit(int resource, rlim_t bytes, const std::function<int()>& body) {
    pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = {bytes, bytes};
        if (setrlimit(resource, &limit) != 0) _exit(125);
        _exit(body());
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

inline int RunWithFileSizeLimit(rlim_t bytes, const std::function<int()>& body) {
    return RunWithLimit(RLIMIT_FSIZE, bytes, body);
}

// A failed allocation in the child ends it (std::bad_alloc): -1.
inline int RunWithMemoryLimit(rlim_t bytes, const std::function<int()>& body) {
    return RunWithLimit(RLIMIT_AS, bytes, body);
}
