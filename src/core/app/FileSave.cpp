#include "app/FileSave.h"

#include "app/AppTexts.h"
#include "app/FileReason.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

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

// The file a save to `path` replaces: its links followed the way QSaveFile follows them (a link
// to a missing file names the file the save creates; a loop of links is left as it is).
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

bool Synced(const QString& path, int* error) {
    const int fd = ::open(Native(path).constData(), O_RDONLY | O_CLOEXEC);
    bool ok = fd >= 0 && (::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP);
    if (!ok) *error = errno;
    if (fd >= 0) ::close(fd);
    return ok;
}

// A new hidden name beside `target` (".name.3f2a9c.ext"), the extension kept for libraries that
// look at it.
QString NameBeside(const QFileInfo& target) {
    const QString tag = QString::number(QRandomGenerator::global()->generate() & 0xFFFFFF, 16);
    const QString suffix = target.suffix();
    const QString base = suffix.isEmpty() ? target.fileName() : target.completeBaseName();
    QString name = QLatin1Char('.') + base + QLatin1Char('.') + tag;
    if (!suffix.isEmpty()) name += QLatin1Char('.') + suffix;
    return target.absoluteDir().filePath(name);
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

Outcome SaveFileWith(const QString& path, const QString& failure, const std::function<bool(QIODevice&)>& write) {
    const QFileInfo target = SaveTarget(path);
    const bool hadFile = target.isFile();
    auto failed = [&](const QString& reason) { return Outcome::Failure(SaveFailureMessage(failure, reason, hadFile)); };
    if (const QString refused = Refusal(target); !refused.isEmpty()) return failed(refused);

    QSaveFile file(target.filePath());
    if (!file.open(QIODevice::WriteOnly)) return failed(SaveReasonOf(file));
    // The last bytes may still wait in the device's buffer: they are flushed and the error looked
    // at here, since commit() does not report a failed final flush.
    errno = 0;
    if (!write(file) || !file.flush() || file.error() != QFileDevice::NoError) {
        const QString reason = SaveReasonOf(file, errno);
        file.cancelWriting();
        return failed(reason);
    }
    // Some file systems only report a full disk when the data is synced.
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != ENOTSUP) {
        const int error = errno;
        file.cancelWriting();
        return failed(SaveReason(error));
    }
    if (!file.commit()) return failed(SaveReasonOf(file));
    return Outcome::Ok();
}

Outcome SaveFileBytes(const QString& path, const QByteArray& bytes, const QString& failure) {
    return SaveFileWith(path, failure, [&bytes](QIODevice& device) { return device.write(bytes) == bytes.size(); });
}

Outcome SaveFileByName(const QString& path, const QString& failure,
                       const std::function<QString(const QString& name)>& write) {
    const QFileInfo target = SaveTarget(path);
    const bool hadFile = target.isFile();
    auto failed = [&](const QString& reason) { return Outcome::Failure(SaveFailureMessage(failure, reason, hadFile)); };
    if (const QString refused = Refusal(target); !refused.isEmpty()) return failed(refused);

    // The mode of the file replaced, given once the file is ours alone; else the usual one.
    struct stat old {};
    const bool keepMode = hadFile && ::stat(Native(target.absoluteFilePath()).constData(), &old) == 0;
    QString written;
    const int fd = MakeBeside(target, false, keepMode ? 0600 : 0666, &written);
    if (fd < 0) return failed(SaveReason(errno));
    int error = 0;
    if (keepMode && ::fchmod(fd, old.st_mode & 07777) != 0) error = errno;
    ::close(fd);
    if (error != 0) {
        QFile::remove(written);
        return failed(SaveReason(error));
    }
    errno = 0;
    const QString reason = write(written);
    if (!reason.isEmpty()) {
        QFile::remove(written);
        return failed(reason);
    }
    if (Synced(written, &error) &&
        std::rename(Native(written).constData(), Native(target.absoluteFilePath()).constData()) == 0)
        return Outcome::Ok();
    if (error == 0) error = errno;
    QFile::remove(written);
    return failed(SaveReason(error));
}

Outcome ReplaceFolderWith(const QString& folder, const QString& failure,
                          const std::function<Outcome(const QString& fresh)>& write) {
    auto failed = [&failure](int error) {
        return Outcome::Failure(SaveFailureMessage(failure, SaveReason(error), false));
    };
    const QFileInfo target(QFileInfo(folder).absoluteFilePath());
    if (target.exists() && !target.isDir()) return failed(ENOTDIR);
    if (!target.absoluteDir().exists()) return failed(ENOENT);
    QString fresh;
    if (MakeBeside(target, true, 0, &fresh) < 0) return failed(errno);
    const auto removeFresh = [&fresh] { QDir(fresh).removeRecursively(); };
    // errno is read by the caller, before the new folder's removal can change it.
    const auto failedRemovingFresh = [&](int error) {
        removeFresh();
        return failed(error);
    };
    if (target.exists()) {
        struct stat old {};
        if (::stat(Native(target.absoluteFilePath()).constData(), &old) == 0)
            ::chmod(Native(fresh).constData(), old.st_mode & 07777);
    }
    if (const Outcome written = write(fresh); !written) {
        removeFresh();
        return written;
    }
    const QByteArray from = Native(fresh);
    const QByteArray to = Native(target.absoluteFilePath());
    if (!target.exists()) {
        if (std::rename(from.constData(), to.constData()) == 0) return Outcome::Ok();
        return failedRemovingFresh(errno);
    }
    // The two folders trade places in one step; the old one, now under the new one's name, goes.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_EXCHANGE) == 0) {
        removeFresh();
        return Outcome::Ok();
    }
    if (errno != EINVAL && errno != ENOSYS) return failedRemovingFresh(errno);
    // A file system that cannot trade them: the old folder steps aside, and comes back if the
    // new one cannot take its place.
    QString aside;
    if (MakeBeside(target, true, 0, &aside) < 0 || ::rmdir(Native(aside).constData()) != 0 ||
        std::rename(to.constData(), Native(aside).constData()) != 0)
        return failedRemovingFresh(errno);
    if (std::rename(from.constData(), to.constData()) != 0) {
        const int error = errno;
        std::rename(Native(aside).constData(), to.constData());
        return failedRemovingFresh(error);
    }
    QDir(aside).removeRecursively();
    return Outcome::Ok();
}

Outcome CheckReadableFile(const QString& path, const QString& shownName) {
    const QFileInfo info(path);
    if (info.exists() && !info.isFile() && !info.isDir())
        return Outcome::Failure(T(AppTexts::NotARegularFile).arg(shownName));
    return Outcome::Ok();
}
