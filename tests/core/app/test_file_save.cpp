#include "../../support/People.h"
#include "../../support/SavesInPlace.h"
#include "../../support/FileNodes.h"
#include "../../support/FileSizeLimit.h"
#include "../../support/FullDisk.h"
#include "../../support/SystemeTestSupport.h"
#include "app/FileSave.h"
#include "app/FileTurn.h"
#include "app/IniFile.h"
#include "app/Services.h"
#include "app/Settings.h"
#include "combsearch/BoundsCache.h"
#include "combsearch/Comb2Lists.h"
#include "draws/DrawCsv.h"
#include "draws/DrawFilter.h"
#include "gapstudy/GapExport.h"
#include "grids/Catalogue.h"
#include "grids/GrilleFile.h"
#include "grids/Rapports.h"
// After Rapports.h: its type ReportText shares its name with the text of the analyses report.
#include "analyses/ReportFiles.h"
#include "grids/Recu.h"
#include "grids/SystemeFile.h"
#include "numbers/SelectionFile.h"
#include "numbers/SelectionListFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QTemporaryDir>

#include <quazip/quazipfile.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

using filenodes::KindAt;

QString U(const char* text) { return QString::fromUtf8(text); }

bool WriteAll(const QString& path, const QByteArray& data) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// What is in the folder, hidden files included.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

class NoLauncher final : public Launcher {
public:
    int opened = 0;
    bool OpenDocument(const QString&) override { return ++opened > 0; }
    bool StartProgram(const QString&, const QStringList&) override { return true; }
};

GrilleRecord Grille(double code, std::initializer_list<int> numbers) {
    GrilleRecord g;
    g.StakeCode = code;
    for (int n : numbers) g.Numbers[std::size_t(g.Count++)] = std::uint8_t(n);
    return g;
}

GrilleList Grilles() {
    GrilleList list;
    for (int i = 1; i <= 40; ++i) list.Append(Grille(1, {i, i + 1, i + 2, i + 30}));
    return list;
}

const std::vector<double> kStakes = {1, 2, 3, 5, 10};
const QByteArray kSettings = "[General]\r\nTheme=0\r\nDisposition=0\r\n";

// One saver of the program: its file's name, the start of its message and the save itself.
struct Saver {
    const char* file;
    const char* sentence;  // the saver's own words, before " : " and the reason
    std::function<Outcome(const QString& path)> save;
    QByteArray old = "ancien contenu, qui doit rester tel quel\r\n";
    bool readsFirst = false;  // reads the file it rewrites: its reader refuses what it cannot read
};

std::vector<Saver> EverySaver() {
    std::vector<Saver> savers = {
        {"keno.ini", "Impossible d'enregistrer le fichier « %1 »",
         [](const QString& p) {
             std::array<int, 12> colors{};
             colors.fill(0xFFFFFF);
             QString error;
             return Settings::WriteN(p, colors, &error) ? Outcome::Ok() : Outcome::Failure(error);
         },
         kSettings, true},
        {"filtre.flt", "Impossible d'enregistrer le filtre dans le fichier « %1 »",
         [](const QString& p) { return SaveFltFile(p, DrawFilter{}); }},
        {"bornes.dat", "Impossible d'enregistrer les bornes dans le fichier « %1 »",
         [](const QString& p) { return SaveBoundsCache(p, SearchEngineState{}, 100, 0x1234); }},
        {"succ2.dat", "Impossible d'enregistrer la liste dans le fichier « %1 »",
         [](const QString& p) {
             return SaveComb2ListFile(p, {"01 02  (10)", "69 70  (00)", "05 17  (08)"});
         }},
        {"succ2.dat.intervalle", "Impossible d'enregistrer la liste dans le fichier « %1 »",
         [](const QString& p) {
             return SaveComb2ListStamp(p.chopped(QStringLiteral(".intervalle").size()), {151, 300, 16947, 0xabcdef});
         }},
        {"systeme.syr", "Impossible d'enregistrer le système dans le fichier « systeme.syr »",
         [](const QString& p) {
             return SystemeFile::Save(p, SystemeBase3(), "KenoEtudes-SystemesReduits", QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
         }},
        {"grilles.grl", "Impossible d'enregistrer les grilles dans le fichier « %1 »",
         [](const QString& p) { return SaveGrillesFile(p, Grilles()); }},
        {"20240105.rdj", "Impossible d'enregistrer le Reçu de Jeu dans le fichier « %1 »",
         [](const QString& p) {
             Recu recu;
             recu.Grilles = Grilles();
             return SaveRecu(p, recu, RecuWriteMode::Remplacer, kStakes).status();
         }},
        {"Kenoveri.dat", "Impossible d'écrire le rapport dans le fichier « %1 »",
         [](const QString& p) {
             NoLauncher launcher;
             const std::optional<DialogMessage> refused = WriteAndOpenReport(p, QByteArray(300, 'r'), launcher);
             if (!refused) return Outcome::Ok();
             // A report that was not written is not shown.
             return Outcome::Failure(launcher.opened > 0 ? QStringLiteral("ouvert") : refused->Instruction);
         }},
        {"Analyses.htm", "Impossible d'écrire le fichier « %1 »",
         [](const QString& p) { return SaveReportFile(p, QByteArray(300, 'h')); }},
        {"liste.sel", "Impossible d'enregistrer la liste de sélections dans le fichier « liste.sel »",
         [](const QString& p) {
             return SelectionListFile::Save(p, {"03 17 42  (3 N°)", "05 61  (2 N°)"});
         }},
        {"selection.slt", "Impossible d'enregistrer la sélection dans le fichier « selection.slt »",
         [](const QString& p) {
             return SelectionFile::Save(p, SelectionFile::Values{}, SelectionFile::Layout::NoFinalBlank);
         }},
        {"ecarts.txt", "Impossible d'enregistrer l'étude des écarts dans le fichier « %1 »",
         [](const QString& p) { return WriteGapFile(p, QByteArray(300, 'e')); }},
    };
    if (GapWorkbookAvailable())
        savers.push_back({"ecarts.xlsx", "Impossible d'enregistrer l'étude des écarts dans le fichier « %1 »",
                          [](const QString& p) {
                              GapExportRows rows{{"Écart", "Sorties"}};
                              for (int i = 0; i < 200; ++i) rows.push_back({QString::number(i), QString::number(3 * i)});
                              return WriteGapWorkbook(p, rows);
                          }});
    return savers;
}

// What a saver's message starts with for `path`.
QString Sentence(const Saver& saver, const QString& path) {
    return U(saver.sentence).contains(QStringLiteral("%1")) ? U(saver.sentence).arg(path) : U(saver.sentence);
}

// Every saver, on a disk that takes no byte more (limit 0) and on one that takes a few only, in a
// process started as the program starts, SIGXFSZ at its default: the failure is reported with its
// French reason, the process goes on to its normal end, the old file keeps every byte, no
// temporary file is left beside it. The same savers then succeed without the limit.
TEST(FileSave, EverySaverReportsAFailedWriteAndKeepsTheOldFile) {
    for (const Saver& saver : EverySaver()) {
        for (rlim_t limit : {rlim_t(0), rlim_t(16)}) {
            SCOPED_TRACE(std::string(saver.file) + " limit " + std::to_string(limit));
            QTemporaryDir dir;
            const QString path = dir.filePath(QString::fromLatin1(saver.file));
            ASSERT_TRUE(WriteAll(path, saver.old));
            const ChildEnd end = UnderFileSizeLimit(limit, [&] { return saver.save(path).message().toUtf8(); });
            ASSERT_TRUE(end.Ran);
            EXPECT_TRUE(end.ExitedNormally) << "ended by signal " << end.Signal;
            EXPECT_EQ(end.Output.toStdString(),
                      (Sentence(saver, path) + U(" : le fichier dépasse la taille permise. Le "
                                                 "fichier précédent est conservé."))
                          .toStdString());
            EXPECT_EQ(ReadAll(path), saver.old);
            EXPECT_EQ(Entries(dir.path()), QStringList{QString::fromLatin1(saver.file)});
        }
        QTemporaryDir dir;
        const QString path = dir.filePath(QString::fromLatin1(saver.file));
        ASSERT_TRUE(WriteAll(path, saver.old));
        const Outcome saved = saver.save(path);
        EXPECT_TRUE(saved.ok()) << saver.file << ": " << saved.message().toStdString();
        EXPECT_NE(ReadAll(path), saver.old) << saver.file;
        EXPECT_EQ(Entries(dir.path()), QStringList{QString::fromLatin1(saver.file)}) << saver.file;
    }
}

// The rows of the sheet of a saved workbook.
int SheetRows(const QString& path) {
    QuaZipFile sheet(path, QStringLiteral("xl/worksheets/sheet1.xml"));
    if (!sheet.open(QIODevice::ReadOnly)) return -1;
    return int(sheet.readAll().count("<row "));
}

// The workbook library writes the sheet into files of its own in the temporary folder and says
// success over writes that failed there. With that folder full, with room for part of the sheet
// only, and under a size limit that cuts the library's file while the workbook itself would fit
// (in a process started as the program starts), the save is refused with the real reason and the
// old workbook keeps every byte; with room, the whole sheet is saved. Nothing is left beside the
// workbook nor in the temporary folder.
TEST(FileSave, TheWorkbookIsSavedWholeOrNotAtAll) {
    if (!GapWorkbookAvailable()) GTEST_SKIP() << "no workbook library in this build";
    QTemporaryDir dir;
    const QString temp = dir.filePath(QStringLiteral("temp"));
    ASSERT_TRUE(QDir().mkpath(temp));
    const QString fullTemp = U("plus de place dans le dossier temporaire « %1 »").arg(temp);
    const QString tooLarge = U("le fichier dépasse la taille permise");
    const struct Case {
        const char* what;
        int rows;
        const char* tempSize;  // TMPDIR on a disk of this size, full but for `tempRoom`; nullptr: as it is
        qint64 tempRoom;
        rlim_t limit;    // on the size of files, in a process started as the program starts
        QString reason;  // empty: saved
    } cases[] = {
        {"a limit of 8 KiB on files", 30000, nullptr, 0, 8 * 1024, tooLarge},
        {"a full temporary folder", 200, "256k", 0, RLIM_INFINITY, fullTemp},
        {"100 KiB left in the temporary folder", 30000, "1m", 100 * 1024, RLIM_INFINITY, fullTemp},
        {"room in the temporary folder", 30000, "8m", 0, RLIM_INFINITY, {}},
    };
    const QByteArray old = "ancien classeur\r\n";
    const QByteArray tmpdirBefore = qgetenv("TMPDIR");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath(QStringLiteral("ecarts.xlsx"));
        ASSERT_TRUE(WriteAll(path, old));
        GapExportRows rows{{U("Écart"), U("Sorties"), U("Descriptif")}};
        for (int i = 0; i < c.rows; ++i)
            rows.push_back({QString::number(i), QString::number(3 * i), QStringLiteral("écart n° %1").arg(i)});
        const bool roomy = c.tempSize && c.tempRoom == 0 && c.reason.isEmpty();
        if (c.tempSize) {
            if (!FullDisk::Mount(temp, {}, c.tempSize, c.tempRoom)) {
                std::printf("no disk of the test's own here: case not run\n");
                continue;
            }
            // A disk with room: its filler goes.
            if (roomy) {
                ASSERT_TRUE(QFile::remove(temp + QStringLiteral("/.remplissage")));
            }
            qputenv("TMPDIR", QFile::encodeName(temp));
        }
        QString told;
        if (c.limit != RLIM_INFINITY) {
            const ChildEnd end =
                UnderFileSizeLimit(c.limit, [&] { return WriteGapWorkbook(path, rows).message().toUtf8(); });
            ASSERT_TRUE(end.Ran);
            EXPECT_TRUE(end.ExitedNormally) << "ended by signal " << end.Signal;
            told = QString::fromUtf8(end.Output);
        } else {
            told = WriteGapWorkbook(path, rows).message();
        }
        const QStringList leftInTemp = c.tempSize ? Entries(temp) : QStringList();
        if (c.tempSize) {
            qputenv("TMPDIR", tmpdirBefore);
            if (tmpdirBefore.isEmpty()) qunsetenv("TMPDIR");
            FullDisk::Unmount(temp);
        }
        if (c.reason.isEmpty()) {
            EXPECT_EQ(told.toStdString(), "");
            EXPECT_EQ(SheetRows(path), c.rows + 1);
        } else {
            EXPECT_EQ(told.toStdString(), U("Impossible d'enregistrer l'étude des écarts dans le fichier « %1 » : %2. "
                                            "Le fichier précédent est conservé.")
                                              .arg(path, c.reason)
                                              .toStdString());
            EXPECT_EQ(ReadAll(path), old);
        }
        EXPECT_EQ(Entries(dir.path()), (QStringList{QStringLiteral("ecarts.xlsx"), QStringLiteral("temp")}));
        EXPECT_EQ(leftInTemp, roomy || !c.tempSize ? QStringList() : QStringList{QStringLiteral(".remplissage")});
    }
}

