// The turns that runs of the program take on the files they share, the copies of the saves in
// place and what saves cut short leave behind.
#include "../../support/FullDisk.h"
#include "../../support/People.h"
#include "../../support/QtPrint.h"
#include "../../support/SavesInPlace.h"
#include "app/AppTexts.h"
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

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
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

// Where a save of a child process stops: killed at a step, or held there until the test lets it
// go on (the child tells it has stopped through one pipe and waits on another).
InPlaceStep g_stopAt = InPlaceStep::Writing;
int g_stopped = -1;
int g_goOn = -1;

void KillAtStep(InPlaceStep step) {
    if (step == g_stopAt) ::raise(SIGKILL);
}

void PauseAtStep(InPlaceStep step) {
    if (step != g_stopAt) return;
    char c = 's';
    if (::write(g_stopped, &c, 1) != 1) return;
    [[maybe_unused]] const ssize_t n = ::read(g_goOn, &c, 1);
}

// `file` saved by `person` in a child killed at `step`; true when it was.
bool SaveKilledAt(const OwnFileInPlace& file, const Person& person, InPlaceStep step) {
    const ChildEnd end = RunInChild(
        [&] {
            g_stopAt = step;
            WatchInPlaceSteps(KillAtStep);
            return Become(person);
        },
        [&] { return SaveFileBytes(file.path, QByteArray(1000, 'n'), U("Impossible")).message().toUtf8(); });
    return end.Ran && end.Signal == SIGKILL;
}

QString Interrupted(const QString& file, const QString& copy) {
    return U("L'enregistrement du fichier « %1 » a été interrompu : son contenu précédent est conservé dans « %2 ».")
        .arg(file, copy);
}

// The start's line of a cut save whose very file was saved whole since, or no longer stands as
// itself at its path: the copy kept, for the user to decide.
QString SavedSince(const QString& file, const QString& copy) {
    return U("L'enregistrement du fichier « %1 » a été interrompu, puis le fichier a été enregistré de nouveau : ce "
             "qu'il contenait avant l'interruption reste conservé dans « %2 ».")
        .arg(file, copy);
}
QString Replaced(const QString& file, const QString& copy) {
    return U("L'enregistrement du fichier « %1 » a été interrompu, puis le fichier a été remplacé par un autre ou "
             "déplacé : ce qu'il contenait avant l'interruption reste conservé dans « %2 ».")
        .arg(file, copy);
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
            g_stopAt = InPlaceStep::Writing;
            g_stopped = stopped[1];
            g_goOn = goOn[0];
            WatchInPlaceSteps(PauseAtStep);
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
// save cut short before touching its file left is removed. The notes are the saver's own, its
// save killed or held at a step; what no save of the program makes (a pipe, a link, another
// user's note) is put there as an intruder would.
TEST(FileTurns, AStartReadsOnlyItsOwnNotesThatNoSaveHolds) {
    const Person me = Me();
    const bool root = geteuid() == 0;
    enum class Then { Told, LeftAlone, Removed };
    struct Case {
        const char* what;
        std::function<bool(const QString& note, const QString& aside)> plant;  // else a save makes it
        InPlaceStep at;                                                        // where the save stops
        bool held;                                                             // held there, else killed
        Then then;
        bool needsRoot = false;
    };
    const Case cases[] = {
        {"a named pipe",
         [](const QString& note, const QString&) { return ::mkfifo(QFile::encodeName(note).constData(), 0600) == 0; },
         {},
         false,
         Then::LeftAlone},
        {"a link to a named pipe",
         [](const QString& note, const QString& aside) {
             return ::mkfifo(QFile::encodeName(aside).constData(), 0600) == 0 && QFile::link(aside, note);
         },
         {},
         false,
         Then::LeftAlone},
        {"another user's note",
         [](const QString& note, const QString& aside) {
             return WriteAll(aside, "ancien") &&
                    WriteAll(note, QFile::encodeName(QStringLiteral("/partage/grilles.grl")) + '\0' +
                                       QFile::encodeName(aside)) &&
                    ::chown(QFile::encodeName(note).constData(), kOtherUser, kOtherUser) == 0;
         },
         {},
         false,
         Then::LeftAlone,
         true},
        {"the note of a save still running", {}, InPlaceStep::Writing, true, Then::LeftAlone},
        {"the note of a save cut before its copy was begun", {}, InPlaceStep::NoteMade, false, Then::Removed},
        {"the note of a copy cut short", {}, InPlaceStep::Copied, false, Then::Removed},
        {"the note of a save cut short", {}, InPlaceStep::Writing, false, Then::Told},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && !root) continue;
        Homes().Clear();
        const QString kept = KeptBy(me);
        OwnFileInPlace file(me);
        // The user's cache folder, made as his.
        ASSERT_TRUE(InChild([&] { return Become(me); }, [&] { return QByteArray(QDir().mkpath(kept) ? "" : "-"); }) ==
                    QByteArray());
        StartedChild running;
        int stopped[2] = {-1, -1}, goOn[2] = {-1, -1};
        if (c.plant) {
            const QString note = kept + QStringLiteral("/.keno-0000abce.copie");
            const QString aside = kept + QStringLiteral("/.keno-0000abcd.ancien");
            ASSERT_TRUE(c.plant(note, aside));
            if (!c.needsRoot && root) {
                for (const QString& path : {note, aside}) {
                    struct stat st {};
                    if (::lstat(QFile::encodeName(path).constData(), &st) == 0) {
                        ASSERT_EQ(::lchown(QFile::encodeName(path).constData(), me.uid, me.gid), 0);
                    }
                }
            }
        } else if (!c.held) {
            ASSERT_TRUE(SaveKilledAt(file, me, c.at));
        } else {
            // A save held once it writes; the start runs meanwhile.
            ASSERT_EQ(::pipe(stopped), 0);
            ASSERT_EQ(::pipe(goOn), 0);
            running = StartChild(
                [&] {
                    ::alarm(unsigned(TurnWaitMs / 1000 * 5));
                    g_stopAt = c.at;
                    g_stopped = stopped[1];
                    g_goOn = goOn[0];
                    WatchInPlaceSteps(PauseAtStep);
                    return Become(me);
                },
                [&] { return SaveFileBytes(file.path, "nouveau", U("Impossible")).message().toUtf8(); });
            char byte = 0;
            ASSERT_EQ(::read(stopped[0], &byte, 1), 1);
        }
        const QStringList before = Entries(kept);
        const std::optional<QByteArray> told = StartAs(me);
        const QStringList standing = Entries(kept);
        if (running.pid >= 0) {
            ASSERT_EQ(::write(goOn[1], "g", 1), 1);
            const ChildEnd end = WaitForChild(running);
            EXPECT_TRUE(end.ExitedNormally);
            EXPECT_EQ(end.Output.toStdString(), "");
            EXPECT_EQ(ReadAll(file.path), QByteArray("nouveau"));
            for (const int fd : {stopped[0], stopped[1], goOn[0], goOn[1]}) ::close(fd);
        }
        ASSERT_TRUE(told.has_value());
        switch (c.then) {
        case Then::Told: {
            const QStringList copies = standing.filter(QStringLiteral(".ancien"));
            ASSERT_EQ(copies.size(), 1) << standing.join(u' ').toStdString();
            const QString copy = QDir(kept).filePath(copies[0]);
            EXPECT_EQ(QString::fromUtf8(*told), Interrupted(file.path, copy));
            // The note stays, told, with the copy, until the file is whole again.
            EXPECT_EQ(standing.filter(QStringLiteral(".copie")).size(), 1) << standing.join(u' ').toStdString();
            EXPECT_EQ(standing.size(), 2) << standing.join(u' ').toStdString();
            EXPECT_EQ(ReadAll(copy), file.old);
            EXPECT_EQ(StartAs(me), QByteArray());
            break;
        }
        case Then::LeftAlone:
            EXPECT_EQ(told->toStdString(), "");
            EXPECT_EQ(standing, before);
            EXPECT_EQ(standing.filter(QStringLiteral(".copie")).size(), 1);
            break;
        case Then::Removed:
            EXPECT_EQ(told->toStdString(), "");
            EXPECT_EQ(standing.join(u' ').toStdString(), "");
            EXPECT_EQ(ReadAll(file.path), file.old);
            break;
        }
    }
}

