#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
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

// Takes the disk away again, whatever it holds.
inline void Unmount(const QString& folder) { ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH); }

}  // namespace FullDisk