// What a saver's message reads for `path` and `reason`, and whether it says the old file is kept.
QString Expected(const Saver& saver, const QString& path, const QString& reason, bool kept) {
    return Sentence(saver, path) + QStringLiteral(" : ") + reason + QLatin1Char('.') +
           (kept ? U(" Le fichier précédent est conservé.") : QString());
}

mode_t ModeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

ino_t InodeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// Every saver, onto a named pipe, a character device (a node made here, with the numbers of the
// null device; root only), a socket, and a link to each: the save is refused with the readers'
// words, the node stays what it was, the link stays a link, nothing is left beside them.
TEST(FileSave, EverySaverRefusesWhatIsNotARegularFile) {
    const QString notRegular = U("ce n'est pas un fichier ordinaire (tube, périphérique ou prise), rien n'est remplacé");
    const QString notRead = U("« %1 » n'est pas un fichier ordinaire (tube, périphérique ou prise) : il n'est pas lu.");
    for (const filenodes::Node& node : filenodes::Nodes()) {
        for (bool throughLink : {false, true}) {
            for (const Saver& saver : EverySaver()) {
                SCOPED_TRACE(std::string(saver.file) + ", " + node.name + (throughLink ? " through a link" : ""));
                QTemporaryDir dir;
                const QString file = QString::fromLatin1(saver.file);
                const QString nodePath = dir.filePath(throughLink ? QStringLiteral("noeud") : file);
                if (!node.make(nodePath)) {
                    ASSERT_TRUE(node.mayBeImpossible);
                    break;
                }
                const QString path = dir.filePath(file);
                if (throughLink) {
                    ASSERT_TRUE(QFile::link(nodePath, path));
                }
                const Outcome saved = saver.save(path);
                ASSERT_FALSE(saved.ok());
                EXPECT_EQ(saved.message(), saver.readsFirst ? notRead.arg(path) : Expected(saver, path, notRegular, false));
                EXPECT_EQ(KindAt(nodePath), node.kind);
                EXPECT_EQ(KindAt(path), throughLink ? 'l' : node.kind);
                EXPECT_EQ(Entries(dir.path()).size(), throughLink ? 2 : 1) << Entries(dir.path()).join(u' ').toStdString();
            }
        }
    }
}

// Every saver through a link to a regular file in another folder: the file the link names gets
// the new bytes and keeps its mode (0640 here), the link stays, also when the user may not write
// in that folder (the file is then written in place); a link into a missing folder is refused; a
// new file gets the user's usual mode (the umask of 002 gives 0664).
TEST(FileSave, EverySaverWritesThroughALinkAndKeepsTheMode) {
    const mode_t umaskBefore = ::umask(002);
    for (const Saver& saver : EverySaver()) {
        SCOPED_TRACE(saver.file);
        const QString file = QString::fromLatin1(saver.file);
        QTemporaryDir dir;
        ASSERT_TRUE(QDir(dir.path()).mkdir("liens") && QDir(dir.path()).mkdir("fichiers"));
        const QString target = dir.filePath("fichiers/" + file);
        const QString link = dir.filePath("liens/" + file);
        ASSERT_TRUE(WriteAll(target, saver.old));
        ASSERT_TRUE(QFile::link(target, link));
        ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);

        const Outcome saved = saver.save(link);
        ASSERT_TRUE(saved.ok()) << saved.message().toStdString();
        EXPECT_EQ(KindAt(link), 'l');
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);
        EXPECT_EQ(KindAt(target), 'f');
        EXPECT_NE(ReadAll(target), saver.old);
        EXPECT_EQ(ModeOf(target), mode_t(0640));
        EXPECT_EQ(Entries(dir.filePath("liens")), QStringList{file});
        EXPECT_EQ(Entries(dir.filePath("fichiers")), QStringList{file});

        // A link into a folder that is not there: refused, and the link stays.
        ASSERT_TRUE(QDir(dir.path()).mkdir("perdus"));
        const QString lost = dir.filePath("perdus/" + file);
        ASSERT_TRUE(QFile::link(dir.filePath("absent/" + file), lost));
        const Outcome refused = saver.save(lost);
        ASSERT_FALSE(refused.ok());
        EXPECT_EQ(refused.message(),
                  saver.readsFirst ? U("Impossible de lire le fichier « %1 » : le fichier n'existe pas.").arg(lost)
                                   : Expected(saver, lost, U("le dossier n'existe pas"), false));
        EXPECT_EQ(KindAt(lost), 'l');
        EXPECT_EQ(Entries(dir.filePath("perdus")), QStringList{file});

        // A link to a file in a folder the user may not write in (root may write anywhere): the
        // file itself is written.
        if (geteuid() != 0) {
            ASSERT_EQ(::chmod(QFile::encodeName(dir.filePath("fichiers")).constData(), 0555), 0);
            ASSERT_TRUE(WriteAll(target, saver.old));
            const ino_t inode = InodeOf(target);
            const Outcome inPlace = saver.save(link);
            ASSERT_EQ(::chmod(QFile::encodeName(dir.filePath("fichiers")).constData(), 0755), 0);
            EXPECT_TRUE(inPlace.ok()) << inPlace.message().toStdString();
            EXPECT_NE(ReadAll(target), saver.old);
            EXPECT_EQ(InodeOf(target), inode);
            EXPECT_EQ(ModeOf(target), mode_t(0640));
            EXPECT_EQ(KindAt(link), 'l');
            EXPECT_EQ(Entries(dir.filePath("fichiers")), QStringList{file});
        }

        const QString fresh = dir.filePath("nouveau/" + file);
        ASSERT_TRUE(QDir(dir.path()).mkdir("nouveau"));
        ASSERT_TRUE(saver.save(fresh).ok());
        EXPECT_EQ(KindAt(fresh), 'f');
        EXPECT_EQ(ModeOf(fresh), mode_t(0664));
        EXPECT_EQ(Entries(dir.filePath("nouveau")), QStringList{file});
    }
    ::umask(umaskBefore);
}

// A name of `bytes` bytes in UTF-8 ending with `file`, accented letters first when `accents`.
QString NameOfBytes(const QString& file, int bytes, bool accents) {
    QString name = file;
    int left = bytes - int(file.toUtf8().size());
    for (; accents && left >= 2; left -= 2) name.prepend(U("é"));
    name.prepend(QString(left, u'n'));
    return name;
}

// Every saver, onto file names of the longest lengths the folder accepts (255 bytes, accented
// letters included): the file is made, and saved over, each time with nothing left beside it.
TEST(FileSave, EverySaverSavesAndSavesOverTheLongestNames) {
    for (const Saver& saver : EverySaver()) {
        for (const auto& [bytes, accents] : {std::pair{248, false}, std::pair{255, false}, std::pair{255, true}}) {
            const QString name = NameOfBytes(QString::fromLatin1(saver.file), bytes, accents);
            SCOPED_TRACE(std::string(saver.file) + " " + std::to_string(bytes) + (accents ? " accents" : ""));
            ASSERT_EQ(name.toUtf8().size(), bytes);
            QTemporaryDir dir;
            const QString path = dir.filePath(name);
            if (!saver.readsFirst) {
                const Outcome made = saver.save(path);
                ASSERT_TRUE(made.ok()) << made.message().toStdString();
                EXPECT_EQ(Entries(dir.path()), QStringList{name});
            }
            ASSERT_TRUE(WriteAll(path, saver.old));
            const Outcome over = saver.save(path);
            ASSERT_TRUE(over.ok()) << over.message().toStdString();
            EXPECT_NE(ReadAll(path), saver.old);
            EXPECT_EQ(Entries(dir.path()), QStringList{name});
        }
    }
}

// `body` in a child process whose own view of the mounts has `folder` on a read-only disk;
// nothing when the system does not let the test make such a disk.
std::optional<QByteArray> OnReadOnlyDisk(const QString& folder, const std::function<QByteArray()>& body) {
    return InChild(
        [&folder] {
            const QByteArray where = QFile::encodeName(folder);
            return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                   ::mount(where.constData(), where.constData(), nullptr, MS_BIND, nullptr) == 0 &&
                   ::mount(nullptr, where.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
        },
        body);
}

// Every saver, onto a file of a read-only disk, names the disk in the same words, keeps the file
// and leaves nothing beside it.
TEST(FileSave, EverySaverNamesAReadOnlyDisk) {
    QTemporaryDir dir;
    const std::vector<Saver> savers = EverySaver();
    for (const Saver& saver : savers) {
        ASSERT_TRUE(QDir(dir.path()).mkdir(QString::fromLatin1(saver.file)));
        ASSERT_TRUE(WriteAll(dir.filePath(QStringLiteral("%1/%1").arg(QString::fromLatin1(saver.file))), saver.old));
    }
    const std::optional<QByteArray> messages = OnReadOnlyDisk(dir.path(), [&] {
        QStringList lines;
        for (const Saver& saver : savers)
            lines.append(
                saver.save(dir.filePath(QStringLiteral("%1/%1").arg(QString::fromLatin1(saver.file)))).message());
        return lines.join(u'\n').toUtf8();
    });
    if (!messages) GTEST_SKIP() << "no read-only disk can be made here";
    const QStringList lines = QString::fromUtf8(*messages).split(u'\n');
    ASSERT_EQ(lines.size(), qsizetype(savers.size()));
    for (size_t i = 0; i < savers.size(); ++i) {
        const Saver& saver = savers[i];
        SCOPED_TRACE(saver.file);
        const QString path = dir.filePath(QStringLiteral("%1/%1").arg(QString::fromLatin1(saver.file)));
        EXPECT_EQ(lines[qsizetype(i)], Expected(saver, path, SaveReason(EROFS), true));
        EXPECT_EQ(ReadAll(path), saver.old);
        EXPECT_EQ(Entries(QFileInfo(path).path()), QStringList{QString::fromLatin1(saver.file)});
    }
}

struct Owner {
    uid_t uid;
    gid_t gid;
};
Owner OwnerOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? Owner{st.st_uid, st.st_gid} : Owner{0, 0};
}
bool operator==(const Owner& a, const Owner& b) { return a.uid == b.uid && a.gid == b.gid; }