// Fifty saves in place cut short while they write: the next start names each one with the copy
// that holds its file's old bytes, and once its box is closed they are not told again; the copies
// stay.
TEST(FileTurns, EverySaveCutShortIsNamedAtTheNextStart) {
    const Person me = Me();
    Homes().Clear();
    OwnFileInPlace first(me);
    QStringList files;
    ::chmod(QFile::encodeName(first.folder).constData(), 0755);
    for (int i = 0; i < 50; ++i) {
        const QString path = first.folder + QStringLiteral("/grilles-%1.grl").arg(i, 2, 10, QLatin1Char('0'));
        ASSERT_TRUE(WriteAll(path, first.old + QByteArray::number(i)) && GiveTo(path, me));
        files.append(path);
    }
    ::chmod(QFile::encodeName(first.folder).constData(), 0555);
    for (const QString& path : files) {
        const ChildEnd end = RunInChild(
            [&] {
                g_stopAt = InPlaceStep::Writing;
                WatchInPlaceSteps(KillAtStep);
                return Become(me);
            },
            [&] { return SaveFileBytes(path, "nouveau", U("Impossible")).message().toUtf8(); });
        ASSERT_EQ(end.Signal, SIGKILL);
    }
    const std::optional<QByteArray> told = StartAs(me);
    ASSERT_TRUE(told.has_value());
    QStringList named;
    for (const QString& line : QString::fromUtf8(*told).split(u'\n')) {
        const qsizetype at = line.indexOf(U("» a été interrompu"));
        ASSERT_GT(at, 0) << line.toStdString();
        const QString file = line.mid(line.indexOf(u'«') + 2, at - line.indexOf(u'«') - 3);
        const QString copy = line.section(U("conservé dans « "), 1).chopped(3);
        EXPECT_EQ(line, Interrupted(file, copy));
        const qsizetype index = files.indexOf(file);
        ASSERT_GE(index, 0) << file.toStdString();
        EXPECT_EQ(ReadAll(copy), first.old + QByteArray::number(index));
        named.append(file);
    }
    named.sort();
    EXPECT_EQ(named, files);
    EXPECT_EQ(StartAs(me), QByteArray());
    EXPECT_EQ(QDir(KeptBy(me)).entryList({QStringLiteral("*.ancien")}, QDir::Files | QDir::Hidden).size(), 50);
}

// A member's save in place of another's file, in a folder the group shares, killed while it
// writes: the copy of the file's old bytes stays beside it, and the file itself says so. Every
// member who then opens the file as "&Ouvrir" does is told so, with where the old bytes are,
// rather than given what the cut left; so is a member whose start looks in that folder, while the
// start of someone outside the group, who may not read the file, changes nothing. The file opens
// again once the copy is put back, or once the file is saved whole, by its owner (a new file) or
// by a member (in place), even where the folder lets only its owner remove a file; a removed copy
// leaves it refused. Once whole, it stays whole through a dozen saves by its owner, each read by
// a member; and the saver's two next starts leave no copy or note of that save anywhere. A reader
// finding the old bytes written back removes nothing: the copy goes with the next whole save.
// Where only the saver may remove his copy, nothing he can trust tells him the file is whole
// (another file took its place): his next start says so, names the copy once, and keeps it.
TEST(FileTurns, ASaveCutShortIsToldByItsFileToEveryReaderUntilTheFileIsWholeAgain) {
    if (geteuid() != 0) GTEST_SKIP() << "needs users of their own";
    const Person a{kNobody, kNobody, {kSharedGroup}}, b{kSecondMember, kSecondMember, {kSharedGroup}},
        owner{kOtherUser, kSharedGroup, {}}, outsider{kOutsider, kOutsider, {}};
    enum class End { CopyRemoved, CopyMovedBack, CopyCopiedBack, SavedByOwner, SavedByMember };
    const struct Case {
        const char* what;
        End end;
        bool sticky;  // only the owner of a file may remove it from the folder: the saver's copy stays
    } cases[] = {
        {"the copy removed by its owner", End::CopyRemoved, false},
        {"the copy moved back in the file's place", End::CopyMovedBack, false},
        {"the copy's bytes written back in the file", End::CopyCopiedBack, false},
        {"a save by the file's owner", End::SavedByOwner, false},
        {"a save by the file's owner, in a folder where only owners remove files", End::SavedByOwner, true},
        {"a save by a member", End::SavedByMember, false},
        {"a save by a member, in a folder where only owners remove files", End::SavedByMember, true},
    };
    const auto opened = [](const Person& person, const QString& path) {
        return InChild([&] { return Become(person); },
                       [&] {
                           const OutcomeOf<QByteArray> read = ReadGrillesFileBytes(path);
                           return read ? read.value() : read.message().toUtf8();
                       })
            .value_or("-");
    };
    const auto savedAs = [](const Person& person, const QString& path, int count) {
        return InChild([&] { return Become(person); },
                       [&] { return SaveGrillesFile(path, Grilles(count)).message().toUtf8(); });
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Homes().Clear();
        QTemporaryDir dir;
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        const QString folder = dir.filePath(QStringLiteral("partage"));
        const QString path = folder + QStringLiteral("/grilles.grl");
        ASSERT_TRUE(QDir().mkpath(folder) && SaveGrillesFile(path, Grilles(3000)));
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), c.sticky ? 01777 : 0777), 0);
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), owner.uid, owner.gid), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0660), 0);
        const QByteArray old = ReadAll(path);
        const ChildEnd cut = RunInChild(
            [&] {
                g_stopAt = InPlaceStep::Writing;
                WatchInPlaceSteps(KillAtStep);
                return Become(a);
            },
            [&] { return SaveGrillesFile(path, Grilles(5)).message().toUtf8(); });
        ASSERT_EQ(cut.Signal, SIGKILL);
        const QByteArray mix = ReadAll(path);
        ASSERT_NE(mix, old);
        const QStringList copies = QDir(folder).entryList({QStringLiteral("*.ancien")}, QDir::Files | QDir::Hidden);
        ASSERT_EQ(copies.size(), 1) << Entries(folder).join(u' ').toStdString();
        const QString copy = QDir(folder).filePath(copies[0]);
        EXPECT_EQ(ReadAll(copy), old);
        // Someone who may not read the file looks in its folder as he starts: nothing changes.
        EXPECT_EQ(StartAs(outsider, {folder}), QByteArray());
        const QString refusal =
            U("Impossible d'ouvrir le fichier de grilles « %1 » : un enregistrement de ce fichier a "
              "été interrompu ; son contenu précédent est conservé dans « %2 ».")
                .arg(path, copy);
        EXPECT_EQ(QString::fromUtf8(opened(b, path)), refusal);
        EXPECT_EQ(QString::fromUtf8(opened(owner, path)), refusal);
        EXPECT_EQ(QString::fromUtf8(StartAs(b, {folder}).value_or("-")), Interrupted(path, copy));
        std::optional<QByteArray> done;
        switch (c.end) {
        case End::CopyRemoved:
            done = InChild([&] { return Become(a); }, [&] { return QByteArray(QFile::remove(copy) ? "" : "-"); });
            break;
        case End::CopyMovedBack:
            done = InChild([&] { return Become(a); },
                           [&] {
                               return QByteArray(std::rename(QFile::encodeName(copy).constData(),
                                                             QFile::encodeName(path).constData()) == 0
                                                     ? ""
                                                     : "-");
                           });
            break;
        case End::CopyCopiedBack:
            done = InChild([&] { return Become(b); },
                           [&] { return QByteArray(WriteAll(path, ReadAll(copy)) ? "" : "-"); });
            break;
        case End::SavedByOwner:
        case End::SavedByMember: done = savedAs(c.end == End::SavedByOwner ? owner : b, path, 7); break;
        }
        ASSERT_EQ(done, QByteArray());
        const QByteArray now = ReadAll(path);
        if (c.end == End::CopyRemoved) {
            // What the cut left is never read: the file says so until it is saved whole.
            EXPECT_EQ(now, mix);
            EXPECT_EQ(QString::fromUtf8(opened(b, path)),
                      U("Impossible d'ouvrir le fichier de grilles « %1 » : un enregistrement de ce fichier a été "
                        "interrompu et la copie de son contenu précédent n'existe plus.")
                          .arg(path));
            EXPECT_EQ(QString::fromUtf8(StartAs(b, {folder}).value_or("-")),
                      U("L'enregistrement du fichier « %1 » a été interrompu et la copie de son contenu précédent "
                        "n'existe plus.")
                          .arg(path));
            ASSERT_EQ(savedAs(owner, path, 7), QByteArray());
        } else {
            EXPECT_EQ(opened(b, path), now);
            EXPECT_EQ(opened(a, path), now);
            if (c.end == End::CopyCopiedBack) {
                EXPECT_EQ(ReadAll(copy), old);
            }
        }
        EXPECT_EQ(StartAs(b, {folder}), QByteArray());
        // Whole, it stays whole: its owner (the saver, for the copy moved back) saves it again and
        // again, a member reads each.
        const Person& keeper = c.end == End::CopyMovedBack ? a : owner;
        for (int round = 0; round < 12; ++round) {
            ASSERT_EQ(savedAs(keeper, path, 10 + round), QByteArray());
            const QByteArray saved = ReadAll(path);
            ASSERT_EQ(opened(b, path), saved) << "round " << round;
        }
        // The saver's next starts leave nothing of his cut save anywhere, or name once a copy only
        // he may remove, with the file the owner's saves put in its file's place.
        EXPECT_EQ(StartAs(a).value_or("-").toStdString(), c.sticky ? Replaced(path, copy).toStdString() : "");
        EXPECT_EQ(StartAs(a, {folder}), QByteArray());
        if (c.sticky) {
            EXPECT_EQ(ReadAll(copy), old);
            EXPECT_EQ(Entries(folder).size(), 2);
            EXPECT_EQ(QDir(KeptBy(a)).entryList({QStringLiteral("*.copie")}, QDir::Files | QDir::Hidden).size(), 1);
            continue;
        }
        EXPECT_EQ(Entries(folder), QStringList{QStringLiteral("grilles.grl")});
        EXPECT_EQ(Entries(KeptBy(a)), QStringList{});
    }
}

