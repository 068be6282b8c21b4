// The turns that runs of the program take on the files they share, the copies of the saves in
// place and what saves cut short leave behind.
#include "../../support/FullDisk.h"
#include "../../support/People.h"
#include "../../support/QtPrint.h"
#include "app/FileSave.h"
#include "app/FileTurn.h"
#include "app/IniFile.h"
#include "app/Settings.h"
#include "combsearch/BoundsCache.h"
#include "combsearch/Comb2Lists.h"
#include "draws/DrawFilter.h"
#include "grids/GrilleFile.h"
#include "grids/Recu.h"
#include "numbers/SelectionFile.h"
#include "numbers/SelectionListFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

bool WriteAll(const QString& path, const QByteArray& data) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(illisible)");
}

QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

const std::vector<double> kStakes = {1, 2, 3, 5, 10};

GrilleRecord Grille(std::initializer_list<int> numbers) {
    GrilleRecord g;
    g.StakeCode = 1;
    g.Count = int(numbers.size());
    int i = 0;
    for (int n : numbers) g.Numbers[std::size_t(i++)] = std::uint8_t(n);
    return g;
}

GrilleList Grilles(int count) {
    GrilleList list;
    for (int i = 0; i < count; ++i) list.Append(Grille({1 + i % 60, 70}));
    return list;
}

// Gives `path` (a file or a folder) to `person` when the test is root.
bool GiveTo(const QString& path, const Person& person) {
    return geteuid() != 0 || ::chown(QFile::encodeName(path).constData(), person.uid, person.gid) == 0;
}

// In a child process, as `person`: the body stopped by an alarm if it has not ended long after
// the bound of a turn, so that a wait without end fails the test instead of hanging it.
std::optional<QByteArray> BoundedAs(const Person& person, const std::function<QByteArray()>& body) {
    return InChild(
        [&person] {
            ::alarm(unsigned(TurnWaitMs / 1000 * 5));
            return Become(person);
        },
        body);
}

}  // namespace