// Every saver, onto files others may use too, in folders that take no new file, each saved in
// turn by the people of the case: whoever could read or write the file before still can (owner,
// group and mode kept), so the next save succeeds too. The new file gets the old group where the
// user may give it; else the file is written in place and keeps its inode, as a file the user may
// write in a folder he may not write in; a new file there is refused, the message naming the
// folder. A print to a file is told the same by WriteRefusal, before it starts. Cases with other
// users need root.
TEST(FileSave, EverySaverKeepsWhoMayUseTheFileItSaves) {
    const Person me = Me();
    // Two members of a group, as users share a file through theirs.
    const Person one{me.uid, me.gid, {kSharedGroup}}, two{kSecondMember, kSecondMember, {kSharedGroup}};
    const Owner mine{me.uid, me.gid};
    const struct File {
        mode_t mode;
        Owner owner;
    } mine0200{0200, mine}, mine0644{0644, mine}, others0464{0464, {kOtherUser, me.gid}},
        rootShared{0664, {0, kSharedGroup}}, others0666{0666, {kOtherUser, kOtherUser}},
        mineShared{0660, {me.uid, kSharedGroup}};
    enum class Then { Replaced, InPlace, Refused };  // written in place: the file keeps its inode
    const struct Case {
        const char* what;
        mode_t folderMode;
        Owner folderOwner;
        std::optional<File> file;  // nothing: the save makes a new file
        std::vector<Person> turns;
        Then then;
    } cases[] = {
        {"0200, the user's own", 0777, mine, mine0200, {me, me}, Then::Replaced},
        {"the user's own, of a group he is in", 0777, mine, mineShared, {one, one}, Then::Replaced},
        {"0464 of another owner, writable through the group", 0777, mine, others0464, {me, me}, Then::InPlace},
        {"root's 0664, saved by two of its group", 0775, rootShared.owner, rootShared, {one, two, one}, Then::InPlace},
        {"the user's own in a folder he may not write", 0555, mine, mine0644, {me, me}, Then::InPlace},
        {"another user's in a sticky folder", 01777, {0, 0}, others0666, {me, me}, Then::InPlace},
        {"a new file in a folder the user may not write", 0555, mine, std::nullopt, {me}, Then::Refused},
    };
    const std::vector<Saver> savers = EverySaver();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool others = !(c.folderOwner == mine) || (c.file && !(c.file->owner == mine)) || c.turns.size() > 2;
        if (others && geteuid() != 0) continue;
        QTemporaryDir dir;
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        std::vector<const Saver*> tried;
        std::vector<ino_t> inodes;
        const auto pathOf = [&dir](const Saver& saver) {
            const QString file = QString::fromLatin1(saver.file);
            return dir.filePath(file + QStringLiteral(".d/") + file);
        };
        for (const Saver& saver : savers) {
            // A saver that reads its file first needs one it may read.
            if (saver.readsFirst && (!c.file || !(c.file->mode & 0444 & ~0200))) continue;
            const QString path = pathOf(saver);
            const QByteArray f = QFile::encodeName(QFileInfo(path).path()), p = QFile::encodeName(path);
            ASSERT_TRUE(QDir().mkdir(QFileInfo(path).path()));
            if (c.file) {
                ASSERT_TRUE(WriteAll(path, saver.old));
                ASSERT_EQ(::chmod(p.constData(), c.file->mode), 0);
                if (geteuid() == 0) {
                    ASSERT_EQ(::chown(p.constData(), c.file->owner.uid, c.file->owner.gid), 0);
                }
            }
            if (geteuid() == 0) {
                ASSERT_EQ(::chown(f.constData(), c.folderOwner.uid, c.folderOwner.gid), 0);
            }
            ASSERT_EQ(::chmod(f.constData(), c.folderMode), 0);
            tried.push_back(&saver);
            inodes.push_back(InodeOf(path));
        }
        for (size_t turn = 0; turn < c.turns.size(); ++turn) {
            SCOPED_TRACE("turn " + std::to_string(turn + 1));
            // What a print to the file is told before it starts, then the save's message.
            const std::optional<QByteArray> messages = InChild([&] { return Become(c.turns[turn]); },
                                                               [&] {
                                                                   QStringList lines;
                                                                   for (const Saver* saver : tried) {
                                                                       const QString path = pathOf(*saver);
                                                                       lines.append(WriteRefusal(path));
                                                                       lines.append(saver->save(path).message());
                                                                   }
                                                                   return lines.join(u'\n').toUtf8();
                                                               });
            ASSERT_TRUE(messages.has_value());
            const QStringList lines = QString::fromUtf8(*messages).split(u'\n');
            ASSERT_EQ(lines.size(), qsizetype(2 * tried.size()));
            for (size_t i = 0; i < tried.size(); ++i) {
                const Saver& saver = *tried[i];
                SCOPED_TRACE(saver.file);
                const QString path = pathOf(saver);
                const QString file = QString::fromLatin1(saver.file);
                if (c.then == Then::Refused) {
                    const QString folder =
                        U("le dossier « %1 » n'accepte pas de nouveau fichier").arg(QFileInfo(path).path());
                    EXPECT_EQ(lines[qsizetype(2 * i)], folder);
                    EXPECT_EQ(lines[qsizetype(2 * i + 1)], Expected(saver, path, folder, false));
                    EXPECT_EQ(Entries(QFileInfo(path).path()), QStringList{});
                    continue;
                }
                EXPECT_EQ(lines[qsizetype(2 * i)], QString());
                EXPECT_EQ(lines[qsizetype(2 * i + 1)], QString());
                EXPECT_NE(ReadAll(path), saver.old);
                EXPECT_EQ(ModeOf(path), c.file->mode);
                EXPECT_TRUE(OwnerOf(path) == c.file->owner);
                if (c.then == Then::InPlace) {
                    EXPECT_EQ(InodeOf(path), inodes[i]);
                }
                EXPECT_EQ(Entries(QFileInfo(path).path()), QStringList{file});
                // The old bytes again, so that the next turn's save shows.
                QFile again(path);
                ASSERT_TRUE(again.open(QIODevice::WriteOnly) && again.write(saver.old) == saver.old.size());
            }
        }
        // The test's own folders can be emptied again.
        for (const Saver* saver : tried) ::chmod(QFile::encodeName(QFileInfo(pathOf(*saver)).path()).constData(), 0755);
    }
}

// Every saver makes its new file under a umask that denies its owner the write (0277): the file
// is written through the descriptor that made it, and gets the user's usual mode (0400) last.
// The user is "nobody" when the test runs as root, who may write anything whatever its mode.
TEST(FileSave, EverySaverMakesItsNewFileUnderAUmaskDenyingTheWrite) {
    const Person me = Me();
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    ASSERT_EQ(::chmod(folder.constData(), 0755), 0);
    if (geteuid() == 0) {
        ASSERT_EQ(::chown(folder.constData(), me.uid, me.gid), 0);
    }
    std::vector<const Saver*> tried;
    const std::vector<Saver> savers = EverySaver();
    for (const Saver& saver : savers)
        if (!saver.readsFirst) tried.push_back(&saver);
    const std::optional<QByteArray> messages = InChild(
        [&] {
            ::umask(0277);
            return Become(me);
        },
        [&] {
            QStringList lines;
            for (const Saver* saver : tried)
                lines.append(saver->save(dir.filePath(QString::fromLatin1(saver->file))).message());
            return lines.join(u'\n').toUtf8();
        });
    ASSERT_TRUE(messages.has_value());
    const QStringList lines = QString::fromUtf8(*messages).split(u'\n');
    ASSERT_EQ(lines.size(), qsizetype(tried.size()));
    QStringList made;
    for (size_t i = 0; i < tried.size(); ++i) {
        SCOPED_TRACE(tried[i]->file);
        const QString path = dir.filePath(QString::fromLatin1(tried[i]->file));
        EXPECT_EQ(lines[qsizetype(i)], QString());
        EXPECT_FALSE(ReadAll(path).isEmpty());
        EXPECT_EQ(ModeOf(path), mode_t(0400));
        made.append(QString::fromLatin1(tried[i]->file));
    }
    made.sort();
    EXPECT_EQ(Entries(dir.path()), made);
    ::chmod(folder.constData(), 0755);
}

// A file written in place (the user's own in a folder he may not write in, or on a disk with no
// free inode) when its new bytes find no room: a full disk, a size limit, a disk that cannot
// reserve room beforehand (ramfs), where the write fails part-way. The failure is told with its
// reason, the old file keeps every byte and its inode, nothing is left beside it. With room, the
// file gets its new bytes in place; a new file on a disk with no free inode is refused.
// Each case runs in a child with a disk of its own mounted there (root only) and tells back.
TEST(FileSave, AFileWrittenInPlaceKeepsItsOldBytesWhenTheWriteFails) {
    enum class Disk { Plain, Full, NoReserve, NoInode };
    const struct Case {
        const char* what;
        Disk disk;
        bool folderClosed;  // the user may not write in the folder
        rlim_t limit;
        qsizetype oldSize;   // 0: no file there
        const char* reason;  // nullptr: saved
    } cases[] = {
        {"a full disk", Disk::Full, true, RLIM_INFINITY, 100, "plus de place sur le disque"},
        {"a size limit", Disk::Plain, true, 8192, 100, "le fichier dépasse la taille permise"},
        {"a size limit on a disk reserving no room", Disk::NoReserve, true, 8192, 100,
         "le fichier dépasse la taille permise"},
        {"an old file past the size limit", Disk::NoReserve, true, 8192, 12000, "le fichier dépasse la taille permise"},
        {"room enough", Disk::NoReserve, true, RLIM_INFINITY, 100, nullptr},
        {"no free inode", Disk::NoInode, false, RLIM_INFINITY, 100, nullptr},
        {"no free inode, a new file", Disk::NoInode, false, RLIM_INFINITY, 0, "plus de place sur le disque"},
    };
    const QByteArray fresh(20000, 'n');
    const struct Way {
        const char* what;
        std::function<Outcome(const QString&)> save;
    } ways[] = {
        {"bytes", [&](const QString& path) { return SaveFileBytes(path, fresh, U("Impossible d'écrire")); }},
        {"in pieces",
         [&](const QString& path) {
             return SaveFileWith(path, U("Impossible d'écrire"), [&](QIODevice& device) {
                 for (qsizetype at = 0; at < fresh.size(); at += 1000)
                     if (device.write(fresh.mid(at, 1000)) != 1000) return false;
                 return true;
             });
         }},
    };
    const Person me = Me();
    for (const Case& c : cases) {
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(c.what) + ", " + way.what);
            if (c.disk != Disk::Plain && geteuid() != 0) continue;  // no disk can be mounted here
            QTemporaryDir dir;
            ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
            const QString folder = dir.filePath("disque");
            const QString path = folder + QStringLiteral("/cible.txt");
            QByteArray old(c.oldSize, 'a');
            for (qsizetype i = 0; i < old.size(); ++i) old[i] = char('a' + i % 26);
            QStringList before;
            ino_t inode = 0;
            const auto prepare = [&] {
                std::vector<std::pair<QString, QByteArray>> files;
                if (c.oldSize) files.emplace_back(QStringLiteral("cible.txt"), old);
                const QByteArray where = QFile::encodeName(folder);
                bool mounted = false;
                if (c.disk == Disk::Full) {
                    mounted = FullDisk::Mount(folder, files);
                } else if (c.disk == Disk::NoInode) {
                    mounted = FullDisk::MountWithoutFreeInode(folder, files);
                } else {
                    mounted = QDir().mkpath(folder) &&
                              (c.disk == Disk::Plain ||
                               (::unshare(CLONE_NEWNS) == 0 &&
                                ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                                ::mount("keno-test", where.constData(), "ramfs", 0, "mode=0777") == 0)) &&
                              (!c.oldSize || WriteAll(path, old));
                }
                if (!mounted) return false;
                if (c.folderClosed) {
                    const QByteArray f = QFile::encodeName(folder), p = QFile::encodeName(path);
                    if (geteuid() == 0 && (::chown(f.constData(), me.uid, me.gid) != 0 ||
                                           (c.oldSize && ::chown(p.constData(), me.uid, me.gid) != 0)))
                        return false;
                    if (::chmod(f.constData(), 0555) != 0) return false;
                }
                before = Entries(folder);
                inode = InodeOf(path);
                return !c.folderClosed || Become(me);
            };
            // The message, then whether the file holds the bytes it should, its inode, the folder's entries.
            const std::optional<QByteArray> told = InChild(prepare, [&] {
                Outcome saved;
                {
                    FileSizeLimit limit(c.limit);
                    saved = way.save(path);
                }
                const QByteArray bytes = ReadAll(path);
                const bool right = c.reason ? bytes == old : bytes == fresh;
                return (saved.message() +
                        QStringLiteral("\n%1\n%2\n%3")
                            .arg(right ? "octets justes" : "octets faux")
                            .arg(InodeOf(path) == inode ? "même inode" : "autre inode")
                            .arg(Entries(folder) == before ? "mêmes entrées" : Entries(folder).join(u',')))
                    .toUtf8();
            });
            if (c.folderClosed && geteuid() != 0) ::chmod(QFile::encodeName(folder).constData(), 0755);
            if (!told) {
                ASSERT_NE(c.disk, Disk::Plain);
                GTEST_SKIP() << "no disk of this kind can be mounted here";
            }
            const QString kept = c.oldSize ? U(" Le fichier précédent est conservé.") : QString();
            const QString message = c.reason ? U("Impossible d'écrire : %1.").arg(U(c.reason)) + kept : QString();
            EXPECT_EQ(QString::fromUtf8(*told).split(u'\n'),
                      (QStringList{message, U("octets justes"), U("même inode"), U("mêmes entrées")}));
        }
    }
}

