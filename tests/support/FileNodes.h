#pragma once

#include <QFile>
#include <QString>

#include <cstring>
#include <functional>
#include <vector>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

// What is not a regular file, made in a test's own folder: a named pipe, a character device (with
// the numbers of the null device; root only) and a socket's node.
namespace filenodes {

inline bool MakePipe(const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }

inline bool MakeDevice(const QString& path) {
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
}

// A listening socket's node; the node stays once the socket is closed.
inline bool MakeSocket(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    if (name.size() >= qsizetype(sizeof(address.sun_path))) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return false;
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return bound;
}

struct Node {
    const char* name;
    char kind;  // as KindAt gives it
    std::function<bool(const QString&)> make;
    bool mayBeImpossible;  // a device node needs root; a socket's name has a length limit
};

inline std::vector<Node> Nodes() {
    return {
        {"a named pipe", 'p', MakePipe, false},
        {"a device", 'c', MakeDevice, geteuid() != 0},
        {"a socket", 's', MakeSocket, true},
    };
}

// The kind of what stands at a path, links not followed: '-' nothing, 'l' a link, 'p' a pipe,
// 'c' a character device, 's' a socket, 'd' a folder, 'f' a regular file.
inline char KindAt(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return '-';
    if (S_ISLNK(st.st_mode)) return 'l';
    if (S_ISFIFO(st.st_mode)) return 'p';
    if (S_ISCHR(st.st_mode)) return 'c';
    if (S_ISSOCK(st.st_mode)) return 's';
    if (S_ISDIR(st.st_mode)) return 'd';
    if (S_ISREG(st.st_mode)) return 'f';
    return '?';
}

}  // namespace filenodes