// Someone who may read a shared file but not write it cannot make the others take it for cut:
// the file refuses him the word, and a copy or a mark he puts beside it changes nothing.
TEST(FileTurns, OnlyWhoMayWriteAFileCanSayItsSaveWasCut) {
    if (geteuid() != 0) GTEST_SKIP() << "needs users of their own";
    const Person reader{kNobody, kNobody, {kSharedGroup}}, member{kSecondMember, kSecondMember, {kSharedGroup}},
        owner{kOtherUser, kSharedGroup, {}};
    QTemporaryDir dir;
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString folder = dir.filePath(QStringLiteral("partage"));
    const QString path = folder + QStringLiteral("/grilles.grl");
    ASSERT_TRUE(QDir().mkpath(folder) && SaveGrillesFile(path, Grilles(30)));
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 01777), 0);
    // The member may write it through its group; the reader, outside that group, only read it.
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), owner.uid, kSecondMember), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0664), 0);
    const QByteArray whole = ReadAll(path);
    const std::optional<QByteArray> forged =
        InChild([&] { return Become(reader); },
                [&] {
                    const QString copy = folder + QStringLiteral("/.keno-0badf00d.ancien");
                    const QByteArray value = QFile::encodeName(copy);
                    WriteAll(copy, "faux");
                    WriteAll(folder + QStringLiteral("/.keno-0badf00d.marque"), "grilles.grl");
                    const int put = ::setxattr(QFile::encodeName(path).constData(), AppTexts::CutSaveAttribute,
                                               value.constData(), size_t(value.size()), 0);
                    return QByteArray(put == 0 ? "posé" : "refusé");
                });
    ASSERT_EQ(forged, QByteArray("refusé"));
    for (const Person& person : {owner, member}) {
        const std::optional<QByteArray> read = InChild([&] { return Become(person); },
                                                       [&] {
                                                           const OutcomeOf<QByteArray> bytes =
                                                               ReadGrillesFileBytes(path);
                                                           return bytes ? bytes.value() : bytes.message().toUtf8();
                                                       });
        EXPECT_EQ(read, whole);
        EXPECT_EQ(StartAs(person, {folder}), QByteArray());
    }
}

// The grid file `fileOwner` owns in a folder « partage » of `dir`, whose in-place save by `saver`
// is killed while it writes: the file, its old bytes and the one copy the save kept of them (beside
// the file, or in the saver's cache where he may not write the folder).
struct CutSave {
    QString Folder, Path, Copy;
    QByteArray Old;
};
void CutASave(const QTemporaryDir& dir, mode_t folderMode, const Person* folderOwner, const Person& fileOwner,
              mode_t fileMode, const Person& saver, CutSave& cut) {
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    cut.Folder = dir.filePath(QStringLiteral("partage"));
    cut.Path = cut.Folder + QStringLiteral("/grilles.grl");
    ASSERT_TRUE(QDir().mkpath(cut.Folder) && SaveGrillesFile(cut.Path, Grilles(3000)));
    ASSERT_EQ(::chmod(QFile::encodeName(cut.Folder).constData(), folderMode), 0);
    if (folderOwner) {
        ASSERT_TRUE(GiveTo(cut.Folder, *folderOwner));
    }
    ASSERT_TRUE(GiveTo(cut.Path, fileOwner));
    ASSERT_EQ(::chmod(QFile::encodeName(cut.Path).constData(), fileMode), 0);
    cut.Old = ReadAll(cut.Path);
    const ChildEnd killed = RunInChild(
        [&] {
            g_stopAt = InPlaceStep::Writing;
            WatchInPlaceSteps(KillAtStep);
            return Become(saver);
        },
        [&] { return SaveGrillesFile(cut.Path, Grilles(5)).message().toUtf8(); });
    ASSERT_EQ(killed.Signal, SIGKILL);
    QStringList copies;
    for (const QString& kept : {cut.Folder, KeptBy(saver)})
        for (const QString& name : QDir(kept).entryList({QStringLiteral("*.ancien")}, QDir::Files | QDir::Hidden))
            copies << QDir(kept).filePath(name);
    ASSERT_EQ(copies.size(), 1);
    cut.Copy = copies[0];
}

// A whole save of a file removes only the copy its own cut save kept. The word of another file's
// cut save may reach it, carried by `cp -a` with the file or written by hand by a member who may
// write it: the copy it names stays, with the other file's old bytes, and that file is still
// refused naming it.
TEST(FileTurns, AWholeSaveRemovesOnlyTheCopyOfItsOwnFile) {
    if (geteuid() != 0) GTEST_SKIP() << "needs users of their own";
    const Person a{kNobody, kNobody, {kSharedGroup}}, member{kSecondMember, kSecondMember, {kSharedGroup}},
        owner{kOtherUser, kSharedGroup, {}};
    const struct Case {
        const char* what;
        mode_t folderMode;
        const Person* folderOwner;  // nullptr: root
        const Person& fileOwner;
        mode_t fileMode;
        const Person& saver;       // cuts the save of the file
        const Person* otherOwner;  // the other file's, given the word by a member; nullptr: `cp -a`
        const Person& keeper;      // saves the other file whole
    } cases[] = {
        {"copied with cp -a beside a shared file, the copy saved by its owner", 0777, nullptr, owner, 0660, a, nullptr,
         owner},
        {"copied with cp -a, the copy kept in the saver's cache, the copy saved by him in place", 0555, &a, a, 0644, a,
         nullptr, a},
        {"a member's word naming the owner's cached copy of another file, saved in place by him", 0555, &owner, owner,
         0644, owner, &owner, owner},
        {"a member's word naming another member's copy beside his cut file, where only owners remove files", 01777,
         nullptr, owner, 0660, a, &a, a},
    };
    const auto opened = [](const Person& person, const QString& path) {
        return InChild([&] { return Become(person); },
                       [&] {
                           const OutcomeOf<QByteArray> read = ReadGrillesFileBytes(path);
                           return read ? read.value() : read.message().toUtf8();
                       })
            .value_or("-");
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Homes().Clear();
        QTemporaryDir dir;
        CutSave cut;
        ASSERT_NO_FATAL_FAILURE(CutASave(dir, c.folderMode, c.folderOwner, c.fileOwner, c.fileMode, c.saver, cut));
        const QString &folder = cut.Folder, &path = cut.Path, &copy = cut.Copy;
        const QByteArray& old = cut.Old;
        const QString other = folder + QStringLiteral("/autre.grl");
        if (c.otherOwner) {
            ASSERT_TRUE(SaveGrillesFile(other, Grilles(20)));
            ASSERT_EQ(::chown(QFile::encodeName(other).constData(), c.otherOwner->uid, kSharedGroup), 0);
            ASSERT_EQ(::chmod(QFile::encodeName(other).constData(), 0664), 0);
            const std::optional<QByteArray> forged = InChild(
                [&] { return Become(member); },
                [&] {
                    const QByteArray value = QFile::encodeName(copy) + '\0' + '\0' + QByteArray(64, '0');
                    return QByteArray(::setxattr(QFile::encodeName(other).constData(), AppTexts::CutSaveAttribute,
                                                 value.constData(), value.size(), 0) == 0
                                          ? "posé"
                                          : "refusé");
                });
            ASSERT_EQ(forged, QByteArray("posé"));
        } else {
            ASSERT_EQ(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), path, other}), 0);
        }
        const std::optional<QByteArray> saved = InChild(
            [&] { return Become(c.keeper); }, [&] { return SaveGrillesFile(other, Grilles(7)).message().toUtf8(); });
        EXPECT_EQ(saved, QByteArray());
        EXPECT_EQ(opened(c.keeper, other), ReadAll(other));
        EXPECT_EQ(ReadAll(copy), old);
        EXPECT_EQ(QString::fromUtf8(opened(c.fileOwner, path)),
                  U("Impossible d'ouvrir le fichier de grilles « %1 » : un enregistrement de ce fichier a été "
                    "interrompu ; son contenu précédent est conservé dans « %2 ».")
                      .arg(path, copy));
        ::chmod(QFile::encodeName(folder).constData(), 0777);
    }
}