// A set of files replaces a folder only once all are written: a write that fails part-way (a
// full disk, or the writer giving up) leaves the old folder with every byte and nothing beside
// it; a complete one takes its place, with the old folder's mode, or makes the folder.
TEST(FileSave, AFolderIsReplacedOnlyWhenTheNewOneIsWhole) {
    const QByteArray big(4096, 'n');
    const auto writeThree = [&big](rlim_t limitOnSecond, bool giveUp) {
        return [=](const QString& fresh) {
            for (int i = 1; i <= 3; ++i) {
                const QString name = QDir(fresh).filePath(QStringLiteral("s%1.syr").arg(i));
                if (giveUp && i == 3) return Outcome::Failure(QStringLiteral("abandon"));
                FileSizeLimit limit(i == 2 ? limitOnSecond : RLIM_INFINITY);
                if (const Outcome saved = SaveFileBytes(name, big, QStringLiteral("Impossible")); !saved) return saved;
            }
            return Outcome::Ok();
        };
    };
    struct Case {
        const char* name;
        bool folderThere;
        std::function<Outcome(const QString&)> write;
        const char* failure;  // nullptr: the new folder takes the place
    } cases[] = {
        {"a full disk on the second file", true, writeThree(16, false),
         "Impossible : le fichier dépasse la taille permise."},
        {"the writer gives up after two files", true, writeThree(RLIM_INFINITY, true), "abandon"},
        {"complete", true, writeThree(RLIM_INFINITY, false), nullptr},
        {"no folder yet", false, writeThree(RLIM_INFINITY, false), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString folder = dir.filePath("Catalogue");
        if (c.folderThere) {
            ASSERT_TRUE(QDir(dir.path()).mkdir("Catalogue"));
            ASSERT_TRUE(WriteAll(folder + "/a.syr", "ancien a") && WriteAll(folder + "/b.syr", "ancien b"));
            ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0750), 0);
        }
        const Outcome replaced = ReplaceFolderWith(folder, QStringLiteral("Impossible de remplacer"), c.write);
        EXPECT_EQ(Entries(dir.path()), QStringList{"Catalogue"});
        if (c.failure) {
            ASSERT_FALSE(replaced.ok());
            EXPECT_EQ(replaced.message(), U(c.failure));
            EXPECT_EQ(Entries(folder), (QStringList{"a.syr", "b.syr"}));
            EXPECT_EQ(ReadAll(folder + "/a.syr"), QByteArray("ancien a"));
            EXPECT_EQ(ReadAll(folder + "/b.syr"), QByteArray("ancien b"));
        } else {
            ASSERT_TRUE(replaced.ok()) << replaced.message().toStdString();
            EXPECT_EQ(Entries(folder), (QStringList{"s1.syr", "s2.syr", "s3.syr"}));
            EXPECT_EQ(ReadAll(folder + "/s2.syr"), big);
            if (c.folderThere) {
                EXPECT_EQ(ModeOf(folder), mode_t(0750));
            }
        }
    }
    // A file where the folder should be is left alone.
    QTemporaryDir dir;
    ASSERT_TRUE(WriteAll(dir.filePath("Catalogue"), "fichier"));
    EXPECT_FALSE(ReplaceFolderWith(dir.filePath("Catalogue"), "Impossible", writeThree(RLIM_INFINITY, false)).ok());
    EXPECT_EQ(ReadAll(dir.filePath("Catalogue")), QByteArray("fichier"));
    EXPECT_EQ(Entries(dir.path()), QStringList{"Catalogue"});
}

// The bytes reach the file whole, over what was there; a failure says why, keeps the old file and
// leaves nothing beside it.
TEST(FileSave, WritesWholeOrSaysWhy) {
    QTemporaryDir dir;
    const QString path = dir.filePath("f.txt");
    ASSERT_TRUE(WriteAll(path, "ancien"));
    const QByteArray big(100000, 'x');  // more than the device's buffer
    ASSERT_TRUE(SaveFileBytes(path, big, "Impossible"));
    EXPECT_EQ(ReadAll(path), big);
    ASSERT_TRUE(SaveFileBytes(path, "ancien", "Impossible"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("dossier"));

    struct Case {
        const char* name;
        QString path;
        std::function<bool(QIODevice&)> write;
        rlim_t limit;
        const char* reason;
        bool kept;  // a file was there, and the message says it is kept
    } cases[] = {
        {"a folder", dir.filePath("dossier"), nullptr, RLIM_INFINITY, "c'est un dossier, pas un fichier", false},
        {"no folder", dir.filePath("absent/f.txt"), nullptr, RLIM_INFINITY, "le dossier n'existe pas", false},
        {"a file for a folder", dir.filePath("f.txt/g.txt"), nullptr, RLIM_INFINITY, "le dossier n'existe pas", false},
        {"a large write cut short", path, nullptr, 4096, "le fichier dépasse la taille permise", true},
        {"the writer gives up", path, [](QIODevice& d) { return d.write("début") > 0 && false; }, RLIM_INFINITY,
         "erreur du système de fichiers", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome saved;
        {
            FileSizeLimit limit(c.limit);
            saved = c.write ? SaveFileWith(c.path, U("Impossible d'écrire"), c.write)
                            : SaveFileBytes(c.path, big, U("Impossible d'écrire"));
        }
        ASSERT_FALSE(saved.ok());
        EXPECT_EQ(saved.message(), U("Impossible d'écrire : %1.%2")
                                       .arg(U(c.reason), c.kept ? U(" Le fichier précédent est conservé.") : QString()));
        EXPECT_EQ(ReadAll(path), QByteArray("ancien"));
        EXPECT_EQ(Entries(dir.path()), (QStringList{"dossier", "f.txt"}));
    }
}

// The reasons of a full disk and of a refused access, which a test cannot make as root.
TEST(FileSave, NamesTheReasonsOfTheSystem) {
    EXPECT_EQ(SaveFailureMessage(U("Impossible d'enregistrer les grilles dans le fichier « a.grl »"), SaveReason(ENOSPC), true),
              U("Impossible d'enregistrer les grilles dans le fichier « a.grl » : plus de place sur le disque. Le "
                "fichier précédent est conservé."));
    EXPECT_EQ(SaveFailureMessage(U("Impossible d'enregistrer les grilles dans le fichier « a.grl »"), SaveReason(EROFS), false),
              U("Impossible d'enregistrer les grilles dans le fichier « a.grl » : le disque est en lecture seule."));
    EXPECT_EQ(SaveReason(EDQUOT), U("plus de place sur le disque"));
    EXPECT_EQ(SaveReason(EACCES), U("accès refusé"));
    EXPECT_EQ(SaveReason(EPERM), U("accès refusé"));
    EXPECT_EQ(SaveReason(EROFS), U("le disque est en lecture seule"));
    EXPECT_EQ(SaveReason(EIO), U("erreur d'entrée-sortie du disque"));
}

// A named pipe would block a reader for ever: every reader refuses it without waiting on it.
TEST(FileSave, ReadersRefuseWhatIsNotARegularFile) {
    QTemporaryDir dir;
    const QString pipe = dir.filePath("tube");
    ASSERT_TRUE(filenodes::MakePipe(pipe));
    const QString refusal = U("« %1 » n'est pas un fichier ordinaire (tube, périphérique ou prise) : il n'est pas lu.");
    QString iniError;
    EXPECT_FALSE(IniFile::Load(pipe, &iniError).IsLoaded());
    EXPECT_EQ(iniError, refusal.arg(pipe));
    EXPECT_EQ(ReadDrawCsv(pipe).Error, refusal.arg(pipe));
    EXPECT_EQ(OpenFltFile(pipe, DrawFilter{}).message(), refusal.arg("tube"));
    SearchEngineState state;
    EXPECT_EQ(LoadBoundsCache(pipe, 100, 1, state).message(), refusal.arg(pipe));
    EXPECT_EQ(ReadComb2ListFile(pipe).message(), refusal.arg(pipe));
    EXPECT_EQ(Catalogue::Load(pipe).message(), refusal.arg(pipe));
    EXPECT_EQ(SystemeFile::Open(pipe, "KenoEtudes-SystemesReduits").message(), refusal.arg("tube"));
    EXPECT_EQ(LoadGrillesFile(pipe, kStakes).message(), refusal.arg(pipe));
    EXPECT_EQ(SaveRecu(pipe, Recu{}, RecuWriteMode::Ajouter, kStakes).message(),
              U("Le reçu existant ne peut pas être complété : ") + refusal.arg(pipe));
    EXPECT_EQ(SelectionListFile::Load(pipe).message(), refusal.arg("tube"));
    EXPECT_EQ(SelectionFile::Load(pipe).message(), refusal.arg("tube"));
}

// One reader of a file the program saves (or of the draws it is given): what it says of a file it
// cannot read, its sentence with %1 the file as it names it and %2 why.
struct Reader {
    const char* file;
    std::function<QString(const QString& path)> read;  // empty when read
    const char* sentence;
    bool byName = false;         // names the file by its name, not its whole path
    bool missingIsNone = false;  // a missing file reads as empty
    bool pipeByName = byName;    // the same in its refusal of what is not a regular file
};

std::vector<Reader> EveryReader() {
    return {
        {"keno.ini",
         [](const QString& p) {
             QString error;
             IniFile::Load(p, &error);
             return error;
         },
         "Impossible de lire le fichier « %1 » : %2.", false, true},
        {"bornes.dat",
         [](const QString& p) {
             SearchEngineState state;
             return LoadBoundsCache(p, 100, 1, state).message();
         },
         "Impossible de lire le fichier des bornes « %1 » : %2.", false, true},
        {"cmbtmp2.dat", [](const QString& p) { return ReadComb2ListFile(p).message(); },
         "Impossible de lire la liste « %1 » : %2."},
        {"catalogue.txt", [](const QString& p) { return Catalogue::Load(p).message(); },
         "Impossible de lire le catalogue des systèmes « %1 » : %2."},
        {"tirages.csv", [](const QString& p) { return ReadDrawCsv(p).Error; },
         "Impossible de lire le fichier des tirages « %1 » : %2."},
        {"grilles.grl", [](const QString& p) { return LoadGrillesFile(p, kStakes).message(); },
         "Impossible d'ouvrir le fichier de grilles « %1 » : %2."},
        {"filtre.flt", [](const QString& p) { return OpenFltFile(p, DrawFilter{}).message(); },
         "Impossible d'ouvrir le fichier de filtre « %1 » : %2.", false, false, true},
        {"systeme.syr", [](const QString& p) { return SystemeFile::Open(p, "KenoEtudes-SystemesReduits").message(); },
         "Impossible d'ouvrir le fichier système « %1 » : %2.", true},
        {"selection.slt", [](const QString& p) { return SelectionFile::Load(p).message(); },
         "Impossible d'ouvrir le fichier de sélection « %1 » : %2.", true},
        {"liste.sel", [](const QString& p) { return SelectionListFile::Load(p).message(); },
         "Impossible d'ouvrir la liste de sélections « %1 » : %2.", true},
    };
}

// What `reader` says when reading `path`, in a child process of `person`, stopped by an alarm
// long after the bound of a turn: a read that waits for ever fails the test instead of hanging it.
QString ReadAs(const Person& person, const Reader& reader, const QString& path) {
    const std::optional<QByteArray> told = InChild(
        [&person] {
            ::alarm(unsigned(TurnWaitMs / 1000 * 5));
            return Become(person);
        },
        [&] { return reader.read(path).toUtf8(); });
    return told ? QString::fromUtf8(*told) : QStringLiteral("(pas de processus)");
}

// Every reader says why it cannot read its file, in its own sentence with the system's reason,
// without waiting: a file that is not there (the settings and the bounds read as empty), a folder
// in its place, a file the user may not read.
TEST(FileSave, ReadersSayWhyTheyCannotReadTheirFile) {
    const Person me = Me();
    const bool root = geteuid() == 0;
    const struct Case {
        const char* what;
        std::function<bool(const QString& path)> make;
        const char* reason;
    } cases[] = {
        {"missing", [](const QString&) { return true; }, "le fichier n'existe pas"},
        {"a folder", [](const QString& p) { return QDir().mkdir(p); }, "c'est un dossier, pas un fichier"},
        {"not readable",
         [root](const QString& p) {
             // Root reads anything: the file is his, read by another.
             return WriteAll(p, "x\r\n") && ::chmod(QFile::encodeName(p).constData(), root ? 0600 : 0) == 0;
         },
         "accès refusé"},
    };
    for (const Reader& reader : EveryReader()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(reader.file) + ", " + c.what);
            QTemporaryDir dir;
            ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
            const QString path = dir.filePath(QString::fromLatin1(reader.file));
            ASSERT_TRUE(c.make(path));
            const bool missing = std::string(c.what) == "missing";
            const QString named = reader.byName ? QFileInfo(path).fileName() : path;
            EXPECT_EQ(ReadAs(me, reader, path),
                      missing && reader.missingIsNone ? QString() : U(reader.sentence).arg(named, U(c.reason)));
            EXPECT_EQ(Entries(dir.path()), missing ? QStringList() : QStringList{QString::fromLatin1(reader.file)});
        }
    }
}

