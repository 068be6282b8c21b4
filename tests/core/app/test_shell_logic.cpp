#include "app/DialogService.h"
#include "app/InstanceLock.h"
#include "app/ShellLogic.h"
#include "../../support/FakeServices.h"

#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(KeepOnMonitor, ClampsIntoTheWorkArea) {
    const QRect area(0, 0, 1000, 700);
    struct Case { QRect window; QPoint expected; } cases[] = {
        {{100, 100, 300, 200}, {100, 100}},
        {{900, 650, 300, 200}, {700, 500}},
        {{-50, -20, 300, 200}, {0, 0}},
        {{200, 100, 1200, 900}, {0, 0}},  // larger than the area: left and top edges on the area's
    };
    for (const auto& c : cases) EXPECT_EQ(KeepOnMonitor(c.window, area), c.expected);
    EXPECT_EQ(KeepOnMonitor({0, 0, 100, 100}, QRect(1920, 30, 1280, 1000)), QPoint(1920, 30));
}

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