// A folder copied whole (`cp -a`) while a save of one of its files was cut, copy and all: once the
// original file is made whole and its copy gone, the copied file is still refused, naming the copy
// beside it, which a member's start names too.
TEST(FileTurns, AFileOfAFolderCopiedWholeWhileItsSaveWasCutNamesTheCopyBesideIt) {
    if (geteuid() != 0) GTEST_SKIP() << "needs users of their own";
    const Person a{kNobody, kNobody, {kSharedGroup}}, member{kSecondMember, kSecondMember, {kSharedGroup}},
        owner{kOtherUser, kSharedGroup, {}};
    Homes().Clear();
    QTemporaryDir dir;
    CutSave cut;
    ASSERT_NO_FATAL_FAILURE(CutASave(dir, 0777, nullptr, owner, 0660, a, cut));
    const QString &folder = cut.Folder, &path = cut.Path;
    const QByteArray& old = cut.Old;
    ASSERT_EQ(QFileInfo(cut.Copy).absolutePath(), folder);
    const QString copied = dir.filePath(QStringLiteral("copie")), copiedPath = copied + QStringLiteral("/grilles.grl");
    ASSERT_EQ(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), folder, copied}), 0);
    const QString ownCopy = QDir(copied).filePath(QFileInfo(cut.Copy).fileName());
    ASSERT_EQ(ReadAll(ownCopy), old);
    const std::optional<QByteArray> saved =
        InChild([&] { return Become(owner); }, [&] { return SaveGrillesFile(path, Grilles(7)).message().toUtf8(); });
    ASSERT_EQ(saved, QByteArray());
    EXPECT_EQ(Entries(folder), QStringList{QStringLiteral("grilles.grl")});
    const std::optional<QByteArray> read = InChild([&] { return Become(owner); },
                                                   [&] {
                                                       const OutcomeOf<QByteArray> bytes =
                                                           ReadGrillesFileBytes(copiedPath);
                                                       return bytes ? bytes.value() : bytes.message().toUtf8();
                                                   });
    EXPECT_EQ(QString::fromUtf8(read.value_or("-")),
              U("Impossible d'ouvrir le fichier de grilles « %1 » : un enregistrement de ce fichier a été "
                "interrompu ; son contenu précédent est conservé dans « %2 ».")
                  .arg(copiedPath, ownCopy));
    EXPECT_EQ(QString::fromUtf8(StartAs(member, {copied}).value_or("-")), Interrupted(copiedPath, ownCopy));
}

// A member who may write a file whose save was cut puts on it a word naming a copy of his own:
// the saver's next start still names that save with the copy of the file's old bytes, and keeps it.
TEST(FileTurns, AWordWrittenByHandOnACutFileRemovesNoneOfItsSaversCopies) {
    if (geteuid() != 0) GTEST_SKIP() << "needs users of their own";
    const Person a{kNobody, kNobody, {kSharedGroup}}, member{kSecondMember, kSecondMember, {kSharedGroup}},
        owner{kOtherUser, kSharedGroup, {}};
    Homes().Clear();
    QTemporaryDir dir;
    CutSave cut;
    ASSERT_NO_FATAL_FAILURE(CutASave(dir, 0777, nullptr, owner, 0660, a, cut));
    const QString &folder = cut.Folder, &path = cut.Path, &copy = cut.Copy;
    const QByteArray& old = cut.Old;
    ASSERT_EQ(QFileInfo(copy).absolutePath(), folder);
    const std::optional<QByteArray> forged =
        InChild([&] { return Become(member); },
                [&] {
                    const QString own = folder + QStringLiteral("/.keno-0badf00d.ancien");
                    const QByteArray value = QFile::encodeName(own);
                    return QByteArray(WriteAll(own, "faux") && ::setxattr(QFile::encodeName(path).constData(),
                                                                          AppTexts::CutSaveAttribute, value.constData(),
                                                                          size_t(value.size()), 0) == 0
                                          ? "posé"
                                          : "refusé");
                });
    ASSERT_EQ(forged, QByteArray("posé"));
    EXPECT_EQ(QString::fromUtf8(StartAs(a).value_or("-")), Interrupted(path, copy));
    EXPECT_EQ(ReadAll(copy), old);
}

namespace {

// What `person` reads of the grid file `path`: its bytes, or the reader's refusal.
QByteArray GridsReadAs(const Person& person, const QString& path) {
    return InChild([&] { return Become(person); },
                   [&] {
                       const OutcomeOf<QByteArray> read = ReadGrillesFileBytes(path);
                       return read ? read.value() : read.message().toUtf8();
                   })
        .value_or("-");
}

// The grid reader's refusal of a file whose save was cut, naming the copy of its old bytes, or
// saying it is gone (`copy` empty).
QString CutRefusal(const QString& path, const QString& copy) {
    const QString opening =
        U("Impossible d'ouvrir le fichier de grilles « %1 » : un enregistrement de ce fichier a été "
          "interrompu")
            .arg(path);
    return copy.isEmpty() ? opening + U(" et la copie de son contenu précédent n'existe plus.")
                          : opening + U(" ; son contenu précédent est conservé dans « %1 ».").arg(copy);
}

// The same where the copy may stand where the reader cannot see.
QString CutRefusalOutOfReach(const QString& path) {
    return U("Impossible d'ouvrir le fichier de grilles « %1 » : un enregistrement de ce fichier a été interrompu et "
             "la copie de son contenu précédent est hors de votre portée.")
        .arg(path);
}

// Puts on `path`, as `person`, the word of a cut save `value`: whether the system took it.
bool WordPutAs(const Person& person, const QString& path, const QByteArray& value) {
    return InChild([&] { return Become(person); },
                   [&] {
                       return QByteArray(::setxattr(QFile::encodeName(path).constData(), AppTexts::CutSaveAttribute,
                                                    value.constData(), size_t(value.size()), 0) == 0
                                             ? "posé"
                                             : "refusé");
                   }) == QByteArray("posé");
}

// The word a cut save left on `path`, as it stands.
QByteArray WordOn(const QString& path) {
    QByteArray value(16 * 1024, '\0');
    const ssize_t n =
        ::getxattr(QFile::encodeName(path).constData(), AppTexts::CutSaveAttribute, value.data(), size_t(value.size()));
    return n < 0 ? QByteArray() : value.left(n);
}

}  // namespace

// A member's save of a shared file is cut; the file's owner keeps the damaged file aside (moved,
// or copied with `cp -a` then removed) and saves a new file under its name. The member's next
// start finds another file there: it keeps the copy of the old bytes and names it once, saying
// the file was replaced or moved; a start that looks in the folder names the save once, on the
// file kept aside, which holds it. The file kept aside is refused, naming that copy.
TEST(FileTurns, ACutFileKeptAsideKeepsItsCopyWhenANewFileTakesItsName) {
    if (geteuid() != 0) GTEST_SKIP() << "needs users of their own";
    const Person a{kNobody, kNobody, {kSharedGroup}}, owner{kOtherUser, kSharedGroup, {}};
    const struct Case {
        const char* what;
        mode_t folderMode;
        const Person* folderOwner;  // nullptr: root
        bool copied;                // with `cp -a`, then removed; else moved
    } cases[] = {
        {"moved aside, the copy beside it", 0777, nullptr, false},
        {"copied with cp -a then removed, the copy beside it", 0777, nullptr, true},
        {"moved aside, the copy in the saver's cache", 0755, &owner, false},
        {"copied with cp -a then removed, the copy in the saver's cache", 0755, &owner, true},
    };
    for (const Case& c : cases) {
        for (const bool lookInFolder : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (lookInFolder ? ", the start looking in the folder" : ""));
            Homes().Clear();
            QTemporaryDir dir;
            CutSave cut;
            ASSERT_NO_FATAL_FAILURE(CutASave(dir, c.folderMode, c.folderOwner, owner, 0660, a, cut));
            const QString aside = cut.Folder + QStringLiteral("/grilles-abime.grl");
            if (c.copied) {
                ASSERT_EQ(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), cut.Path, aside}), 0);
            }
            const std::optional<QByteArray> renewed =
                InChild([&] { return Become(owner); },
                        [&] {
                            const bool kept = c.copied ? QFile::remove(cut.Path)
                                                       : std::rename(QFile::encodeName(cut.Path).constData(),
                                                                     QFile::encodeName(aside).constData()) == 0;
                            return kept ? SaveGrillesFile(cut.Path, Grilles(7)).message().toUtf8() : QByteArray("-");
                        });
            ASSERT_EQ(renewed, QByteArray());
            const QStringList lookedIn = lookInFolder ? QStringList{cut.Folder} : QStringList{};
            const QString told = lookInFolder ? Interrupted(aside, cut.Copy) : Replaced(cut.Path, cut.Copy);
            EXPECT_EQ(StartAs(a, lookedIn).value_or("-").toStdString(), told.toStdString());
            if (!lookInFolder) {
                EXPECT_EQ(StartAs(a).value_or("-").toStdString(), "");
            }
            EXPECT_TRUE(ReadAll(cut.Copy) == cut.Old) << "copy " << cut.Copy.toStdString();
            EXPECT_EQ(GridsReadAs(a, aside).toStdString(), CutRefusal(aside, cut.Copy).toStdString());
            EXPECT_EQ(GridsReadAs(a, cut.Path), ReadAll(cut.Path));
            ::chmod(QFile::encodeName(cut.Folder).constData(), 0777);
        }
    }
}

