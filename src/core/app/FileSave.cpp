#include "app/FileSave.h"

#include "app/AppTexts.h"
#include "app/FileReason.h"
#include "app/FileTurn.h"
#include "app/MemoryFile.h"

#include <QCollator>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <linux/fs.h>
#include <linux/magic.h>
#include <optional>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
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

// What tells a file from every other, even from a new one that takes its inode once it is gone,
// as text: its device and inode, then its birth time; where the disk keeps none, the inode's
// generation, which the disk changes when it gives the inode again (ext4 made with small inodes);
// on a memory disk (ramfs), which never gives an inode number twice, device and inode alone. Empty
// where none of these can be had: nothing is removed on such a file's identity.
QByteArray IdOf(int fd, const QByteArray& path = {}) {
    struct statx st {};
    const bool byPath = !path.isEmpty();
    if (::statx(byPath ? AT_FDCWD : fd, byPath ? path.constData() : "", byPath ? 0 : AT_EMPTY_PATH,
                STATX_INO | STATX_BTIME | STATX_TYPE, &st) != 0 ||
        !(st.stx_mask & STATX_INO))
        return {};
    const QByteArray inode = QByteArray::number(quint64(makedev(st.stx_dev_major, st.stx_dev_minor)), 16) + '-' +
                             QByteArray::number(quint64(st.stx_ino), 16) + '-';
    if (st.stx_mask & STATX_BTIME)
        return inode + QByteArray::number(quint64(st.stx_btime.tv_sec) * 1000000000 + st.stx_btime.tv_nsec, 16);
    struct statfs disk {};
    if ((byPath ? ::statfs(path.constData(), &disk) : ::fstatfs(fd, &disk)) == 0 && disk.f_type == RAMFS_MAGIC)
        return inode + '0';
    // The generation is asked of an open file: a path is opened only when it names a regular file.
    if (byPath && !S_ISREG(st.stx_mode)) return {};
    const int opened = byPath ? ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC) : fd;
    if (opened < 0) return {};
    unsigned int generation = 0;
    const bool known = ::ioctl(opened, FS_IOC_GETVERSION, &generation) == 0;
    if (byPath) ::close(opened);
    return known ? inode + 'g' + QByteArray::number(generation, 16) : QByteArray();
}

// What a save finds at its target, from one look at it: a file gone between two looks would
// otherwise be taken for a folder gone.
struct Place {
    QFileInfo target;
    bool hasFile = false;  // a regular file is there, of status `st` and identity `id`
    struct stat st {};
    QByteArray id;
    QString refusal;  // why the save may not even start
};