// A named pipe put in the place of a file again and again while it is read (another program, a
// user's hand): every reader refuses the pipe for what it is, reads the file when it is back, and
// never waits on the pipe.
TEST(FileSave, ReadersNeverWaitOnAPipePutInTheirFilesPlace) {
    const QString notRead = U("« %1 » n'est pas un fichier ordinaire (tube, périphérique ou prise) : il n'est pas lu.");
    for (const Reader& reader : EveryReader()) {
        SCOPED_TRACE(reader.file);
        QTemporaryDir dir;
        const QString path = dir.filePath(QString::fromLatin1(reader.file));
        const QString pipe = dir.filePath(QStringLiteral("tube")), file = dir.filePath(QStringLiteral("fichier"));
        ASSERT_TRUE(WriteAll(path, "x\r\n"));
        const QString refusal = notRead.arg(reader.pipeByName ? QFileInfo(path).fileName() : path);
        // Reads many times, meeting the pipe and the file each at least once. Each read that waits
        // on the pipe is stopped long after the bound of a turn, however long a busy machine takes
        // over all of them.
        const StartedChild child = StartChild({}, [&] {
            int pipes = 0, files = 0;
            while (pipes + files < 200 || pipes == 0 || files == 0) {
                ::alarm(unsigned(TurnWaitMs / 1000 * 20));
                ++(reader.read(path) == refusal ? pipes : files);
            }
            ::alarm(0);
            return QByteArray("lu");
        });
        ASSERT_GE(child.pid, 0);
        const QByteArray p = QFile::encodeName(path), tube = QFile::encodeName(pipe), f = QFile::encodeName(file);
        for (siginfo_t ended{};
             ::waitid(P_PID, id_t(child.pid), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid == 0;) {
            const int fd = ::open(f.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            if (fd < 0 || ::close(fd) != 0 || !filenodes::MakePipe(pipe) ||
                ::rename(tube.constData(), p.constData()) != 0 || ::rename(f.constData(), p.constData()) != 0)
                break;
        }
        const ChildEnd end = WaitForChild(child);
        EXPECT_TRUE(end.ExitedNormally) << "signal " << end.Signal;
        EXPECT_EQ(end.Output, "lu");
    }
}

// The draws file is refused past its size cap, before it is parsed.
TEST(FileSave, TheDrawsFileHasASizeCap) {
    QTemporaryDir dir;
    const QString path = dir.filePath("tirages.csv");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(MaxDrawCsvBytes + 1));
    f.close();
    EXPECT_EQ(ReadDrawCsv(path).Error,
              U("Le fichier des tirages « %1 » dépasse 8 Mo : ce n'est pas une archive de tirages.").arg(path));
}

// A file shared through its group, written in place by two members saving it again and again at
// once (one with all its bytes, one in pieces), two contents of one size, while a third opens it
// as "&Ouvrir" does: every read, and the file in the end, holds the whole of one save or the
// other, never a mix. When the test is not root, one user saves his own file in a folder he may
// not write in.
TEST(FileSave, TwoSavesInPlaceOfOneFileTakeTurns) {
    Homes().Clear();
    const Person me = Me();
    const bool root = geteuid() == 0;
    const Person one{me.uid, me.gid, {kSharedGroup}},
        two = root ? Person{kSecondMember, kSecondMember, {kSharedGroup}} : me;
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("partage"));
    const QString path = folder + QStringLiteral("/grilles.grl");
    const QString ends = dir.filePath(QStringLiteral("fins"));
    ASSERT_TRUE(QDir().mkpath(folder) && QDir().mkpath(ends));
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(ends).constData(), 0777), 0);
    QByteArray first, second;
    for (int i = 0; i < 40000; ++i) first += QByteArray::number(i).rightJustified(8, 'a') + "\r\n";
    for (int i = 0; i < 40000; ++i) second += QByteArray::number(i).rightJustified(8, 'b') + "\r\n";
    ASSERT_TRUE(WriteAll(path, second));
    const QByteArray f = QFile::encodeName(folder), p = QFile::encodeName(path);
    if (root) {
        ASSERT_EQ(::chown(p.constData(), 0, kSharedGroup), 0);
        ASSERT_EQ(::chmod(p.constData(), 0664), 0);
    } else {
        ASSERT_EQ(::chmod(f.constData(), 0555), 0);
    }
    const ino_t inode = InodeOf(path);
    constexpr int kRounds = 60;
    const auto saver = [&](const Person& person, int number, bool inPieces) {
        return std::pair<std::function<bool()>, std::function<QByteArray()>>{
            [&person] { return Become(person); },
            [&, number, inPieces] {
                QStringList failures;
                for (int round = 0; round < kRounds; ++round) {
                    const QByteArray& bytes = number == 1 ? first : second;
                    const Outcome saved = inPieces
                                              ? SaveFileWith(path, U("Impossible"),
                                                             [&bytes](QIODevice& device) {
                                                                 for (qsizetype at = 0; at < bytes.size(); at += 65536)
                                                                     if (device.write(bytes.mid(at, 65536)) < 0)
                                                                         return false;
                                                                 return true;
                                                             })
                                              : SaveFileBytes(path, bytes, U("Impossible"));
                    if (!saved) failures.append(saved.message());
                }
                WriteAll(ends + QStringLiteral("/%1").arg(number), "fin");
                return failures.join(u'\n').toUtf8();
            }};
    };
    const std::vector<ChildEnd> children = RunTogether({
        saver(one, 1, false),
        saver(two, 2, true),
        {[&one] { return Become(one); },
         [&] {
             int reads = 0, torn = 0;
             while (!QFile::exists(ends + QStringLiteral("/1")) || !QFile::exists(ends + QStringLiteral("/2"))) {
                 const OutcomeOf<QByteArray> read = ReadGrillesFileBytes(path);
                 if (!read) return read.message().toUtf8();
                 ++reads;
                 if (read.value() != first && read.value() != second) ++torn;
             }
             return QByteArray::number(torn) + (reads > 0 ? " déchirées" : " lecture");
         }},
    });
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[0].Output.toStdString(), "");
    EXPECT_EQ(children[1].Output.toStdString(), "");
    EXPECT_EQ(children[2].Output.toStdString(), "0 déchirées");
    const QByteArray last = ReadAll(path);
    EXPECT_TRUE(last == first || last == second) << last.size() << " bytes";
    EXPECT_EQ(InodeOf(path), inode);
    EXPECT_EQ(Entries(folder), QStringList{QStringLiteral("grilles.grl")});
    EXPECT_EQ(Entries(KeptBy(one)), QStringList{});
    EXPECT_EQ(Entries(KeptBy(two)), QStringList{});
    ::chmod(f.constData(), 0755);
}

// A file written in place (the user's own in a folder he may not write in) gets each piece of a
// save in pieces as it comes, the whole new content never held first, while its old bytes wait in
// a copy on disk, which goes once the save is done.
TEST(FileSave, AFileWrittenInPlaceGetsEachPieceAsItComesItsOldBytesKeptOnDisk) {
    Homes().Clear();
    const Person me = Me();
    const QString kept = KeptBy(me);
    QTemporaryDir dir;
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString folder = dir.filePath(QStringLiteral("dossier"));
    const QString path = folder + QStringLiteral("/ecarts.xlsx");
    const QByteArray old(50000, 'o'), piece(30000, 'n');
    ASSERT_TRUE(QDir().mkpath(folder) && WriteAll(path, old));
    const QByteArray f = QFile::encodeName(folder);
    if (geteuid() == 0) {
        ASSERT_EQ(::chown(f.constData(), me.uid, me.gid), 0);
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), me.uid, me.gid), 0);
    }
    ASSERT_EQ(::chmod(f.constData(), 0555), 0);
    const std::optional<QByteArray> told = InChild(
        [&] { return Become(me); },
        [&] {
            QStringList seen;
            const Outcome saved = SaveFileWith(path, U("Impossible"), [&](QIODevice& device) {
                for (int i = 0; i < 3; ++i) {
                    if (device.write(piece) != piece.size()) return false;
                    // What the file and the kept copy hold once this piece is written.
                    const QStringList copies =
                        QDir(kept).entryList({QStringLiteral("*.ancien")}, QDir::Files | QDir::Hidden);
                    const bool copied = copies.size() == 1 && ReadAll(QDir(kept).filePath(copies[0])) == old;
                    const QByteArray now = ReadAll(path);
                    seen.append(QStringLiteral("%1 %2").arg(
                        now.left((i + 1) * piece.size()) == piece.repeated(i + 1) ? "reçu" : "absent",
                        copied ? "copie" : "sans copie"));
                }
                return true;
            });
            seen.append(saved.message());
            return seen.join(u'\n').toUtf8();
        });
    ::chmod(f.constData(), 0755);
    ASSERT_TRUE(told.has_value());
    EXPECT_EQ(QString::fromUtf8(*told).split(u'\n'),
              (QStringList{U("reçu copie"), U("reçu copie"), U("reçu copie"), QString()}));
    EXPECT_EQ(ReadAll(path), piece.repeated(3));
    EXPECT_EQ(Entries(kept), QStringList{});
    EXPECT_EQ(Entries(folder), QStringList{QStringLiteral("ecarts.xlsx")});
}

