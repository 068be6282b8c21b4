// The COMB 2 list and its stamp saved where the folder takes no new file, and by several runs of
// the program at once.
#include "../../support/People.h"
#include "../../support/ChildProcess.h"
#include "../../support/FullDisk.h"
#include "combsearch/Comb2Lists.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <grp.h>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(illisible)");
}

bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray StampBytes(const Comb2ListStamp& stamp) {
    return QByteArray::number(stamp.Inf) + ' ' + QByteArray::number(stamp.Sup) + ' ' + QByteArray::number(stamp.Draws) +
           ' ' + QByteArray::number(stamp.Fingerprint, 16).rightJustified(16, '0') + "\r\n";
}

// Who saves, in a child process: when the test runs as root, ids no system file names ("nobody"
// for the user, in a group shared with another member); else only the test's own user.
constexpr uid_t kOtherMember = kOtherUser;
bool Root() { return geteuid() == 0; }
uid_t MyUid() { return Me().uid; }
gid_t MyGid() { return Me().gid; }
bool BecomeTheUser() { return Become(Person{MyUid(), MyGid(), {kSharedGroup}}); }

}  // namespace

// The COMB 2 save into a folder that takes no new file, where the user may still write the list:
// the old stamp, which cannot go, is emptied in place (an empty stamp names no interval, as a
// missing one), then the list and its new stamp are written. Where the stamp can neither go nor
// be emptied, or where there is none and none can be made, the save is refused before the list
// is touched, the message naming the folder. Cases with other users or disks need root.
TEST(Comb2ListFiles, ASaveWhereTheFolderTakesNoNewFile) {
    enum class Stamp { File, ReadOnly, None, Link };
    enum class Then { Saved, StampStuck, NoNewFile };
    const struct Case {
        const char* what;
        mode_t folderMode;
        bool othersFiles;  // the folder is root's, the files another member's of the user's group
        bool ownDisk;      // the folder is the top of a disk of its own
        Stamp stamp;
        Then then;
    } cases[] = {
        {"the user's own folder, 0555", 0555, false, false, Stamp::File, Then::Saved},
        {"a sticky folder, the files of another member of the group", 01777, true, false, Stamp::File, Then::Saved},
        {"a folder 0555 on a disk of its own", 0555, false, true, Stamp::File, Then::Saved},
        {"a stamp the user may not write", 0555, false, false, Stamp::ReadOnly, Then::StampStuck},
        {"a stamp that is a link", 0555, false, false, Stamp::Link, Then::StampStuck},
        {"no stamp", 0555, false, false, Stamp::None, Then::NoNewFile},
    };
    const QByteArray oldList = "01 02  (10)\r\n";
    const QByteArray oldStamp = "1 40 300 0000000000000000\r\n";
    const QStringList lines{"03 04  (12)", "05 06  (00)"};
    const Comb2ListStamp stamp{1, 40, 300, 0x1234};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if ((c.othersFiles || c.ownDisk) && !Root()) continue;
        QTemporaryDir dir;
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        const QString folder = dir.filePath(QStringLiteral("donnees"));
        const QString list = folder + QStringLiteral("/cmbtmp2.dat");
        const QString stampPath = Comb2ListStampPath(list);
        const QString elsewhere = folder + QStringLiteral("/ailleurs");
        // Everything is made in the child, where the disk of its own is seen; the child tells what
        // the save said and what the folder then holds.
        const auto prepare = [&] {
            if (c.ownDisk ? !FullDisk::MountHolding(folder, "size=64k,mode=0755", {}) : !QDir().mkdir(folder))
                return false;
            if (!WriteAll(list, oldList)) return false;
            if (c.stamp == Stamp::Link && !(WriteAll(elsewhere, oldStamp) && QFile::link(elsewhere, stampPath)))
                return false;
            if ((c.stamp == Stamp::File || c.stamp == Stamp::ReadOnly) && !WriteAll(stampPath, oldStamp)) return false;
            const mode_t fileMode = c.stamp == Stamp::ReadOnly ? 0444 : c.othersFiles ? 0664 : 0644;
            const uid_t owner = c.othersFiles ? kOtherMember : MyUid();
            const gid_t group = c.othersFiles ? kSharedGroup : MyGid();
            for (const QString& file : {list, stampPath, elsewhere}) {
                const QByteArray name = QFile::encodeName(file);
                struct stat st {};
                if (::lstat(name.constData(), &st) != 0 || S_ISLNK(st.st_mode)) continue;
                if (::chmod(name.constData(), file == list ? (c.othersFiles ? 0664 : 0644) : fileMode) != 0)
                    return false;
                if (Root() && ::chown(name.constData(), owner, group) != 0) return false;
            }
            const QByteArray name = QFile::encodeName(folder);
            if (Root() && ::chown(name.constData(), c.othersFiles ? 0 : MyUid(), c.othersFiles ? 0 : MyGid()) != 0)
                return false;
            return ::chmod(name.constData(), c.folderMode) == 0 && BecomeTheUser();
        };
        const ChildEnd end = RunInChild(prepare, [&] {
            const Outcome saved = SaveComb2ListAndStamp(list, lines, stamp);
            return QByteArrayList{saved.message().toUtf8(), ReadAll(list), ReadAll(stampPath),
                                  QDir(folder)
                                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                                      .join(u' ')
                                      .toUtf8(),
                                  QByteArray::number(Comb2ListStampHolds(list, stamp))}
                .join('\0');
        });
        ASSERT_TRUE(end.Ran && end.ExitedNormally);
        const QList<QByteArray> told = end.Output.split('\0');
        ASSERT_EQ(told.size(), 5) << end.Output.toStdString();
        const QString message = QString::fromUtf8(told[0]);
        // As text, so that a difference reads.
        const QString listAfter = QString::fromLatin1(told[1]), stampAfter = QString::fromLatin1(told[2]);
        const QString entries = QString::fromUtf8(told[3]);
        const QString before = c.stamp == Stamp::None   ? QStringLiteral("cmbtmp2.dat")
                               : c.stamp == Stamp::Link ? QStringLiteral("ailleurs cmbtmp2.dat cmbtmp2.dat.intervalle")
                                                        : QStringLiteral("cmbtmp2.dat cmbtmp2.dat.intervalle");
        // Nothing of the save is left beside the files.
        EXPECT_EQ(entries, before);
        if (c.then == Then::Saved) {
            EXPECT_EQ(message, QString());
            EXPECT_EQ(listAfter, QString::fromLatin1(WriteComb2List(lines)));
            EXPECT_EQ(stampAfter, QString::fromLatin1(StampBytes(stamp)));
            EXPECT_EQ(told[4], QByteArray("1"));
            continue;
        }
        const QString reason =
            c.then == Then::NoNewFile
                ? U("le dossier « %1 » n'accepte pas de nouveau fichier").arg(folder)
                : U("« cmbtmp2.dat.intervalle », qui dit pour quels tirages la liste a été calculée, ne peut être ni "
                    "retiré du dossier « %1 » ni vidé")
                      .arg(folder);
        EXPECT_EQ(message, U("Impossible d'enregistrer la liste dans le fichier « %1 » : %2. Le fichier précédent "
                             "est conservé.")
                               .arg(list, reason));
        EXPECT_EQ(listAfter, QString::fromLatin1(oldList));
        EXPECT_EQ(stampAfter, QString::fromLatin1(c.stamp == Stamp::None ? QByteArray("(illisible)") : oldStamp));
        EXPECT_EQ(told[4], QByteArray("0"));
    }
}

