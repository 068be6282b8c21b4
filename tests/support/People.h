#pragma once

// The people a test saves and reads as, each in a child process of his own, with his own cache
// folder, as in his own home: the program keeps there the copies and notes of its saves in place.

#include "ChildProcess.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <grp.h>
#include <optional>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <utility>
#include <vector>

// Someone a test saves as, in a child process. When the test runs as root, numeric ids that no
// system file needs to name ("nobody" for the user); else only the test's own user can be had.
struct Person {
    uid_t uid;
    gid_t gid;
    std::vector<gid_t> groups;  // the groups he is in besides his own
};
inline constexpr uid_t kNobody = 65534;
inline constexpr uid_t kOtherUser = 65533;
inline constexpr uid_t kSecondMember = 65532;
inline constexpr gid_t kSharedGroup = 65531;
// Someone in none of the test's groups.
inline constexpr uid_t kOutsider = 65529;
inline Person Me() { return geteuid() == 0 ? Person{kNobody, kNobody, {}} : Person{geteuid(), getegid(), {}}; }

// The cache folders of the people of a test.
struct CacheHomes {
    QTemporaryDir dir;
    CacheHomes() { ::chmod(QFile::encodeName(dir.path()).constData(), 01777); }

    QString Of(uid_t uid) const { return dir.filePath(QStringLiteral("cache-%1").arg(uid)); }
    // Where the program keeps the copies and notes of `uid`.
    QString Copies(uid_t uid) const { return Of(uid) + QStringLiteral("/keno-etudes"); }

    // Empties them, for a test that looks at what its saves left there.
    void Clear() const {
        for (const QString& home : QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            QDir(dir.filePath(home)).removeRecursively();
    }

    // Makes the calling process's cache folder its user's own (0700) and the one it uses.
    bool Enter() const {
        const QString home = Of(::geteuid());
        if (!QDir().mkpath(home) || ::chmod(QFile::encodeName(home).constData(), 0700) != 0) return false;
        qputenv("XDG_CACHE_HOME", QFile::encodeName(home));
        return true;
    }
};

// Made as the test program starts, before any child: each child then enters its own folder there.
inline const CacheHomes kCacheHomes;
inline const CacheHomes& Homes() { return kCacheHomes; }

// Where a save in place by `person` keeps its notes and copies.
inline QString KeptBy(const Person& person) { return Homes().Copies(person.uid); }

// Turns the child process into `person`, in his own cache folder.
inline bool Become(const Person& person) {
    if (geteuid() != 0) return person.uid == geteuid() && Homes().Enter();
    return ::setgroups(person.groups.size(), person.groups.data()) == 0 &&
           ::setresgid(person.gid, person.gid, person.gid) == 0 &&
           ::setresuid(person.uid, person.uid, person.uid) == 0 && Homes().Enter();
}

// Runs `body` in a child process once `prepare` has set it up, and gives back what the body
// returned; nothing when `prepare` could not. A child ended by a signal gives back the signal, which
// no expected output matches.
inline std::optional<QByteArray> InChild(const std::function<bool()>& prepare,
                                         const std::function<QByteArray()>& body) {
    const ChildEnd end = RunInChild(prepare, body);
    if (!end.Ran) return std::nullopt;
    if (end.Signal != 0) return QByteArray("signal ") + QByteArray::number(end.Signal);
    return end.Output;
}

// Runs each body in a child process of its own, all at once, once `prepare` has set each up, and
// gives back what each returned. The children are all made from this thread: a child made from
// another one could inherit a lock held here, for ever.
inline std::vector<ChildEnd> RunTogether(
    const std::vector<std::pair<std::function<bool()>, std::function<QByteArray()>>>& children) {
    std::vector<StartedChild> started;
    for (const auto& [prepare, body] : children) started.push_back(StartChild(prepare, body));
    std::vector<ChildEnd> ends;
    for (const StartedChild& child : started) ends.push_back(WaitForChild(child));
    return ends;
}
