#pragma once
// Runs a piece of a test in a forked child, so that a hang or a crash becomes a failure
// instead of taking the test run down, and so that the child can drop root to meet the
// file modes an ordinary user meets. The child reports one text through a pipe.

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>

namespace testing_support {

inline constexpr uid_t kNobody = 65534;

struct ChildReport {
    enum Ending { Reported, TimedOut, Crashed, NotPermitted } ending = Crashed;
    std::string text;  // what the child's body returned
    int signal = 0;    // for Crashed: the signal that ended it, or 0 ...
    int exitCode = 0;  // ... and the exit code (2: the body threw)
};

// body runs in the child (as user and group 65534 when asNobody and this process is root)
// and its result comes back as the report's text.
inline ChildReport inChild(const std::function<std::string()>& body, bool asNobody = false,
                           std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
    constexpr int kNotPermitted = 77;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return {};
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return {};
    }
    if (pid == 0) {
        ::close(fds[0]);
        if (asNobody && ::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            ::_exit(kNotPermitted);
        // Nothing may escape into the test runner, which would go on running tests here.
        std::string text;
        try {
            text = body();
        } catch (...) {
            ::_exit(2);
        }
        for (std::size_t done = 0; done < text.size();) {
            const ssize_t n = ::write(fds[1], text.data() + done, text.size() - done);
            if (n <= 0) ::_exit(1);
            done += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    ChildReport report;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    bool timedOut = false;
    for (char buffer[4096];;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd p{fds[0], POLLIN, 0};
        if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) == 0) {
            timedOut = true;
            break;
        }
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        report.text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    if (timedOut) ::kill(pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (timedOut)
        report.ending = ChildReport::TimedOut;
    else if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        report.ending = ChildReport::Reported;
    else if (WIFEXITED(status) && WEXITSTATUS(status) == kNotPermitted)
        report.ending = ChildReport::NotPermitted;
    else if (WIFSIGNALED(status))
        report.signal = WTERMSIG(status);
    else
        report.exitCode = WEXITSTATUS(status);
    return report;
}

}  // namespace testing_support