InPlaceStep g_killAt = InPlaceStep::Reserved;
void KillAtStep(InPlaceStep step) {
    if (step == g_killAt) ::raise(SIGKILL);
}

// A save in place killed at each of its steps (its note made, its copy written, the file saying
// it is being written, the room reserved, the first piece written, every piece written, the file
// shortened, the new bytes synced, the file no longer saying so, the copy removed), the new bytes
// longer or shorter than the old ones, given whole or in pieces: the file holds the old bytes or
// the new ones, read as they are by the saver and by the file's owner, and the next start says
// nothing and leaves nothing; or else every reader is told the save was cut and where the old
// bytes are, and the next start names it once, with the copy that holds them whole. The copy is
// kept beside the file where its folder takes one (another owner's file, root only), else with
// the notes, where the file's owner may not open it (root only): the old bytes are read all the
// same.
TEST(FileSave, AnInPlaceSaveKilledAtAnyStepLeavesTheOldOrTheNewOrANamedCopy) {
    const Person me = Me();
    const bool root = geteuid() == 0;
    // What the file holds: a mix is cut; the new bytes given whole are all written at once.
    enum class Left { Old, Fresh, Cut, CutIfShorter, CutIfShorterOrInPieces };
    const struct Step {
        const char* what;
        InPlaceStep step;
        Left left;
    } steps[] = {{"note made", InPlaceStep::NoteMade, Left::Old},
                 {"copied", InPlaceStep::Copied, Left::Old},
                 {"marked", InPlaceStep::Marked, Left::Old},
                 {"reserved", InPlaceStep::Reserved, Left::Old},
                 {"writing", InPlaceStep::Writing, Left::CutIfShorterOrInPieces},
                 {"written", InPlaceStep::Written, Left::CutIfShorter},
                 {"shortened", InPlaceStep::Shortened, Left::Fresh},
                 {"synced", InPlaceStep::Synced, Left::Fresh},
                 {"unmarked", InPlaceStep::Unmarked, Left::Fresh},
                 {"copy removed", InPlaceStep::CopyRemoved, Left::Fresh}};
    QByteArray longer, shorter;
    for (int i = 0; i < 30000; ++i) longer += QByteArray::number(i).rightJustified(8, 'n') + "\r\n";
    for (int i = 0; i < 5000; ++i) shorter += QByteArray::number(i).rightJustified(8, 'c') + "\r\n";
    QByteArray old;
    for (int i = 0; i < 12000; ++i) old += QByteArray::number(i).rightJustified(8, 'o') + "\r\n";
    const Person owner{kOtherUser, me.gid, {}};
    // The copy kept apart from the user's own file, beside another owner's, apart from another's.
    for (const auto& [beside, others] : {std::pair{false, false}, {true, true}, {false, true}}) {
        if (others && !root) continue;
        for (const Step& step : steps) {
            for (const QByteArray* fresh : {&longer, &shorter}) {
                for (const bool inPieces : {false, true}) {
                    SCOPED_TRACE(std::string(step.what) + (fresh == &longer ? ", longer" : ", shorter") +
                                 (inPieces ? ", in pieces" : ", whole") +
                                 (beside ? ", copy beside" : ", copy kept apart") +
                                 (others ? " of another's file" : ""));
                    Homes().Clear();
                    QTemporaryDir dir;
                    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
                    const QString folder = dir.filePath(QStringLiteral("dossier"));
                    const QString path = folder + QStringLiteral("/grilles.grl");
                    ASSERT_TRUE(QDir().mkpath(folder) && WriteAll(path, old));
                    const QByteArray f = QFile::encodeName(folder), p = QFile::encodeName(path);
                    if (others) {
                        // Another owner's file the user may write through its group, in his own folder.
                        ASSERT_EQ(::chown(f.constData(), me.uid, me.gid), 0);
                        ASSERT_EQ(::chown(p.constData(), owner.uid, owner.gid), 0);
                        ASSERT_EQ(::chmod(p.constData(), 0664), 0);
                        if (!beside) {
                            ASSERT_EQ(::chmod(f.constData(), 0555), 0);
                        }
                    } else {
                        if (root) {
                            ASSERT_EQ(::chown(f.constData(), me.uid, me.gid), 0);
                            ASSERT_EQ(::chown(p.constData(), me.uid, me.gid), 0);
                        }
                        ASSERT_EQ(::chmod(f.constData(), 0555), 0);
                    }
                    const ChildEnd end = RunInChild(
                        [&] {
                            g_killAt = step.step;
                            WatchInPlaceSteps(KillAtStep);
                            return Become(me);
                        },
                        [&] {
                            const Outcome saved =
                                inPieces ? SaveFileWith(path, U("Impossible"),
                                                        [fresh](QIODevice& device) {
                                                            for (qsizetype at = 0; at < fresh->size(); at += 4096)
                                                                if (device.write(fresh->mid(at, 4096)) < 0)
                                                                    return false;
                                                            return true;
                                                        })
                                         : SaveFileBytes(path, *fresh, U("Impossible"));
                            return saved.message().toUtf8();
                        });
                    ASSERT_TRUE(end.Ran);
                    EXPECT_EQ(end.Signal, SIGKILL);
                    const QByteArray left = ReadAll(path);
                    const bool mix = fresh == &shorter || (step.left == Left::CutIfShorterOrInPieces && inPieces);
                    const Left expected = step.left != Left::CutIfShorter && step.left != Left::CutIfShorterOrInPieces
                                              ? step.left
                                          : mix ? Left::Cut
                                                : Left::Fresh;
                    // Read as "&Ouvrir" reads grids, by the saver and by the file's owner.
                    const auto read = [&](const Person& reader) {
                        return InChild([&] { return Become(reader); },
                                       [&] {
                                           const OutcomeOf<QByteArray> bytes = ReadGrillesFileBytes(path);
                                           return bytes ? bytes.value() : bytes.message().toUtf8();
                                       })
                            .value_or("-");
                    };
                    // The file's owner first: a reader who may write a whole file takes its word away.
                    QByteArray readByOwner = others ? read(owner) : QByteArray();
                    const QByteArray readByMe = read(me);
                    if (!others) readByOwner = readByMe;
                    // The next start of the same user, once its box is closed, then another.
                    const auto start = [&] {
                        return InChild([&] { return Become(me); },
                                       [] {
                                           const std::vector<InterruptedSave> found = FindInterruptedSaves();
                                           ForgetInterruptedSaves(found);
                                           return NoticeLines(found);
                                       })
                            .value_or("");
                    };
                    const QString told = QString::fromUtf8(start());
                    ::chmod(f.constData(), 0755);
                    if (expected != Left::Cut) {
                        EXPECT_EQ(told.toStdString(), "");
                        EXPECT_EQ(left, expected == Left::Old ? old : *fresh);
                        EXPECT_EQ(readByMe, left);
                        EXPECT_EQ(readByOwner, left);
                        EXPECT_EQ(Entries(folder).join(u' ').toStdString(), "grilles.grl");
                        EXPECT_EQ(Entries(KeptBy(me)).join(u' ').toStdString(), "");
                        EXPECT_EQ(ReadAll(path), left);
                        continue;
                    }
                    const QString prefix = U("L'enregistrement du fichier « %1 » a été interrompu : son contenu "
                                             "précédent est conservé dans « ")
                                               .arg(path);
                    ASSERT_TRUE(told.startsWith(prefix)) << told.toStdString();
                    const QString copy = told.mid(prefix.size()).chopped(3);
                    EXPECT_EQ(ReadAll(copy), old);
                    EXPECT_NE(left, old);
                    EXPECT_NE(left, *fresh);
                    const QString refused = U("Impossible d'ouvrir le fichier de grilles « %1 » : un enregistrement de "
                                              "ce fichier a été interrompu ; son contenu précédent est conservé dans "
                                              "« %2 ».")
                                                .arg(path, copy);
                    EXPECT_EQ(QString::fromUtf8(readByMe), refused);
                    EXPECT_EQ(QString::fromUtf8(readByOwner), refused);
                    // Whoever could read the file may read its copy: its group, and the read rights
                    // of its group and of others.
                    EXPECT_EQ(OwnerOf(copy).gid, OwnerOf(path).gid);
                    EXPECT_EQ(ModeOf(copy) & 0044, ModeOf(path) & 0044);
                    EXPECT_EQ(QFileInfo(copy).path(), beside ? folder : KeptBy(me));
                    EXPECT_EQ(start(), QByteArray());
                    EXPECT_EQ(ReadAll(copy), old);
                }
            }
        }
    }
}

InPlaceStep g_startAt = InPlaceStep::NoteMade;
bool g_started = false;
// A start of the same user at `g_startAt`, in the saving process itself (its own descriptors
// exclude the save's as another process's do), then the save killed once it writes.
void StartAtStepThenKill(InPlaceStep step) {
    if (step == g_startAt && !g_started) {
        g_started = true;
        ForgetInterruptedSaves(FindInterruptedSaves());
    }
    if (step == InPlaceStep::Writing) ::raise(SIGKILL);
}

// A start of the user while a save in place of his runs (its note just made and not yet held,
// its copy being made, its room reserved) leaves the save its note: the save, then killed while it
// writes, is named at the next start with the copy of the file's old bytes.
TEST(FileSave, AStartWhileASaveInPlaceRunsLeavesItsNoteToIt) {
    const Person me = Me();
    const struct Step {
        const char* what;
        InPlaceStep step;
    } steps[] = {
        {"note made", InPlaceStep::NoteMade}, {"copied", InPlaceStep::Copied}, {"reserved", InPlaceStep::Reserved}};
    QByteArray fresh;
    for (int i = 0; i < 1000; ++i) fresh += QByteArray::number(i).rightJustified(8, 'n') + "\r\n";
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        Homes().Clear();
        const OwnFileInPlace file(me);
        const QString& path = file.path;
        ASSERT_EQ(ReadAll(path), file.old);
        const ChildEnd end = RunInChild(
            [&] {
                g_startAt = step.step;
                g_started = false;
                WatchInPlaceSteps(StartAtStepThenKill);
                return Become(me);
            },
            [&] { return SaveFileBytes(path, fresh, U("Impossible")).message().toUtf8(); });
        ASSERT_TRUE(end.Ran);
        EXPECT_EQ(end.Signal, SIGKILL);
        const QString told = QString::fromUtf8(StartAs(me).value_or("-"));
        const QStringList copies = QDir(KeptBy(me)).entryList({QStringLiteral("*.ancien")}, QDir::Files | QDir::Hidden);
        ASSERT_EQ(copies.size(), 1) << told.toStdString();
        const QString copy = QDir(KeptBy(me)).filePath(copies[0]);
        EXPECT_EQ(told, U("L'enregistrement du fichier « %1 » a été interrompu : son contenu précédent est conservé "
                          "dans « %2 ».")
                            .arg(path, copy));
        EXPECT_EQ(ReadAll(copy), file.old);
    }
}

