#include "app/FileTurn.h"

#include "app/AppTexts.h"
#include "app/FileReason.h"
#include "app/FileSave.h"

#include <QDeadlineTimer>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

namespace {

// A turn locks the bytes before this offset, far past any byte a file holds; the bytes from it on
// are the line of those who wait for the turn.
constexpr off_t kLine = off_t(1) << 62;

bool Busy(int error) { return error == EAGAIN || error == EWOULDBLOCK || error == EACCES; }

// Microseconds since 1970: a clock that the computers sharing a folder read nearly alike, so that
// places taken on two of them line up. One set back puts those who come next ahead, by chance as
// before; one far off from another's makes their places look old, and passed.
qint64 NowUs() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return std::max<qint64>(0, qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000);
}

// Monotonic microseconds: how long a turn is seen free, which no setting of the clock changes.
qint64 SteadyUs() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

// How long those who stand first in line may leave the turn free before one behind passes the
// first of them: a run that waits tries every tenth of a millisecond, so one that lets it stand
// free this long is stopped (Ctrl+Z, a debugger, a machine swapping) or no run at all (a place
// set by one who may read the file). Far more than a busy machine keeps a ready run from its
// turn, far less than the bound.
constexpr qint64 kLeftFreeUs = qint64(TurnWaitMs) * 1000 / 10;
// How long the turn may be seen free with someone ahead, in all, before the line holds this one
// back no more: places that come and go ahead of it without ever taking the turn pass in turn no
// faster than kLeftFreeUs each.
constexpr qint64 kLineHeedsUs = 4 * kLeftFreeUs;
// The most one look counts of that time: a run kept from looking longer saw nothing of what the
// first in line did meanwhile.
constexpr qint64 kLookCountsUs = 20 * 1000;

// The first who stands in a stretch of the line.
struct Ahead {
    enum Kind {
        Nobody,
        Waiter,   // one still in its wait, at `at`
        Unknown,  // what holds it is no place (a lock of another program over the whole file), or too many to read
    } kind = Nobody;
    off_t at = 0;
};

// The first who stands in the line of the file open at `fd` at [from, to), for another descriptor
// than this one; a place kept past TurnPlaceLastsMs, or among `passed`, is passed. `looks` bounds
// the number of looks.
Ahead FirstInLine(int fd, off_t from, off_t to, qint64 nowUs, const std::vector<off_t>& passed, int& looks) {
    if (from >= to) return {};
    if (--looks < 0) return {Ahead::Unknown};
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    probe.l_start = from;
    probe.l_len = to - from;
    if (::fcntl(fd, F_OFD_GETLK, &probe) != 0) return {Ahead::Unknown};
    if (probe.l_type == F_UNLCK) return {};
    if (probe.l_start < kLine || probe.l_len != 1) return {Ahead::Unknown};
    // The kernel names one lock of the stretch, not the first: those before it are looked at first.
    const Ahead before = FirstInLine(fd, from, probe.l_start, nowUs, passed, looks);
    if (before.kind != Ahead::Nobody) return before;
    const bool counts = nowUs - (probe.l_start - kLine) <= qint64(TurnPlaceLastsMs) * 1000 &&
                        std::find(passed.begin(), passed.end(), probe.l_start) == passed.end();
    if (counts) return {Ahead::Waiter, probe.l_start};
    return FirstInLine(fd, probe.l_start + 1, to, nowUs, passed, looks);
}

// The place in line of one who waits for the turn of the file or folder open at `fd`: a shared
// lock of one byte at the time it came, which any descriptor may take and which goes with the run
// that holds it. It tries for the turn once no one who came before waits any more, so that the
// run that lets the turn go and asks again at once comes after those that wait. A place orders
// who tries first and never forbids a try: the first in line who leaves the turn free is passed
// (kLeftFreeUs), the line stops holding back one that saw the turn free long enough in all
// (kLineHeedsUs), and the bound reached, each tries whatever the line says. Where no place can be
// taken or read (a disk that keeps no locks, another program's lock over the whole file), each
// tries in its own time.
class Place {
public:
    explicit Place(int fd) : m_fd(fd), m_at(kLine + NowUs()) { m_held = Lock(F_RDLCK); }
    ~Place() {
        if (!m_held) return;
        const int error = errno;
        Lock(F_UNLCK);
        errno = error;
    }
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;