// Another program holds a file or a folder the program reads or saves, and never lets go (a
// classic lock of an office program, a read lock of anyone who may read the file, `flock` on the
// data folder): each save and each reader gives up within its bound, says the file is in use,
// and changes nothing.
TEST(FileTurns, EveryWaitForATurnEndsWithinItsBound) {
    const Person me = Me();
    enum class Hold { FileRead, FileWrite, FolderShared, FolderAlone };
    struct Case {
        const char* what;
        Hold hold;
        QString file;  // the file held, or the file in the folder held
        std::function<QString()> act;
        QString told;
    };
    QTemporaryDir dir;
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString shared = dir.filePath(QStringLiteral("partage"));
    const QString closed = dir.filePath(QStringLiteral("ferme"));
    ASSERT_TRUE(QDir().mkpath(shared) && QDir().mkpath(closed));
    const QString grl = shared + QStringLiteral("/grilles.grl");
    const QString inPlace = closed + QStringLiteral("/grilles.grl");
    const QString slt = shared + QStringLiteral("/choix.slt");
    const QString sll = shared + QStringLiteral("/choix.lst");
    const QString rdj = shared + QStringLiteral("/20240105.rdj");
    const QString list = shared + QStringLiteral("/cmbtmp2.dat");
    const QString flt = shared + QStringLiteral("/filtre.flt");
    const QString ini = shared + QStringLiteral("/keno.ini");
    const QString bounds = shared + QStringLiteral("/bornes.dat");
    const Comb2ListStamp stamp{1, 40, 300, 0x1234};
    ASSERT_TRUE(SaveFltFile(flt, DrawFilter{}));
    ASSERT_TRUE(WriteAll(ini, "[Programme]\r\nTheme=0\r\n"));
    ASSERT_TRUE(SaveGrillesFile(grl, Grilles(3)));
    ASSERT_TRUE(SaveGrillesFile(inPlace, Grilles(3)));
    SelectionFile::Values marks{};
    marks[4] = SelectionFile::Green;
    ASSERT_TRUE(SelectionFile::Save(slt, marks, SelectionFile::Layout::BlankAfterEach));
    ASSERT_TRUE(SelectionListFile::Save(sll, {QStringLiteral("1 2 3")}));
    Recu recu;
    recu.Grilles = Grilles(2);
    ASSERT_TRUE(SaveRecu(rdj, recu, RecuWriteMode::Remplacer, kStakes));
    ASSERT_TRUE(SaveComb2ListAndStamp(list, {QStringLiteral("03 04  (12)")}, stamp));
    ASSERT_TRUE(SaveBoundsCache(bounds, SearchEngineState{}, 100, 1));
    for (const QString& path :
         {shared, closed, grl, inPlace, slt, sll, rdj, list, Comb2ListStampPath(list), flt, ini, bounds})
        ASSERT_TRUE(GiveTo(path, me));
    ASSERT_EQ(::chmod(QFile::encodeName(closed).constData(), 0555), 0);
    const QString busy = U("le fichier est utilisé par un autre programme");
    const QString kept = U(" Le fichier précédent est conservé.");
    const Case cases[] = {
        {"a save in place, the file read by another", Hold::FileRead, inPlace,
         [&] { return SaveGrillesFile(inPlace, Grilles(5)).message(); },
         U("Impossible d'enregistrer les grilles dans le fichier « %1 » : %2.").arg(inPlace, busy) + kept},
        {"grids opened", Hold::FileWrite, grl, [&] { return LoadGrillesFile(grl, kStakes).message(); },
         U("Impossible d'ouvrir le fichier de grilles « %1 » : %2.").arg(grl, busy)},
        {"a selection opened", Hold::FileWrite, slt, [&] { return SelectionFile::Load(slt).message(); },
         U("Impossible d'ouvrir le fichier de sélection « choix.slt » : %1.").arg(busy)},
        {"a list of selections opened", Hold::FileWrite, sll, [&] { return SelectionListFile::Load(sll).message(); },
         U("Impossible d'ouvrir la liste de sélections « choix.lst » : %1.").arg(busy)},
        {"a filter opened", Hold::FileWrite, flt, [&] { return OpenFltFile(flt, DrawFilter{}).message(); },
         U("Impossible d'ouvrir le fichier de filtre « %1 » : %2.").arg(flt, busy)},
        {"the settings read", Hold::FileWrite, ini,
         [&] {
             QString unread;
             IniFile::Load(ini, &unread);
             return unread;
         },
         U("Impossible de lire le fichier « %1 » : %2.").arg(ini, busy)},
        {"the bounds read", Hold::FileWrite, bounds,
         [&] {
             SearchEngineState state;
             return LoadBoundsCache(bounds, 100, 1, state).message();
         },
         U("Impossible de lire le fichier des bornes « %1 » : %2.").arg(bounds, busy)},
        {"a setting written", Hold::FolderShared, ini,
         [&] {
             QString refused;
             Settings::WriteTheme(ini, 3, &refused);
             return refused;
         },
         U("Impossible d'enregistrer le fichier « %1 » : %2.").arg(ini, busy) + kept},
        {"a receipt added to", Hold::FolderAlone, rdj,
         [&] { return SaveRecu(rdj, recu, RecuWriteMode::Ajouter, kStakes).message(); },
         U("Impossible d'enregistrer le Reçu de Jeu dans le fichier « %1 » : %2.").arg(rdj, busy) + kept},
        {"the COMB 2 list shown", Hold::FolderAlone, list,
         [&] {
             const auto read = ReadStampedComb2List(list, stamp);
             return read ? read->message() : U("pas de liste");
         },
         U("Impossible de lire la liste « %1 » : %2.").arg(list, busy)},
        {"the COMB 2 list saved", Hold::FolderShared, list,
         [&] { return SaveComb2ListAndStamp(list, {QStringLiteral("05 06  (10)")}, stamp).message(); },
         U("Impossible d'enregistrer la liste dans le fichier « %1 » : %2.").arg(list, busy) + kept},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray before = ReadAll(c.file);
        const bool folder = c.hold == Hold::FolderShared || c.hold == Hold::FolderAlone;
        const QByteArray held = QFile::encodeName(folder ? QFileInfo(c.file).absolutePath() : c.file);
        const int fd = ::open(held.constData(), folder ? O_RDONLY | O_DIRECTORY : O_RDWR);
        ASSERT_GE(fd, 0);
        if (folder) {
            ASSERT_EQ(::flock(fd, c.hold == Hold::FolderAlone ? LOCK_EX : LOCK_SH), 0);
        } else {
            struct flock lock {};
            lock.l_type = c.hold == Hold::FileRead ? F_RDLCK : F_WRLCK;
            lock.l_whence = SEEK_SET;
            ASSERT_EQ(::fcntl(fd, F_SETLK, &lock), 0);
        }
        const std::optional<QByteArray> told = BoundedAs(me, [&] { return c.act().toUtf8(); });
        ::close(fd);
        ASSERT_TRUE(told.has_value());
        EXPECT_EQ(QString::fromUtf8(*told), c.told);
        EXPECT_EQ(ReadAll(c.file), before);
    }
    EXPECT_EQ(Entries(shared),
              (QStringList{QStringLiteral("20240105.rdj"), QStringLiteral("bornes.dat"), QStringLiteral("choix.lst"),
                           QStringLiteral("choix.slt"), QStringLiteral("cmbtmp2.dat"),
                           QFileInfo(Comb2ListStampPath(list)).fileName(), QStringLiteral("filtre.flt"),
                           QStringLiteral("grilles.grl"), QStringLiteral("keno.ini")}));
    EXPECT_EQ(Entries(closed), QStringList{QStringLiteral("grilles.grl")});
    ::chmod(QFile::encodeName(closed).constData(), 0755);
}