// The first COMB 2 save into a folder that takes no new file, where no list is yet: refused before
// anything is written, the message naming the folder, not a folder said missing.
TEST(Comb2ListFiles, TheFirstSaveWhereTheFolderTakesNoNewFileNamesTheFolder) {
    QTemporaryDir dir;
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString folder = dir.filePath(QStringLiteral("donnees"));
    const QString list = folder + QStringLiteral("/cmbtmp2.dat");
    ASSERT_TRUE(QDir().mkdir(folder));
    if (Root()) {
        ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), MyUid(), MyGid()), 0);
    }
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    const ChildEnd end = RunInChild(BecomeTheUser, [&] {
        return SaveComb2ListAndStamp(list, {QStringLiteral("03 04  (12)")}, Comb2ListStamp{1, 40, 300, 1})
            .message()
            .toUtf8();
    });
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    ASSERT_TRUE(end.Ran && end.ExitedNormally);
    EXPECT_EQ(QString::fromUtf8(end.Output),
              U("Impossible d'enregistrer la liste dans le fichier « %1 » : le dossier « %2 » n'accepte pas de "
                "nouveau fichier.")
                  .arg(list, folder));
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{});
}

// Four runs of the program saving one COMB 2 list at once, again and again, in a folder that takes
// every file, while a fifth reads it: each save is made (no false reason, such as a stamp removed
// by another run between two looks at it), every list read with a stamp is the one that stamp
// names, and so is the list left.
TEST(Comb2ListFiles, RunsSavingOneListAtOnceTakeTurns) {
    QTemporaryDir dir;
    const QString list = dir.filePath(QStringLiteral("cmbtmp2.dat"));
    constexpr int kRuns = 4;
    constexpr int kRounds = 150;
    std::vector<QStringList> lines(kRuns);
    std::vector<Comb2ListStamp> stamps(kRuns);
    for (int run = 0; run < kRuns; ++run) {
        // Lists of different lengths, so that a list written over another shows.
        for (int i = 0; i <= 40 * run; ++i)
            lines[size_t(run)].append(QString::asprintf("%02d %02d  (%02d)", run + 1, 70, i));
        stamps[size_t(run)] = {run + 1, 40, 300, uint64_t(run)};
    }
    std::vector<QStringList> failures(kRuns);
    std::atomic<int> saving{kRuns};
    QStringList misread;
    int stampedReads = 0;
    std::thread reader([&] {
        while (saving > 0) {
            for (int run = 0; run < kRuns; ++run) {
                const std::optional<OutcomeOf<QStringList>> read = ReadStampedComb2List(list, stamps[size_t(run)]);
                if (!read) continue;
                ++stampedReads;
                if (!*read || read->value() != lines[size_t(run)])
                    misread.append(QStringLiteral("run %1: %2").arg(run).arg(read->ok() ? read->value().size() : -1));
            }
        }
    });
    std::vector<std::thread> threads;
    for (int run = 0; run < kRuns; ++run)
        threads.emplace_back([&, run] {
            for (int round = 0; round < kRounds; ++round) {
                const Outcome saved = SaveComb2ListAndStamp(list, lines[size_t(run)], stamps[size_t(run)]);
                if (!saved) failures[size_t(run)].append(saved.message());
            }
            --saving;
        });
    for (std::thread& thread : threads) thread.join();
    reader.join();
    EXPECT_EQ(misread.mid(0, 5), QStringList());
    EXPECT_GT(stampedReads, 0);
    for (int run = 0; run < kRuns; ++run) EXPECT_EQ(failures[size_t(run)], QStringList()) << "run " << run;
    int holding = -1;
    for (int run = 0; run < kRuns; ++run)
        if (Comb2ListStampHolds(list, stamps[size_t(run)])) holding = run;
    ASSERT_GE(holding, 0);
    EXPECT_EQ(ReadComb2ListFile(list).value(), lines[size_t(holding)]);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("cmbtmp2.dat"), QStringLiteral("cmbtmp2.dat.intervalle")}));
}
