#pragma once

#include <QByteArray>

#include <functional>
#include <sys/wait.h>
#include <unistd.h>

// How a child process ended, and what it gave back.
struct ChildEnd {
    bool Ran = false;             // the child was made and `prepare` succeeded
    bool ExitedNormally = false;  // it ended by its own exit, with 0
    int Signal = 0;               // else the signal that ended it, if any
    QByteArray Output;
};

// A child process started, whose report comes through `output`.
struct StartedChild {
    pid_t pid = -1;
    int output = -1;
};

// Starts `body` in a child process once `prepare` has set it up (a limit, a mount or a user of its
// own...); WaitForChild gives back what it returned. Whatever the child changes stays in it.
inline StartedChild StartChild(const std::function<bool()>& prepare, const std::function<QByteArray()>& body) {
    StartedChild started;
    int ends[2];
    if (::pipe(ends) != 0) return started;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(ends[0]);
        ::close(ends[1]);
        return started;
    }
    if (child == 0) {
        ::close(ends[0]);
        const QByteArray report = !prepare || prepare() ? "+" + body() : QByteArray("-");
        for (qsizetype done = 0; done < report.size();) {
            const ssize_t n = ::write(ends[1], report.constData() + done, size_t(report.size() - done));
            if (n <= 0) break;
            done += n;
        }
        ::_exit(0);
    }
    ::close(ends[1]);
    started.pid = child;
    started.output = ends[0];
    return started;
}

// What a started child gave back, once it ended, with how it ended.
inline ChildEnd WaitForChild(const StartedChild& started) {
    ChildEnd end;
    if (started.pid < 0) return end;
    QByteArray report;
    char buffer[4096];
    for (ssize_t n; (n = ::read(started.output, buffer, sizeof buffer)) > 0;) report.append(buffer, n);
    ::close(started.output);
    int status = 0;
    ::waitpid(started.pid, &status, 0);
    end.ExitedNormally = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    end.Signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    end.Ran = report.startsWith('+') || end.Signal != 0;
    end.Output = report.mid(1);
    return end;
}

// Runs `body` in a child process once `prepare` has set it up, and gives back what the body
// returned with how the child ended.
inline ChildEnd RunInChild(const std::function<bool()>& prepare, const std::function<QByteArray()>& body) {
    return WaitForChild(StartChild(prepare, body));
}
