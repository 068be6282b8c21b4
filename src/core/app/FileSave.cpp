#include "app/FileSave.h"

#include "app/AppTexts.h"
#include "app/FileReason.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utility>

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

// What a save finds at its target, from one look at it: a file gone between two looks would
// otherwise be taken for a folder gone.
struct Place {
    QFileInfo target;
    bool hasFile = false;  // a regular file is there, of status `st`
    struct stat st {};
    QString refusal;  // why the save may not even start
};

Place Look(const QString& path) {
    Place place;
    place.target = SaveTarget(path);
    const QByteArray name = Native(place.target.absoluteFilePath());
    if (::stat(name.constData(), &place.st) == 0) {
        if (S_ISDIR(place.st.st_mode)) place.refusal = SaveReason(EISDIR);
        else if (!S_ISREG(place.st.st_mode)) place.refusal = T(AppTexts::SaveNotARegularFile);
        // The system tells a read-only disk from a refused access; a file gone since is a new one.
        else if (::access(name.constData(), W_OK) == 0) place.hasFile = true;
        else if (errno != ENOENT) {
            place.refusal = SaveReason(errno);
            place.hasFile = true;
        }
        return place;
    }
    if (errno == ENOTDIR) {
        place.refusal = SaveReason(ENOENT);
        return place;
    }
    struct stat folder {};
    if (::stat(Native(place.target.absolutePath()).constData(), &folder) != 0 || !S_ISDIR(folder.st_mode))
        place.refusal = SaveReason(ENOENT);
    return place;
}

// Whether an error making a file says the folder takes no new file: the user may not write in
// it, or its disk has no room for one more.
bool TakesNoNewFile(int error) { return error == EACCES || error == EPERM || error == ENOSPC || error == EDQUOT; }

// A new hidden name in `folder`, of one short length whatever the target's: a name the folder
// accepts always leaves room for ours.
QString NameIn(const QString& folder, const char* suffix) {
    const QString tag = QStringLiteral("%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    return QDir(folder).filePath(QStringLiteral(".keno-") + tag + QLatin1String(suffix));
}

// Makes a new empty file in `folder` with `mode`; its descriptor, else -1 and errno.
int MakeFileIn(const QString& folder, const char* suffix, mode_t mode, QString* made) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        *made = NameIn(folder, suffix);
        const int fd = ::open(Native(*made).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) return fd;
        if (errno != EEXIST) break;
    }
    const int error = errno;
    made->clear();
    errno = error;
    return -1;
}

