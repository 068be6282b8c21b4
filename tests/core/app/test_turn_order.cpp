// The order in which those who wait for the turn of a file or a folder are served.
#include "../../support/ChildProcess.h"
#include "../../support/People.h"
#include "../../support/SampleGrilles.h"
#include "app/FileTurn.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <atomic>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <limits>
#include <memory>
#include <poll.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(illisible)");
}

// The turn of `path` (a file, or a folder when `folder`), alone or shared, as the program waits
// for it; held while this lives.
class Turn {
public:
    Turn(const QString& path, bool folder, bool alone) {
        if (folder) {
            m_folder = std::make_unique<FolderTurn>(path, alone ? FolderTurn::Save : FolderTurn::Read);
            m_taken = m_folder->Taken();
            return;
        }
        m_fd = ::open(QFile::encodeName(path).constData(), alone ? O_RDWR : O_RDONLY);
        m_taken = m_fd >= 0 && TakeFileTurn(m_fd, alone);
    }
    ~Turn() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;

    bool Taken() const { return m_taken; }

private:
    std::unique_ptr<FolderTurn> m_folder;
    int m_fd = -1;
    bool m_taken = false;
};

// The turn held by the test itself, as another run holds it, on a descriptor of its own: a lock of
// the file, `flock` on the folder.
int Hold(const QString& path, bool folder, bool alone) {
    const int fd = ::open(QFile::encodeName(path).constData(), folder ? O_RDONLY | O_DIRECTORY : O_RDWR);
    if (fd < 0) return -1;
    const bool held = folder ? ::flock(fd, (alone ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0 : TryFileTurn(fd, alone);
    if (held) return fd;
    ::close(fd);
    return -1;
}

// How many locks of other descriptors lie on [from, to) of what is open at `fd` (this one's own
// are not seen): what those who wait for its turn hold, while `fd` holds the turn.
int LocksOfOthers(int fd, off_t from = 0, off_t to = std::numeric_limits<off_t>::max()) {
    if (from >= to) return 0;
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    probe.l_start = from;
    probe.l_len = to == std::numeric_limits<off_t>::max() ? 0 : to - from;
    if (::fcntl(fd, F_OFD_GETLK, &probe) != 0 || probe.l_type == F_UNLCK) return 0;
    const int before = LocksOfOthers(fd, from, probe.l_start);
    if (probe.l_len == 0) return before + 1;
    return before + 1 + LocksOfOthers(fd, probe.l_start + probe.l_len, to);
}

// What one who waits does: takes the turn of `path` as the program waits for it, and writes `name`
// on `told` once the turn is taken (a dash if it was not), before letting it go.
std::function<QByteArray()> TakesTurn(char name, const QString& path, bool folder, bool alone, int told) {
    return [=] {
        const Turn turn(path, folder, alone);
        const char said = turn.Taken() ? name : '-';
        return QByteArray(::write(told, &said, 1) == 1 ? "" : "?");
    };
}

// One who waits for a turn, in a thread or in a child process, doing `wait`, which tells what went
// wrong, if anything. A child does not keep the descriptor `held` of the test, whose lock would
// outlive the test's letting go, and is then made who `become` makes it.
class Waiter {
public:
    Waiter(bool inChild, const std::function<QByteArray()>& wait, int held, const std::function<bool()>& become = {}) {
        if (inChild) {
            m_child = StartChild([held, become] { return ::close(held) == 0 && (!become || become()); }, wait);
        } else {
            m_thread = std::thread([this, wait] {
                wait();
                m_ended = true;
            });
        }
    }
    Waiter(bool inChild, char name, const QString& path, bool folder, bool alone, int told, int held)
        : Waiter(inChild, TakesTurn(name, path, folder, alone, told), held) {}
    ~Waiter() { End(); }
    Waiter(const Waiter&) = delete;
    Waiter& operator=(const Waiter&) = delete;

    // Whether it has done, without waiting for it.
    bool Ended() const {
        if (m_child.pid < 0) return m_ended;
        siginfo_t ended{};
        return ::waitid(P_PID, id_t(m_child.pid), &ended, WEXITED | WNOHANG | WNOWAIT) != 0 || ended.si_pid != 0;
    }
    pid_t Pid() const { return m_child.pid; }
    // Waits for it to end; what a child told.
    QByteArray End() {
        if (m_thread.joinable()) m_thread.join();
        QByteArray said;
        if (m_child.pid >= 0) {
            const ChildEnd end = WaitForChild(m_child);
            said = end.Ran && end.Signal == 0 ? end.Output : QByteArray("-");
        }
        m_child.pid = -1;
        return said;
    }

private:
    std::thread m_thread;
    std::atomic<bool> m_ended{false};
    StartedChild m_child;
};

// Waits until `count` others hold a lock on what `fd` holds, or `waiter` has done (it was not made
// to wait); true in the first case.
bool Waiting(int fd, int count, const Waiter& waiter) {
    while (LocksOfOthers(fd) < count) {
        if (waiter.Ended()) return false;
        ::usleep(200);
    }
    return true;
}

}  // namespace

// A run holds a file or a folder; a save comes and waits, then another run, a save or a reader;
// the first lets the turn go and asks for it again at once, as a run saving again and again does.
// Each is served in the order it came: the reader does not share the turn with the one holding it
// ahead of the save that waits, and the run that let the turn go comes last. Those who wait are
// threads of one run, or runs of their own.
TEST(TurnOrder, WaitersAreServedInTheOrderTheyCame) {
    const struct Case {
        const char* what;
        bool folder;
        bool holderAlone;
        bool secondAlone;
    } cases[] = {
        {"a file saved, a save after a save", false, true, true},
        {"a file read, a reader after a save", false, false, false},
        {"a folder saved, a save after a save", true, true, true},
        {"a folder read, a reader after a save", true, false, false},
    };
    for (const Case& c : cases) {
        for (const bool inChildren : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (inChildren ? ", runs of their own" : ", threads of one run"));
            QTemporaryDir dir;
            const QString file = dir.filePath(QStringLiteral("grilles.grl"));
            QFile made(file);
            ASSERT_TRUE(made.open(QIODevice::WriteOnly) && made.write("01 02\r\n") == 7);
            made.close();
            const QString path = c.folder ? dir.path() : file;
            QByteArray order;
            // A wait that outlasted its bound on a machine too busy says so and changes nothing;
            // the round is made again.
            for (int round = 0; round < 5 && (order.isEmpty() || order.contains('-')); ++round) {
                int told[2];
                ASSERT_EQ(::pipe(told), 0);
                const int holder = Hold(path, c.folder, c.holderAlone);
                ASSERT_GE(holder, 0);
                Waiter first(inChildren, 'A', path, c.folder, true, told[1], holder);
                const bool firstWaits = Waiting(holder, 1, first);
                Waiter second(inChildren, 'B', path, c.folder, c.secondAlone, told[1], holder);
                const bool secondWaits = firstWaits && Waiting(holder, 2, second);
                ::close(holder);
                {
                    const Turn again(path, c.folder, true);
                    const char said = again.Taken() ? 'h' : '-';
                    EXPECT_EQ(::write(told[1], &said, 1), 1);
                }
                first.End();
                second.End();
                ::close(told[1]);
                order.clear();
                char byte = 0;
                while (::read(told[0], &byte, 1) == 1) order.append(byte);
                ::close(told[0]);
                EXPECT_TRUE(firstWaits && secondWaits) << order.constData();
            }
            EXPECT_EQ(order, QByteArray("ABh"));
        }
    }
}