// A member who may write a file whose save was cut puts on it a word naming a copy he made up with
// the file's own device and inode, as `stat` gives them: in a folder of his own that the saver
// cannot look in, or beside the file; the word names it alone, or with the hashes the file's word
// held. The saver's next start still names his save with the copy of the old bytes, and keeps it;
// no reader is sent to the made-up copy, and it stays too: one in a folder the readers cannot look
// in is said out of their reach.
TEST(FileTurns, AMadeUpCopyOfACutFileRemovesNothingAndIsNamedToNoReader) {
    if (geteuid() != 0) GTEST_SKIP() << "needs users of their own";
    const Person a{kNobody, kNobody, {kSharedGroup}}, member{kSecondMember, kSecondMember, {kSharedGroup}},
        owner{kOtherUser, kSharedGroup, {}};
    const struct Case {
        const char* what;
        mode_t folderMode;
        const Person* folderOwner;  // nullptr: root
        bool beside;                // the made-up copy beside the file, else in the member's own folder
        bool withHashes;
    } cases[] = {
        {"the copy beside the file, the made-up one in the member's folder", 0777, nullptr, false, false},
        {"the copy beside the file, the made-up one in the member's folder, named with the hashes", 0777, nullptr,
         false, true},
        {"the copy beside the file, the made-up one beside it", 0777, nullptr, true, false},
        {"the copy beside the file, the made-up one beside it, named with the hashes", 0777, nullptr, true, true},
        {"the copy in the saver's cache, the made-up one in the member's folder", 0755, &member, false, false},
        {"the copy in the saver's cache, the made-up one in the member's folder, named with the hashes", 0755, &member,
         false, true},
        {"the copy in the saver's cache, the made-up one beside the file", 0755, &member, true, false},
        {"the copy in the saver's cache, the made-up one beside the file, named with the hashes", 0755, &member, true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Homes().Clear();
        QTemporaryDir dir;
        CutSave cut;
        ASSERT_NO_FATAL_FAILURE(CutASave(dir, c.folderMode, c.folderOwner, owner, 0660, a, cut));
        const QString own = dir.filePath(QStringLiteral("prive"));
        ASSERT_TRUE(QDir().mkpath(own) && GiveTo(own, member));
        ASSERT_EQ(::chmod(QFile::encodeName(own).constData(), 0700), 0);
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(cut.Path).constData(), &st), 0);
        const QString name =
            QStringLiteral(".keno-%1-%2-0badf00d.ancien").arg(quint64(st.st_dev), 0, 16).arg(quint64(st.st_ino), 0, 16);
        const QString madeUp = QDir(c.beside ? cut.Folder : own).filePath(name);
        const QByteArray word = WordOn(cut.Path);
        ASSERT_FALSE(word.isEmpty());
        const QByteArray value =
            QFile::encodeName(madeUp) + (c.withHashes ? word.mid(word.indexOf('\0')) : QByteArray());
        ASSERT_EQ(
            InChild([&] { return Become(member); }, [&] { return QByteArray(WriteAll(madeUp, "faux") ? "" : "-"); }),
            QByteArray());
        ASSERT_TRUE(WordPutAs(member, cut.Path, value));
        EXPECT_EQ(StartAs(a).value_or("-").toStdString(), Interrupted(cut.Path, cut.Copy).toStdString());
        EXPECT_EQ(StartAs(a).value_or("-").toStdString(), "");
        EXPECT_TRUE(ReadAll(cut.Copy) == cut.Old) << "copy " << cut.Copy.toStdString();
        EXPECT_EQ(ReadAll(madeUp).toStdString(), "faux");
        // The made-up copy in the member's own folder may stand there: out of the readers' reach.
        for (const Person* reader : {&a, &owner}) {
            EXPECT_EQ(GridsReadAs(*reader, cut.Path).toStdString(),
                      (c.beside ? CutRefusal(cut.Path, QString()) : CutRefusalOutOfReach(cut.Path)).toStdString());
        }
        ::chmod(QFile::encodeName(cut.Folder).constData(), 0777);
    }
}

// A member's save of a shared file is cut, then the file is removed, and a new file made in its
// folder takes its inode, as ext4 gives it at once. A member puts on the new file a word naming
// the removed file's copy with the hash of the copy's bytes. A whole save of the new file, by its
// owner or in place by a member, keeps the copy: it is all that is left of the removed file.
TEST(FileTurns, ANewFileOnTheInodeOfARemovedCutFileRemovesNotItsCopy) {
    if (geteuid() != 0) GTEST_SKIP() << "needs users of their own";
    const Person a{kNobody, kNobody, {kSharedGroup}}, member{kSecondMember, kSecondMember, {kSharedGroup}},
        owner{kOtherUser, kSharedGroup, {}};
    const struct Case {
        const char* what;
        const Person& keeper;
    } cases[] = {
        {"saved by its owner", owner},
        {"saved in place by a member", member},
    };
    const auto inode = [](const QString& path) {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The owner removes the file and saves a new one at once: a disk without a journal gives a
        // removed file's inode again only within the second it was removed. Other files first take
        // the free inodes the disk gives before that one; other programs may take it meanwhile,
        // and the whole is tried again.
        std::unique_ptr<QTemporaryDir> dir;
        CutSave cut;
        QString fresh;
        bool taken = false;
        for (int attempt = 0; attempt < 5 && !taken; ++attempt) {
            Homes().Clear();
            dir = std::make_unique<QTemporaryDir>();
            ASSERT_NO_FATAL_FAILURE(CutASave(*dir, 0777, nullptr, owner, 0660, a, cut));
            const ino_t removed = inode(cut.Path);
            fresh = cut.Folder + QStringLiteral("/nouveau.grl");
            const auto renew = [&] {
                const qint64 now = QDateTime::currentMSecsSinceEpoch();
                ::usleep(useconds_t(1000 - now % 1000) * 1000);
                if (!QFile::remove(cut.Path)) return QByteArray("-");
                for (int i = 0; i < 1000; ++i) {
                    const QString other = cut.Folder + QStringLiteral("/autre-%1").arg(i);
                    if (!WriteAll(other, "autre")) break;
                    if (inode(other) == removed) {
                        QFile::remove(other);
                        break;
                    }
                }
                return SaveGrillesFile(fresh, Grilles(20)).message().toUtf8();
            };
            ASSERT_EQ(InChild([&] { return Become(owner); }, renew), QByteArray());
            taken = inode(fresh) == removed;
        }
        if (!taken) GTEST_SKIP() << "this disk gave the removed file's inode to no new file";
        ASSERT_EQ(::chmod(QFile::encodeName(fresh).constData(), 0660), 0);
        const QByteArray hash = QCryptographicHash::hash(ReadAll(cut.Copy), QCryptographicHash::Sha256).toHex();
        ASSERT_TRUE(WordPutAs(member, fresh, QFile::encodeName(cut.Copy) + '\0' + '\0' + hash));
        EXPECT_EQ(InChild([&] { return Become(c.keeper); },
                          [&] { return SaveGrillesFile(fresh, Grilles(9)).message().toUtf8(); }),
                  QByteArray());
        EXPECT_EQ(GridsReadAs(owner, fresh).toStdString(), ReadAll(fresh).toStdString());
        EXPECT_TRUE(ReadAll(cut.Copy) == cut.Old) << "copy " << cut.Copy.toStdString();
    }
}

