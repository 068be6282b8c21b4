#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace FullDisk {

// A memory file system with the given mount options at `folder`, in the calling thread's own view
// of the mounts, holding `files`.
inline bool MountHolding(const QString& folder, const QByteArray& options,
                         const std::vector<std::pair<QString, QByteArray>>& files) {
    if (!QDir().mkpath(folder)) return false;
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("keno-test", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) != 0)
        return false;
    for (const auto& [name, bytes] : files) {
        QFile file(folder + u'/' + name);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return false;
    }
    return true;
}

// A small disk of the test's own, full: a memory file system of `size` mounted at `folder` (made
// here) in a view of the mounts that only the calling thread of the test has, holding `files`,
// then filled to its last byte by a hidden filler, which gives back `room` bytes (whole pages)
// when asked. False where the system lets no test mount one (not root).
inline bool Mount(const QString& folder, const std::vector<std::pair<QString, QByteArray>>& files,
                  const char* size = "64k", qint64 room = 0) {
    if (!MountHolding(folder, QByteArray("size=") + size + ",mode=0777", files)) return false;
    const int filler = ::open(QFile::encodeName(folder + QStringLiteral("/.remplissage")).constData(),
                              O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (filler < 0) return false;
    const QByteArray block(4096, 'x');
    for (qsizetype size = block.size(); size > 0;) {
        const ssize_t n = ::write(filler, block.constData(), size_t(size));
        if (n < 0 && errno == ENOSPC) {
            if (size == 1) break;
            size /= 2;
        } else if (n <= 0) {
            ::close(filler);
            return false;
        }
    }
    const off_t filled = ::lseek(filler, 0, SEEK_END);
    const bool roomMade = room <= 0 || (filled >= room && ::ftruncate(filler, filled - off_t(room)) == 0);
    ::close(filler);
    return roomMade;
}

// A small disk of the test's own holding `files`, made read-only, mounted at `folder` in the same
// view of the mounts. False where the system lets no test mount one.
inline bool MountReadOnly(const QString& folder, const std::vector<std::pair<QString, QByteArray>>& files) {
    if (!MountHolding(folder, "size=64k,mode=0777", files)) return false;
    return ::mount(nullptr, QFile::encodeName(folder).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

// The same disk with room for bytes but no free inode: after `files`, hidden empty files take
// every inode left, so no new file can be made there (ENOSPC) while the files there can grow.
inline bool MountWithoutFreeInode(const QString& folder, const std::vector<std::pair<QString, QByteArray>>& files) {
    if (!MountHolding(folder, "size=4m,nr_inodes=16,mode=0777", files)) return false;
    for (int i = 0;; ++i) {
        const QByteArray name = QFile::encodeName(folder + QStringLiteral("/.inode%1").arg(i));
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) return errno == ENOSPC;
        ::close(fd);
    }
}

// Runs a program of the system with `args`, its output dropped, and waits for it: whether it ended
// with 0. Made by fork and exec alone, so that a child process of a test may use it.
inline bool RunTool(const std::vector<QByteArray>& args) {
    std::vector<char*> argv;
    for (const QByteArray& arg : args) argv.push_back(const_cast<char*>(arg.constData()));
    argv.push_back(nullptr);
    const pid_t tool = ::fork();
    if (tool < 0) return false;
    if (tool == 0) {
        const int quiet = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (quiet >= 0) {
            ::dup2(quiet, STDOUT_FILENO);
            ::dup2(quiet, STDERR_FILENO);
        }
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    while (::waitpid(tool, &status, 0) < 0)
        if (errno != EINTR) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// An ext4 disk of the test's own, made in the image file `image` and mounted at `folder` (made here,
// open to all) in the calling thread's own view of the mounts; its files keep no birth time where
// its inodes are of 128 bytes (`smallInodes`). False where none can be made or mounted here (no
// mkfs.ext4, no loop device, not root).
inline bool MountExt4(const QString& folder, const QString& image, bool smallInodes = false) {
    const QByteArray where = QFile::encodeName(folder), disk = QFile::encodeName(image);
    QFile file(image);
    std::vector<QByteArray> make{"mkfs.ext4", "-q", "-F"};
    if (smallInodes) make.insert(make.end(), {"-I", "128"});
    make.push_back(disk);
    return QDir().mkpath(folder) && file.open(QIODevice::WriteOnly) && file.resize(32 << 20) && RunTool(make) &&
           ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           RunTool({"mount", "-o", "loop", disk, where}) && ::chmod(where.constData(), 0777) == 0;
}
inline bool MountExt4WithoutBirthTimes(const QString& folder, const QString& image) {
    return MountExt4(folder, image, true);
}

// A memory disk that keeps no user's attributes and never gives an inode number twice (ramfs), open
// to all, at `folder` (made here) in the calling thread's own view of the mounts.
inline bool MountRamfs(const QString& folder) {
    return QDir().mkpath(folder) && ::unshare(CLONE_NEWNS) == 0 &&
           ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("keno-test", QFile::encodeName(folder).constData(), "ramfs", 0, "mode=0777") == 0;
}

// Takes the disk away again, whatever it holds.
inline void Unmount(const QString& folder) { ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH); }

}  // namespace FullDisk