// The notice of the saves a start found cut short: one in a sentence of its own; several counted
// first, then each on its line, by folder then by name, a copy that is gone or out of reach said
// so, and what was seen of a file that no longer says it was cut.
TEST(FileSave, TheNoticeOfSavesCutShortCountsThemThenNamesEachByFolderAndName) {
    using Seen = InterruptedSave::Seen;
    const auto cut = [](const char* file, const char* copy) { return InterruptedSave{QString(), U(file), U(copy)}; };
    const auto seen = [](const char* file, const char* copy, Seen what) {
        return InterruptedSave{QString(), U(file), U(copy), what};
    };
    const auto since = [](const char* file, const char* copy, const char* what) {
        return U("L'enregistrement du fichier « %1 » a été interrompu%3 : ce qu'il contenait avant l'interruption "
                 "reste conservé dans « %2 ».")
            .arg(U(file), U(copy), U(what));
    };
    const auto line = [](const char* file, const char* copy) {
        return *copy ? U("L'enregistrement du fichier « %1 » a été interrompu : son contenu précédent est conservé "
                         "dans « %2 ».")
                           .arg(U(file), U(copy))
                     : U("L'enregistrement du fichier « %1 » a été interrompu et la copie de son contenu précédent "
                         "n'existe plus.")
                           .arg(U(file));
    };
    const struct Case {
        const char* what;
        std::vector<InterruptedSave> saves;
        QString instruction, content;
    } cases[] = {
        {"none", {}, {}, {}},
        {"one", {cut("/k/b.grl", "/k/.keno-00000001.ancien")}, line("/k/b.grl", "/k/.keno-00000001.ancien"), {}},
        {"one whose copy is gone", {cut("/k/b.grl", "")}, line("/k/b.grl", ""), {}},
        {"one whose copy is out of reach",
         {InterruptedSave{QString(), U("/k/b.grl"), QString(), Seen::Cut, true}},
         U("L'enregistrement du fichier « /k/b.grl » a été interrompu et la copie de son contenu précédent est hors de "
           "votre portée."),
         {}},
        {"each thing seen of files no longer saying they were cut",
         {seen("/k/a.grl", "/c/.keno-1.ancien", Seen::SavedSince),
          seen("/k/b.grl", "/c/.keno-2.ancien", Seen::Replaced), seen("/k/c.grl", "/c/.keno-3.ancien", Seen::Gone),
          seen("/k/d.grl", "/c/.keno-4.ancien", Seen::Unknown)},
         U("Les enregistrements de 4 fichiers ont été interrompus :"),
         QStringList{since("/k/a.grl", "/c/.keno-1.ancien", ", puis le fichier a été enregistré de nouveau"),
                     since("/k/b.grl", "/c/.keno-2.ancien", ", puis le fichier a été remplacé par un autre ou déplacé"),
                     since("/k/c.grl", "/c/.keno-3.ancien", ", puis le fichier n'a plus été trouvé à sa place"),
                     since("/k/d.grl", "/c/.keno-4.ancien",
                           " ; rien ne permet de savoir si le fichier a été enregistré de nouveau depuis")}
             .join(u'\n')},
        {"several",
         {cut("/z/a.grl", "/c/.keno-00000001.ancien"), cut("/k/c.grl", "/k/.keno-00000002.ancien"),
          cut("/k/sous/a.grl", "/c/.keno-00000003.ancien"), cut("/k/b.grl", "")},
         U("Les enregistrements de 4 fichiers ont été interrompus :"),
         QStringList{line("/k/b.grl", ""), line("/k/c.grl", "/k/.keno-00000002.ancien"),
                     line("/k/sous/a.grl", "/c/.keno-00000003.ancien"), line("/z/a.grl", "/c/.keno-00000001.ancien")}
             .join(u'\n')},
        // As a French reader orders words: case and accents count only between words otherwise alike.
        {"names and folders with capitals and accents",
         {cut("/k/Zèbre", ""), cut("/k/z", ""), cut("/k/été", ""), cut("/k/B", ""), cut("/k/a", ""), cut("/Élan/b", ""),
          cut("/f/b", "")},
         U("Les enregistrements de 7 fichiers ont été interrompus :"),
         QStringList{line("/Élan/b", ""), line("/f/b", ""), line("/k/a", ""), line("/k/B", ""), line("/k/été", ""),
                     line("/k/z", ""), line("/k/Zèbre", "")}
             .join(u'\n')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DialogMessage told = InterruptedSavesMessage(c.saves);
        EXPECT_EQ(told.Instruction, c.instruction);
        EXPECT_EQ(told.Content, c.content);
    }
}

// The settings written in place (their folder takes no new file), killed at each step once their
// new bytes are all written: read as a start reads them, they are whole, with the new theme, and
// the next start says nothing and leaves nothing.
TEST(FileSave, SettingsCutOnceTheirNewBytesAreAllWrittenAreReadWhole) {
    const Person me = Me();
    const InPlaceStep steps[] = {InPlaceStep::Writing, InPlaceStep::Written,  InPlaceStep::Shortened,
                                 InPlaceStep::Synced,  InPlaceStep::Unmarked, InPlaceStep::CopyRemoved};
    for (const InPlaceStep step : steps) {
        SCOPED_TRACE(int(step));
        Homes().Clear();
        const OwnFileInPlace file(me, "keno.ini");
        QByteArray settings = "[General]\r\nTheme=0\r\n";
        for (int i = 0; i < 200; ++i) settings += "Cle" + QByteArray::number(i) + "=valeur\r\n";
        ASSERT_TRUE(WriteAll(file.path, settings));
        const ChildEnd end = RunInChild(
            [&] {
                g_killAt = step;
                WatchInPlaceSteps(KillAtStep);
                return Become(me);
            },
            [&] {
                QString refused;
                Settings::WriteTheme(file.path, 3, &refused);
                return refused.toUtf8();
            });
        ASSERT_TRUE(end.Ran);
        ASSERT_EQ(end.Signal, SIGKILL);
        const std::optional<QByteArray> read =
            InChild([&] { return Become(me); },
                    [&] {
                        QString unread;
                        const IniFile ini = IniFile::Load(file.path, &unread);
                        if (!unread.isEmpty()) return unread.toUtf8();
                        return ini.ReadString(QStringLiteral("General"), QStringLiteral("Theme")).toUtf8();
                    });
        EXPECT_EQ(read, QByteArray("3"));
        EXPECT_EQ(StartAs(me), QByteArray());
        EXPECT_EQ(Entries(KeptBy(me)), QStringList{});
        EXPECT_EQ(Entries(file.folder), QStringList{QStringLiteral("keno.ini")});
    }
}

// On a disk that keeps no user's attributes, a file written in place cannot say it is being
// written: it is saved all the same, and a save of it cut short is named to its saver at his next
// start, with the copy of its old bytes, once, saying that nothing tells whether the file was saved
// again since. One killed once all its new bytes are written is
// whole: its saver's two next starts say nothing and leave nothing.
TEST(FileSave, OnADiskKeepingNoUserAttributesASaveInPlaceIsToldToItsSaver) {
    if (geteuid() != 0) GTEST_SKIP() << "needs a disk of its own";
    const Person me = Me();
    const struct Case {
        const char* what;
        InPlaceStep step;
        bool inPieces;
        bool named;
    } cases[] = {
        {"killed once every piece is written", InPlaceStep::Written, true, false},
        {"killed once synced, given whole", InPlaceStep::Synced, false, false},
        {"killed once synced, in pieces", InPlaceStep::Synced, true, false},
        // Last: what it leaves stays.
        {"killed while writing", InPlaceStep::Writing, true, true},
    };
    Homes().Clear();
    QTemporaryDir dir;
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString disk = dir.filePath(QStringLiteral("disque"));
    const QString folder = disk + QStringLiteral("/ferme");
    const QString whole = folder + QStringLiteral("/entier.grl");
    const auto cutFile = [&](int i) { return folder + QStringLiteral("/coupe-%1.grl").arg(i); };
    const QByteArray old(20000, 'o'), fresh(30000, 'n');
    const std::optional<QByteArray> seen = InChild(
        [&] {
            // A memory disk without user's attributes, in this child's own view of the mounts.
            if (!QDir().mkpath(disk) || ::unshare(CLONE_NEWNS) != 0 ||
                ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                ::mount("keno-test", QFile::encodeName(disk).constData(), "ramfs", 0, "mode=0755") != 0)
                return false;
            QStringList paths{folder, whole};
            for (int i = 0; i < int(std::size(cases)); ++i) paths << cutFile(i);
            if (!QDir().mkpath(folder)) return false;
            for (const QString& path : paths)
                if ((path != folder && !WriteAll(path, old)) ||
                    ::chown(QFile::encodeName(path).constData(), me.uid, me.gid) != 0)
                    return false;
            return ::chmod(QFile::encodeName(folder).constData(), 0555) == 0;
        },
        [&] {
            QStringList seen;
            const std::optional<QByteArray> saved =
                InChild([&] { return Become(me); },
                        [&] { return SaveFileBytes(whole, fresh, U("Impossible")).message().toUtf8(); });
            seen << QString::fromUtf8(saved.value_or("-"))
                 << QString::fromUtf8(ReadAll(whole) == fresh ? "entier" : "autre");
            for (int i = 0; i < int(std::size(cases)); ++i) {
                const Case& c = cases[i];
                const ChildEnd killed = RunInChild(
                    [&] {
                        g_killAt = c.step;
                        WatchInPlaceSteps(KillAtStep);
                        return Become(me);
                    },
                    [&] {
                        if (!c.inPieces) return SaveFileBytes(cutFile(i), fresh, U("Impossible")).message().toUtf8();
                        return SaveFileWith(cutFile(i), U("Impossible"),
                                            [&](QIODevice& device) {
                                                return device.write(fresh.left(10000)) == 10000 &&
                                                       device.write(fresh.mid(10000)) == fresh.size() - 10000;
                                            })
                            .message()
                            .toUtf8();
                    });
                seen << QString::number(killed.Signal) << QString::fromUtf8(StartAs(me).value_or("-"))
                     << QString::fromUtf8(StartAs(me).value_or("-"))
                     << (Entries(folder) + Entries(KeptBy(me))).join(u' ');
            }
            return seen.join(u'|').toUtf8();
        });
    ASSERT_TRUE(seen.has_value());
    const QStringList parts = QString::fromUtf8(*seen).split(u'|');
    ASSERT_EQ(parts.size(), 2 + 4 * int(std::size(cases))) << seen->toStdString();
    EXPECT_EQ(parts[0].toStdString(), "");
    EXPECT_EQ(parts[1], QStringLiteral("entier"));
    QStringList files{QStringLiteral("entier.grl")};
    for (int i = 0; i < int(std::size(cases)); ++i) files << QStringLiteral("coupe-%1.grl").arg(i);
    files.sort();
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        const QStringList row = parts.mid(2 + 4 * i, 4);
        EXPECT_EQ(row[0], QString::number(SIGKILL));
        EXPECT_EQ(row[2].toStdString(), "");
        if (!c.named) {
            EXPECT_EQ(row[1].toStdString(), "");
            EXPECT_EQ(row[3], files.join(u' '));
            continue;
        }
        // The disk keeps no word of a cut: nothing tells a save still cut from one made since.
        const QString prefix = U("L'enregistrement du fichier « %1 » a été interrompu ; rien ne permet de savoir si le "
                                 "fichier a été enregistré de nouveau depuis : ce qu'il contenait avant l'interruption "
                                 "reste conservé dans « ")
                                   .arg(cutFile(i));
        ASSERT_TRUE(row[1].startsWith(prefix)) << row[1].toStdString();
        EXPECT_EQ(ReadAll(row[1].mid(prefix.size()).chopped(3)), old);
    }
}

