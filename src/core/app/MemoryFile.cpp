/*
 * Gives the program a private scratch file: a file of memory first, else an unnamed file in the
 * temporary folder, and when both fail it keeps a French refusal instead of a descriptor. Reads
 * use pread at explicit offsets, so the descriptor's own position, which a writer reopening Name()
 * may move, plays no part. CopyTo streams the file in 1 MiB pieces through Read. ShortReason
 * weighs the process's file size limit and the temporary folder's free room to explain why a
 * writer stopped short.
 */
#include "app/MemoryFile.h"

#include "app/AppTexts.h"
#include "app/FileSave.h"

#include <QDir>
#include <QFile>
#include <QIODevice>

#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

QString T(const char* text) { return QString::fromUtf8(text); }
QString TempFolder() { return QDir::toNativeSeparators(TempFolderPath()); }

// A writer stopped by a full folder has filled it to its last blocks: less than this is no room.
// It names why a document known cut short was cut, never whether it was.
constexpr qint64 kNoRoom = 64 * 1024;

}  // namespace

MemoryFile::MemoryFile() {
    // A file of memory has no path and takes no disk room; MFD_CLOEXEC keeps it out of programs
    // started through exec.
    m_fd = ::memfd_create("keno", MFD_CLOEXEC);
    if (m_fd >= 0) return;
    // O_TMPFILE makes a file with no name in the folder, readable only by its owner (0600), that
    // disappears with its last descriptor.
    m_fd = ::open(QFile::encodeName(TempFolderPath()).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (m_fd >= 0) {
        m_inTempFolder = true;
        return;
    }
    // errno is kept before any text is built, since those calls may change it; it is the error of
    // this second open, not of memfd_create.
    const int error = errno;
    m_refusal = error == ENOSPC || error == EDQUOT
                    ? TempFolderFullReason()
                    : T(AppTexts::TempFolderRefused).arg(TempFolder(), SaveReason(error));
}

MemoryFile::~MemoryFile() {
    if (m_fd >= 0) ::close(m_fd);
}

QString MemoryFile::Name() const { return QStringLiteral("/proc/self/fd/%1").arg(m_fd); }

qint64 MemoryFile::Size() const {
    struct stat st {};
    return m_fd >= 0 && ::fstat(m_fd, &st) == 0 ? qint64(st.st_size) : -1;
}

QByteArray MemoryFile::Read(qint64 offset, qint64 size) const {
    // A negative size gives an empty result and no read.
    QByteArray bytes(qsizetype(std::max<qint64>(size, 0)), Qt::Uninitialized);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pread(m_fd, bytes.data() + done, size_t(bytes.size() - done), off_t(offset + done));
        // An interrupted read is retried; any other error drops everything read so far, and 0
        // bytes means the end, where the result is cut to what was read.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return {};
        if (n == 0) break;
        done += n;
    }
    bytes.truncate(done);
    return bytes;
}

bool MemoryFile::CopyTo(QIODevice& out) const {
    constexpr qint64 kPiece = 1 << 20;
    const qint64 size = Size();
    if (size < 0) return false;
    for (qint64 at = 0; at < size; at += kPiece) {
        const QByteArray piece = Read(at, std::min(kPiece, size - at));
        // A piece shorter than asked means the file shrank or a read failed; both count as a
        // failed copy.
        if (piece.size() != std::min(kPiece, size - at) || out.write(piece) != piece.size()) return false;
    }
    return true;
}

QString MemoryFile::ShortReason() const {
    const qint64 limit = FileSizeLimitNow();
    // At or past the limit the writer was stopped by it: with a limit of 1000000, a size of
    // 1000000 gives the EFBIG reason.
    if (limit >= 0 && Size() >= limit) return SaveReason(EFBIG);
    // Room is checked only for the temporary-folder fallback, since a file of memory takes none of
    // the folder's.
    return m_inTempFolder && !TempFolderHasRoom(kNoRoom) ? TempFolderFullReason() : QString();
}

QString TempFolderPath() {
    // Qt gives no path for a folder that is not there.
    const QString path = QDir::tempPath();
    if (!path.isEmpty()) return path;
    const QString asked = qEnvironmentVariable("TMPDIR");
    return asked.isEmpty() ? QStringLiteral("/tmp") : QDir::cleanPath(asked);
}

qint64 FileSizeLimitNow() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return -1;
    return qint64(limit.rlim_cur);
}

bool TempFolderHasRoom(qint64 bytes) {
    struct statvfs disk {};
    // When the folder cannot be measured it is taken as having room, so no full-folder reason is
    // given.
    if (::statvfs(QFile::encodeName(TempFolderPath()).constData(), &disk) != 0) return true;
    // The blocks kept for the system administrator are room for root only.
    const auto blocks = ::geteuid() == 0 ? disk.f_bfree : disk.f_bavail;
    // With 100 free blocks of 4096 bytes, 409600 bytes of room is enough for 65536.
    return qint64(blocks) * qint64(disk.f_frsize) >= bytes;
}

QString TempFolderFullReason() { return T(AppTexts::TempFolderFull).arg(TempFolder()); }
