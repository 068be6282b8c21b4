#include "../../support/FileSizeLimit.h"
#include "../../support/NoMemoryFiles.h"
#include "app/MemoryFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sched.h>
#include <sys/mount.h>

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

}  // namespace

// A file of memory, else a nameless file of the temporary folder that nothing there shows; where
// that folder takes no new file, the reason names it. A writer reaches the file by its name and
// what it wrote reads back. Each case runs in a process of its own, where files of memory may be
// taken away.
TEST(MemoryFile, LivesInMemoryElseUnseenInTheTemporaryFolderElseSaysWhy) {
    QTemporaryDir dir;
    const QString temp = dir.filePath(QStringLiteral("temp"));
    const QString absent = dir.filePath(QStringLiteral("absent"));
    const QString noInode = dir.filePath(QStringLiteral("sans-inode"));
    ASSERT_TRUE(QDir().mkpath(temp) && QDir().mkpath(noInode));
    const struct Case {
        const char* what;
        bool memory;               // files of memory can be had
        QString tempDir;           // TMPDIR
        bool fullOfFiles = false;  // TMPDIR on a disk that takes no new file
        QString refusal = {};      // empty: the file is made
    } cases[] = {
        {"files of memory", true, temp},
        {"no file of memory", false, temp},
        {"no file of memory, no temporary folder", false, absent, false,
         U("le dossier temporaire « %1 » n'accepte pas de nouveau fichier (le dossier n'existe pas)").arg(absent)},
        {"no file of memory, a temporary folder that takes no new file", false, noInode, true,
         U("plus de place dans le dossier temporaire « %1 »").arg(noInode)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ChildEnd end = UnderFileSizeLimit(
            RLIM_INFINITY,
            [&] {
                MemoryFile file;
                if (!file.IsOpen()) return QByteArray("-") + file.Refusal().toUtf8();
                QFile writer(file.Name());
                const bool written = writer.open(QIODevice::WriteOnly) && writer.write("document") == 8;
                writer.close();
                const QStringList seen =
                    QDir(c.tempDir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
                return QByteArray("+") + (written ? file.Read(0, 64) : QByteArray("?")) + '|' +
                       seen.join(u',').toUtf8();
            },
            [&] {
                qputenv("TMPDIR", QFile::encodeName(c.tempDir));
                if (c.fullOfFiles) {
                    const QByteArray where = QFile::encodeName(c.tempDir);
                    if (::unshare(CLONE_NEWNS) != 0 ||
                        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                        ::mount("keno-test", where.constData(), "tmpfs", 0, "size=64k,nr_inodes=1,mode=0777") != 0)
                        return false;
                }
                return c.memory || NoMemoryFiles();
            });
        if (!end.Ran) {
            ASSERT_FALSE(c.memory) << "a child process could not be made";
            continue;  // no filter, or no disk of the test's own, here
        }
        EXPECT_TRUE(end.ExitedNormally);
        EXPECT_EQ(end.Output.toStdString(),
                  c.refusal.isEmpty() ? std::string("+document|") : "-" + c.refusal.toStdString());
    }
}
