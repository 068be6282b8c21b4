#pragma once

#include <csignal>
#include <sys/resource.h>

// While it lives, no file of the process may grow past `bytes`: a write beyond fails with EFBIG,
// as a full disk fails one, whoever runs the test (root included). SIGXFSZ is ignored meanwhile,
// so the write returns its error instead of ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        m_applied = getrlimit(RLIMIT_FSIZE, &m_before) == 0;
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        if (!m_applied) return;
        rlimit limit = m_before;
        limit.rlim_cur = bytes;
        m_applied = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() {
        if (m_applied) setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // False when the system refused the limit: the write would then not fail.
    bool Applied() const { return m_applied; }

private:
    rlimit m_before{};
    void (*m_handler)(int) = SIG_DFL;
    bool m_applied = false;
};
