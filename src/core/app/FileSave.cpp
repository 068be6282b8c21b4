#include "app/FileSave.h"

#include "app/AppTexts.h"
#include "app/FileReason.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString T(const char* text) { return QString::fromUtf8(text); }

// The error numbers a save can meet whose reason we name.
constexpr int kNamedErrors[] = {ENOSPC, EDQUOT, EFBIG, EACCES, EPERM, EROFS, ENOENT,
                                ENOTDIR, EISDIR, ENAMETOOLONG, EIO, EMFILE, ENFILE};

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

// The file a save to `path` replaces: its links followed (a link to a missing file names the file
// the save creates; a loop of links is left as it is).
QFileInfo SaveTarget(const QString& path) {
    QFileInfo info(path);
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth) info.setFile(info.symLinkTarget());
    return info.isSymLink() ? QFileInfo(path) : info;
}

// Why a save onto `target` may not even start; empty when it may.
QString Refusal(const QFileInfo& target) {
    if (target.isDir()) return SaveReason(EISDIR);
    if (!target.absoluteDir().exists()) return SaveReason(ENOENT);
    if (!target.exists()) return {};
    if (!target.isFile()) return T(AppTexts::SaveNotARegularFile);
    // The system tells a read-only disk from a refused access.
    if (::access(Native(target.absoluteFilePath()).constData(), W_OK) != 0) return SaveReason(errno);
    return {};
}

// Whether an error making a file says the folder takes no new file: the user may not write in
// it, or its disk has no room for one more.
bool TakesNoNewFile(int error) { return error == EACCES || error == EPERM || error == ENOSPC || error == EDQUOT; }

// Why a new file could not be made beside `target`, naming the folder when the user may not write in it.
QString NewFileReason(const QFileInfo& target, int error) {
    if (error != EACCES && error != EPERM) return SaveReason(error);
    return T(AppTexts::SaveFolderTakesNoFile).arg(QDir::toNativeSeparators(target.absolutePath()));
}

// Makes the written file durable, gives it the mode it keeps and puts it at `target`; 0, else the
// error number. The mode comes last: a file whose owner may not read or write it (0200, or 0400
// under the user's umask) is still written and synced through the descriptor made at 0600.
int PutInPlace(int fd, const QString& written, const QFileInfo& target, mode_t mode) {
    int error = 0;
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) error = errno;
    if (error == 0 && ::fchmod(fd, mode) != 0) error = errno;
    if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
    if (error == 0 && std::rename(Native(written).constData(), Native(target.absoluteFilePath()).constData()) != 0)
        error = errno;
    return error;
}

// A new hidden name beside `target`, of one short length whatever the target's: a name the
// folder accepts always leaves room for the temporary one.
QString NameBeside(const QFileInfo& target) {
    const QString tag = QStringLiteral("%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    return target.absoluteDir().filePath(QStringLiteral(".keno-") + tag + QStringLiteral(".tmp"));
}

// Makes a new empty file or folder beside `target`; -1 and errno on failure. A new file is made
// with `mode`, a folder with the user's usual mode.
int MakeBeside(const QFileInfo& target, bool folder, mode_t mode, QString* made) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        *made = NameBeside(target);
        const QByteArray name = Native(*made);
        if (folder) {
            if (::mkdir(name.constData(), 0777) == 0) return 0;
        } else {
            const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (fd >= 0) return fd;
        }
        if (errno != EEXIST) return -1;
    }
    return -1;
}

// A folder itself, not a link to one.
bool IsRealFolder(const QString& path) {
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink();
}

// Anything at `path`, a link to nothing included.
bool StandsThere(const QString& path) {
    struct stat st {};
    return ::lstat(Native(path).constData(), &st) == 0;
}

void RemoveEntry(const QString& path) {
    if (IsRealFolder(path)) {
        QDir(path).removeRecursively();
        return;
    }
    QFile::remove(path);
}

bool SystemRename(const QString& from, const QString& to) {
    return std::rename(Native(from).constData(), Native(to).constData()) == 0;
}