// On a disk that keeps no user's attributes (a memory disk, or a disk without a free inode, where
// a file takes none), a file whose save in place was cut is saved whole again by its saver, before
// or after his start named it: his two next starts say nothing and leave nothing of the cut save.
TEST(FileSave, OnADiskKeepingNoUserAttributesAFileSavedWholeAgainLeavesNothingOfItsCutSave) {
    if (geteuid() != 0) GTEST_SKIP() << "needs a disk of its own";
    const Person me = Me();
    const struct Case {
        const char* what;
        bool memoryDisk;  // else a disk without a free inode
        bool toldFirst;   // a start names the cut before the file is saved whole again
    } cases[] = {
        {"a memory disk", true, false},
        {"a memory disk, the cut named first", true, true},
        {"a disk without a free inode", false, false},
        {"a disk without a free inode, the cut named first", false, true},
    };
    const QByteArray old(20000, 'o'), fresh(30000, 'n'), again(25000, 'a');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Homes().Clear();
        QTemporaryDir dir;
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        const QString disk = dir.filePath(QStringLiteral("disque"));
        const QString folder = c.memoryDisk ? disk + QStringLiteral("/ferme") : disk;
        const QString path = folder + QStringLiteral("/grilles.grl");
        const std::optional<QByteArray> seen = InChild(
            [&] {
                if (!c.memoryDisk)
                    return FullDisk::MountWithoutFreeInode(disk, {{QStringLiteral("grilles.grl"), old}}) &&
                           ::chown(QFile::encodeName(path).constData(), me.uid, me.gid) == 0;
                // A memory disk without user's attributes, in this child's own view of the mounts.
                if (!QDir().mkpath(disk) || ::unshare(CLONE_NEWNS) != 0 ||
                    ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                    ::mount("keno-test", QFile::encodeName(disk).constData(), "ramfs", 0, "mode=0755") != 0)
                    return false;
                return QDir().mkpath(folder) && WriteAll(path, old) &&
                       ::chown(QFile::encodeName(folder).constData(), me.uid, me.gid) == 0 &&
                       ::chown(QFile::encodeName(path).constData(), me.uid, me.gid) == 0 &&
                       ::chmod(QFile::encodeName(folder).constData(), 0555) == 0;
            },
            [&] {
                const QStringList files = Entries(folder);
                const ChildEnd killed = RunInChild(
                    [&] {
                        g_killAt = InPlaceStep::Writing;
                        WatchInPlaceSteps(KillAtStep);
                        return Become(me);
                    },
                    [&] {
                        return SaveFileWith(path, U("Impossible"),
                                            [&](QIODevice& device) {
                                                return device.write(fresh.left(10000)) == 10000 &&
                                                       device.write(fresh.mid(10000)) == fresh.size() - 10000;
                                            })
                            .message()
                            .toUtf8();
                    });
                QStringList seen{QString::number(killed.Signal)};
                seen << QString::fromUtf8(c.toldFirst ? StartAs(me).value_or("-") : QByteArray());
                seen << QString::fromUtf8(
                    InChild([&] { return Become(me); },
                            [&] { return SaveFileBytes(path, again, U("Impossible")).message().toUtf8(); })
                        .value_or("-"));
                seen << QString::fromUtf8(StartAs(me).value_or("-")) << QString::fromUtf8(StartAs(me).value_or("-"));
                seen << QString::fromLatin1(ReadAll(path) == again ? "entier" : "autre")
                     << QString::fromLatin1(Entries(folder) == files ? "rien de plus" : "autre")
                     << Entries(KeptBy(me)).join(u' ');
                return seen.join(u'|').toUtf8();
            });
        ASSERT_TRUE(seen.has_value());
        const QStringList row = QString::fromUtf8(*seen).split(u'|');
        ASSERT_EQ(row.size(), 8) << seen->toStdString();
        EXPECT_EQ(row[0], QString::number(SIGKILL));
        if (c.toldFirst) {
            EXPECT_TRUE(row[1].startsWith(U("L'enregistrement du fichier « %1 » a été interrompu ; rien ne permet de "
                                            "savoir si le fichier a été enregistré de nouveau depuis : ce qu'il "
                                            "contenait avant l'interruption reste conservé dans « ")
                                              .arg(path)))
                << row[1].toStdString();
        }
        EXPECT_EQ(row[2].toStdString(), "");
        EXPECT_EQ(row[3].toStdString(), "");
        EXPECT_EQ(row[4].toStdString(), "");
        EXPECT_EQ(row[5], QStringLiteral("entier"));
        EXPECT_EQ(row[6], QStringLiteral("rien de plus"));
        EXPECT_EQ(row[7].toStdString(), "");
    }
}

// The bytes of an access list as the system keeps it: its owner's, one other user's, the group's,
// the mask and the others' rights.
QByteArray AccessList(int owner, uid_t user, int userRights, int group, int mask, int other) {
    QByteArray list;
    const auto add = [&list](std::uint16_t tag, std::uint16_t rights, std::uint32_t id) {
        list.append(reinterpret_cast<const char*>(&tag), 2);
        list.append(reinterpret_cast<const char*>(&rights), 2);
        list.append(reinterpret_cast<const char*>(&id), 4);
    };
    const std::uint32_t version = 2;
    list.append(reinterpret_cast<const char*>(&version), 4);
    add(0x01, std::uint16_t(owner), 0xffffffff);
    add(0x02, std::uint16_t(userRights), user);
    add(0x04, std::uint16_t(group), 0xffffffff);
    add(0x10, std::uint16_t(mask), 0xffffffff);
    add(0x20, std::uint16_t(other), 0xffffffff);
    return list;
}

QByteArray Attribute(const QString& path, const char* name) {
    QByteArray value(4096, '\0');
    const ssize_t n = ::getxattr(QFile::encodeName(path).constData(), name, value.data(), size_t(value.size()));
    return n < 0 ? QByteArray("absent") : value.left(n);
}

// Every saver, over a 0640 file whose access list lets one more user write it, and that carries a
// user's attribute: saved by its owner (the file replaced) and by that other user (root only: the
// file written in place), the file keeps its access list, its attribute and its mode, so the other
// user may still write it and the group still only read it.
TEST(FileSave, EverySaverKeepsTheAccessListAndTheUserAttributes) {
    Homes().Clear();
    const Person me = Me();
    const bool root = geteuid() == 0;
    const Person other{kSecondMember, kSecondMember, {}};
    const QByteArray list = AccessList(6, other.uid, 6, 4, 6, 0);
    const QByteArray note = "noté par l'utilisateur";
    const std::vector<Saver> savers = EverySaver();
    for (const Person& saverPerson : {me, other}) {
        if (saverPerson.uid != me.uid && !root) continue;
        for (const Saver& saver : savers) {
            SCOPED_TRACE(std::string(saver.file) +
                         (saverPerson.uid == me.uid ? ", by its owner" : ", by the other user"));
            QTemporaryDir dir;
            const QByteArray d = QFile::encodeName(dir.path());
            ASSERT_EQ(::chmod(d.constData(), 0755), 0);
            const QString path = dir.filePath(QString::fromLatin1(saver.file));
            const QByteArray p = QFile::encodeName(path);
            ASSERT_TRUE(WriteAll(path, saver.old));
            ASSERT_EQ(::chmod(p.constData(), 0640), 0);
            if (root) {
                ASSERT_EQ(::chown(d.constData(), me.uid, me.gid), 0);
                ASSERT_EQ(::chown(p.constData(), me.uid, me.gid), 0);
            }
            if (::setxattr(p.constData(), "system.posix_acl_access", list.constData(), size_t(list.size()), 0) != 0 ||
                ::setxattr(p.constData(), "user.keno", note.constData(), size_t(note.size()), 0) != 0)
                GTEST_SKIP() << "no access list or user attribute on this disk";
            const mode_t mode = ModeOf(path);
            const ino_t inode = InodeOf(path);
            const std::optional<QByteArray> told =
                InChild([&] { return Become(saverPerson); }, [&] { return saver.save(path).message().toUtf8(); });
            ASSERT_TRUE(told.has_value());
            EXPECT_EQ(told->toStdString(), "");
            EXPECT_NE(ReadAll(path), saver.old);
            EXPECT_EQ(Attribute(path, "system.posix_acl_access"), list);
            EXPECT_EQ(Attribute(path, "user.keno"), note);
            EXPECT_EQ(ModeOf(path), mode);
            EXPECT_TRUE(OwnerOf(path) == (Owner{me.uid, me.gid}));
            if (saverPerson.uid != me.uid) {
                EXPECT_EQ(InodeOf(path), inode);
            }
            EXPECT_EQ(Entries(dir.path()), QStringList{QString::fromLatin1(saver.file)});
        }
    }
    EXPECT_EQ(Entries(KeptBy(me)), QStringList{});
    EXPECT_EQ(Entries(KeptBy(other)), QStringList{});
}

// Every saver, over another owner's file that the user's group may write but not read (0620,
// 0420), in a folder that takes new files: its old bytes could not be kept while it is written in
// place, and replacing it would take it from its owner, so the save is refused, saying why, and the
// file keeps its bytes, owner and mode. Root only.
TEST(FileSave, EverySaverRefusesAnotherOwnersFileItMayWriteButNotRead) {
    Homes().Clear();
    if (geteuid() != 0) GTEST_SKIP() << "needs other users";
    const Person me = Me();
    const Person member{me.uid, me.gid, {kSharedGroup}};
    const Owner owner{kOtherUser, kSharedGroup};
    const std::vector<Saver> savers = EverySaver();
    for (const mode_t mode : {mode_t(0620), mode_t(0420)}) {
        for (const Saver& saver : savers) {
            if (saver.readsFirst) continue;  // its reader refuses a file it cannot read
            SCOPED_TRACE(std::string(saver.file) + (mode == 0620 ? " 0620" : " 0420"));
            QTemporaryDir dir;
            ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
            const QString path = dir.filePath(QString::fromLatin1(saver.file));
            const QByteArray p = QFile::encodeName(path);
            ASSERT_TRUE(WriteAll(path, saver.old));
            ASSERT_EQ(::chown(p.constData(), owner.uid, owner.gid), 0);
            ASSERT_EQ(::chmod(p.constData(), mode), 0);
            const std::optional<QByteArray> told =
                InChild([&] { return Become(member); }, [&] { return saver.save(path).message().toUtf8(); });
            ASSERT_TRUE(told.has_value());
            EXPECT_EQ(QString::fromUtf8(*told),
                      Expected(saver, path,
                               U("le fichier peut être écrit mais pas lu : sans pouvoir en garder une copie, il "
                                 "n'est pas réécrit"),
                               true));
            EXPECT_EQ(ReadAll(path), saver.old);
            EXPECT_TRUE(OwnerOf(path) == owner);
            EXPECT_EQ(ModeOf(path), mode);
            EXPECT_EQ(Entries(dir.path()), QStringList{QString::fromLatin1(saver.file)});
        }
    }
    EXPECT_EQ(Entries(KeptBy(member)), QStringList{});
}

}  // namespace
