#include "app/FileSave.h"

#include "app/AppTexts.h"
#include "app/FileReason.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

QString T(const char* text) { return QString::fromUtf8(text); }

// The error numbers a save can meet whose reason we name.
constexpr int kNamedErrors[] = {ENOSPC, EDQUOT, EFBIG, EACCES, EPERM, EROFS, ENOENT,
                                ENOTDIR, EISDIR, ENAMETOOLONG, EIO, EMFILE, ENFILE};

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

QString SaveFailureMessage(const QString& failure, const QString& reason) {
    return failure + QStringLiteral(" : ") + reason + QStringLiteral(". ") + T(AppTexts::SaveKeepsOld);
}

Outcome SaveFileWith(const QString& path, const QString& failure, const std::function<bool(QIODevice&)>& write) {
    auto failed = [&failure](const QString& reason) { return Outcome::Failure(SaveFailureMessage(failure, reason)); };
    const QFileInfo info(path);
    if (info.isDir()) return failed(SaveReason(EISDIR));
    if (!info.absoluteDir().exists()) return failed(SaveReason(ENOENT));
    if (info.exists() && !info.isWritable()) return failed(SaveReason(EACCES));

    QSaveFile file(path);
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

Outcome ReplaceWithWrittenFile(const QString& written, const QString& path, const QString& failure) {
    const QByteArray from = QFile::encodeName(written);
    int error = 0;
    const int fd = ::open(from.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP)) error = errno;
    if (fd >= 0) ::close(fd);
    if (error == 0 && std::rename(from.constData(), QFile::encodeName(path).constData()) != 0) error = errno;
    if (error == 0) return Outcome::Ok();
    QFile::remove(written);
    return Outcome::Failure(SaveFailureMessage(failure, SaveReason(error)));
}

Outcome CheckReadableFile(const QString& path, const QString& shownName) {
    const QFileInfo info(path);
    if (info.exists() && !info.isFile() && !info.isDir())
        return Outcome::Failure(T(AppTexts::NotARegularFile).arg(shownName));
    return Outcome::Ok();
}