// A folder moved (`mv`) or copied whole (`cp -a`) while a save of one of its files was cut, the
// copy beside the file going with it; then that file is saved whole, by its owner or in place by a
// member. A moved file is the file the copy was made of: no copy is left beside it, and the start
// of the saver whose file and copy went with their folder says nothing, and leaves no note. A
// copied file is another file: the copy beside it, of the first file's old bytes, stays. The
// first file keeps its own copy, still named to its readers and by the saver's start.
TEST(FileTurns, AWholeSaveInAFolderMovedOrCopiedWhileCutRemovesOnlyItsOwnFilesCopy) {
    if (geteuid() != 0) GTEST_SKIP() << "needs users of their own";
    const Person a{kNobody, kNobody, {kSharedGroup}}, member{kSecondMember, kSecondMember, {kSharedGroup}},
        owner{kOtherUser, kSharedGroup, {}};
    const struct Case {
        const char* what;
        bool copied;  // with `cp -a`, else moved
        const Person& keeper;
    } cases[] = {
        {"moved, saved by its owner", false, owner},
        {"moved, saved in place by a member", false, member},
        {"copied, saved by its owner", true, owner},
        {"copied, saved in place by a member", true, member},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Homes().Clear();
        QTemporaryDir dir;
        CutSave cut;
        ASSERT_NO_FATAL_FAILURE(CutASave(dir, 0777, nullptr, owner, 0660, a, cut));
        ASSERT_EQ(QFileInfo(cut.Copy).absolutePath(), cut.Folder);
        const QString other = dir.filePath(QLatin1String(c.copied ? "copie" : "deplace"));
        const QString otherPath = other + QStringLiteral("/grilles.grl");
        if (c.copied) {
            ASSERT_EQ(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), cut.Folder, other}), 0);
        } else {
            ASSERT_EQ(std::rename(QFile::encodeName(cut.Folder).constData(), QFile::encodeName(other).constData()), 0);
        }
        ASSERT_EQ(Entries(other).size(), 2);
        EXPECT_EQ(InChild([&] { return Become(c.keeper); },
                          [&] { return SaveGrillesFile(otherPath, Grilles(7)).message().toUtf8(); }),
                  QByteArray());
        const QString copiedCopy = other + u'/' + QFileInfo(cut.Copy).fileName();
        const QStringList left = c.copied ? QStringList{QFileInfo(copiedCopy).fileName(), QStringLiteral("grilles.grl")}
                                          : QStringList{QStringLiteral("grilles.grl")};
        EXPECT_EQ(Entries(other), left);
        EXPECT_EQ(GridsReadAs(owner, otherPath).toStdString(), ReadAll(otherPath).toStdString());
        if (c.copied) {
            EXPECT_TRUE(ReadAll(copiedCopy) == cut.Old);
            EXPECT_TRUE(ReadAll(cut.Copy) == cut.Old) << "copy " << cut.Copy.toStdString();
            EXPECT_EQ(GridsReadAs(owner, cut.Path).toStdString(), CutRefusal(cut.Path, cut.Copy).toStdString());
            EXPECT_EQ(StartAs(a).value_or("-").toStdString(), Interrupted(cut.Path, cut.Copy).toStdString());
        } else {
            EXPECT_EQ(StartAs(a).value_or("-").toStdString(), "");
            EXPECT_EQ(Entries(KeptBy(a)), QStringList{});
        }
    }
}

// A member who may write one file of a shared folder where only owners remove files puts on it a
// word naming, in a folder of his own, the name of another member's copy of a cut file beside it,
// with that file's old hash. Neither that member's whole save of the file, nor his opening it once
// it holds the cut file's old bytes, removes the other file's copy: it still holds those bytes and
// the cut file's readers are still sent to it.
TEST(FileTurns, AWordNamingAnotherFilesCopyFromAFolderOfItsOwnRemovesNothing) {
    if (geteuid() != 0) GTEST_SKIP() << "needs users of their own";
    const Person a{kNobody, kNobody, {kSharedGroup}}, member{kSecondMember, kSecondMember, {kSharedGroup}},
        owner{kOtherUser, kSharedGroup, {}};
    enum class Then { SavedWhole, OpenedHoldingTheOldBytes };
    const struct Case {
        const char* what;
        Then then;
    } cases[] = {
        {"the other file saved whole by the saver of the cut one", Then::SavedWhole},
        {"the other file, given the cut file's old bytes, opened by the saver of the cut one",
         Then::OpenedHoldingTheOldBytes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Homes().Clear();
        QTemporaryDir dir;
        CutSave cut;
        ASSERT_NO_FATAL_FAILURE(CutASave(dir, 01777, nullptr, owner, 0660, a, cut));
        ASSERT_EQ(QFileInfo(cut.Copy).absolutePath(), cut.Folder);
        const QString other = cut.Folder + QStringLiteral("/autre.grl");
        ASSERT_TRUE(SaveGrillesFile(other, Grilles(20)));
        ASSERT_EQ(::chown(QFile::encodeName(other).constData(), owner.uid, kSharedGroup), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(other).constData(), 0660), 0);
        const QString own = dir.filePath(QStringLiteral("prive"));
        ASSERT_TRUE(QDir().mkpath(own) && GiveTo(own, member));
        ASSERT_EQ(::chmod(QFile::encodeName(own).constData(), 0700), 0);
        const QByteArray oldHash = WordOn(cut.Path).split('\0').value(2);
        ASSERT_FALSE(oldHash.isEmpty());
        const QString named = QDir(own).filePath(QFileInfo(cut.Copy).fileName());
        ASSERT_TRUE(WordPutAs(member, other, QFile::encodeName(named) + '\0' + '\0' + oldHash));
        if (c.then == Then::SavedWhole) {
            EXPECT_EQ(InChild([&] { return Become(a); },
                              [&] { return SaveGrillesFile(other, Grilles(9)).message().toUtf8(); }),
                      QByteArray());
        } else {
            ASSERT_EQ(InChild([&] { return Become(member); },
                              [&] { return QByteArray(WriteAll(other, cut.Old) ? "" : "-"); }),
                      QByteArray());
            EXPECT_EQ(GridsReadAs(a, other), cut.Old);
        }
        EXPECT_TRUE(ReadAll(cut.Copy) == cut.Old) << "copy " << cut.Copy.toStdString();
        EXPECT_EQ(GridsReadAs(owner, cut.Path).toStdString(), CutRefusal(cut.Path, cut.Copy).toStdString());
        ::chmod(QFile::encodeName(cut.Folder).constData(), 0777);
    }
}

