#include "app/FileSave.h"

#include "app/AppTexts.h"
#include "app/FileReason.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <optional>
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

// Makes the written file durable, gives it the mode it keeps and puts it at `target`; 0, else the
// error number. The mode comes last: a file whose owner may not read or write it (0200, 0464 made
// writable through its group) is still written and synced through the descriptor made at 0600.
int PutInPlace(int fd, const QString& written, const QFileInfo& target, const std::optional<mode_t>& mode) {
    int error = 0;
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) error = errno;
    if (error == 0 && mode && ::fchmod(fd, *mode) != 0) error = errno;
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
    if (!target.exists() && ::access(Native(target.absolutePath()).constData(), W_OK) != 0) return SaveReason(errno);
    return {};
}

namespace {

// A save under way: the target, checked, and the new file beside it, opened for writing.
struct SaveBeside {
    explicit SaveBeside(const QString& sentence) : failure(sentence) {}

    QString failure;  // the saver's sentence
    QFileInfo target;
    bool hadFile = false;
    std::optional<mode_t> mode;  // the mode of the file replaced, given just before the rename
    QString written;
    int fd = -1;

    // Checks the target and makes the new file beside it; an empty text when done, else why not.
    QString Start(const QString& path) {
        target = SaveTarget(path);
        hadFile = target.isFile();
        if (const QString refused = Refusal(target); !refused.isEmpty()) return refused;
        struct stat old {};
        if (hadFile && ::stat(Native(target.absoluteFilePath()).constData(), &old) == 0) mode = old.st_mode & 07777;
        // Ours alone and writable by us while it is written, whatever the mode it keeps.
        fd = MakeBeside(target, false, mode ? 0600 : 0666, &written);
        return fd < 0 ? SaveReason(errno) : QString();
    }

    // The new file, if any, goes; the message says why, and whether the old one is kept.
    Outcome Failed(const QString& reason) {
        if (fd >= 0) ::close(fd);
        fd = -1;
        if (!written.isEmpty()) QFile::remove(written);
        return Outcome::Failure(SaveFailureMessage(failure, reason, hadFile));
    }

    // The new file, written whole, takes the target's place.
    Outcome Finish() {
        const int error = PutInPlace(fd, written, target, mode);
        fd = -1;
        return error == 0 ? Outcome::Ok() : Failed(SaveReason(error));
    }
};

}  // namespace

Outcome SaveFileWith(const QString& path, const QString& failure, const std::function<bool(QIODevice&)>& write) {
    SaveBeside save(failure);
    if (const QString refused = save.Start(path); !refused.isEmpty()) return save.Failed(refused);
    QString reason;
    {
        QFile file;
        if (!file.open(save.fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
            reason = SaveReasonOf(file);
        } else {
            // The last bytes may still wait in the device's buffer: they are flushed, and the error
            // looked at, before the file is said complete.
            errno = 0;
            if (!write(file) || !file.flush() || file.error() != QFileDevice::NoError)
                reason = SaveReasonOf(file, errno);
            file.close();
            if (reason.isEmpty() && file.error() != QFileDevice::NoError) reason = SaveReasonOf(file, errno);
        }
    }
    return reason.isEmpty() ? save.Finish() : save.Failed(reason);
}

Outcome SaveFileBytes(const QString& path, const QByteArray& bytes, const QString& failure) {
    return SaveFileWith(path, failure, [&bytes](QIODevice& device) { return device.write(bytes) == bytes.size(); });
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