// Makes a new empty file or folder beside `target`; -1 and errno on failure. A new file is made
// with `mode`, a folder with the user's usual mode.
int MakeBeside(const QFileInfo& target, bool folder, mode_t mode, QString* made) {
    if (!folder) return MakeFileIn(target.absolutePath(), ".tmp", mode, made);
    for (int attempt = 0; attempt < 100; ++attempt) {
        *made = NameIn(target.absolutePath(), ".tmp");
        if (::mkdir(Native(*made).constData(), 0777) == 0) return 0;
        if (errno != EEXIST) break;
    }
    const int error = errno;
    made->clear();
    errno = error;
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

QString NewFileReason(const QString& folder, int error) {
    if (error != EACCES && error != EPERM) return SaveReason(error);
    return T(AppTexts::SaveFolderTakesNoFile).arg(QDir::toNativeSeparators(folder));
}

QString SaveFailureMessage(const QString& failure, const QString& reason, bool hadFile) {
    QString message = failure + QStringLiteral(" : ") + reason + QLatin1Char('.');
    if (hadFile) message += QLatin1Char(' ') + T(AppTexts::SaveKeepsOld);
    return message;
}

bool SaveFindsFile(const QString& path) { return SaveTarget(path).isFile(); }

QString WriteRefusal(const QString& path) {
    const Place place = Look(path);
    if (!place.refusal.isEmpty()) return place.refusal;
    if (!place.hasFile && ::access(Native(place.target.absolutePath()).constData(), W_OK) != 0)
        return NewFileReason(place.target.absolutePath(), errno);
    return {};
}

namespace {

constexpr char kAccessList[] = "system.posix_acl_access";

QString g_keptCopiesFolder;
void (*g_watchInPlace)(InPlaceStep) = nullptr;

QString KeptCopiesFolder() { return g_keptCopiesFolder.isEmpty() ? QDir::tempPath() : g_keptCopiesFolder; }

void Reached(InPlaceStep step) {
    if (g_watchInPlace) g_watchInPlace(step);
}

// Waits for the turn of the file open at `fd`, shared or alone, held until the descriptor is
// closed. A disk that keeps no locks lets everyone go.
void TakeTurn(int fd, short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    while (::fcntl(fd, F_OFD_SETLKW, &lock) != 0 && errno == EINTR) {}
}

// A failed sync that only says the file needs none.
bool Synced(int fd) { return ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP; }

// Makes the names in a folder durable, where the user may open it.
void SyncFolder(const QString& folder) {
    const int fd = ::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Writes `size` bytes at `offset` of `fd`; 0, else the error number, with `*done` the bytes written.
int WriteAt(int fd, const char* data, qint64 size, qint64 offset, qint64* done) {
    for (*done = 0; *done < size;) {
        const ssize_t n = ::pwrite(fd, data + *done, size_t(size - *done), off_t(offset + *done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? errno : EIO;
        *done += n;
    }
    return 0;
}

// Copies the first `limit` bytes of `from` (fewer at its end) over the start of `to`, piece by
// piece; 0, else the error number, with `*copied` the bytes copied.
int CopyBytes(int from, int to, qint64 limit, qint64* copied) {
    constexpr qint64 kPiece = 1 << 20;
    QByteArray piece(qsizetype(std::min(limit, kPiece)), Qt::Uninitialized);
    for (*copied = 0; *copied < limit;) {
        const ssize_t n =
            ::pread(from, piece.data(), size_t(std::min<qint64>(piece.size(), limit - *copied)), off_t(*copied));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return 0;
        qint64 done = 0;
        const int error = WriteAt(to, piece.constData(), n, *copied, &done);
        *copied += done;
        if (error != 0) return error;
    }
    return 0;
}

// Reserves the room of `size` bytes from `offset` without changing the file's size, where the
// disk can: a full disk is then met before a byte is overwritten. 0, else the error number.
int Reserve(int fd, qint64 offset, qint64 size) {
    if (size <= 0 || ::fallocate(fd, FALLOC_FL_KEEP_SIZE, off_t(offset), off_t(size)) == 0) return 0;
    return errno == EOPNOTSUPP || errno == ENOSYS ? 0 : errno;
}

// The attributes of a file that say who may use it (its access list) or that its user put on it,
// by name; false with errno when they cannot be read.
using Attributes = std::vector<std::pair<QByteArray, QByteArray>>;
bool ReadAttributes(const QByteArray& path, Attributes* attributes) {
    ssize_t size = ::listxattr(path.constData(), nullptr, 0);
    if (size < 0) return errno == ENOTSUP;
    QByteArray names(qsizetype(size), '\0');
    size = ::listxattr(path.constData(), names.data(), size_t(names.size()));
    if (size < 0) return false;
    for (const QByteArray& name : names.left(qsizetype(size)).split('\0')) {
        if (!name.startsWith("user.") && name != kAccessList) continue;
        ssize_t length = ::getxattr(path.constData(), name.constData(), nullptr, 0);
        if (length < 0) return false;
        QByteArray value(qsizetype(length), '\0');
        length = ::getxattr(path.constData(), name.constData(), value.data(), size_t(value.size()));
        if (length < 0) return false;
        attributes->emplace_back(name, value.left(qsizetype(length)));
    }
    return true;
}

// The target itself as a device written from its start, each piece's room reserved before it
// overwrites a byte.
class InPlaceDevice final : public QIODevice {
public:
    InPlaceDevice(int fd, qint64 reserved) : m_fd(fd), m_reserved(reserved) { open(WriteOnly | Unbuffered); }
    // The error number that stopped a write; 0 when none did.
    int Error() const { return m_error; }
    // The bytes written from the start.
    qint64 End() const { return m_end; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        if (m_error != 0) return -1;
        if (m_end + size > m_reserved) {
            m_error = Reserve(m_fd, m_end, size);
            if (m_error != 0) return -1;
            m_reserved = m_end + size;
        }
        qint64 done = 0;
        m_error = WriteAt(m_fd, data, size, m_end, &done);
        if (m_end == 0 && done > 0) Reached(InPlaceStep::Writing);
        m_end += done;
        return m_error == 0 ? size : (done > 0 ? done : -1);
    }

private:
    int m_fd;
    qint64 m_reserved;
    qint64 m_end = 0;
    int m_error = 0;
};

// The old bytes of a file written in place, kept whole in a copy, synced, until its new bytes
// are: beside it where its folder takes a new file, else in the folder of kept copies. A note
// there names the copy and its file, for the next start to tell when the program ended meanwhile.
struct KeptCopy {
    QString path;
    QString note;
    int fd = -1;
    qint64 size = 0;  // the old file's

    KeptCopy() = default;
    KeptCopy(const KeptCopy&) = delete;
    KeptCopy& operator=(const KeptCopy&) = delete;
    ~KeptCopy() {
        if (fd >= 0) ::close(fd);
    }

    // Copies the file open at `from`; 0, else the error number, nothing left behind.
    int Make(int from, const QFileInfo& target) {
        int error = CopyInto(from, target.absolutePath());
        if (error != 0) error = CopyInto(from, KeptCopiesFolder());
        if (error == 0) error = WriteNote(target);
        if (error != 0) Drop();
        return error;
    }

    // The copy goes once the new bytes are synced, or the old ones back.
    void Drop() {
        if (fd >= 0) ::close(fd);
        fd = -1;
        if (!path.isEmpty()) QFile::remove(path);
        if (!note.isEmpty()) QFile::remove(note);
        path.clear();
        note.clear();
    }

private:
    int CopyInto(int from, const QString& folder) {
        fd = MakeFileIn(folder, ".ancien", 0600, &path);
        if (fd < 0) return errno;
        int error = CopyBytes(from, fd, std::numeric_limits<qint64>::max(), &size);
        if (error == 0 && !Synced(fd)) error = errno;
        if (error != 0) Drop();
        return error;
    }

    int WriteNote(const QFileInfo& target) {
        const QByteArray text = Native(target.absoluteFilePath()) + '\0' + Native(path);
        const int out = MakeFileIn(KeptCopiesFolder(), ".copie", 0600, &note);
        if (out < 0) return errno;
        qint64 done = 0;
        int error = WriteAt(out, text.constData(), text.size(), 0, &done);
        if (error == 0 && !Synced(out)) error = errno;
        ::close(out);
        if (error != 0) return error;
        SyncFolder(KeptCopiesFolder());
        SyncFolder(QFileInfo(path).absolutePath());
        return 0;
    }
};

// A save under way. It decides once, before a byte is written, which way its target takes:
// - a new file beside it, ours alone while written, given the old one's owner, group, mode and
//   attributes, synced, then renamed over it;
// - the file itself, written in place, where that new file would take it from someone (an owner
//   or a group the user may not give, a folder that takes no new file) or would lose the
//   attributes of the old one.
// In place, saves of one file take turns, the old bytes are kept in a copy until the new ones are
// synced, and put back from it on a failure.
class Save {
public:
    explicit Save(const QString& failure) : m_failure(failure) {}
    Save(const Save&) = delete;
    Save& operator=(const Save&) = delete;
    ~Save() { Close(); }

    // Saves `bytes` when the caller has them all, else what `write` puts on the device.
    Outcome Run(const QString& path, const QByteArray* bytes, const std::function<bool(QIODevice&)>& write) {
        if (const QString refused = Choose(path); !refused.isEmpty()) return Failed(refused);
        return m_inPlace ? WriteInPlace(bytes, write) : WriteBeside(bytes, write);
    }

private:
    // Looks at the target and opens what its bytes go to; an empty text when done, else why not.
    QString Choose(const QString& path) {
        // A file replaced by another save while this one waited for its turn is looked at again.
        for (int look = 0; look < 16; ++look) {
            Close();
            m_place = Look(path);
            if (!m_place.refusal.isEmpty()) return m_place.refusal;
            if (!m_place.hasFile) return MakeNewFile();
            m_mode = m_place.st.st_mode & 07777;
            m_fd = MakeBeside(m_place.target, false, 0600, &m_written);
            if (m_fd < 0 && !TakesNoNewFile(errno)) return NewFileReason(m_place.target.absolutePath(), errno);
            if (m_fd >= 0 && CarriesOwnerAndAttributes()) return {};
            Close();
            const int opened = OpenInPlace();
            if (opened == 0) return {};
            // The user may write the file but not read it: its old bytes could not be kept.
            if (opened == EACCES) return T(AppTexts::SaveUnreadable);
            if (opened != ESTALE) return SaveReason(opened);
        }
        return SaveReason(ESTALE);
    }

    // A new file is made with the user's usual mode (his umask, or the folder's default rights)
    // to learn it, then is ours alone while it is written.
    QString MakeNewFile() {
        m_fd = MakeBeside(m_place.target, false, 0666, &m_written);
        if (m_fd < 0) return NewFileReason(m_place.target.absolutePath(), errno);
        struct stat made {};
        if (::fstat(m_fd, &made) != 0) return SaveReason(errno);
        m_mode = made.st_mode & 07777;
        return ::fchmod(m_fd, 0600) == 0 ? QString() : SaveReason(errno);
    }

    // Gives the new file the old one's owner, group and user's attributes; its access list waits
    // for the end, as it may let others in. False when the new file cannot have them all.
    bool CarriesOwnerAndAttributes() {
        struct stat made {};
        if (::fstat(m_fd, &made) != 0) return false;
        const struct stat& old = m_place.st;
        if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) && ::fchown(m_fd, old.st_uid, old.st_gid) != 0)
            return false;
        Attributes attributes;
        if (!ReadAttributes(Native(m_place.target.absoluteFilePath()), &attributes)) return false;
        for (const auto& [name, value] : attributes) {
            if (name == kAccessList) m_accessList = value;
            else if (::fsetxattr(m_fd, name.constData(), value.constData(), size_t(value.size()), 0) != 0) return false;
        }
        return true;
    }

    // Opens the target to be written in place, once its turn comes; 0, else the error number,
    // ESTALE when another save replaced it meanwhile.
    int OpenInPlace() {
        const QByteArray name = Native(m_place.target.absoluteFilePath());
        m_fd = ::open(name.constData(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (m_fd < 0) return errno;
        m_inPlace = true;
        struct stat opened {
        }, named{};
        if (::fstat(m_fd, &opened) != 0) return errno;
        if (!S_ISREG(opened.st_mode)) return EINVAL;
        TakeTurn(m_fd, F_WRLCK);
        if (::stat(name.constData(), &named) != 0 || named.st_ino != opened.st_ino || named.st_dev != opened.st_dev)
            return ESTALE;
        return 0;
    }

    // The new file, written whole, gets the old one's mode and access list and takes its place.
    Outcome WriteBeside(const QByteArray* bytes, const std::function<bool(QIODevice&)>& write) {
        QString reason;
        {
            QFile file;
            if (!file.open(m_fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
                reason = SaveReasonOf(file);
            } else {
                // The last bytes may still wait in the device's buffer: they are flushed, and the
                // error looked at, before the file is said complete.
                errno = 0;
                const bool done = bytes ? file.write(*bytes) == bytes->size() : write(file);
                if (!done || !file.flush() || file.error() != QFileDevice::NoError) reason = SaveReasonOf(file, errno);
                file.close();
                if (reason.isEmpty() && file.error() != QFileDevice::NoError) reason = SaveReasonOf(file, errno);
            }
        }
        if (!reason.isEmpty()) return Failed(reason);
        // The mode comes once the bytes are written: a file whose owner may not read or write it
        // (0200, or 0400 under the user's umask) is still written through the descriptor made at 0600.
        int error = ::fchmod(m_fd, m_mode) == 0 ? 0 : errno;
        if (error == 0 && !m_accessList.isEmpty() &&
            ::fsetxattr(m_fd, kAccessList, m_accessList.constData(), size_t(m_accessList.size()), 0) != 0)
            error = errno;
        if (error == 0 && !Synced(m_fd)) error = errno;
        const int fd = std::exchange(m_fd, -1);
        if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
        if (error == 0 &&
            std::rename(Native(m_written).constData(), Native(m_place.target.absoluteFilePath()).constData()) != 0)
            error = errno;
        if (error != 0) return Failed(SaveReason(error));
        m_written.clear();
        return Outcome::Ok();
    }

    // The target itself gets the new bytes, streamed from the caller, once its old ones are kept.
    Outcome WriteInPlace(const QByteArray* bytes, const std::function<bool(QIODevice&)>& write) {
        KeptCopy copy;
        if (const int error = copy.Make(m_fd, m_place.target); error != 0) return Failed(SaveReason(error));
        const qint64 size = bytes ? bytes->size() : 0;
        QString reason;
        if (const int error = Reserve(m_fd, 0, size); error != 0) reason = SaveReason(error);
        InPlaceDevice device(m_fd, size);
        if (reason.isEmpty()) {
            Reached(InPlaceStep::Reserved);
            const bool done = bytes ? device.write(*bytes) == size : write(device);
            if (device.Error() != 0) reason = SaveReason(device.Error());
            else if (!done) reason = T(AppTexts::SaveOtherError);
        }
        bool cut = false;  // the file was shortened to its new size
        if (reason.isEmpty() && device.End() < copy.size) {
            if (::ftruncate(m_fd, off_t(device.End())) == 0) cut = true;
            else reason = SaveReason(errno);
        }
        if (reason.isEmpty()) Reached(InPlaceStep::Shortened);
        if (reason.isEmpty() && !Synced(m_fd)) reason = SaveReason(errno);
        if (reason.isEmpty()) {
            Reached(InPlaceStep::Synced);
            copy.Drop();
            Close();
            return Outcome::Ok();
        }
        // Only what changed is written back: past a size limit the old file's end cannot be
        // written, and was never touched.
        if (PutBack(copy, cut ? copy.size : std::min(device.End(), copy.size))) {
            copy.Drop();
            return Failed(reason);
        }
        Close();
        return Outcome::Failure(SaveFailureMessage(m_failure, reason, false) + QLatin1Char(' ') +
                                T(AppTexts::SaveOldKeptIn).arg(QDir::toNativeSeparators(copy.path)));
    }

    // The old size and the first `changed` old bytes back from the copy, synced.
    bool PutBack(const KeptCopy& copy, qint64 changed) {
        struct stat st {};
        if (::fstat(m_fd, &st) != 0 || (st.st_size != copy.size && ::ftruncate(m_fd, off_t(copy.size)) != 0))
            return false;
        qint64 copied = 0;
        return CopyBytes(copy.fd, m_fd, changed, &copied) == 0 && copied == changed && Synced(m_fd);
    }

    // What is open goes, the new file with it.
    void Close() {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = -1;
        if (!m_inPlace && !m_written.isEmpty()) QFile::remove(m_written);
        m_written.clear();
        m_inPlace = false;
        m_accessList.clear();
    }

    // The message says why, and whether the old file is kept.
    Outcome Failed(const QString& reason) {
        Close();
        return Outcome::Failure(SaveFailureMessage(m_failure, reason, m_place.hasFile));
    }

    QString m_failure;  // the saver's sentence
    Place m_place;
    bool m_inPlace = false;
    int m_fd = -1;         // the new file, or the target itself
    QString m_written;     // the new file's name
    mode_t m_mode = 0600;  // the mode the file keeps: the old one's, else the user's usual one
    QByteArray m_accessList;
};

}  // namespace

Outcome SaveFileWith(const QString& path, const QString& failure, const std::function<bool(QIODevice&)>& write) {
    return Save(failure).Run(path, nullptr, write);
}

Outcome SaveFileBytes(const QString& path, const QByteArray& bytes, const QString& failure) {
    return Save(failure).Run(path, &bytes, {});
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

void SetKeptCopiesFolder(const QString& folder) { g_keptCopiesFolder = folder; }

void WatchInPlaceSteps(void (*watch)(InPlaceStep)) { g_watchInPlace = watch; }

QString InterruptedSavesMessage() {
    const QDir folder(KeptCopiesFolder());
    QStringList told;
    for (const QString& name :
         folder.entryList({QStringLiteral(".keno-*.copie")}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        QFile note(folder.filePath(name));
        const QList<QByteArray> paths =
            note.open(QIODevice::ReadOnly) ? note.read(64 * 1024).split('\0') : QList<QByteArray>();
        note.close();
        if (paths.size() == 2 && StandsThere(QFile::decodeName(paths[1])))
            told.append(T(AppTexts::SaveInterrupted)
                            .arg(QDir::toNativeSeparators(QFile::decodeName(paths[0])),
                                 QDir::toNativeSeparators(QFile::decodeName(paths[1]))));
        note.remove();
    }
    return told.join(QLatin1Char('\n'));
}

void TakeReadTurn(int fd) { TakeTurn(fd, F_RDLCK); }
