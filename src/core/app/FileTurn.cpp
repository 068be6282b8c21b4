#include "app/FileTurn.h"

#include "app/AppTexts.h"
#include "app/FileSave.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

namespace {

bool Busy(int error) { return error == EAGAIN || error == EWOULDBLOCK || error == EACCES; }

// Tries `tryOnce` (a lock call that never waits: 0 when taken, else -1 with errno) again every
// tenth of a millisecond, for at most TurnWaitMs: a lock let go by a run that takes it again at
// once is taken in that moment by one that waits. Who gets it first is left to chance, not to the
// order of arrival. True once taken, or when the disk keeps no locks (each goes on alone); false
// with errno EWOULDBLOCK when the bound passed.
bool WaitForTurn(const std::function<int()>& tryOnce) {
    const QDeadlineTimer deadline(TurnWaitMs);
    for (;;) {
        if (tryOnce() == 0 || !Busy(errno)) return true;
        if (deadline.hasExpired()) break;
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
    return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

bool TakeFileTurn(int fd, bool alone) {
    return WaitForTurn([fd, alone] { return TryFileTurn(fd, alone) ? 0 : -1; });
}

QString BusyReason() { return QString::fromUtf8(AppTexts::FileBusy); }

FolderTurn::FolderTurn(const QString& folder, Kind kind)
    : m_fd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (m_fd < 0) return;
    const int operation = kind == Save ? LOCK_EX : LOCK_SH;
    m_taken = WaitForTurn([this, operation] { return ::flock(m_fd, operation | LOCK_NB); });
}

FolderTurn::~FolderTurn() {
    if (m_fd >= 0) ::close(m_fd);
}

OutcomeOf<std::unique_ptr<QFile>> OpenSavedFile(const QString& path, const ReadTexts& texts) {
    using Opened = OutcomeOf<std::unique_ptr<QFile>>;
    const QByteArray name = QFile::encodeName(path);
    const QString notAFile = QString::fromUtf8(AppTexts::NotARegularFile).arg(texts.ShownName);
    // A pipe or a device is refused before it is opened; one put there meanwhile is opened
    // without waiting for a writer, then refused for what it is.
    struct stat st {};
    if (::stat(name.constData(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
        return Opened::Failure(notAFile);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Opened::Failure(texts.CannotOpen);
    auto file = std::make_unique<QFile>(path);
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Opened::Failure(texts.CannotOpen);
    }
    if (::fstat(fd, &st) != 0) return Opened::Failure(texts.CannotOpen);
    if (!S_ISREG(st.st_mode)) return Opened::Failure(S_ISDIR(st.st_mode) ? texts.CannotOpen : notAFile);
    if (!TakeFileTurn(fd, false)) {
        if (!texts.Busy.isEmpty()) return Opened::Failure(texts.Busy);
        QString sentence = texts.CannotOpen;
        if (sentence.endsWith(QLatin1Char('.'))) sentence.chop(1);
        return Opened::Failure(sentence + QStringLiteral(" : ") + BusyReason() + QLatin1Char('.'));
    }
    // A save of it cut short, by anyone, is told rather than its mix of old and new bytes read.
    if (const QString copy = InterruptedCopyBeside(path, fd); !copy.isEmpty())
        return Opened::Failure(texts.CannotOpen + QLatin1Char(' ') +
                               QString::fromUtf8(AppTexts::SaveCutShortBeside).arg(QDir::toNativeSeparators(copy)));
    return Opened(std::move(file));
}

OutcomeOf<QByteArray> ReadSavedFile(const QString& path, qint64 maxSize, const ReadTexts& texts) {
    using Read = OutcomeOf<QByteArray>;
    OutcomeOf<std::unique_ptr<QFile>> opened = OpenSavedFile(path, texts);
    if (!opened) return Read::Failure(opened.message());
    QFile& file = *opened.value();
    // The size is looked at once the turn is ours: a save may have changed it meanwhile.
    if (file.size() > maxSize) return Read::Failure(texts.TooLarge);
    const QByteArray data = file.read(maxSize + 1);
    if (file.error() != QFileDevice::NoError) return Read::Failure(texts.CannotOpen);
    if (data.size() > maxSize) return Read::Failure(texts.TooLarge);
    return data;
}