namespace {

// Where the line of those who wait for the turn of a file begins, as anyone who reads the
// program's code knows.
constexpr off_t kLine = off_t(1) << 62;

// One who may only read a file holds places in its line dated in the past, as the program's
// waiters take theirs (a shared lock of one byte), until `stop` is closed or long past any bound:
// every quarter of a second he takes one dated half a second before, and keeps each until it is
// dated 5 seconds back, so that whoever comes finds places ahead of his own all through his wait.
QByteArray HoldPlacesInThePast(const QString& path, int stop) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0) return "ouverture refusée";
    const auto now = [] {
        timespec t{};
        ::clock_gettime(CLOCK_REALTIME, &t);
        return off_t(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
    };
    const auto place = [fd](off_t at, short type) {
        struct flock lock {};
        lock.l_type = type;
        lock.l_whence = SEEK_SET;
        lock.l_start = kLine + at;
        lock.l_len = 1;
        return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
    };
    std::vector<off_t> held;
    for (int round = 0; round < 10 * TurnWaitMs / 250; ++round) {
        pollfd stopped{stop, POLLIN, 0};
        if (::poll(&stopped, 1, 0) != 0) break;
        const off_t at = now() - 500000;
        if (!place(at, F_RDLCK)) return "verrou refusé";
        held.push_back(at);
        while (held.front() < at - 4500000) {
            place(held.front(), F_UNLCK);
            held.erase(held.begin());
        }
        ::usleep(250 * 1000);
    }
    ::close(fd);
    return "";
}

}  // namespace