    // Whether the turn is ours to try: no one who came before still waits. `free` tells whether
    // no one holds the turn at all, which is looked at only while someone stands ahead.
    bool First(const std::function<bool()>& free) {
        if (!m_held || m_leftFreeInAllUs >= kLineHeedsUs) return true;
        int looks = 64;
        const Ahead ahead = FirstInLine(m_fd, kLine, m_at, NowUs(), m_passed, looks);
        if (ahead.kind != Ahead::Waiter) return true;
        // Only a turn no one holds is left free: the first in line may be a save waiting for
        // readers, which a reader behind it must not join.
        if (!free()) {
            m_lastFree = -1;
            return false;
        }
        const qint64 now = SteadyUs();
        if (m_lastFree >= 0) {
            const qint64 seen = std::min(now - m_lastFree, kLookCountsUs);
            m_leftFreeUs += seen;
            m_leftFreeInAllUs += seen;
        }
        m_lastFree = now;
        if (m_leftFreeUs >= kLeftFreeUs) {
            // Passed for the rest of this wait; the one behind it, first now, has its own time.
            m_passed.push_back(ahead.at);
            m_leftFreeUs = 0;
        }
        return false;
    }

private:
    bool Lock(short type) const {
        struct flock lock {};
        lock.l_type = type;
        lock.l_whence = SEEK_SET;
        lock.l_start = m_at;
        lock.l_len = 1;
        return ::fcntl(m_fd, F_OFD_SETLK, &lock) == 0;
    }

    int m_fd;
    off_t m_at;
    bool m_held = false;
    std::vector<off_t> m_passed;
    // How long the turn was seen free with someone ahead since the last one passed, and in all;
    // when it was last seen so, if it was at the last look.
    qint64 m_leftFreeUs = 0;
    qint64 m_leftFreeInAllUs = 0;
    qint64 m_lastFree = -1;
};

// Tries `tryOnce` (a lock call on `fd` that never waits: 0 when taken, else -1 with errno) in its
// place in line, every tenth of a millisecond, for at most TurnWaitMs, and once more when the bound
// is reached, whatever the line says. `free` tells whether no one holds the turn. True once taken,
// or when the disk keeps no locks (each goes on alone); false with errno EWOULDBLOCK when the
// bound passed.
bool WaitForTurn(int fd, const std::function<int()>& tryOnce, const std::function<bool()>& free) {
    const QDeadlineTimer deadline(TurnWaitMs);
    Place place(fd);
    for (;;) {
        const bool last = deadline.hasExpired();
        if ((last || place.First(free)) && (tryOnce() == 0 || !Busy(errno))) return true;
        if (last) break;
        ::usleep(100);
    }
    errno = EWOULDBLOCK;
    return false;
}

}  // namespace

bool TryFileTurn(int fd, bool alone) {
    struct flock lock {};
    lock.l_type = alone ? F_WRLCK : F_RDLCK;
    lock.l_whence = SEEK_SET;
    lock.l_len = kLine;
    return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

bool TakeFileTurn(int fd, bool alone) {
    const auto free = [fd] {
        struct flock probe {};
        probe.l_type = F_WRLCK;
        probe.l_whence = SEEK_SET;
        probe.l_len = kLine;
        return ::fcntl(fd, F_OFD_GETLK, &probe) == 0 && probe.l_type == F_UNLCK;
    };
    const auto take = [fd, alone] { return TryFileTurn(fd, alone) ? 0 : -1; };
    return WaitForTurn(fd, take, free);
}

QString BusyReason() { return QString::fromUtf8(AppTexts::FileBusy); }

FolderTurn::FolderTurn(const QString& folder, Kind kind)
    : m_fd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (m_fd < 0) return;
    const int operation = kind == Save ? LOCK_EX : LOCK_SH;
    // A flock cannot be looked at without being taken: a turn no one holds is taken alone and let go.
    const auto free = [this] {
        if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) return false;
        ::flock(m_fd, LOCK_UN);
        return true;
    };
    const auto take = [this, operation] { return ::flock(m_fd, operation | LOCK_NB); };
    m_taken = WaitForTurn(m_fd, take, free);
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
    // A save of it cut short, by anyone, is told rather than its mix of old and new bytes read.
    if (const QString cut = CutSaveRefusal(fd, path); !cut.isEmpty()) return Opened{nullptr, texts.Refusal(cut), 0};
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
