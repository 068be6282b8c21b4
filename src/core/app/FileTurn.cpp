#include "app/FileTurn.h"

#include "app/AppTexts.h"
#include "app/FileReason.h"

#include <QDeadlineTimer>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

namespace {

// The signal that ends a wait at its bound. Its handler does nothing and is installed without
// SA_RESTART: the blocked lock call returns EINTR, and nothing else of the program hears it.
int WakeSignal() { return SIGRTMIN + 6; }

void Wake(int) {}

bool WakeInstalled() {
    static const bool installed = [] {
        struct sigaction action {};
        action.sa_handler = Wake;
        sigemptyset(&action.sa_mask);
        return ::sigaction(WakeSignal(), &action, nullptr) == 0;
    }();
    return installed;
}

// Interrupts the calling thread at `ms` from now, then every 20 ms: a signal that comes just
// before the lock call is made is followed by another. The signal is let through this thread
// while the alarm lives.
class Alarm {
public:
    explicit Alarm(int ms) {
        if (!WakeInstalled()) return;
        sigset_t wake;
        sigemptyset(&wake);
        sigaddset(&wake, WakeSignal());
        ::pthread_sigmask(SIG_UNBLOCK, &wake, &m_mask);
        struct sigevent event {};
        event.sigev_notify = SIGEV_THREAD_ID;
        event.sigev_signo = WakeSignal();
        event._sigev_un._tid = ::gettid();
        if (::timer_create(CLOCK_MONOTONIC, &event, &m_timer) != 0) {
            ::pthread_sigmask(SIG_SETMASK, &m_mask, nullptr);
            return;
        }
        struct itimerspec when {};
        when.it_value.tv_sec = ms / 1000;
        when.it_value.tv_nsec = long(ms % 1000) * 1000000L + 1;
        when.it_interval.tv_nsec = 20 * 1000000L;
        m_armed = ::timer_settime(m_timer, 0, &when, nullptr) == 0;
        if (!m_armed) {
            ::timer_delete(m_timer);
            ::pthread_sigmask(SIG_SETMASK, &m_mask, nullptr);
        }
    }
    ~Alarm() {
        if (!m_armed) return;
        ::timer_delete(m_timer);
        ::pthread_sigmask(SIG_SETMASK, &m_mask, nullptr);
    }
    Alarm(const Alarm&) = delete;
    Alarm& operator=(const Alarm&) = delete;

    bool Armed() const { return m_armed; }

private:
    timer_t m_timer{};
    sigset_t m_mask{};
    bool m_armed = false;
};

bool Busy(int error) { return error == EAGAIN || error == EWOULDBLOCK || error == EACCES || error == EINTR; }

// Waits, at most TurnWaitMs, for `lock` (a lock call, blocking when asked: 0 when taken, else -1
// with errno). Waiting in the lock call itself lets the system hand the turn over in order; where
// no alarm can be had, the lock is tried again and again. True once taken, or when the disk keeps
// no locks (each goes on alone); false with errno EWOULDBLOCK when the bound passed first.
bool WaitForTurn(const std::function<int(bool wait)>& lock) {
    if (lock(false) == 0) return true;
    if (!Busy(errno)) return true;
    const QDeadlineTimer deadline(TurnWaitMs);
    const Alarm alarm(TurnWaitMs);
    int pause = 1;
    for (;;) {
        if (lock(alarm.Armed()) == 0) return true;
        const int error = errno;
        if (!Busy(error) && error != EDEADLK) return true;
        if (deadline.hasExpired()) break;
        if (!alarm.Armed()) {
            ::usleep(useconds_t(pause) * 1000);
            pause = std::min(pause * 2, 20);
        }
    }
    errno = EWOULDBLOCK;
    return false;
}

}  // namespace

bool TakeFileTurn(int fd, bool alone) {
    return WaitForTurn([fd, alone](bool wait) {
        struct flock lock {};
        lock.l_type = alone ? F_WRLCK : F_RDLCK;
        lock.l_whence = SEEK_SET;
        return ::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &lock);
    });
}

QString BusyReason() { return QString::fromUtf8(AppTexts::FileBusy); }