// Puts each written file or folder in its place, all or none (see ReplaceFolderWith).
Outcome PutInPlaceTogether(const std::vector<WrittenBeside>& entries, const QString& failure, const RenameFn& rename) {
    const RenameFn& move = rename ? rename : RenameFn(SystemRename);
    struct Step {
        const WrittenBeside* entry;
        QString aside;  // where the old one waits; empty when there was none
        bool in = false;
    };
    std::vector<Step> steps;
    // Moves the old one aside, then the new one in; false with errno when a move fails.
    const auto putInPlace = [&](const WrittenBeside& entry) {
        Step& step = steps.emplace_back(Step{&entry, {}, false});
        if (StandsThere(entry.Place)) {
            // A placeholder of the old one's kind keeps the hidden name ours until the old one takes it.
            const bool folder = IsRealFolder(entry.Place);
            QString aside;
            const int made = MakeBeside(QFileInfo(entry.Place), folder, 0600, &aside);
            if (made < 0) return false;
            if (!folder) ::close(made);
            if (!move(entry.Place, aside)) {
                const int error = errno;
                RemoveEntry(aside);
                errno = error;
                return false;
            }
            step.aside = aside;
        }
        step.in = move(entry.Written, entry.Place);
        return step.in;
    };
    int error = 0;
    const WrittenBeside* failedEntry = nullptr;
    for (const WrittenBeside& entry : entries)
        if (!putInPlace(entry)) {
            error = errno;
            failedEntry = &entry;
            break;
        }
    if (!failedEntry) {
        for (const Step& step : steps)
            if (!step.aside.isEmpty()) RemoveEntry(step.aside);
        return Outcome::Ok();
    }
    // Each old one comes back, the last moved first. An old one that cannot come back (the disk
    // turned read-only, or went away) is never removed: it stays under its hidden name, and the
    // message names it.
    QStringList stranded;
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        const bool newOut = !step->in || move(step->entry->Place, step->entry->Written);
        if (step->aside.isEmpty()) continue;
        if (!newOut || !move(step->aside, step->entry->Place))
            stranded.prepend(
                T(AppTexts::ReplaceOldKeptAs)
                    .arg(QDir::toNativeSeparators(step->entry->Place), QDir::toNativeSeparators(step->aside)));
    }
    // The new ones go, from the names they were written under (an old one is never there).
    for (const WrittenBeside& entry : entries) RemoveEntry(entry.Written);
    QString message =
        SaveFailureMessage(failedEntry->Failure.isEmpty() ? failure : failedEntry->Failure, SaveReason(error), false);
    if (!stranded.isEmpty())
        message += QLatin1Char(' ') + T(AppTexts::ReplaceLeftIncomplete).arg(stranded.join(QStringLiteral(" ; ")));
    return Outcome::Failure(message);
}

}  // namespace

// Qt keeps the system's text of the error, not its number: the number is found back from it.
QString SaveReasonOf(const QFileDevice& file, int lastError) {
    const QString text = file.errorString();
    for (int code : kNamedErrors)
        if (text.contains(qt_error_string(code))) return SaveReason(code);
    // A write cut short is reported by Qt without the system's reason; the error number of the
    // write that failed after it still holds it.
    if (lastError == ENOSPC || lastError == EDQUOT || lastError == EFBIG || lastError == EIO) return SaveReason(lastError);
    return FileReason(file);
}

QString SaveReason(int errorNumber) {
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT: return T(AppTexts::SaveNoSpace);
    case EFBIG: return T(AppTexts::SaveTooLarge);
    case EACCES:
    case EPERM: return T(AppTexts::SaveDenied);
    case EROFS: return T(AppTexts::SaveReadOnlyDisk);
    case ENOENT:
    case ENOTDIR: return T(AppTexts::SaveNoFolder);
    case EISDIR: return T(AppTexts::SaveIsFolder);
    case ENAMETOOLONG: return T(AppTexts::SaveNameTooLong);
    case EIO: return T(AppTexts::SaveDiskError);
    case EMFILE:
    case ENFILE: return T(AppTexts::SaveTooManyFiles);
    default: return T(AppTexts::SaveOtherError);
    }
}

QString SaveFailureMessage(const QString& failure, const QString& reason, bool hadFile) {
    QString message = failure + QStringLiteral(" : ") + reason + QLatin1Char('.');
    if (hadFile) message += QLatin1Char(' ') + T(AppTexts::SaveKeepsOld);
    return message;
}

bool SaveFindsFile(const QString& path) { return SaveTarget(path).isFile(); }

QString WriteRefusal(const QString& path) {
    const QFileInfo target = SaveTarget(path);
    if (const QString refused = Refusal(target); !refused.isEmpty()) return refused;
    if (!target.exists() && ::access(Native(target.absolutePath()).constData(), W_OK) != 0)
        return NewFileReason(target, errno);
    return {};
}

namespace {

// Reads the whole file of `fd` from its start.
bool ReadWhole(int fd, QByteArray* bytes) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return false;
    bytes->resize(qsizetype(st.st_size));
    qsizetype done = 0;
    for (ssize_t n = 1; n != 0;) {
        if (done == bytes->size()) bytes->resize(done + 4096);  // the file grew meanwhile
        n = ::pread(fd, bytes->data() + done, size_t(bytes->size() - done), off_t(done));
        if (n < 0 && errno != EINTR) return false;
        if (n > 0) done += n;
    }
    bytes->resize(done);
    return true;
}

