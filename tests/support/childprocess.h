#pragma once

#include "files/safesave.h"

#include <QByteArray>

#include <functional>

#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// The user and group "nobody": a process of root becomes it to meet permission bits.
constexpr uid_t Nobody = 65534;

struct ChildLimits {
    bool unprivileged = false; // as root, become "nobody" so that permission bits apply
    rlim_t fileSize = 0;       // when set, no file may grow past it, as on a full disk
    unsigned timeLimit = 0;    // seconds; when set, a child still running then is ended, so
                               // that a hang fails the test instead of blocking it
};

// Runs work in a child process with the given limits and returns what it returned.
// "<child failed>" when the child could not take the limits or did not end normally (a
// crash, or the time limit).
inline QByteArray inChild(ChildLimits limits, const std::function<QByteArray()> &work)
{
    int fds[2];
    if (pipe(fds) != 0)
        return "<child failed>";
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        bool ready = true;
        if (limits.timeLimit)
            alarm(limits.timeLimit);
        if (limits.fileSize) {
            // As the program does: writes past the limit then fail with EFBIG instead of
            // ending the process.
            SafeSave::ignoreFileSizeSignal();
            const rlimit limit{limits.fileSize, limits.fileSize};
            ready = setrlimit(RLIMIT_FSIZE, &limit) == 0;
        }
        if (limits.unprivileged && geteuid() == 0)
            ready = ready && setgroups(0, nullptr) == 0 && setgid(Nobody) == 0 && setuid(Nobody) == 0;
        const QByteArray out = ready ? work() : QByteArray("<child failed>");
        for (qsizetype done = 0; done < out.size();) {
            const ssize_t n = write(fds[1], out.constData() + done, size_t(out.size() - done));
            if (n <= 0)
                break;
            done += n;
        }
        _exit(0);
    }
    close(fds[1]);
    QByteArray out;
    char buffer[4096];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, n);
    close(fds[0]);
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "<child failed>";
    return out;
}