FolderTurn::FolderTurn(const QString& folder, Kind kind)
    : m_fd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (m_fd < 0) return;
    const int operation = kind == Save ? LOCK_EX : LOCK_SH;
    m_taken = WaitForTurn([this, operation](bool wait) { return ::flock(m_fd, operation | (wait ? 0 : LOCK_NB)); });
}

FolderTurn::~FolderTurn() {
    if (m_fd >= 0) ::close(m_fd);
}

QString ReadTexts::Refusal(const QString& reason) const {
    return CannotOpen.arg(NamedInSentence.isEmpty() ? ShownName : NamedInSentence, reason);
}

namespace {

// A file opened to be read, or why not, with the error number of its open (0 when it opened: what
// is not a regular file, a turn that did not come).
struct Opened {
    std::unique_ptr<QFile> file;
    QString refusal;
    int error = 0;
};

Opened OpenToRead(const QString& path, const ReadTexts& texts) {
    const auto refused = [&texts](int error) { return Opened{nullptr, texts.Refusal(OpenReason(error)), error}; };
    const auto notAFile = [&texts] {
        return Opened{nullptr, QString::fromUtf8(AppTexts::NotARegularFile).arg(texts.ShownName), 0};
    };
    // What stands there is known once it is open, without waiting: a look before the open would
    // not see a pipe put there meanwhile.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // A socket, or a device with no driver, opens for no one.
        return error == ENXIO || error == ENODEV ? notAFile() : refused(error);
    }
    struct stat st {};
    const int error = ::fstat(fd, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : 0;
    if (error != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return error != 0 ? refused(error) : notAFile();
    }
    auto file = std::make_unique<QFile>(path);
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return refused(EIO);
    }
    if (!TakeFileTurn(fd, false)) return Opened{nullptr, texts.Refusal(BusyReason()), 0};
    return Opened{std::move(file), {}, 0};
}

// The file open in its turn, read whole: at most `maxSize` bytes.
OutcomeOf<QByteArray> ReadWhole(QFile& file, qint64 maxSize, const ReadTexts& texts) {
    using Read = OutcomeOf<QByteArray>;
    // The size is looked at once the turn is ours: a save may have changed it meanwhile.
    const qint64 size = file.size();
    if (size > maxSize) return Read::Failure(texts.TooLarge);
    // Room for what the file holds, not for the most it may hold; one that grew since is read on
    // to its cap.
    QByteArray data = file.read(size + 1);
    if (data.size() > size) data += file.read(maxSize + 1 - data.size());
    if (file.error() != QFileDevice::NoError) return Read::Failure(texts.Refusal(FileReason(file)));
    if (data.size() > maxSize) return Read::Failure(texts.TooLarge);
    return data;
}

}  // namespace

OutcomeOf<std::unique_ptr<QFile>> OpenSavedFile(const QString& path, const ReadTexts& texts) {
    using Result = OutcomeOf<std::unique_ptr<QFile>>;
    Opened opened = OpenToRead(path, texts);
    if (!opened.file) return Result::Failure(opened.refusal);
    return Result(std::move(opened.file));
}

OutcomeOf<QByteArray> ReadSavedFile(const QString& path, qint64 maxSize, const ReadTexts& texts) {
    const Opened opened = OpenToRead(path, texts);
    if (!opened.file) return OutcomeOf<QByteArray>::Failure(opened.refusal);
    return ReadWhole(*opened.file, maxSize, texts);
}

OutcomeOf<std::optional<QByteArray>> ReadSavedFileIfAny(const QString& path, qint64 maxSize, const ReadTexts& texts) {
    using Result = OutcomeOf<std::optional<QByteArray>>;
    const Opened opened = OpenToRead(path, texts);
    if (!opened.file) {
        // Nothing there, or no folder on the way; a link to nothing is told.
        struct stat link {};
        const bool none = opened.error == ENOTDIR ||
                          (opened.error == ENOENT && ::lstat(QFile::encodeName(path).constData(), &link) != 0);
        if (none) return Result(std::optional<QByteArray>());
        return Result::Failure(opened.refusal);
    }
    OutcomeOf<QByteArray> read = ReadWhole(*opened.file, maxSize, texts);
    if (!read) return Result::Failure(read.message());
    return Result(std::optional<QByteArray>(std::move(read).value()));
}
