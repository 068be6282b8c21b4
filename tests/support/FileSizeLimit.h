#pragma once

#include "app/ProcessStart.h"
#include "ChildProcess.h"

#include <QByteArray>

#include <csignal>
#include <functional>
#include <sys/resource.h>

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

// Runs `body` in a child process started as the program starts: SIGXFSZ at its default whatever
// the test did before, then the program's start-up function, then `prepare` (a mount of its
// own...), then no file of it may grow past `bytes`. What `body` returns comes back, with how the
// child ended: a write past the limit that ended it shows as the signal.
inline ChildEnd UnderFileSizeLimit(rlim_t bytes, const std::function<QByteArray()>& body,
                                   const std::function<bool()>& prepare = {}) {
    return RunInChild(
        [&] {
            std::signal(SIGXFSZ, SIG_DFL);
            PrepareProcess();
            rlimit limit{};
            return (!prepare || prepare()) && getrlimit(RLIMIT_FSIZE, &limit) == 0 &&
                   (limit.rlim_cur = bytes, setrlimit(RLIMIT_FSIZE, &limit) == 0);
        },
        body);
}
