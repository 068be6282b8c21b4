#include "app/InstanceLock.h"

#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(InstanceLock, SecondHolderIsRefusedUntilTheFirstReleases) {
    QTemporaryDir dir;
    const QString path = dir.filePath("keno.lock");
    InstanceLock first(path), second(path);
    ASSERT_TRUE(first.TryAcquire());
    EXPECT_FALSE(second.TryAcquire());
    first.Release();
    EXPECT_TRUE(second.TryAcquire());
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
    EXPECT_TRUE(lock.TryAcquire());
}