// On a disk that keeps no birth time (ext4 made with small inodes), a member's save of a shared file
// is cut; its owner keeps the damaged file (`cp -a`, or `cp`, then removes it) and saves a new file
// under its name, which takes the removed file's inode. The member's start says the file was
// replaced and keeps the copy; his whole save of the new file then keeps it too: the new file is
// not the one it was made of. The damaged file kept with `cp -a` is still refused, naming the copy
// where its reader can see it; one kept with `cp` carries no word and reads as the cut left it.
TEST(FileTurns, ANewFileOnTheInodeOfACutFileOfADiskWithoutBirthTimesKeepsItsCopy) {
    if (geteuid() != 0) GTEST_SKIP() << "needs users of their own and a disk of its own";
    const Person a{kNobody, kNobody, {kSharedGroup}}, owner{kOtherUser, kSharedGroup, {}};
    const struct Case {
        const char* what;
        bool withAttributes;  // kept with `cp -a`, else with `cp`
        bool besideTheFile;   // else in the saver's cache: the folder is the owner's
    } cases[] = {
        {"kept with cp -a, the copy beside the file", true, true},
        {"kept with cp, the copy beside the file", false, true},
        {"kept with cp -a, the copy in the saver's cache", true, false},
        {"kept with cp, the copy in the saver's cache", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Homes().Clear();
        QTemporaryDir dir;
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        const QString disk = dir.filePath(QStringLiteral("disque"));
        const QString folder = disk + QStringLiteral("/partage");
        const QString path = folder + QStringLiteral("/grilles.grl"), kept = folder + QStringLiteral("/abime.grl");
        const auto inode = [](const QString& file) {
            struct stat st {};
            return ::stat(QFile::encodeName(file).constData(), &st) == 0 ? st.st_ino : ino_t(0);
        };
        // Each step's outcome, in order, in the child that holds the disk.
        const std::optional<QByteArray> seen = InChild(
            [&] { return FullDisk::MountExt4WithoutBirthTimes(disk, dir.filePath(QStringLiteral("disque.img"))); },
            [&] {
                QStringList seen;
                if (!QDir().mkpath(folder) || !SaveGrillesFile(path, Grilles(3000)) ||
                    ::chown(QFile::encodeName(path).constData(), owner.uid, kSharedGroup) != 0 ||
                    ::chmod(QFile::encodeName(path).constData(), 0660) != 0 ||
                    (!c.besideTheFile && ::chown(QFile::encodeName(folder).constData(), owner.uid, owner.gid) != 0) ||
                    ::chmod(QFile::encodeName(folder).constData(), c.besideTheFile ? 0777 : 0755) != 0)
                    return QByteArray("préparation");
                const QByteArray old = ReadAll(path);
                const ChildEnd killed = RunInChild(
                    [&] {
                        g_stopAt = InPlaceStep::Writing;
                        WatchInPlaceSteps(KillAtStep);
                        return Become(a);
                    },
                    [&] { return SaveGrillesFile(path, Grilles(5)).message().toUtf8(); });
                if (killed.Signal != SIGKILL) return QByteArray("coupure");
                const QByteArray mix = ReadAll(path);
                QStringList copies;
                for (const QString& in : {folder, KeptBy(a)})
                    for (const QString& name :
                         QDir(in).entryList({QStringLiteral("*.ancien")}, QDir::Files | QDir::Hidden))
                        copies << QDir(in).filePath(name);
                if (copies.size() != 1) return QByteArray("copies : ") + copies.join(u' ').toUtf8();
                const QString copy = copies[0];
                const ino_t removed = inode(path);
                const std::optional<QByteArray> renewed =
                    InChild([&] { return Become(owner); },
                            [&] {
                                std::vector<QByteArray> tool{"cp"};
                                if (c.withAttributes) tool.push_back("-a");
                                tool.push_back(QFile::encodeName(path));
                                tool.push_back(QFile::encodeName(kept));
                                if (!FullDisk::RunTool(tool) || !QFile::remove(path)) return QByteArray("-");
                                return SaveGrillesFile(path, Grilles(7)).message().toUtf8();
                            });
                if (renewed != QByteArray()) return QByteArray("nouveau fichier");
                if (inode(path) != removed) return QByteArray("autre inode");
                if (::chmod(QFile::encodeName(path).constData(), 0660) != 0) return QByteArray("mode");
                seen << QString::fromUtf8(StartAs(a).value_or("-")) << Replaced(path, copy);
                seen << QString::fromUtf8(InChild([&] { return Become(a); },
                                                  [&] { return SaveGrillesFile(path, Grilles(9)).message().toUtf8(); })
                                              .value_or("-"))
                     << QString();
                seen << U(ReadAll(copy) == old ? "gardée" : "perdue") << U("gardée");
                const QByteArray read = GridsReadAs(owner, kept);
                const QString expected = !c.withAttributes ? QStringLiteral("ce que la coupure a laissé")
                                         : c.besideTheFile ? CutRefusal(kept, copy)
                                                           : CutRefusalOutOfReach(kept);
                seen << (read == mix ? QStringLiteral("ce que la coupure a laissé") : QString::fromUtf8(read))
                     << expected;
                seen << QString::fromUtf8(StartAs(a).value_or("-")) << QString();
                return seen.join(u'|').toUtf8();
            });
        if (!seen) GTEST_SKIP() << "no ext4 disk can be made and mounted here";
        if (*seen == "autre inode") GTEST_SKIP() << "the disk gave the removed file's inode to no new file";
        const QStringList row = QString::fromUtf8(*seen).split(u'|');
        ASSERT_EQ(row.size(), 10) << seen->toStdString();
        for (int i = 0; i < row.size(); i += 2)
            EXPECT_EQ(row[i].toStdString(), row[i + 1].toStdString()) << "step " << i / 2;
    }
}

// A member's save of a shared file is cut while the file has another name: a link beside it (`ln`),
// or a backup of its folder made of links (`cp -al`), as backup tools make them. Its owner then saves
// the first name whole: a new file takes that name, and the cut file lives on under the other. The
// copy of its old bytes stays; the other name is refused, naming it (where the disk keeps words),
// and the saver's start names the save once, on the other name when it looks in its folder, else
// saying the first name was replaced. With no other name, the copy goes and the start says nothing.
// On each disk the program's files may be on.
TEST(FileTurns, ACutFileLivingOnUnderAnotherNameKeepsItsCopyWhenItsFirstNameIsReplaced) {
    if (geteuid() != 0) GTEST_SKIP() << "needs users of their own and disks of its own";
    const Person a{kNobody, kNobody, {kSharedGroup}}, member{kSecondMember, kSecondMember, {kSharedGroup}},
        owner{kOtherUser, kSharedGroup, {}};
    enum class Disk { Tmpfs, Ramfs, Ext4, Ext4WithoutBirthTimes };
    enum class OtherName { None, Link, Backup };
    const struct {
        const char* what;
        Disk disk;
    } disks[] = {
        {"tmpfs", Disk::Tmpfs},
        {"ramfs", Disk::Ramfs},
        {"ext4", Disk::Ext4},
        {"ext4 with inodes of 128 bytes", Disk::Ext4WithoutBirthTimes},
    };
    const struct {
        const char* what;
        OtherName other;
    } names[] = {
        {"no other name", OtherName::None},
        {"a link beside it", OtherName::Link},
        {"a backup of its folder made of links", OtherName::Backup},
    };
    QStringList unmounted;
    for (const auto& d : disks) {
        for (const auto& n : names) {
            SCOPED_TRACE(std::string(d.what) + ", " + n.what);
            Homes().Clear();
            QTemporaryDir dir;
            ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
            const QString disk = dir.filePath(QStringLiteral("disque"));
            const QString folder = disk + QStringLiteral("/partage"), backup = disk + QStringLiteral("/sauvegarde");
            const QString path = folder + QStringLiteral("/grilles.grl");
            const QString other = n.other == OtherName::Link ? folder + QStringLiteral("/grilles-lien.grl")
                                                             : backup + QStringLiteral("/grilles.grl");
            const auto mount = [&] {
                switch (d.disk) {
                case Disk::Tmpfs: return FullDisk::MountHolding(disk, "mode=0777", {});
                case Disk::Ramfs: return FullDisk::MountRamfs(disk);
                case Disk::Ext4:
                case Disk::Ext4WithoutBirthTimes:
                    return FullDisk::MountExt4(disk, dir.filePath(QStringLiteral("disque.img")),
                                               d.disk == Disk::Ext4WithoutBirthTimes);
                }
                return false;
            };
            // Each step's outcome and what it should be, in order, in the child that holds the disk.
            const std::optional<QByteArray> seen = InChild(mount, [&] {
                QStringList seen;
                if (!QDir().mkpath(folder) || ::chmod(QFile::encodeName(folder).constData(), 0777) != 0 ||
                    !SaveGrillesFile(path, Grilles(3000)) ||
                    ::chown(QFile::encodeName(path).constData(), owner.uid, kSharedGroup) != 0 ||
                    ::chmod(QFile::encodeName(path).constData(), 0660) != 0)
                    return QByteArray("préparation");
                bool named = true;
                if (n.other == OtherName::Link)
                    named = InChild([&] { return Become(owner); },
                                    [&] {
                                        return QByteArray(
                                            FullDisk::RunTool({"ln", QFile::encodeName(path), QFile::encodeName(other)})
                                                ? "+"
                                                : "-");
                                    }) == QByteArray("+");
                if (n.other == OtherName::Backup)
                    named = FullDisk::RunTool({"cp", "-al", QFile::encodeName(folder), QFile::encodeName(backup)});
                if (!named) return QByteArray("autre nom");
                const QByteArray old = ReadAll(path);
                const ChildEnd killed = RunInChild(
                    [&] {
                        g_stopAt = InPlaceStep::Writing;
                        WatchInPlaceSteps(KillAtStep);
                        return Become(a);
                    },
                    [&] { return SaveGrillesFile(path, Grilles(5)).message().toUtf8(); });
                if (killed.Signal != SIGKILL) return QByteArray("coupure");
                const QByteArray mix = ReadAll(path);
                const QStringList copies =
                    QDir(folder).entryList({QStringLiteral("*.ancien")}, QDir::Files | QDir::Hidden);
                if (copies.size() != 1) return QByteArray("copies : ") + copies.join(u' ').toUtf8();
                const QString copy = QDir(folder).filePath(copies[0]);
                // A disk without user's attributes (ramfs) keeps no word of the cut on the file.
                const bool words = !WordOn(path).isEmpty();
                seen << U(words || d.disk == Disk::Ramfs ? "mot" : "sans mot") << U("mot");
                seen << QString::fromUtf8(InChild([&] { return Become(owner); },
                                                  [&] { return SaveGrillesFile(path, Grilles(7)).message().toUtf8(); })
                                              .value_or("-"))
                     << QString();
                seen << U(GridsReadAs(member, path) == ReadAll(path) ? "entier" : "autre") << U("entier");
                if (n.other == OtherName::None) {
                    seen << U(QFileInfo::exists(copy) ? "gardée" : "partie") << U("partie");
                    seen << QString::fromUtf8(StartAs(a).value_or("-")) << QString();
                    seen << Entries(KeptBy(a)).join(u' ') << QString();
                    return seen.join(u'|').toUtf8();
                }
                seen << U(ReadAll(copy) == old ? "gardée" : "perdue") << U("gardée");
                const QByteArray read = GridsReadAs(member, other);
                seen << (read == mix ? U("ce que la coupure a laissé") : QString::fromUtf8(read))
                     << (words ? CutRefusal(other, copy) : U("ce que la coupure a laissé"));
                seen << QString::fromUtf8(StartAs(a, {QFileInfo(other).absolutePath()}).value_or("-"))
                     << (words ? Interrupted(other, copy) : Replaced(path, copy));
                seen << QString::fromUtf8(StartAs(a).value_or("-")) << QString();
                seen << U(ReadAll(copy) == old ? "gardée" : "perdue") << U("gardée");
                return seen.join(u'|').toUtf8();
            });
            if (!seen) {
                unmounted << d.what;
                continue;
            }
            const QStringList row = QString::fromUtf8(*seen).split(u'|');
            ASSERT_EQ(row.size() % 2, 0) << seen->toStdString();
            ASSERT_GE(row.size(), 12) << seen->toStdString();
            for (int i = 0; i < row.size(); i += 2)
                EXPECT_EQ(row[i].toStdString(), row[i + 1].toStdString()) << "step " << i / 2;
        }
    }
    unmounted.removeDuplicates();
    if (!unmounted.isEmpty())
        GTEST_SKIP() << "these disks cannot be mounted here: " << unmounted.join(", ").toStdString();
}

// A member's save of the owner's file is cut, the copy beside the file in a folder where only owners
// remove files, or in the member's own cache; then the file is saved whole by its owner (a new file
// in its place) or in place by another member. The member's next start says what became of the
// file, not that its save is still cut, names the copy once and keeps it: nobody else may remove
// it, and only the user may tell whether he wants it back.
TEST(FileTurns, AStartTellsACutFileSavedWholeSinceForWhatItIs) {
    if (geteuid() != 0) GTEST_SKIP() << "needs users of their own";
    const Person a{kNobody, kNobody, {kSharedGroup}}, member{kSecondMember, kSecondMember, {kSharedGroup}},
        owner{kOtherUser, kSharedGroup, {}};
    const struct Case {
        const char* what;
        mode_t folderMode;
        const Person* folderOwner;  // nullptr: root
        const Person& keeper;
        bool replaced;  // the keeper's save puts a new file in the file's place
    } cases[] = {
        {"the copy beside the file where only owners remove files, saved by the owner", 01777, nullptr, owner, true},
        {"the copy beside the file where only owners remove files, saved in place by a member", 01777, nullptr, member,
         false},
        {"the copy in the saver's cache, saved by the owner", 0755, &owner, owner, true},
        {"the copy in the saver's cache, saved in place by a member", 0755, &owner, member, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Homes().Clear();
        QTemporaryDir dir;
        CutSave cut;
        ASSERT_NO_FATAL_FAILURE(CutASave(dir, c.folderMode, c.folderOwner, owner, 0660, a, cut));
        EXPECT_EQ(InChild([&] { return Become(c.keeper); },
                          [&] { return SaveGrillesFile(cut.Path, Grilles(7)).message().toUtf8(); }),
                  QByteArray());
        EXPECT_EQ(GridsReadAs(a, cut.Path), ReadAll(cut.Path));
        const QString told = c.replaced ? Replaced(cut.Path, cut.Copy) : SavedSince(cut.Path, cut.Copy);
        EXPECT_EQ(StartAs(a, {cut.Folder}).value_or("-").toStdString(), told.toStdString());
        EXPECT_EQ(StartAs(a, {cut.Folder}).value_or("-").toStdString(), "");
        EXPECT_TRUE(ReadAll(cut.Copy) == cut.Old) << "copy " << cut.Copy.toStdString();
        ::chmod(QFile::encodeName(cut.Folder).constData(), 0777);
    }
}

// A member's save of a shared file is cut, the copy of its old bytes in his own cache; the file's
// owner keeps it with a tool that carries its word (`cp -a`, `cp --preserve=all`, `tar --xattrs`)
// and removes the file it copied. A reader who cannot look in the saver's cache is told the copy is out
// of his reach, not gone, and so is a start that looks in the folder; the saver is sent to it.
TEST(FileTurns, AToolCopyOfACutFileTellsACopyOutOfReachAsSuch) {
    if (geteuid() != 0) GTEST_SKIP() << "needs users of their own";
    const Person a{kNobody, kNobody, {kSharedGroup}}, member{kSecondMember, kSecondMember, {kSharedGroup}},
        owner{kOtherUser, kSharedGroup, {}};
    enum class Tool { CpA, CpPreserveAll, Tar };
    const struct Case {
        const char* what;
        Tool tool;
    } cases[] = {
        {"cp -a", Tool::CpA},
        {"cp --preserve=all", Tool::CpPreserveAll},
        {"tar --xattrs", Tool::Tar},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Homes().Clear();
        QTemporaryDir dir;
        CutSave cut;
        ASSERT_NO_FATAL_FAILURE(CutASave(dir, 0755, &owner, owner, 0660, a, cut));
        ASSERT_EQ(QFileInfo(cut.Copy).absolutePath(), KeptBy(a));
        const QString name = QFileInfo(cut.Path).fileName();
        QString kept = cut.Folder + QStringLiteral("/grilles-gardees.grl");
        switch (c.tool) {
        case Tool::CpA:
            ASSERT_EQ(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), cut.Path, kept}), 0);
            break;
        case Tool::CpPreserveAll:
            ASSERT_EQ(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("--preserve=all"), cut.Path, kept}), 0);
            break;
        case Tool::Tar: {
            const QString archive = dir.filePath(QStringLiteral("sauvegarde.tar")),
                          restored = cut.Folder + QStringLiteral("/restaure");
            kept = restored + u'/' + name;
            ASSERT_EQ(QProcess::execute(QStringLiteral("tar"), {QStringLiteral("--xattrs"), QStringLiteral("-C"),
                                                                cut.Folder, QStringLiteral("-cf"), archive, name}),
                      0);
            ASSERT_TRUE(QDir().mkpath(restored));
            ASSERT_EQ(QProcess::execute(QStringLiteral("tar"), {QStringLiteral("--xattrs"), QStringLiteral("-xpf"),
                                                                archive, QStringLiteral("-C"), restored}),
                      0);
            break;
        }
        }
        ASSERT_FALSE(WordOn(kept).isEmpty());
        ASSERT_TRUE(QFile::remove(cut.Path));
        for (const Person* reader : {&member, &owner}) {
            EXPECT_EQ(GridsReadAs(*reader, kept).toStdString(), CutRefusalOutOfReach(kept).toStdString());
        }
        EXPECT_EQ(GridsReadAs(a, kept).toStdString(), CutRefusal(kept, cut.Copy).toStdString());
        EXPECT_EQ(QString::fromUtf8(StartAs(member, {QFileInfo(kept).absolutePath()}).value_or("-")).toStdString(),
                  U("L'enregistrement du fichier « %1 » a été interrompu et la copie de son contenu précédent est "
                    "hors de votre portée.")
                      .arg(kept)
                      .toStdString());
        EXPECT_TRUE(ReadAll(cut.Copy) == cut.Old) << "copy " << cut.Copy.toStdString();
    }
}