// Two runs of the program add grids to one receipt at the same moments, again and again: every
// addition told saved is in the receipt in the end.
TEST(FileTurns, TwoRunsAddingToOneReceiptLoseNoAddition) {
    const Person me = Me();
    QTemporaryDir dir;
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString folder = dir.filePath(QStringLiteral("Grilles"));
    const QString path = folder + QStringLiteral("/20240105.rdj");
    Recu stored;
    stored.Grilles = Grilles(4);
    ASSERT_TRUE(SaveRecu(path, stored, RecuWriteMode::Remplacer, kStakes));
    ASSERT_TRUE(GiveTo(folder, me) && GiveTo(path, me));
    constexpr int kRounds = 40;
    const auto adder = [&](int number) {
        return std::pair<std::function<bool()>, std::function<QByteArray()>>{
            [&] { return Become(me); },
            [&, number] {
                Recu one;
                one.Grilles.Append(Grille({number, 70}));
                int saved = 0;
                for (int round = 0; round < kRounds; ++round)
                    saved += SaveRecu(path, one, RecuWriteMode::Ajouter, kStakes) ? 1 : 0;
                return QByteArray::number(saved);
            }};
    };
    const std::vector<ChildEnd> children = RunTogether({adder(1), adder(2)});
    ASSERT_EQ(children.size(), 2u);
    const int saved = children[0].Output.toInt() + children[1].Output.toInt();
    EXPECT_EQ(saved, 2 * kRounds);
    const OutcomeOf<Recu> last = ParseRecu(ReadAll(path), kStakes, QStringLiteral("20240105.rdj"));
    ASSERT_TRUE(last) << last.message().toStdString();
    EXPECT_EQ(last.value().Grilles.Count(), stored.Grilles.Count() + saved);
}

namespace {

// The ends of the pipes through which a save in place tells it has written its first bytes, and
// is told to go on.
int g_stopped = -1;
int g_goOn = -1;

void HoldWhileWriting(InPlaceStep step) {
    if (step != InPlaceStep::Writing) return;
    char byte = 0;
    if (::write(g_stopped, &byte, 1) == 1) (void)!::read(g_goOn, &byte, 1);
}

// Whether the child has ended, without collecting it.
bool Ended(pid_t child) {
    siginfo_t ended{};
    return ::waitid(P_PID, id_t(child), &ended, WEXITED | WNOHANG | WNOWAIT) != 0 || ended.si_pid != 0;
}

}  // namespace