// Writes `size` bytes at the start of `fd`; 0, else the error number, with `*done` the bytes written.
int WriteFromStart(int fd, const char* data, qint64 size, qint64* done) {
    for (*done = 0; *done < size;) {
        const ssize_t n = ::pwrite(fd, data + *done, size_t(size - *done), off_t(*done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? errno : EIO;
        *done += n;
    }
    return 0;
}

// A failed sync that only says the file needs none.
bool Synced(int fd) { return ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP; }

// Writes `data` over the file itself (open at `fd`, holding `old`): its owner, group, mode and
// links stay. The room for the new bytes is reserved first where the disk can, so a full disk or a
// size limit is met before a byte changes; on any failure the old bytes and size come back. 0 when
// written, else the error number, `*restored` telling whether the old file is whole again.
int WriteInPlace(int fd, const QByteArray& old, const char* data, qint64 size, bool* restored) {
    *restored = true;
    int error = 0;
    qint64 written = 0;
    bool cut = false;  // the file was shortened to its new size
    if (size > 0 && ::fallocate(fd, 0, 0, off_t(size)) != 0 && errno != EOPNOTSUPP && errno != ENOSYS) error = errno;
    if (error == 0) error = WriteFromStart(fd, data, size, &written);
    if (error == 0 && size < old.size()) {
        if (::ftruncate(fd, off_t(size)) != 0) error = errno;
        cut = error == 0;
    }
    if (error == 0 && !Synced(fd)) error = errno;
    if (error == 0) return 0;
    // Only what changed is written back: past a size limit the old file's end cannot be written,
    // and was never touched.
    struct stat st {};
    bool back = ::fstat(fd, &st) == 0 && (st.st_size == old.size() || ::ftruncate(fd, off_t(old.size())) == 0);
    qint64 rewritten = 0;
    const qint64 changed = cut ? old.size() : std::min<qint64>(written, old.size());
    back = back && WriteFromStart(fd, old.constData(), changed, &rewritten) == 0 && Synced(fd);
    *restored = back;
    return error;
}

// A save under way: the target, checked, and where its bytes go: a new file beside it, or, when
// replacing the file would change who may use it, the file itself.
struct SaveBeside {
    explicit SaveBeside(const QString& sentence) : failure(sentence) {}

    QString failure;  // the saver's sentence
    QFileInfo target;
    bool hadFile = false;
    mode_t mode = 0600;  // the mode the file keeps: the old one's, else the user's usual one, given last
    QString written;     // the new file beside the target; empty when the target is written in place
    int fd = -1;         // the new file, or the target opened to be written in place
    QByteArray old;      // in place: the bytes put back on a failure

    bool InPlace() const { return written.isEmpty() && fd >= 0; }

    // Checks the target and opens what the bytes go to; an empty text when done, else why not.
    QString Start(const QString& path) {
        target = SaveTarget(path);
        hadFile = target.isFile();
        if (const QString refused = Refusal(target); !refused.isEmpty()) return refused;
        struct stat was {};
        const bool replaces = hadFile && ::stat(Native(target.absoluteFilePath()).constData(), &was) == 0;
        // A new file is made with the user's usual mode (his umask, or the folder's default
        // rights) to learn it, then is ours alone while it is written.
        fd = MakeBeside(target, false, replaces ? 0600 : 0666, &written);
        if (fd < 0) {
            const int error = errno;
            written.clear();
            // The file itself may still be written where its folder takes no new one.
            if (replaces && TakesNoNewFile(error)) {
                const int opened = OpenInPlace();
                return opened == 0 ? QString() : NewFileReason(target, opened == EACCES ? error : opened);
            }
            return NewFileReason(target, error);
        }
        struct stat made {};
        if (::fstat(fd, &made) != 0) return SaveReason(errno);
        mode = replaces ? was.st_mode & 07777 : made.st_mode & 07777;
        if (!replaces) return ::fchmod(fd, 0600) == 0 ? QString() : SaveReason(errno);
        // The new file keeps the old one's owner and group; where the user may not give them (the
        // file of another, a group he is not in), the file itself is written. One whose bytes he
        // may not read, to put them back on a failure, is replaced as it is.
        if ((made.st_uid != was.st_uid || made.st_gid != was.st_gid) && ::fchown(fd, was.st_uid, was.st_gid) != 0) {
            const int beside = fd;
            if (OpenInPlace() == 0) {
                ::close(beside);
                QFile::remove(written);
                written.clear();
            } else {
                fd = beside;
            }
        }
        return {};
    }

    // Opens the target to be written in place and reads its bytes; 0, else the error number.
    int OpenInPlace() {
        const int file =
            ::open(Native(target.absoluteFilePath()).constData(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (file < 0) return errno;
        struct stat st {};
        int error = ::fstat(file, &st) != 0 ? errno : 0;
        if (error == 0 && !S_ISREG(st.st_mode)) error = EINVAL;
        if (error == 0 && !ReadWhole(file, &old)) error = errno;
        if (error != 0) {
            ::close(file);
            old.clear();
            return error;
        }
        fd = file;
        return 0;
    }

    // What is open goes, the new file with it; the message says why, and whether the old file is kept.
    Outcome Failed(const QString& reason, bool oldWhole = true) {
        if (fd >= 0) ::close(fd);
        fd = -1;
        if (!written.isEmpty()) QFile::remove(written);
        if (oldWhole) return Outcome::Failure(SaveFailureMessage(failure, reason, hadFile));
        return Outcome::Failure(SaveFailureMessage(failure, reason, false) + QLatin1Char(' ') +
                                T(AppTexts::SaveOldMayBeDamaged));
    }

    // The new file, written whole, takes the target's place.
    Outcome Finish() {
        const int error = PutInPlace(fd, written, target, mode);
        fd = -1;
        return error == 0 ? Outcome::Ok() : Failed(SaveReason(error));
    }

    // The target itself gets `bytes`.
    Outcome FinishInPlace(const QByteArray& bytes) {
        bool restored = true;
        const int error = WriteInPlace(fd, old, bytes.constData(), bytes.size(), &restored);
        if (error != 0) return Failed(SaveReason(error), restored);
        ::close(fd);  // the bytes are synced
        fd = -1;
        return Outcome::Ok();
    }
};

// Saves `bytes` when the caller has them all, else what `write` puts on the device.
Outcome Save(const QString& path, const QString& failure, const QByteArray* bytes,
             const std::function<bool(QIODevice&)>& write) {
    SaveBeside save(failure);
    if (const QString refused = save.Start(path); !refused.isEmpty()) return save.Failed(refused);
    if (save.InPlace()) {
        if (bytes) return save.FinishInPlace(*bytes);
        // All the bytes are known before the file is touched.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        if (!write(buffer)) return save.Failed(T(AppTexts::SaveOtherError));
        return save.FinishInPlace(buffer.data());
    }
    QString reason;
    {
        QFile file;
        if (!file.open(save.fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
            reason = SaveReasonOf(file);
        } else {
            // The last bytes may still wait in the device's buffer: they are flushed, and the error
            // looked at, before the file is said complete.
            errno = 0;
            const bool done = bytes ? file.write(*bytes) == bytes->size() : write(file);
            if (!done || !file.flush() || file.error() != QFileDevice::NoError) reason = SaveReasonOf(file, errno);
            file.close();
            if (reason.isEmpty() && file.error() != QFileDevice::NoError) reason = SaveReasonOf(file, errno);
        }
    }
    return reason.isEmpty() ? save.Finish() : save.Failed(reason);
}

}  // namespace

Outcome SaveFileWith(const QString& path, const QString& failure, const std::function<bool(QIODevice&)>& write) {
    return Save(path, failure, nullptr, write);
}

Outcome SaveFileBytes(const QString& path, const QByteArray& bytes, const QString& failure) {
    return Save(path, failure, &bytes, {});
}

Outcome ReplaceFolderWith(const QString& folder, const QString& failure,
                          const std::function<Outcome(const QString& fresh)>& write,
                          const std::vector<WrittenBeside>& alongside, const RenameFn& rename) {
    const auto dropAlongside = [&alongside] {
        for (const WrittenBeside& entry : alongside) RemoveEntry(entry.Written);
    };
    // errno is read by the caller, before any removal can change it.
    const auto failed = [&](int error) {
        dropAlongside();
        return Outcome::Failure(SaveFailureMessage(failure, SaveReason(error), false));
    };
    const QFileInfo target(QFileInfo(folder).absoluteFilePath());
    if (target.exists() && !target.isDir()) return failed(ENOTDIR);
    if (!target.absoluteDir().exists()) return failed(ENOENT);
    QString fresh;
    if (MakeBeside(target, true, 0, &fresh) < 0) return failed(errno);
    if (target.exists()) {
        struct stat old {};
        if (::stat(Native(target.absoluteFilePath()).constData(), &old) == 0)
            ::chmod(Native(fresh).constData(), old.st_mode & 07777);
    }
    if (const Outcome written = write(fresh); !written) {
        QDir(fresh).removeRecursively();
        dropAlongside();
        return written;
    }
    std::vector<WrittenBeside> entries{{fresh, target.absoluteFilePath()}};
    entries.insert(entries.end(), alongside.begin(), alongside.end());
    return PutInPlaceTogether(entries, failure, rename);
}

Outcome CheckReadableFile(const QString& path, const QString& shownName) {
    const QFileInfo info(path);
    if (info.exists() && !info.isFile() && !info.isDir())
        return Outcome::Failure(T(AppTexts::NotARegularFile).arg(shownName));
    return Outcome::Ok();
}
