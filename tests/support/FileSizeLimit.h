#pragma once

#include "app/ProcessStart.h"

#include <QByteArray>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// While it lives, no file of the process may grow past `bytes`: a write beyond fails with EFBIG,
// as a full disk fails one, whoever runs the test (root included). The process is set up first as
// the program sets itself up at start-up, so that such a write returns its error.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        PrepareProcess();
        m_applied = getrlimit(RLIMIT_FSIZE, &m_before) == 0;
        if (!m_applied) return;
        rlimit limit = m_before;
        limit.rlim_cur = bytes;
        m_applied = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() {
        if (m_applied) setrlimit(RLIMIT_FSIZE, &m_before);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // False when the system refused the limit: the write would then not fail.
    bool Applied() const { return m_applied; }

private:
    rlimit m_before{};
    bool m_applied = false;
};

// How a child process ended, and what it gave back.
struct ChildEnd {
    bool Ran = false;             // the child was made and `prepare` succeeded
    bool ExitedNormally = false;  // it ended by its own exit, with 0
    int Signal = 0;               // else the signal that ended it, if any
    QByteArray Output;
};

// Runs `body` in a child process started as the program starts: SIGXFSZ at its default whatever
// the test did before, then the program's start-up function, then `prepare` (a mount of its
// own...), then no file of it may grow past `bytes`. What `body` returns comes back, with how the
// child ended: a write past the limit that ended it shows as the signal.
inline ChildEnd UnderFileSizeLimit(rlim_t bytes, const std::function<QByteArray()>& body,
                                   const std::function<bool()>& prepare = {}) {
    ChildEnd end;
    int ends[2];
    if (::pipe(ends) != 0) return end;
    const pid_t child = ::fork();
    if (child < 0) return end;
    if (child == 0) {
        ::close(ends[0]);
        std::signal(SIGXFSZ, SIG_DFL);
        PrepareProcess();
        rlimit limit{};
        const bool ready = (!prepare || prepare()) && getrlimit(RLIMIT_FSIZE, &limit) == 0 &&
                           (limit.rlim_cur = bytes, setrlimit(RLIMIT_FSIZE, &limit) == 0);
        const QByteArray report = ready ? "+" + body() : QByteArray("-");
        for (qsizetype done = 0; done < report.size();) {
            const ssize_t n = ::write(ends[1], report.constData() + done, size_t(report.size() - done));
            if (n <= 0) break;
            done += n;
        }
        ::_exit(0);
    }
    ::close(ends[1]);
    QByteArray report;
    char buffer[4096];
    for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;) report.append(buffer, n);
    ::close(ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    end.ExitedNormally = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    end.Signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    end.Ran = report.startsWith('+') || end.Signal != 0;
    end.Output = report.mid(1);
    return end;
}
