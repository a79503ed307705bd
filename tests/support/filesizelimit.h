#pragma once

#include <QtGlobal>

#include <csignal>
#include <sys/resource.h>

// A disk that is full past a size, without root: while it lives, this
// process's writes into any file past `bytes` fail with EFBIG, as they would
// with ENOSPC on a full disk. SIGXFSZ, which would end the process, is
// ignored meanwhile. Both are put back at the end, so the other tests are not
// hit; keep it around the one call under test, since the test's own log is
// hit too when it goes to a file.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes)
    {
        m_saved = getrlimit(RLIMIT_FSIZE, &m_before) == 0;
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        m_applied = m_saved && set(bytes, m_before);
    }
    ~FileSizeLimit()
    {
        if (m_saved)
            setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }
    Q_DISABLE_COPY_MOVE(FileSizeLimit)

    bool applied() const { return m_applied; }

    // The same for a process about to start (QProcess::setChildProcessModifier):
    // only calls that are safe between fork and exec.
    static bool applyInChild(qint64 bytes)
    {
        rlimit current{};
        return std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR && getrlimit(RLIMIT_FSIZE, &current) == 0
            && set(bytes, current);
    }

private:
    static bool set(qint64 bytes, const rlimit &current)
    {
        rlimit limit = current;
        limit.rlim_cur = rlim_t(bytes);
        return setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }

    rlimit m_before{};
    void (*m_signal)(int) = SIG_DFL;
    bool m_saved = false;
    bool m_applied = false;
};