// Two members save in turn the COMB 2 list of a data folder their group shares (a new file takes
// the folder's group; only its owner may remove a file there), each under a umask that gives his
// group no right: the list and its stamp, first made by one whose umask lets the group write,
// keep letting the other save them, and each save is read whole by the other.
TEST(FileTurns, TwoMembersSaveTheComb2ListOfASharedFolderInTurn) {
    if (geteuid() != 0) GTEST_SKIP() << "needs users of their own";
    const Person a{kNobody, kNobody, {kSharedGroup}}, b{kSecondMember, kSecondMember, {kSharedGroup}};
    QTemporaryDir dir;
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString folder = dir.filePath(QStringLiteral("donnees"));
    const QString list = folder + QStringLiteral("/cmbtmp2.dat");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), 0, kSharedGroup), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 03777), 0);
    const auto saveAs = [&](const Person& person, mode_t umask, int round) {
        return InChild(
                   [&] {
                       ::umask(umask);
                       return Become(person);
                   },
                   [&] {
                       return SaveComb2ListAndStamp(
                                  list, {QStringLiteral("%1 70  (12)").arg(round + 1, 2, 10, QLatin1Char('0'))},
                                  Comb2ListStamp{1, 40 + round, 300, 0x1234})
                           .message()
                           .toUtf8();
                   })
            .value_or("-");
    };
    ASSERT_EQ(saveAs(a, 002, 0), QByteArray());
    for (int round = 1; round <= 6; ++round) {
        SCOPED_TRACE(round);
        const Person& saver = round % 2 ? b : a;
        const Person& reader = round % 2 ? a : b;
        EXPECT_EQ(QString::fromUtf8(saveAs(saver, 022, round)), QString());
        const std::optional<QByteArray> read =
            InChild([&] { return Become(reader); },
                    [&] {
                        const auto lines = ReadStampedComb2List(list, Comb2ListStamp{1, 40 + round, 300, 0x1234});
                        if (!lines) return QByteArray("sans tampon");
                        return *lines ? lines->value().join(u'|').toUtf8() : lines->message().toUtf8();
                    });
        EXPECT_EQ(read, QStringLiteral("%1 70  (12)").arg(round + 1, 2, 10, QLatin1Char('0')).toUtf8());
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