// The bounds file saved in place by one run (its folder takes no new file) while another reads it,
// as a start or a change of interval does: the reader waits for its turn and reads the new bounds
// whole, never the new bytes over the end of the old ones.
TEST(FileTurns, TheBoundsAreReadInTheirTurn) {
    const Person me = Me();
    QTemporaryDir dir;
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString folder = dir.filePath(QStringLiteral("donnees"));
    const QString path = folder + QStringLiteral("/bornes.dat");
    ASSERT_TRUE(QDir().mkpath(folder));
    constexpr int kDraws = 100;
    constexpr uint64_t kPrint = 0x5eed;
    SearchEngineState before, after;
    for (int k = CombSizes::Min; k <= CombSizes::Max; ++k) {
        before.Set(k, kDraws, BornePair{10 + k, 90 + k});
        after.Set(k, kDraws, BornePair{0, k % 3});
    }
    ASSERT_TRUE(SaveBoundsCache(path, before, kDraws, kPrint));
    ASSERT_TRUE(GiveTo(folder, me) && GiveTo(path, me));
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    int stopped[2], goOn[2];
    ASSERT_EQ(::pipe(stopped), 0);
    ASSERT_EQ(::pipe(goOn), 0);
    const StartedChild saver = StartChild(
        [&] {
            g_stopped = stopped[1];
            g_goOn = goOn[0];
            WatchInPlaceSteps(HoldWhileWriting);
            return Become(me);
        },
        [&] { return SaveBoundsCache(path, after, kDraws, kPrint).message().toUtf8(); });
    ::close(stopped[1]);
    ::close(goOn[0]);
    char byte = 0;
    const bool holding = ::read(stopped[0], &byte, 1) == 1;
    const StartedChild reader = StartChild(
        [&] {
            ::alarm(unsigned(TurnWaitMs / 1000 * 5));
            return Become(me);
        },
        [&] {
            SearchEngineState state;
            const Outcome read = LoadBoundsCache(path, kDraws, kPrint, state);
            return read ? WriteBoundsCache(state, kDraws, kPrint) : read.message().toUtf8();
        });
    // Time enough for a reader that would not wait to have read, well within the bound of a turn.
    for (int i = 0; holding && i < 100 && !Ended(reader.pid); ++i) ::usleep(10000);
    EXPECT_EQ(::write(goOn[1], &byte, 1), 1);
    ::close(goOn[1]);
    const ChildEnd read = WaitForChild(reader), saved = WaitForChild(saver);
    ::close(stopped[0]);
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    ASSERT_TRUE(holding);
    EXPECT_EQ(saved.Output, QByteArray());
    const QByteArray whole = WriteBoundsCache(after, kDraws, kPrint);
    EXPECT_EQ(read.Output, whole);
    EXPECT_EQ(ReadAll(path), whole);
    EXPECT_EQ(Entries(folder), QStringList{QStringLiteral("bornes.dat")});
}

// What stands at a note's name where the program keeps them, at the next start: only the user's
// own regular notes that no save of his holds are read, nothing blocks the start, and only what a
// save cut short before touching its file left is removed.
TEST(FileTurns, AStartReadsOnlyItsOwnNotesThatNoSaveHolds) {
    const Person me = Me();
    const bool root = geteuid() == 0;
    enum class Then { Told, LeftAlone, Removed };
    struct Case {
        const char* what;
        std::function<bool(const QString& note, const QString& copy)> make;
        Then then;
        bool needsRoot = false;
        bool held = false;  // a save of the user's still holds the note
    };
    const QString target = QStringLiteral("/partage/grilles.grl");
    const QByteArray whole = QFile::encodeName(target) + '\0';
    const auto noteFor = [&](const QString& copy, bool underWay) {
        return whole + QFile::encodeName(copy) + (underWay ? QByteArray("\0en cours", 9) : QByteArray());
    };
    const Case cases[] = {
        {"a named pipe",
         [](const QString& note, const QString&) { return ::mkfifo(QFile::encodeName(note).constData(), 0600) == 0; },
         Then::LeftAlone},
        {"a link to a named pipe",
         [](const QString& note, const QString& copy) {
             return ::mkfifo(QFile::encodeName(copy).constData(), 0600) == 0 && QFile::link(copy, note);
         },
         Then::LeftAlone},
        {"another user's note",
         [&](const QString& note, const QString& copy) {
             return WriteAll(copy, "ancien") && WriteAll(note, noteFor(copy, false)) &&
                    ::chown(QFile::encodeName(note).constData(), kOtherUser, kOtherUser) == 0;
         },
         Then::LeftAlone, true},
        {"the note of a save still running",
         [&](const QString& note, const QString& copy) {
             return WriteAll(copy, "ancien") && WriteAll(note, noteFor(copy, false));
         },
         Then::LeftAlone, false, true},
        {"the note of a copy cut short",
         [&](const QString& note, const QString& copy) {
             return WriteAll(copy, "anc") && WriteAll(note, noteFor(copy, true));
         },
         Then::Removed},
        {"the note of a save cut short",
         [&](const QString& note, const QString& copy) {
             return WriteAll(copy, "ancien") && WriteAll(note, noteFor(copy, false));
         },
         Then::Told},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && !root) continue;
        Homes().Clear();
        const QString kept = KeptBy(me);
        const QString note = kept + QStringLiteral("/.keno-0000abce.copie");
        const QString copy = kept + QStringLiteral("/.keno-0000abcd.ancien");
        // The user's cache folder, made as his.
        ASSERT_TRUE(InChild([&] { return Become(me); }, [&] { return QByteArray(QDir().mkpath(kept) ? "" : "-"); }) ==
                    QByteArray());
        ASSERT_TRUE(c.make(note, copy));
        if (!c.needsRoot) {
            for (const QString& path : {note, copy}) {
                struct stat st {};
                if (::lstat(QFile::encodeName(path).constData(), &st) == 0 && root) {
                    ASSERT_EQ(::lchown(QFile::encodeName(path).constData(), me.uid, me.gid), 0);
                }
            }
        }
        // The save still running holds its note, as the saver does.
        int holder = -1;
        if (c.held) {
            holder = ::open(QFile::encodeName(note).constData(), O_RDWR);
            struct flock lock {};
            lock.l_type = F_WRLCK;
            lock.l_whence = SEEK_SET;
            ASSERT_EQ(::fcntl(holder, F_OFD_SETLK, &lock), 0);
        }
        QTemporaryDir temp;
        const std::optional<QByteArray> told = BoundedAs(me, [&] {
            qputenv("TMPDIR", QFile::encodeName(temp.path()));
            const std::vector<InterruptedSave> found = FindInterruptedSaves();
            ForgetInterruptedSaves(found);
            return InterruptedSavesMessage(found).toUtf8();
        });
        if (holder >= 0) ::close(holder);
        ASSERT_TRUE(told.has_value());
        const QStringList standing = Entries(kept);
        switch (c.then) {
        case Then::Told:
            EXPECT_EQ(QString::fromUtf8(*told),
                      U("L'enregistrement du fichier « %1 » a été interrompu : son contenu précédent est conservé "
                        "dans « %2 ».")
                          .arg(target, copy));
            EXPECT_EQ(standing, QStringList{QFileInfo(copy).fileName()});
            break;
        case Then::LeftAlone:
            EXPECT_EQ(told->toStdString(), "");
            EXPECT_TRUE(standing.contains(QFileInfo(note).fileName()));
            break;
        case Then::Removed:
            EXPECT_EQ(told->toStdString(), "");
            EXPECT_EQ(standing, QStringList{});
            break;
        }
    }
}

