#include "app/InstanceLock.h"

#include "../../support/FileSizeLimit.h"
#include "../../support/FullDisk.h"

#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using Try = InstanceLock::Try;

TEST(InstanceLock, SecondHolderIsRefusedUntilTheFirstReleases) {
    QTemporaryDir dir;
    const QString path = dir.filePath("keno.lock");
    InstanceLock first(path), second(path);
    ASSERT_EQ(first.TryAcquire(), Try::Held);
    EXPECT_EQ(second.TryAcquire(), Try::OtherInstance);
    EXPECT_EQ(second.TryAcquireFor(200), Try::OtherInstance);
    first.Release();
    EXPECT_EQ(second.TryAcquire(), Try::Held);
}

TEST(InstanceLock, LockLeftByACrashedRunIsRecovered) {
    QTemporaryDir dir;
    const QString path = dir.filePath("keno.lock");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The lock file's own layout: process id, program name, host name. No process has this id.
    f.write(QByteArray("4194999\nketo\n") + QSysInfo::machineHostName().toUtf8() + "\n");
    f.close();
    InstanceLock lock(path);
    EXPECT_EQ(lock.TryAcquire(), Try::Held);
}

// A lock file that cannot be written is no other instance: the try says it failed, in a child
// process set up as the program is, and no lock file is left behind.
TEST(InstanceLock, ALockThatCannotBeWrittenIsToldFromAnotherInstance) {
    QTemporaryDir dir;
    const QString disk = dir.filePath("disque");
    const struct Case {
        const char* what;
        QString path;
        rlim_t sizeLimit;  // RLIM_INFINITY: none
        std::function<bool()> prepare;
        bool needsRoot;
    } cases[] = {
        {"its folder missing", dir.filePath("absent/keno.lock"), RLIM_INFINITY, {}, false},
        {"its folder on a full disk", disk + "/keno.lock", RLIM_INFINITY, [&disk] { return FullDisk::Mount(disk, {}); },
         true},
        {"no file may grow at all", dir.filePath("keno.lock"), 0, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && geteuid() != 0) continue;
        const ChildEnd end = UnderFileSizeLimit(
            c.sizeLimit,
            [&c] {
                InstanceLock lock(c.path);
                const Try found = lock.TryAcquireFor(200);
                return QByteArray::number(int(found)) + (QFile::exists(c.path) ? " laissé" : "") +
                       (lock.IsHeld() ? " tenu" : "");
            },
            c.prepare);
        ASSERT_TRUE(end.Ran);
        EXPECT_TRUE(end.ExitedNormally) << "signal " << end.Signal;
        EXPECT_EQ(end.Output, QByteArray::number(int(Try::Failed)));
    }
}