// What stands in the line of a turn and will never take it holds no one back for long: a run
// stopped while it waits (by a debugger, Ctrl+Z, a machine swapping), or places dated in the past
// that one who may only read the file holds. A reader and a save that come after, while the turn
// is held or once it is free, are each served within their bound once the turn is free, in the
// order they came; as is a save that comes once the stopped run's own wait would have ended. The
// stopped run gets nothing.
TEST(TurnOrder, ARunStoppedInItsWaitHoldsNoOneBackForLong) {
    enum class Back { StoppedRun, PlacesInThePast };
    enum class Come { OnceItsWaitEnded, WhileHeld, OnceFree };
    const struct Case {
        const char* what;
        bool folder;
        Back back;
        Come come;
    } cases[] = {
        {"a file, a save coming once the stopped run's wait would have ended", false, Back::StoppedRun,
         Come::OnceItsWaitEnded},
        {"a folder, a save coming once the stopped run's wait would have ended", true, Back::StoppedRun,
         Come::OnceItsWaitEnded},
        {"a file, a reader then a save coming while the turn is held", false, Back::StoppedRun, Come::WhileHeld},
        {"a folder, a reader then a save coming while the turn is held", true, Back::StoppedRun, Come::WhileHeld},
        {"a file, a reader then a save coming once the turn is free", false, Back::StoppedRun, Come::OnceFree},
        {"a folder, a reader then a save coming once the turn is free", true, Back::StoppedRun, Come::OnceFree},
        // One who may read a file may put places in its line, with the program's bytes and lock.
        {"a file, a member's read then the owner's save while another member holds places in the past", false,
         Back::PlacesInThePast, Come::OnceFree},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool people = c.back == Back::PlacesInThePast;
        if (people && geteuid() != 0) GTEST_SKIP() << "needs users of their own";
        // The owner writes the file, in a folder where no one makes files: he saves it in place.
        // The members of its group only read it.
        const Person owner{kOtherUser, kSharedGroup, {}}, reader{kNobody, kNobody, {kSharedGroup}},
            forger{kSecondMember, kSecondMember, {kSharedGroup}};
        QTemporaryDir dir;
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        const QString file = dir.filePath(QStringLiteral("grilles.grl"));
        ASSERT_TRUE(SaveGrillesFile(file, Grilles(3)));
        if (people) {
            ASSERT_EQ(::chown(QFile::encodeName(file).constData(), owner.uid, owner.gid), 0);
            ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0640), 0);
        }
        const QString path = c.folder ? dir.path() : file;
        // Who the test looks through at those waiting: its own hold, or a descriptor holding nothing.
        const int look = ::open(QFile::encodeName(path).constData(), c.folder ? O_RDONLY | O_DIRECTORY : O_RDONLY);
        ASSERT_GE(look, 0);
        const auto closeLook = qScopeGuard([look] { ::close(look); });
        int told[2];
        ASSERT_EQ(::pipe(told), 0);
        int holder = -1;
        std::unique_ptr<Waiter> stopped;
        int stop[2] = {-1, -1};
        StartedChild forging;
        if (c.back == Back::StoppedRun) {
            holder = Hold(path, c.folder, true);
            ASSERT_GE(holder, 0);
            stopped = std::make_unique<Waiter>(true, 'A', path, c.folder, true, told[1], holder);
        }
        // The run stopped, or the forger, goes once the row is done, whatever its end.
        const auto ending = qScopeGuard([&] {
            if (stopped) ::kill(stopped->Pid(), SIGKILL);
            if (stop[1] >= 0) ::close(stop[1]);
            if (forging.pid >= 0) WaitForChild(forging);
        });
        if (stopped) {
            ASSERT_TRUE(Waiting(holder, 1, *stopped));
            ASSERT_EQ(::kill(stopped->Pid(), SIGSTOP), 0);
            siginfo_t state{};
            ASSERT_EQ(::waitid(P_PID, id_t(stopped->Pid()), &state, WSTOPPED | WNOWAIT), 0);
        } else {
            ASSERT_EQ(::pipe2(stop, O_CLOEXEC), 0);
            const int stopRead = stop[0];
            forging = StartChild([&] { return ::close(stop[1]) == 0 && Become(forger); },
                                 [&path, stopRead] { return HoldPlacesInThePast(path, stopRead); });
            ::close(stop[0]);
            ASSERT_GE(forging.pid, 0);
            // A few places are his before the members come.
            while (LocksOfOthers(look) < 4) {
                siginfo_t ended{};
                ASSERT_EQ(::waitid(P_PID, id_t(forging.pid), &ended, WEXITED | WNOHANG | WNOWAIT), 0);
                ASSERT_EQ(ended.si_pid, 0) << "the forger ended before holding a place";
                ::usleep(200);
            }
        }
        if (c.come != Come::WhileHeld && holder >= 0) {
            ::close(holder);
            holder = -1;
        }
        QByteArray said;
        if (c.come == Come::OnceItsWaitEnded) {
            // Its place was taken before it was seen: once this much has passed, its own wait is over.
            ::usleep(useconds_t(TurnPlaceLastsMs + 100) * 1000);
            const Turn after(path, c.folder, true);
            EXPECT_TRUE(after.Taken());
        } else if (people) {
            const QByteArray before = ReadAll(file);
            const QString elsewhere = dir.filePath(QStringLiteral("ailleurs.grl"));
            ASSERT_TRUE(SaveGrillesFile(elsewhere, Grilles(7)));
            const QByteArray saved = ReadAll(elsewhere);
            Waiter read(
                true,
                [&] {
                    const OutcomeOf<QByteArray> bytes = ReadGrillesFileBytes(file);
                    if (!bytes) return bytes.message().toUtf8();
                    return QByteArray(bytes.value() == before || bytes.value() == saved ? "" : "autres octets");
                },
                look, [&] { return Become(reader); });
            Waiter save(
                true, [&] { return SaveGrillesFile(file, Grilles(7)).message().toUtf8(); }, look,
                [&] { return Become(owner); });
            EXPECT_EQ(read.End().toStdString(), "");
            EXPECT_EQ(save.End().toStdString(), "");
            EXPECT_EQ(ReadAll(file), saved);
            ::close(stop[1]);
            stop[1] = -1;
            // He held his places all along.
            EXPECT_EQ(WaitForChild(forging).Output, QByteArray());
            forging.pid = -1;
        } else {
            const int at = holder >= 0 ? holder : look;
            Waiter read(true, 'R', path, c.folder, false, told[1], at);
            const bool readerWaits = Waiting(at, 2, read);
            Waiter save(true, 'S', path, c.folder, true, told[1], at);
            const bool saveWaits = Waiting(at, 3, save);
            if (c.come == Come::WhileHeld) {
                EXPECT_TRUE(readerWaits && saveWaits);
                ::close(holder);
                holder = -1;
            }
            EXPECT_EQ(read.End(), QByteArray());
            EXPECT_EQ(save.End(), QByteArray());
        }
        if (stopped) {
            ::kill(stopped->Pid(), SIGKILL);
            stopped->End();
            stopped.reset();
        }
        ::close(told[1]);
        char byte = 0;
        while (::read(told[0], &byte, 1) == 1) said.append(byte);
        ::close(told[0]);
        EXPECT_EQ(said, c.come == Come::OnceItsWaitEnded || people ? QByteArray() : QByteArray("RS"));
    }
}