// Where a file is written in place, its old bytes go beside it where its folder takes them,
// else into the user's cache folder, else into the temporary folder, each folder tried once.
// When none takes them the save is refused, naming each folder with its own reason, and the file
// keeps its bytes. The file's own folder is the user's, 0555, on a disk with room.
TEST(FileTurns, ACopyGoesToAFolderThatTakesItOrTheRefusalNamesEachFolder) {
    const Person me = Me();
    const bool root = geteuid() == 0;
    enum class Temp { Open, Closed, Full };
    const struct Case {
        const char* what;
        bool cacheClosed;  // the user's folder of kept copies is 0555
        Temp temp;
        bool saved;
    } cases[] = {
        {"the cache folder takes it", false, Temp::Closed, true},
        {"the cache folder closed, the temporary folder takes it", true, Temp::Open, true},
        {"both closed", true, Temp::Closed, false},
        {"the cache folder closed, the temporary folder full", true, Temp::Full, false},
    };
    const QByteArray old(5000, 'o'), fresh(8000, 'n');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.temp == Temp::Full && !root) continue;
        Homes().Clear();
        QTemporaryDir dir;
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        const QString folder = dir.filePath(QStringLiteral("donnees"));
        const QString path = folder + QStringLiteral("/grilles.grl");
        const QString temp = dir.filePath(QStringLiteral("temporaire"));
        ASSERT_TRUE(QDir().mkpath(folder) && QDir().mkpath(temp) && WriteAll(path, old));
        ASSERT_TRUE(GiveTo(folder, me) && GiveTo(path, me) && GiveTo(temp, me));
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(temp).constData(), c.temp == Temp::Closed ? 0555 : 0755), 0);
        const QString kept = KeptBy(me);
        const std::optional<QByteArray> told = InChild(
            [&] {
                if (c.temp == Temp::Full && !FullDisk::Mount(temp, {}, "64k")) return false;
                if (!Become(me) || !QDir().mkpath(kept)) return false;
                return !c.cacheClosed || ::chmod(QFile::encodeName(kept).constData(), 0555) == 0;
            },
            [&] {
                qputenv("TMPDIR", QFile::encodeName(temp));
                return SaveFileBytes(path, fresh, U("Impossible d'écrire")).message().toUtf8();
            });
        ::chmod(QFile::encodeName(folder).constData(), 0755);
        ASSERT_TRUE(told.has_value());
        const QString closed = U("le dossier « %1 » n'accepte pas de nouveau fichier");
        if (c.saved) {
            EXPECT_EQ(told->toStdString(), "");
            EXPECT_EQ(ReadAll(path), fresh);
        } else {
            const QString tempReason =
                c.temp == Temp::Full ? U("« %1 » : plus de place sur le disque").arg(temp) : closed.arg(temp);
            EXPECT_EQ(QString::fromUtf8(*told),
                      U("Impossible d'écrire : son contenu précédent ne peut être copié nulle part (%1 ; %2). Le "
                        "fichier précédent est conservé.")
                          .arg(closed.arg(kept), tempReason));
            EXPECT_EQ(ReadAll(path), old);
        }
        EXPECT_EQ(Entries(folder), QStringList{QStringLiteral("grilles.grl")});
        EXPECT_EQ(Entries(kept), QStringList{});
        if (c.temp != Temp::Full) {
            EXPECT_EQ(Entries(temp), QStringList{});
        }
        ::chmod(QFile::encodeName(kept).constData(), 0755);
    }
}

