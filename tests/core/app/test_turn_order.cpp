// The order in which those who wait for the turn of a file or a folder are served.
#include "../../support/ChildProcess.h"
#include "app/FileTurn.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <limits>
#include <memory>
#include <sys/file.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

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

// One who waits for a turn, in a thread or in a child process, and writes `name` on `told` once
// the turn is taken (a dash if it was not), before letting it go. A child does not keep the
// descriptor `held` of the test, whose lock would outlive the test's letting go.
class Waiter {
public:
    Waiter(bool inChild, char name, const QString& path, bool folder, bool alone, int told, int held) {
        const auto wait = [=] {
            const Turn turn(path, folder, alone);
            const char said = turn.Taken() ? name : '-';
            return ::write(told, &said, 1) == 1;
        };
        if (inChild) {
            m_child =
                StartChild([held] { return ::close(held) == 0; }, [wait] { return QByteArray(wait() ? "" : "?"); });
        } else {
            m_thread = std::thread([this, wait] {
                wait();
                m_ended = true;
            });
        }
    }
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
    void End() {
        if (m_thread.joinable()) m_thread.join();
        if (m_child.pid >= 0) WaitForChild(m_child);
        m_child.pid = -1;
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

// A run stopped while it waits for a turn (by a debugger, or a signal from the terminal) keeps its
// place in line: those who come after wait behind it, but not for long once its own wait would
// have ended; then they take the turn, free, as if it were not there.
TEST(TurnOrder, ARunStoppedInItsWaitHoldsNoOneBackForLong) {
    for (const bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "a folder" : "a file");
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("grilles.grl"));
        QFile made(file);
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
        made.close();
        const QString path = folder ? dir.path() : file;
        int told[2];
        ASSERT_EQ(::pipe(told), 0);
        const int holder = Hold(path, folder, true);
        ASSERT_GE(holder, 0);
        Waiter stopped(true, 'A', path, folder, true, told[1], holder);
        ::close(told[1]);
        ASSERT_TRUE(Waiting(holder, 1, stopped));
        ASSERT_EQ(::kill(stopped.Pid(), SIGSTOP), 0);
        siginfo_t state{};
        ASSERT_EQ(::waitid(P_PID, id_t(stopped.Pid()), &state, WSTOPPED | WNOWAIT), 0);
        ::close(holder);
        // Its place was taken before it was seen: once this much has passed, its own wait is over.
        ::usleep(useconds_t(TurnPlaceLastsMs + 100) * 1000);
        {
            const Turn after(path, folder, true);
            EXPECT_TRUE(after.Taken());
        }
        ::kill(stopped.Pid(), SIGKILL);
        stopped.End();
        char byte = 0;
        EXPECT_NE(::read(told[0], &byte, 1), 1);
        ::close(told[0]);
    }
}