Place Look(const QString& path) {
    Place place;
    place.target = SaveTarget(path);
    const QByteArray name = Native(place.target.absoluteFilePath());
    if (::stat(name.constData(), &place.st) == 0) {
        if (S_ISREG(place.st.st_mode)) place.id = IdOf(-1, name);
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

// A new hidden name in `folder`, short whatever the target's: a name the folder accepts always
// leaves room for ours. A copy's name carries its file's identity (`of`) before the random tag, and
// its file's name in its suffix, as much of it as fits (CopyEnd).
QString NameIn(const QString& folder, const QString& suffix, const QByteArray& of = {}) {
    const QString tag = QStringLiteral("%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    const QString prefix = QStringLiteral(".keno-") + (of.isEmpty() ? QString() : QLatin1String(of) + u'-');
    return QDir(folder).filePath(prefix + tag + suffix);
}

void (*g_watchInPlace)(InPlaceStep) = nullptr;

void Reached(InPlaceStep step) {
    if (g_watchInPlace) g_watchInPlace(step);
}

// Whether a lock call failed because another holds the lock, not because the disk keeps none.
bool HeldByAnother(int error) { return error == EAGAIN || error == EACCES; }

// Whether `name` still names the file open at `fd`.
bool StillNamed(int fd, const QByteArray& name) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(name.constData(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

// Whether something stands at `path`, or cannot be told (a folder the user may not look in).
bool MayStand(const QByteArray& path) {
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

// Makes a new empty file at `path` with `mode`, and holds it (locked alone) before anything is
// written in it. A clean-up removes only what it holds itself: one that takes the file in the
// moment between its making and our lock removes it, so once held the file is looked for again
// under its name. Its descriptor; else -1 and errno, EEXIST when the name is taken or the file
// went (another name is to be tried). `step` tells the watcher of a save's steps when the file is
// made, not yet held.
int MakeHeldFile(const QString& path, mode_t mode, std::optional<InPlaceStep> step = std::nullopt) {
    const QByteArray name = Native(path);
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) return -1;
    if (step) Reached(*step);
    // A clean-up that holds it lets go at once; a disk that keeps no locks lets each go on alone.
    if (TakeFileTurn(fd, true) && StillNamed(fd, name)) return fd;
    // Still there but held past the bound by what is no save: it goes, and another is made.
    if (StillNamed(fd, name)) ::unlink(name.constData());
    ::close(fd);
    errno = EEXIST;
    return -1;
}

// Makes a new empty file in `folder` with `mode`, held (see MakeHeldFile), or a new folder with
// the user's usual mode (0 then); `made` its name.
int MakeFileIn(const QString& folder, const char* suffix, mode_t mode, QString* made,
               std::optional<InPlaceStep> step = std::nullopt, bool isFolder = false) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        *made = NameIn(folder, QLatin1String(suffix));
        const int fd = isFolder ? ::mkdir(Native(*made).constData(), 0777) : MakeHeldFile(*made, mode, step);
        if (fd >= 0) return fd;
        if (errno != EEXIST) break;
    }
    const int error = errno;
    made->clear();
    errno = error;
    return -1;
}

// A regular file at `path` that no save holds, held by us a moment to be read or removed: opened
// without following a link nor waiting on a pipe, locked without waiting (alone where we may
// write it, else shared, which a save's lock excludes as well).
class Unheld {
public:
    enum Whose { Own, Anyone };
    Unheld(const QString& path, Whose whose) : m_name(Native(path)) {
        struct stat st {};
        if (::lstat(m_name.constData(), &st) != 0 || !S_ISREG(st.st_mode)) return;
        if (whose == Own && st.st_uid != ::geteuid()) return;
        constexpr int kOpen = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
        bool writable = true;
        m_fd = ::open(m_name.constData(), O_RDWR | kOpen);
        if (m_fd < 0 && errno == EACCES) {
            writable = false;
            m_fd = ::open(m_name.constData(), O_RDONLY | kOpen);
        }
        if (m_fd < 0) return;
        if (!StillNamed(m_fd, m_name)) {
            Close();
            return;
        }
        m_held = TryFileTurn(m_fd, writable);
        m_noLocks = !m_held && !HeldByAnother(errno);
    }
    ~Unheld() { Close(); }
    Unheld(const Unheld&) = delete;
    Unheld& operator=(const Unheld&) = delete;

    // We hold it: no save does.
    bool Held() const { return m_held; }
    // No save holds it, as far as can be told: held by us, or on a disk that keeps no locks.
    bool Free() const { return m_held || m_noLocks; }
    int Fd() const { return m_fd; }

    // Removes it when free and still the file at its name; true when it went.
    bool Remove() {
        if (!Free() || !StillNamed(m_fd, m_name)) return false;
        return ::unlink(m_name.constData()) == 0;
    }

private:
    void Close() {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = -1;
        m_held = m_noLocks = false;
    }

    QByteArray m_name;
    int m_fd = -1;
    bool m_held = false;
    bool m_noLocks = false;
};

// Makes a new empty file or folder beside `target`, named with `suffix`; -1 and errno on failure.
// A new file is made with `mode`, a folder with the user's usual mode.
int MakeBeside(const QFileInfo& target, bool folder, mode_t mode, QString* made, const char* suffix = ".tmp") {
    return MakeFileIn(target.absolutePath(), suffix, mode, made, std::nullopt, folder);
}

// A folder itself, not a link to one.
bool IsRealFolder(const QString& path) {
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink();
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
        if (MayStand(Native(entry.Place))) {
            // A placeholder of the old one's kind keeps the hidden name ours until the old one
            // takes it; not the name of a file being written, which another save would remove.
            const bool folder = IsRealFolder(entry.Place);
            QString aside;
            const int made = MakeBeside(QFileInfo(entry.Place), folder, 0600, &aside, ".remplace");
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

// The third field of a note: its copy is under way (the file was not touched yet), whole, or
// whole with a file that cannot say it is being written (its disk keeps no user's attributes, or
// has no room for one): only the hashes of the old and new bytes the note holds next then tell
// whether it is whole. A fourth says it was told to the user. A note of an earlier version has no
// hash, or only two fields: its copy is whole, its file says nothing.
constexpr char kCopyUnderWay[] = "en cours";
constexpr char kCopyWhole[] = "copiée";
constexpr char kCopyAlone[] = "copiée seule";
constexpr char kCopyTold[] = "dite";

// The same file or folder, whatever the paths that name it.
bool SameFile(const QString& a, const QString& b) {
    struct stat x {};
    struct stat y {};
    if (::stat(Native(a).constData(), &x) != 0 || ::stat(Native(b).constData(), &y) != 0) return a == b;
    return x.st_dev == y.st_dev && x.st_ino == y.st_ino;
}

// Adds `folder` to `folders` unless one of them is that folder already.
void AddFolderOnce(QStringList& folders, const QString& folder) {
    if (std::none_of(folders.begin(), folders.end(), [&](const QString& f) { return SameFile(f, folder); }))
        folders.append(folder);
}

// Removes the hidden files that saves by replacement of ours cut short left in `folder`: those no
// save holds, and only where the lock holds: on a disk that keeps none, a live save cannot be told.
void RemoveLeftovers(const QString& folder) {
    const QDir dir(folder);
    for (const QString& name :
         dir.entryList({QStringLiteral(".keno-*.tmp")}, QDir::Files | QDir::Hidden | QDir::System)) {
        Unheld file(dir.filePath(name), Unheld::Own);
        if (file.Held()) file.Remove();
    }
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
// piece, adding them to `hash` where given; 0, else the error number, with `*copied` the bytes copied.
int CopyBytes(int from, int to, qint64 limit, qint64* copied, QCryptographicHash* hash = nullptr) {
    constexpr qint64 kPiece = 1 << 20;
    QByteArray piece(qsizetype(std::min(limit, kPiece)), Qt::Uninitialized);
    for (*copied = 0; *copied < limit;) {
        const ssize_t n =
            ::pread(from, piece.data(), size_t(std::min<qint64>(piece.size(), limit - *copied)), off_t(*copied));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return 0;
        if (hash) hash->addData(QByteArrayView(piece.constData(), qsizetype(n)));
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
// overwrites a byte; the hash of what it took is kept as it goes.
class InPlaceDevice final : public QIODevice {
public:
    InPlaceDevice(int fd, qint64 reserved) : m_fd(fd), m_reserved(reserved) { open(WriteOnly | Unbuffered); }
    // The error number that stopped a write; 0 when none did.
    int Error() const { return m_error; }
    // The bytes written from the start.
    qint64 End() const { return m_end; }
    // The hash of those bytes, as the state of a file names its new bytes.
    QByteArray Hash() const { return m_hash.result().toHex(); }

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
        m_hash.addData(QByteArrayView(data, qsizetype(done)));
        m_end += done;
        return m_error == 0 ? size : (done > 0 ? done : -1);
    }

private:
    int m_fd;
    qint64 m_reserved;
    qint64 m_end = 0;
    int m_error = 0;
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
};

// While a save in place writes its file, and after it when it was cut short, the file itself says
// so: a user's attribute names the copy of its old bytes and holds their hash and, once the new
// bytes are all written, theirs. Only who may write the file can put it there, a new file never
// carries it, and it goes with the save that makes the file whole. A file holding whole its old
// bytes or its new ones is told by its hash: nobody needs to open the copy. Anyone who may write
// the file can put a word there, and a tool carries it to another file: it sends a reader only to
// a copy FoundCopy finds, and never has one removed on its own. An earlier version's word holds no
// hash of the old bytes.
constexpr char kCopySuffix[] = ".ancien";

struct CutState {
    QByteArray copy;   // the copy's path
    QByteArray fresh;  // the hash of the new bytes, once all written
    QByteArray old;    // the hash of the old bytes
};

const char* StateName() { return AppTexts::CutSaveAttribute; }

CutState StateIn(const QByteArray& value) {
    const QList<QByteArray> fields = value.split('\0');
    return CutState{fields.value(0), fields.value(1), fields.value(2)};
}

// The state on the file open at `fd`: none, with `*error` ENODATA, where it carries none, ENOTSUP
// where its disk keeps no user's attributes, another number where it cannot be read. One too long
// to be ours names nothing, and is believed.
std::optional<CutState> StateOf(int fd, int* error) {
    QByteArray value(16 * 1024, Qt::Uninitialized);
    const ssize_t n = ::fgetxattr(fd, StateName(), value.data(), size_t(value.size()));
    if (n < 0 && errno == ERANGE) return CutState{};
    if (n < 0) {
        *error = errno == EOPNOTSUPP ? ENOTSUP : errno;
        return std::nullopt;
    }
    *error = 0;
    return StateIn(value.left(qsizetype(n)));
}

// Puts `state` on the file open at `fd`; 0, else the error number (ENOTSUP: its disk keeps none).
// The fields an earlier version reads come first, as it wrote them.
int PutState(int fd, const CutState& state) {
    const QByteArray value = state.copy + '\0' + state.fresh + '\0' + state.old;
    if (::fsetxattr(fd, StateName(), value.constData(), size_t(value.size()), 0) == 0) return 0;
    return errno == EOPNOTSUPP ? ENOTSUP : errno;
}

// The file is whole: the state goes, where the user may write the file.
void DropState(int fd) { ::fremovexattr(fd, StateName()); }

// The end of the name of a copy of the old bytes of the file named `fileName`, of identity `id`:
// that name, then the copy's suffix. The user knows the copy by it, and an opener reads the copy as
// that kind of file (CopyMadeOf). Only the name's end, whole letters, where the copy's name would
// be longer than a folder takes.
QString CopyEnd(const QString& fileName, const QByteArray& id) {
    constexpr qsizetype kLongestName = 255;
    // ".keno-", the identity and its dash, the tag, the dot before the name.
    const qsizetype room =
        kLongestName - 6 - (id.isEmpty() ? 0 : id.size() + 1) - 8 - 1 - qsizetype(sizeof kCopySuffix - 1);
    QByteArray name = Native(fileName);
    if (name.size() > room) {
        name = name.right(std::max<qsizetype>(room, 0));
        while (!name.isEmpty() && (uchar(name.front()) & 0xC0) == 0x80) name.remove(0, 1);
    }
    if (name.isEmpty()) return QLatin1String(kCopySuffix);
    return u'.' + QFile::decodeName(name) + QLatin1String(kCopySuffix);
}

// Whether `path` is named as a copy of a save of ours: a state names no other file to be read or
// removed.
bool NamedAsCopy(const QByteArray& path) {
    const QByteArray name = path.mid(path.lastIndexOf('/') + 1);
    return path.startsWith('/') && name.startsWith(".keno-") && name.endsWith(kCopySuffix) && name.size() > 13;
}

// Whether `copy` is named as the copy of the file of identity `id`.
bool CopyOf(const QByteArray& copy, const QByteArray& id) {
    return !id.isEmpty() && NamedAsCopy(copy) && copy.mid(copy.lastIndexOf('/') + 1).startsWith(".keno-" + id + '-');
}

// The hash of the bytes of the file open at `fd`, as the device makes it; empty when it cannot be
// read.
QByteArray HashOf(int fd) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QByteArray piece(1 << 20, Qt::Uninitialized);
    for (qint64 at = 0;;) {
        const ssize_t n = ::pread(fd, piece.data(), size_t(piece.size()), off_t(at));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return {};
        if (n == 0) return hash.result().toHex();
        hash.addData(QByteArrayView(piece.constData(), qsizetype(n)));
        at += n;
    }
}

// Whether the file open at `fd` holds whole bytes despite its state: the new ones, or the old ones.
bool WholeDespite(const CutState& state, int fd) {
    if (state.fresh.isEmpty() && state.old.isEmpty()) return false;
    const QByteArray now = HashOf(fd);
    return !now.isEmpty() && (now == state.fresh || now == state.old);
}

// What a reader sees of the copy a word names: its path where he is sent to it, else whether it
// may stand where he cannot see (a folder he may not look in, a copy he may not read).
struct CopySeen {
    QString path;
    bool outOfReach = false;
};

// The copy of old bytes a reader of the file of identity `id`, in `folder`, is sent to by its
// `state`: at the name the state gives, else under that name beside the file (its folder moved or
// copied whole). Only a copy holding the old bytes the state's hash names, or, where it cannot be
// read, one whose name carries the file's own identity: no other path a writer puts in the word is
// named. A copy that may stand where the reader cannot see is out of his reach, not gone. It only
// finds: what a copy's removal rests on is RemovableCopy's.
CopySeen FoundCopy(const CutState& state, const QByteArray& id, const QString& folder) {
    CopySeen seen;
    if (!NamedAsCopy(state.copy)) return seen;
    const QByteArray beside = Native(folder) + state.copy.mid(state.copy.lastIndexOf('/'));
    for (const QByteArray& at : beside == state.copy ? QByteArrayList{beside} : QByteArrayList{state.copy, beside}) {
        struct stat st {};
        const bool looked = ::lstat(at.constData(), &st) == 0;
        if ((looked && !S_ISREG(st.st_mode)) || (!looked && (errno == ENOENT || errno == ENOTDIR))) continue;
        const Unheld copy(QFile::decodeName(at), Unheld::Anyone);
        if (copy.Fd() >= 0) {
            if (!state.old.isEmpty() && HashOf(copy.Fd()) == state.old) return {QFile::decodeName(at)};
            continue;
        }
        // It may stand there, unseen or unread.
        if (CopyOf(at, id)) return {QFile::decodeName(at)};
        seen.outOfReach = true;
    }
    return seen;
}

// The state on the file open at `fd` while it stands: one whose file holds whole bytes despite it
// goes now, where the user may write the file, and none is given (`*error` ENODATA); its copy
// stays for its own removers. Else as StateOf gives it.
std::optional<CutState> StandingState(int fd, int* error) {
    std::optional<CutState> state = StateOf(fd, error);
    if (!state || !WholeDespite(*state, fd)) return state;
    DropState(fd);
    *error = ENODATA;
    return std::nullopt;
}

// Whether `copy` may go as a copy of the file of identity `id`, now that this very file is whole:
// only one whose name carries that identity, which a new file on the same inode never has. A hash,
// a word or a path never makes a copy removable: a copy of another file's old bytes stays, and so
// does every copy of a file whose identity cannot be had.
bool RemovableCopy(const QByteArray& copy, const QByteArray& id) { return CopyOf(copy, id); }

// Removes `copy` where RemovableCopy allows it for the file of identity `id`, no save holds it
// and the user may; `whose` tells whether only the user's own may go.
void RemoveCopy(const QByteArray& copy, const QByteArray& id, Unheld::Whose whose) {
    if (RemovableCopy(copy, id)) Unheld(QFile::decodeName(copy), whose).Remove();
}

// Writes `text` as the whole of the file open at `fd`, synced; 0, else the error number.
int Rewrite(int fd, const QByteArray& text) {
    qint64 done = 0;
    if (const int error = WriteAt(fd, text.constData(), text.size(), 0, &done); error != 0) return error;
    if (::ftruncate(fd, off_t(text.size())) != 0 || !Synced(fd)) return errno;
    return 0;
}

// The fields of the note open at `fd`: its file, its copy, how far the copy went, whether it was
// told, the hashes of the old and new bytes, its file's identity (an earlier version's note has
// fewer); none when it cannot be read.
std::optional<QList<QByteArray>> NoteFields(int fd) {
    QByteArray text(64 * 1024, Qt::Uninitialized);
    const ssize_t n = ::pread(fd, text.data(), size_t(text.size()), 0);
    if (n < 0) return std::nullopt;
    return text.left(qsizetype(n)).split('\0');
}

// The notes in `folder`, by name.
QStringList NotesIn(const QString& folder) {
    const QDir dir(folder);
    QStringList notes;
    for (const QString& name :
         dir.entryList({QStringLiteral(".keno-*.copie")}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
        notes.append(dir.filePath(name));
    return notes;
}

// The user saved whole the file of identity `id`: his notes of its saves cut short go, with their
// copies. Only those he holds: a save of his still running holds its own. A note whose copy cannot
// go stays, for his next start to tell.
void DropNotesOf(const QByteArray& id) {
    if (id.isEmpty()) return;
    for (const QString& folder : KeptCopiesFolders())
        for (const QString& path : NotesIn(folder)) {
            Unheld note(path, Unheld::Own);
            const QList<QByteArray> fields =
                note.Held() ? NoteFields(note.Fd()).value_or(QList<QByteArray>()) : QList<QByteArray>();
            if (fields.value(6) != id) continue;
            const QByteArray copy = fields.value(1);
            RemoveCopy(copy, id, Unheld::Own);
            if (copy.isEmpty() || !MayStand(copy)) note.Remove();
        }
}

// The file of identity `id`, in `folder`, is saved whole: the copies of its saves cut short go,
// where no save holds them and the user may: those beside it and those of the user's own notes of
// that file, each only as RemovableCopy allows. A copy elsewhere is another user's, which he may not
// remove, or a copy a tool carried beside another file: the path a word names is not followed.
void RemoveCopiesOfWhole(const QByteArray& id, const QString& folder) {
    if (id.isEmpty()) return;
    const QDir dir(folder);
    const QString beside = QStringLiteral(".keno-%1-*%2").arg(QLatin1String(id), QLatin1String(kCopySuffix));
    for (const QString& name : dir.entryList({beside}, QDir::Files | QDir::Hidden | QDir::System))
        RemoveCopy(Native(dir.filePath(name)), id, Unheld::Anyone);
    DropNotesOf(id);
}

// The old bytes of a file written in place, kept whole in a copy, synced, until its new bytes
// are. A note, written and synced before the copy, names the copy and its file, with the file's
// identity, and says the copy is under way until it is whole; it stays locked while the save runs,
// and so does the copy. Only its maker writes it: the next start tells from it alone whether the
// copy still serves (see FindInterruptedSaves), and removes what a save cut short earlier left.
struct KeptCopy {
    QString path;
    QString note;
    int fd = -1;
    int noteFd = -1;
    qint64 size = 0;     // the old file's
    QByteArray oldHash;  // the hash of the old bytes, once copied
    QByteArray freshHash;
    QByteArray id;  // the file's identity

    KeptCopy() = default;
    KeptCopy(const KeptCopy&) = delete;
    KeptCopy& operator=(const KeptCopy&) = delete;
    ~KeptCopy() { CloseAll(); }

    // Copies the file open at `from`, of status `old`: beside it where its folder takes a file,
    // else in the folder of kept copies, else in the temporary folder, each folder tried once.
    // An empty text when done, else why not, nothing left behind.
    QString Make(int from, const QFileInfo& target, const struct stat& old) {
        id = IdOf(from);
        QStringList refusals;
        if (!MakeNote(target, &refusals)) return Refused(refusals);
        refusals.clear();
        QStringList folders{target.absolutePath()};
        for (const QString& folder : KeptCopiesFolders()) AddFolderOnce(folders, folder);
        for (const QString& folder : folders) {
            bool noted = true;  // false: the note's folder refused its bytes
            const int error = CopyInto(from, folder, target, old, &noted);
            if (error == 0) return {};
            if (!noted) {
                const QString noteFolder = QFileInfo(note).absolutePath();
                Drop();
                return Refused({FolderReason(noteFolder, error)});
            }
            // Another folder helps only where this one refused the copy; a size limit or a read
            // error would meet the next one too.
            if (!TakesNoNewFile(error) && error != EROFS && error != ENOENT && error != ENOTDIR) {
                Drop();
                return SaveReason(error);
            }
            refusals.append(FolderReason(folder, error));
        }
        Drop();
        return Refused(refusals);
    }

    // The copy goes once the new bytes are synced, or the old ones back.
    void DropCopy() {
        if (!path.isEmpty()) QFile::remove(path);
        path.clear();
    }

    // The copy and its note go.
    void Drop() {
        DropCopy();
        if (!note.isEmpty()) QFile::remove(note);
        note.clear();
        CloseAll();
    }

    // The note holds `fresh`, the hash of the new bytes, once known, and says whether the file
    // can say nothing (`alone`): then only the note tells of a cut. 0, else the error number.
    int Noted(const QFileInfo& target, const QByteArray& fresh, bool alone) {
        freshHash = fresh;
        return Name(target, alone ? kCopyAlone : kCopyWhole);
    }

    // The message that names the copy is told now: the note says so, and stays until the file
    // is whole again, when the next start removes it with the copy.
    void Told(const QFileInfo& target) {
        if (noteFd >= 0) Name(target, m_state, true);
        CloseAll();
    }

private:
    static QString FolderReason(const QString& folder, int error) {
        if (error == EACCES || error == EPERM) return NewFileReason(folder, error);
        return T(AppTexts::SaveReasonInFolder).arg(QDir::toNativeSeparators(folder), SaveReason(error));
    }

    static QString Refused(const QStringList& refusals) {
        return T(AppTexts::SaveNoCopyAnywhere).arg(refusals.join(QStringLiteral(" ; ")));
    }

    const char* m_state = kCopyUnderWay;

    void CloseAll() {
        for (int* open : {&fd, &noteFd}) {
            if (*open >= 0) ::close(*open);
            *open = -1;
        }
    }

    // The note, made in the first folder of kept copies that takes it and its first bytes.
    bool MakeNote(const QFileInfo& target, QStringList* refusals) {
        for (const QString& folder : KeptCopiesFolders()) {
            QDir().mkpath(folder);
            noteFd = MakeFileIn(folder, ".copie", 0600, &note, InPlaceStep::NoteMade);
            int error = noteFd < 0 ? errno : Name(target, kCopyUnderWay);
            if (error == 0) return true;
            refusals->append(FolderReason(folder, error));
            if (!note.isEmpty()) QFile::remove(note);
            note.clear();
            CloseAll();
        }
        return false;
    }

    // The note names the file and the copy, says how far the copy is and whether it was told, and
    // holds the hashes of the old and new bytes and the file's identity; 0, else the error number.
    int Name(const QFileInfo& target, const char* state, bool told = false) {
        m_state = state;
        const QByteArrayList fields{
            Native(target.absoluteFilePath()), Native(path), state, told ? kCopyTold : "", oldHash, freshHash, id};
        if (const int error = Rewrite(noteFd, fields.join('\0')); error != 0) return error;
        SyncFolder(QFileInfo(note).absolutePath());
        return 0;
    }

    // Copies into `folder`; 0, else the error number, the copy removed, with `*noted` false when
    // the note's folder refused the note its new bytes.
    int CopyInto(int from, const QString& folder, const QFileInfo& target, const struct stat& old, bool* noted) {
        // The copy is removed only once made here: a name we did not take is another's.
        const auto failed = [&](int number, bool ofNote) {
            if (fd >= 0) {
                ::close(fd);
                QFile::remove(path);
            }
            fd = -1;
            path.clear();
            *noted = !ofNote;
            return number;
        };
        for (int attempt = 0; attempt < 100; ++attempt) {
            path = NameIn(folder, CopyEnd(target.fileName(), id), id);
            if (const int named = Name(target, kCopyUnderWay); named != 0) return failed(named, true);
            fd = MakeHeldFile(path, 0600);
            if (fd >= 0 || errno != EEXIST) break;
        }
        if (fd < 0) return failed(errno, false);
        QCryptographicHash hash(QCryptographicHash::Sha256);
        int copied = CopyBytes(from, fd, std::numeric_limits<qint64>::max(), &size, &hash);
        if (copied == 0) Reached(InPlaceStep::Copied);
        if (copied == 0 && !Synced(fd)) copied = errno;
        if (copied != 0) return failed(copied, false);
        ShareLikeTheFile(old);
        SyncFolder(folder);
        oldHash = hash.result().toHex();
        if (const int named = Name(target, kCopyWhole); named != 0) return failed(named, true);
        return 0;
    }

    // Whoever could read the file may read its copy: its group where the user may give it, and
    // the rights of its group and of others.
    void ShareLikeTheFile(const struct stat& old) {
        struct stat made {};
        if (::fstat(fd, &made) != 0) return;
        const bool group = made.st_gid == old.st_gid || ::fchown(fd, uid_t(-1), old.st_gid) == 0;
        const mode_t mode = 0600 | (old.st_mode & 0004) | (group ? old.st_mode & 0040 : 0);
        ::fchmod(fd, mode);
    }
};

// The file a save by replacement finds at its target, held from before the rename by a descriptor
// that needs no right on it: once replaced, only its link count tells whether a name of it is left.
class ReplacedFile {
public:
    explicit ReplacedFile(const Place& place) {
        if (!place.hasFile) return;
        m_fd = ::open(Native(place.target.absoluteFilePath()).constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        struct stat held {};
        if (m_fd >= 0 &&
            (::fstat(m_fd, &held) != 0 || held.st_dev != place.st.st_dev || held.st_ino != place.st.st_ino)) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~ReplacedFile() {
        if (m_fd >= 0) ::close(m_fd);
    }
    ReplacedFile(const ReplacedFile&) = delete;
    ReplacedFile& operator=(const ReplacedFile&) = delete;

    // No name of it is left: it is gone for everyone, its copies and notes with it. Not known (it
    // could not be held, or was no longer the file looked at): it may live on.
    bool Gone() const {
        struct stat now {};
        return m_fd >= 0 && ::fstat(m_fd, &now) == 0 && now.st_nlink == 0;
    }

private:
    int m_fd = -1;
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
            if (look == 0) RemoveLeftovers(m_place.target.absolutePath());
            m_fd = MakeBeside(m_place.target, false, 0600, &m_written);
            if (m_fd < 0 && !TakesNoNewFile(errno)) return NewFileReason(m_place.target.absolutePath(), errno);
            if (m_fd >= 0 && CarriesOwnerAndAttributes()) return {};
            Close();
            const int opened = OpenInPlace();
            if (opened == 0) return {};
            // The user may write the file but not read it: its old bytes could not be kept.
            if (opened == EACCES) return T(AppTexts::SaveUnreadable);
            if (opened == EWOULDBLOCK) return BusyReason();
            if (opened != ESTALE) return SaveReason(opened);
        }
        return SaveReason(ESTALE);
    }

    // A new file is made with the user's usual mode (his umask, or the folder's default rights)
    // to learn it, then is ours alone while it is written.
    QString MakeNewFile() {
        RemoveLeftovers(m_place.target.absolutePath());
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
            // The new file is whole: it does not say the old one's save was cut. The copies of
            // that save go once it is in place, if no other name keeps the old one.
            if (name == StateName()) continue;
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
        // The way was chosen on what stood there: another file in its place is looked at again.
        if (opened.st_ino != m_place.st.st_ino || opened.st_dev != m_place.st.st_dev) return ESTALE;
        if (!TakeFileTurn(m_fd, true)) return EWOULDBLOCK;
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
        // The file replaced, held from before: a replacement makes its name whole, not that file,
        // which lives on, still cut, under any other name it has (a link, a backup made of links).
        const ReplacedFile replaced(m_place);
        // Held open, and so locked, until it has taken its place: no other save removes it as
        // left over meanwhile. Synced, it has nothing more to give the disk on closing.
        if (error == 0 &&
            std::rename(Native(m_written).constData(), Native(m_place.target.absoluteFilePath()).constData()) != 0)
            error = errno;
        if (error != 0) return Failed(SaveReason(error));
        m_written.clear();
        if (replaced.Gone()) Whole(m_place.id);
        Close();
        return Outcome::Ok();
    }

    // The target itself gets the new bytes, streamed from the caller, once its old ones are kept
    // and the file says it is being written.
    Outcome WriteInPlace(const QByteArray* bytes, const std::function<bool(QIODevice&)>& write) {
        KeptCopy copy;
        if (const QString refused = copy.Make(m_fd, m_place.target, m_place.st); !refused.isEmpty())
            return Failed(refused);
        // A file that a save cut short earlier, and that is not whole since, keeps naming the copy
        // its readers are sent to, which holds its bytes from before that cut.
        int error = 0;
        const std::optional<CutState> before = StateOf(m_fd, &error);
        std::optional<CutState> earlier;
        if (before && !WholeDespite(*before, m_fd))
            if (const QString found = FoundCopy(*before, copy.id, m_place.target.absolutePath()).path; !found.isEmpty())
                earlier = CutState{Native(found), before->fresh, before->old};
        // New bytes given whole are known before the first is written: a file that holds them all
        // is whole from then on.
        const QByteArray freshHash =
            bytes ? QCryptographicHash::hash(*bytes, QCryptographicHash::Sha256).toHex() : QByteArray();
        CutState state = earlier ? CutState{earlier->copy, freshHash, earlier->old}
                                 : CutState{Native(copy.path), freshHash, copy.oldHash};
        error = PutState(m_fd, state);
        // Where the disk keeps no user's attributes, or has no room left for one, only the saver's
        // note tells of a cut, before the first new byte; it holds the new bytes' hash either way.
        const bool marked = error == 0;
        if (marked ? !freshHash.isEmpty()
                   : error == ENOTSUP || error == ENOSPC || error == EDQUOT || error == E2BIG || error == ERANGE)
            error = copy.Noted(m_place.target, freshHash, !marked);
        if (error == 0 && !Synced(m_fd)) error = errno;
        if (error != 0) {
            if (marked) DropState(m_fd);
            copy.Drop();
            return Failed(SaveReason(error));
        }
        Reached(InPlaceStep::Marked);
        const qint64 size = bytes ? bytes->size() : 0;
        QString reason;
        if (const int reserved = Reserve(m_fd, 0, size); reserved != 0) reason = SaveReason(reserved);
        InPlaceDevice device(m_fd, size);
        if (reason.isEmpty()) {
            Reached(InPlaceStep::Reserved);
            const bool done = bytes ? device.write(*bytes) == size : write(device);
            if (device.Error() != 0) reason = SaveReason(device.Error());
            else if (!done) reason = T(AppTexts::SaveOtherError);
        }
        // Every new byte written: a file that holds them all is whole, synced or not. Where the
        // hash cannot be put, the file says it was cut until its sync is done.
        if (reason.isEmpty() && state.fresh.isEmpty()) {
            state.fresh = device.Hash();
            if (marked) PutState(m_fd, state);
            copy.Noted(m_place.target, state.fresh, !marked);
        }
        if (reason.isEmpty()) Reached(InPlaceStep::Written);
        bool cut = false;  // the file was shortened to its new size
        if (reason.isEmpty() && device.End() < copy.size) {
            if (::ftruncate(m_fd, off_t(device.End())) == 0) cut = true;
            else reason = SaveReason(errno);
        }
        if (reason.isEmpty()) Reached(InPlaceStep::Shortened);
        if (reason.isEmpty() && !Synced(m_fd)) reason = SaveReason(errno);
        if (reason.isEmpty()) {
            Reached(InPlaceStep::Synced);
            // Before anything else: the file is whole.
            if (marked) DropState(m_fd);
            Reached(InPlaceStep::Unmarked);
            copy.DropCopy();
            Reached(InPlaceStep::CopyRemoved);
            copy.Drop();
            Whole(copy.id);
            Close();
            return Outcome::Ok();
        }
        // The new bytes are not all there: the file holds none of them whole.
        if (marked) PutState(m_fd, {state.copy, {}, state.old});
        // Only what changed is written back: past a size limit the old file's end cannot be
        // written, and was never touched.
        if (PutBack(copy, cut ? copy.size : std::min(device.End(), copy.size))) {
            if (marked && earlier) PutState(m_fd, *earlier);
            else if (marked) DropState(m_fd);
            copy.Drop();
            return Failed(reason);
        }
        Close();
        // Told now, and by the file to its readers; the copy the file names is the one named.
        copy.Told(m_place.target);
        const QString kept = marked ? QFile::decodeName(state.copy) : copy.path;
        return Outcome::Failure(SaveFailureMessage(m_failure, reason, false) + QLatin1Char(' ') +
                                T(AppTexts::SaveOldKeptIn).arg(QDir::toNativeSeparators(kept)));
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

    // The file of identity `id` is saved whole: the copies of that very file go (see
    // RemoveCopiesOfWhole).
    void Whole(const QByteArray& id) { RemoveCopiesOfWhole(id, m_place.target.absolutePath()); }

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

void WatchInPlaceSteps(void (*watch)(InPlaceStep)) { g_watchInPlace = watch; }

QStringList KeptCopiesFolders() {
    QStringList folders;
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (!cache.isEmpty()) folders.append(QDir(cache).filePath(T(AppTexts::KeptCopiesFolder)));
    const QString temp = TempFolderPath();
    if (!folders.contains(temp)) folders.append(temp);
    return folders;
}

namespace {

// What became of the file of a save of ours cut short, as its note tells it.
enum class Now {
    Whole,    // that very file holds whole the old bytes or the new ones: the copy serves no more
    Seen,     // what else was seen of it, as InterruptedSave::Seen tells
    Running,  // a save of it runs: left for the next start
};

struct FileSeen {
    Now now = Now::Seen;
    InterruptedSave::Seen what = InterruptedSave::Seen::Gone;
};

// Calls `look` with the regular file at `name`, opened without following a link nor waiting,
// unless a save of it runs: then Running. Where it cannot be opened, `unopened`.
FileSeen LookAt(const QByteArray& name, const FileSeen& unopened, const std::function<FileSeen(int fd)>& look) {
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return unopened;
    struct stat st {};
    FileSeen seen = unopened;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
        seen = TryFileTurn(fd, false) || !HeldByAnother(errno) ? look(fd) : FileSeen{Now::Running};
    ::close(fd);
    return seen;
}

// What became of the file a note recorded, of identity `id` (empty: none could be had, or an
// earlier version's note). Only the note, which only its maker writes, tells that very file whole:
// it holds the bytes of one of the note's hashes. Whatever else stands at its path, a word on it or
// none, never does; where the file's identity cannot be told, nothing says it is whole.
FileSeen FileNow(const QString& file, const CutState& noted, const QByteArray& id, bool bytesOnly) {
    using Seen = InterruptedSave::Seen;
    const QByteArray name = Native(file);
    const FileSeen unopened{Now::Seen, MayStand(name) ? Seen::Unknown : Seen::Gone};
    return LookAt(name, unopened, [&](int fd) {
        int error = 0;
        const std::optional<CutState> word = StateOf(fd, &error);
        if (id.isEmpty()) {
            // Not told from another file: only its word naming this very copy says it is still cut.
            const bool ours = word && word->copy == noted.copy && !WholeDespite(*word, fd);
            return FileSeen{Now::Seen, ours ? Seen::Cut : Seen::Unknown};
        }
        if (IdOf(fd) != id) return FileSeen{Now::Seen, Seen::Replaced};
        if (WholeDespite(noted, fd)) return FileSeen{Now::Whole};
        // A disk that keeps no word cannot tell a save still cut from one made since.
        if (bytesOnly || error == ENOTSUP) return FileSeen{Now::Seen, Seen::Unknown};
        return FileSeen{Now::Seen, word ? Seen::Cut : Seen::SavedSince};
    });
}

// A save cut short found at a start, with the identity of its file.
struct Found {
    InterruptedSave save;
    QByteArray id;
};

// Whether a note of ours recorded `found` at a path where its file no longer stands as itself.
bool NotedElsewhere(const Found& found) {
    using Seen = InterruptedSave::Seen;
    return !found.save.Note.isEmpty() && (found.save.What == Seen::Replaced || found.save.What == Seen::Gone);
}

// The saves cut short on the files of `folder`, by anyone, added to `found` unless there already.
// A file whose state is over (it holds whole the old bytes or the new ones) loses it, where the
// user may write it. A cut file that a note of ours recorded elsewhere (moved there, or copied
// there by a tool before the file it was made of went) is that note's save: one line, on the file that holds it.
void FindCutSavesIn(const QString& folder, std::vector<Found>& found) {
    const QDir dir(folder);
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        const QString file = dir.filePath(entry);
        const QByteArray name = Native(file);
        // One question per file, its link not followed, before any is opened.
        if (entry.startsWith(QLatin1String(".keno-")) || ::lgetxattr(name.constData(), StateName(), nullptr, 0) < 0)
            continue;
        // A save of it running holds it: what it says is the running save's.
        CopySeen copy;
        QByteArray id;
        const FileSeen now = LookAt(name, FileSeen{Now::Whole}, [&](int fd) {
            int error = 0;
            const std::optional<CutState> state = StandingState(fd, &error);
            if (!state) return FileSeen{Now::Whole};
            id = IdOf(fd);
            copy = FoundCopy(*state, id, folder);
            return FileSeen{Now::Seen, InterruptedSave::Seen::Cut};
        });
        if (now.now != Now::Seen ||
            std::any_of(found.begin(), found.end(), [&](const Found& f) { return SameFile(f.save.File, file); }))
            continue;
        const auto noted = std::find_if(found.begin(), found.end(), [&](const Found& f) {
            if (!NotedElsewhere(f)) return false;
            return (!id.isEmpty() && f.id == id) || (!copy.path.isEmpty() && SameFile(f.save.Copy, copy.path));
        });
        InterruptedSave save{noted != found.end() ? noted->save.Note : QString(), file, copy.path,
                             InterruptedSave::Seen::Cut, copy.outOfReach};
        if (noted == found.end()) {
            found.push_back({save, id});
            continue;
        }
        noted->save = save;
    }
}

}  // namespace

std::vector<InterruptedSave> FindInterruptedSaves(const QStringList& moreFolders, const QStringList& lookedIn) {
    using Seen = InterruptedSave::Seen;
    std::vector<Found> found;
    QStringList folders = KeptCopiesFolders();
    for (const QString& folder : moreFolders) AddFolderOnce(folders, folder);
    for (const QString& folder : folders) {
        for (const QString& notePath : NotesIn(folder)) {
            // Only our own notes, and only those no save of ours still holds.
            Unheld note(notePath, Unheld::Own);
            if (!note.Free()) continue;
            const std::optional<QList<QByteArray>> read = NoteFields(note.Fd());
            if (!read) continue;
            const QList<QByteArray>& fields = *read;
            const QString file = fields.size() >= 2 ? QFile::decodeName(fields[0]) : QString();
            const QByteArray state = fields.value(2);
            const bool told = fields.value(3) == kCopyTold;
            const QByteArray id = fields.value(6);
            CutState noted{fields.value(1), fields.value(5), fields.value(4)};
            // A copy cut short: the file was never touched. It goes with its note.
            if (file.isEmpty() || noted.copy.isEmpty() || state == kCopyUnderWay) {
                if (state == kCopyUnderWay && NamedAsCopy(noted.copy))
                    Unheld(QFile::decodeName(noted.copy), Unheld::Own).Remove();
                note.Remove();
                continue;
            }
            // An earlier version's note, or a file that could not say it was being written.
            const bool bytesOnly = fields.size() == 2 || state == kCopyAlone;
            const bool copied = MayStand(noted.copy);
            const FileSeen now = FileNow(file, noted, id, bytesOnly);
            if (now.now == Now::Running) continue;
            if (now.now == Now::Whole) {
                RemoveCopy(noted.copy, id, Unheld::Own);
                if (!MayStand(noted.copy)) note.Remove();
                continue;
            }
            // A copy kept where nothing tells its file is whole is named once, with what was seen of
            // its file; a note whose copy is gone, once while its file says it was cut.
            const bool cut = now.what == Seen::Cut;
            if (!copied && (told || !cut)) {
                note.Remove();
            } else if (!told) {
                found.push_back({{notePath, file, copied ? QFile::decodeName(noted.copy) : QString(), now.what}, id});
            }
        }
    }
    for (const QString& folder : lookedIn) FindCutSavesIn(folder, found);
    std::vector<InterruptedSave> saves;
    for (Found& f : found) saves.push_back(std::move(f.save));
    return saves;
}

namespace {

// The line of one save cut short: what was seen of its file, and where its old bytes are.
QString InterruptedSaveLine(const InterruptedSave& save) {
    using Seen = InterruptedSave::Seen;
    const QString file = QDir::toNativeSeparators(save.File);
    if (save.Copy.isEmpty())
        return T(save.CopyOutOfReach ? AppTexts::SaveInterruptedCopyOutOfReach : AppTexts::SaveInterruptedCopyGone)
            .arg(file);
    const char* text = AppTexts::SaveInterrupted;
    switch (save.What) {
    case Seen::Cut: break;
    case Seen::Unknown: text = AppTexts::SaveInterruptedNotKnown; break;
    case Seen::SavedSince: text = AppTexts::SaveInterruptedSavedSince; break;
    case Seen::Replaced: text = AppTexts::SaveInterruptedReplaced; break;
    case Seen::Gone: text = AppTexts::SaveInterruptedGone; break;
    }
    return T(text).arg(file, QDir::toNativeSeparators(save.Copy));
}

}  // namespace

DialogMessage InterruptedSavesMessage(const std::vector<InterruptedSave>& saves) {
    std::vector<InterruptedSave> sorted = saves;
    // By folder, then by name, as the user orders words: in French, case and accents count only
    // between words otherwise alike. A user without a language of his own reads French here.
    QCollator order(QLocale().language() == QLocale::C ? QLocale(QLocale::French, QLocale::France) : QLocale());
    std::stable_sort(sorted.begin(), sorted.end(), [&order](const InterruptedSave& a, const InterruptedSave& b) {
        const QFileInfo x(a.File), y(b.File);
        const int folders = order.compare(x.absolutePath(), y.absolutePath());
        return folders != 0 ? folders < 0 : order.compare(x.fileName(), y.fileName()) < 0;
    });
    QStringList told;
    for (const InterruptedSave& save : sorted) told.append(InterruptedSaveLine(save));
    DialogMessage message;
    message.Title = T(AppTexts::MessageTitle);
    if (told.size() == 1) {
        message.Instruction = told.first();
    } else if (told.size() > 1) {
        message.Instruction = T(AppTexts::SavesInterrupted).arg(told.size());
        message.Content = told.join(QLatin1Char('\n'));
    }
    return message;
}

void ForgetInterruptedSaves(const std::vector<InterruptedSave>& saves) {
    for (const InterruptedSave& save : saves) {
        if (save.Note.isEmpty()) continue;
        Unheld note(save.Note, Unheld::Own);
        if (!note.Held()) continue;
        QList<QByteArray> fields = NoteFields(note.Fd()).value_or(QList<QByteArray>());
        // An earlier version's note goes, as it did then.
        if (fields.size() < 3) {
            note.Remove();
            continue;
        }
        if (fields.size() < 4) fields.resize(4);
        fields[3] = kCopyTold;
        Rewrite(note.Fd(), fields.join('\0'));
    }
}

QString CutSaveRefusal(int fd, const QString& path) {
    int error = 0;
    const QString folder = SaveTarget(path).absolutePath();
    const std::optional<CutState> state = StandingState(fd, &error);
    if (!state) return {};
    const CopySeen copy = FoundCopy(*state, IdOf(fd), folder);
    if (!copy.path.isEmpty()) return T(AppTexts::SaveCutShort).arg(QDir::toNativeSeparators(copy.path));
    return T(copy.outOfReach ? AppTexts::SaveCutShortCopyOutOfReach : AppTexts::SaveCutShortCopyGone);
}

void RemoveSaveLeftovers(const QString& folder) { RemoveLeftovers(folder); }

QString CopyMadeOf(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const QLatin1String prefix(".keno-"), suffix(kCopySuffix);
    if (!name.startsWith(prefix) || !name.endsWith(suffix)) return {};
    // The identity and the tag, in small hexadecimal digits, dashes and the generation's mark, end
    // at the dot before the name.
    const qsizetype dot = name.indexOf(u'.', prefix.size());
    const qsizetype end = name.size() - suffix.size();
    if (dot <= prefix.size() || dot + 1 >= end) return {};
    for (qsizetype i = prefix.size(); i < dot; ++i) {
        const char16_t c = name[i].unicode();
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'g') || c == u'-')) return {};
    }
    return name.mid(dot + 1, end - dot - 1);
}