namespace {
qint64 g_killAfter = 0;
}  // namespace

// A save by replacement cut short by the end of the program leaves its hidden file beside the
// target; the next save of that file, or the next start in the program's folders, removes it.
// What a save still running writes, another user's file, and a folder of that name stay.
TEST(FileTurns, WhatASaveCutShortLeftGoesAtTheNextSaveOrStart) {
    const Person me = Me();
    const bool root = geteuid() == 0;
    for (const bool byStart : {false, true}) {
        SCOPED_TRACE(byStart ? "the next start" : "the next save");
        QTemporaryDir dir;
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
        const QString path = dir.filePath(QStringLiteral("bulletins.pdf"));
        ASSERT_TRUE(WriteAll(path, "ancien"));
        ASSERT_TRUE(GiveTo(path, me));
        const QByteArray piece(65536, 'p');
        g_killAfter = 3;
        const ChildEnd cut = RunInChild([&] { return Become(me); },
                                        [&] {
                                            return SaveFileWith(path, U("Impossible"),
                                                                [&](QIODevice& device) {
                                                                    for (qint64 i = 0;; ++i) {
                                                                        if (i == g_killAfter) ::raise(SIGKILL);
                                                                        if (device.write(piece) != piece.size())
                                                                            return false;
                                                                    }
                                                                })
                                                .message()
                                                .toUtf8();
                                        });
        ASSERT_TRUE(cut.Ran);
        ASSERT_EQ(cut.Signal, SIGKILL);
        const QStringList left = Entries(dir.path());
        ASSERT_EQ(left.size(), 2) << left.join(QStringLiteral(", ")).toStdString();
        // What stays: a save still running, another user's leftover, a folder.
        const QString running = dir.filePath(QStringLiteral(".keno-1111aaaa.tmp"));
        const QString others = dir.filePath(QStringLiteral(".keno-2222bbbb.tmp"));
        const QString folder = dir.filePath(QStringLiteral(".keno-3333cccc.tmp"));
        ASSERT_TRUE(WriteAll(running, piece) && GiveTo(running, me) && QDir().mkdir(folder) && GiveTo(folder, me));
        if (root) {
            ASSERT_TRUE(WriteAll(others, piece));
            ASSERT_EQ(::chown(QFile::encodeName(others).constData(), kOtherUser, kOtherUser), 0);
        }
        const int holder = ::open(QFile::encodeName(running).constData(), O_RDWR);
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        ASSERT_EQ(::fcntl(holder, F_OFD_SETLK, &lock), 0);
        const std::optional<QByteArray> told = BoundedAs(me, [&] {
            if (byStart) {
                RemoveSaveLeftovers(dir.path());
                return QByteArray();
            }
            return SaveFileBytes(path, "nouveau", U("Impossible")).message().toUtf8();
        });
        ::close(holder);
        ASSERT_TRUE(told.has_value());
        EXPECT_EQ(told->toStdString(), "");
        QStringList expected{QStringLiteral("bulletins.pdf"), QFileInfo(running).fileName(),
                             QFileInfo(folder).fileName()};
        if (root) expected.append(QFileInfo(others).fileName());
        expected.sort();
        EXPECT_EQ(Entries(dir.path()), expected);
        EXPECT_EQ(ReadAll(path), byStart ? QByteArray("ancien") : QByteArray("nouveau"));
    }
}
