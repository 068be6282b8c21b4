#include "../../support/SystemeTestSupport.h"
#include "app/FileSave.h"
#include "app/SettingsTexts.h"
#include "grids/Catalogue.h"
#include "grids/SystemeFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <bitset>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>

namespace {

const QString kProgram = QStringLiteral(KENO_SOURCE_DIR "/resources/program");
const QByteArray kKey = "KenoEtudes-SystemesReduits";

TEST(CatalogueLine, FieldsSitAtTheirColumns) {
    const QString line = Catalogue::FormatLine(SystemeParams{2, 5, 0, 2, 3, 4});
    EXPECT_EQ(line, QString("Sel: 05  Garantie: 02/03  Base: 0  Grilles:     4"));
    EXPECT_EQ(line.size(), Catalogue::LineMinLength);
    const SystemeParams big{10, 70, 8, 10, 20, 30000};
    EXPECT_EQ(Catalogue::ParseLine(Catalogue::FormatLine(big), 10).value(), big);
    // Only the columns are read: any label, blanks or zeros around the digits.
    QString other(60, u'#');
    for (const auto& [column, text] : {std::pair{6, " 7"}, std::pair{20, "4 "}, std::pair{23, " 6"}, std::pair{33, "2"},
                                       std::pair{45, "00012"}})
        other.replace(column - 1, int(strlen(text)), QString(text));
    const auto parsed = Catalogue::ParseLine(other, 5);
    ASSERT_TRUE(parsed.ok()) << parsed.message().toStdString();
    EXPECT_EQ(parsed.value(), (SystemeParams{5, 7, 2, 4, 6, 12}));
}

TEST(CatalogueLine, BadLinesAreRefusedWhole) {
    const QString good = Catalogue::FormatLine(SystemeParams{3, 10, 1, 2, 4, 12});
    ASSERT_TRUE(Catalogue::ParseLine(good, 3).ok());
    const auto withField = [&](int column, const QString& text) {
        QString line = good;
        line.replace(column - 1, text.size(), text);
        return line;
    };
    const struct {
        QString line;
        int k;
        const char* reason;
    } cases[] = {
        {good.left(48), 3, "elle compte 48 caractères"},
        {QString(), 3, "elle compte 0 caractères"},
        {withField(6, "1a"), 3, "le champ n (« 1a »)"},
        {withField(6, "  "), 3, "le champ n"},
        {withField(20, "-1"), 3, "le champ x (« -1 »)"},
        {withField(45, "1 2 3"), 3, "le champ G"},
        {withField(6, "71"), 3, "une sélection de 71 numéros"},
        {withField(6, "02"), 3, "une sélection de 2 numéros"},
        {withField(33, "9"), 3, "9 numéros de base"},
        {withField(33, "4"), 3, "4 numéros de base"},  // more than k
        {withField(20, "04"), 3, "la garantie de 4 numéros"},
        {withField(20, "00"), 3, "la garantie de 0 numéros"},
        {withField(23, "01"), 3, "si 1 sortent"},
        {withField(23, "11"), 3, "si 11 sortent"},
        {withField(45, "00000"), 3, "0 grilles"},
        {withField(45, "30001"), 3, "30001 grilles"},
        {good, 1, "pas de catalogue de systèmes à 1 numéros"},
        {good, 11, "pas de catalogue de systèmes à 11 numéros"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        const auto parsed = Catalogue::ParseLine(c.line, c.k);
        ASSERT_FALSE(parsed.ok());
        EXPECT_TRUE(parsed.message().contains(QString::fromUtf8(c.reason))) << parsed.message().toStdString();
    }
}

TEST(CatalogueLabels, TextsOfTheChosenSystem) {
    const SystemeParams p{2, 5, 0, 2, 3, 4};
    EXPECT_EQ(Catalogue::CountLabel(2, 159), QString::fromUtf8("Combinaisons à 2 numéros : 159 systèmes disponibles"));
    EXPECT_EQ(Catalogue::CountLabel(10, 7), QString::fromUtf8("Combinaisons à 10 numéros : 7 systèmes disponibles"));
    EXPECT_EQ(Catalogue::SystemeLabel(p), QString::fromUtf8("Système de 4 combinaisons à 2 numéros (Base 0) :"));
    EXPECT_EQ(Catalogue::GuaranteeLabel(p), QString::fromUtf8("Vous êtes assuré d'obtenir 2 numéros sur 2\n"
                                                              "si 3 numéros sortent parmi votre sélection de 5"));
    EXPECT_EQ(Catalogue::FileName(2), QString("Catalogue02.txt"));
    EXPECT_EQ(Catalogue::SystemeFileName(SystemeParams{10, 16, 1, 7, 9, 40}), QString("K10-N16-X07-Y09-B1.syr"));
}

TEST(CatalogueFile, LinesAsTheyAreWhateverTheLineEnds) {
    QTemporaryDir dir;
    const auto write = [&](const char* name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return dir.filePath(name);
    };
    const QStringList two = {"Sel: 05  premier", "Sel: 06  second "};
    EXPECT_EQ(Catalogue::Load(write("crlf.txt", "Sel: 05  premier\r\nSel: 06  second \r\n")).value(), two);
    EXPECT_EQ(Catalogue::Load(write("lf.txt", "Sel: 05  premier\nSel: 06  second ")).value(), two);
    EXPECT_EQ(Catalogue::Load(write("vide.txt", "")).value(), QStringList());
    EXPECT_FALSE(Catalogue::Load(dir.filePath("absent.txt")).ok());
    EXPECT_FALSE(Catalogue::Load(write("gros.txt", QByteArray(Catalogue::MaxFileSize + 1, 'a'))).ok());
}

TEST(CatalogueFile, DataFolderFirstThenBesideTheProgram) {
    QTemporaryDir exe, data;
    const Folders folders(exe.path(), data.path());
    const SystemeParams p{2, 5, 0, 2, 3, 4};
    const QString inExe = exe.filePath("Catalogue02.txt");
    const QString systemInExe = exe.filePath(QString::fromUtf8("Systèmes/Catalogue/K02-N05-X02-Y03-B0.syr"));
    // Neither exists: the data folder is named.
    EXPECT_EQ(Catalogue::FilePath(folders, 2), data.filePath("Catalogue02.txt"));
    QFile(inExe).open(QIODevice::WriteOnly);
    QDir().mkpath(QFileInfo(systemInExe).path());
    QFile(systemInExe).open(QIODevice::WriteOnly);
    EXPECT_EQ(Catalogue::FilePath(folders, 2), inExe);
    EXPECT_EQ(Catalogue::SystemePath(folders, p), systemInExe);
    const QString systemInData = data.filePath(QString::fromUtf8("Systèmes/Catalogue/K02-N05-X02-Y03-B0.syr"));
    QFile(data.filePath("Catalogue02.txt")).open(QIODevice::WriteOnly);
    QDir().mkpath(QFileInfo(systemInData).path());
    QFile(systemInData).open(QIODevice::WriteOnly);
    EXPECT_EQ(Catalogue::FilePath(folders, 2), data.filePath("Catalogue02.txt"));
    EXPECT_EQ(Catalogue::SystemePath(folders, p), systemInData);
}

TEST(CatalogueFile, SystemOfALineMustMatchIt) {
    QTemporaryDir dir;
    const QString path = dir.filePath("K02-N05-X02-Y03-B0.syr");
    ASSERT_TRUE(SystemeFile::Save(path, Systeme5(), kKey, QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC)).ok());
    EXPECT_TRUE(Catalogue::OpenSysteme(path, kKey, SystemeParams{2, 5, 0, 2, 3, 4}).ok());
    const auto other = Catalogue::OpenSysteme(path, kKey, SystemeParams{2, 5, 0, 2, 4, 4});
    ASSERT_FALSE(other.ok());
    EXPECT_EQ(other.message(),
              QString::fromUtf8("Le fichier système « K02-N05-X02-Y03-B0.syr » ne correspond pas à la ligne choisie du catalogue."));
}

// The guarantee from its definition: every y numbers of the selection, the base numbers among
// them, meet one grid in x numbers or more.
bool HoldsItsGuarantee(const Systeme& s) {
    const SystemeParams& p = s.SystemeCharge;
    std::vector<std::bitset<71>> grids;
    for (int j = 0; j < p.G; ++j) {
        std::bitset<71> g;
        for (std::uint8_t v : s.Grille(j)) g.set(v);
        grids.push_back(g);
    }
    std::bitset<71> base;
    for (std::int16_t v : s.Base()) base.set(std::size_t(v));
    const std::vector<int> others(s.Selection().begin(), s.Selection().end());
    const int pick = p.Y - p.B;
    std::vector<int> chosen;
    std::size_t lastHit = 0;
    bool holds = true;
    const auto visit = [&](auto&& self, int from) -> void {
        if (!holds) return;
        if (int(chosen.size()) == pick) {
            std::bitset<71> drawn = base;
            for (int i : chosen) drawn.set(std::size_t(others[std::size_t(i)]));
            if (int((grids[lastHit] & drawn).count()) >= p.X) return;
            for (std::size_t j = 0; j < grids.size(); ++j)
                if (int((grids[j] & drawn).count()) >= p.X) {
                    lastHit = j;
                    return;
                }
            holds = false;
            return;
        }
        for (int i = from; i < int(others.size()); ++i) {
            chosen.push_back(i);
            self(self, i + 1);
            chosen.pop_back();
        }
    };
    visit(visit, 0);
    return holds;
}

TEST(CatalogueGuarantee, OracleFindsAMissingGrid) {
    Systeme s = Systeme5();
    EXPECT_TRUE(HoldsItsGuarantee(s));
    // Without its last pair, the draw 3, 9, 27 misses every grid.
    s.SystemeGrilles.resize(6);
    s.SystemeCharge.G = 3;
    EXPECT_FALSE(HoldsItsGuarantee(s));
    // With a base number, only the draws that hold it count.
    EXPECT_TRUE(HoldsItsGuarantee(MakeSysteme(3, 5, 1, 2, 2, {2, 3, 4, 5}, {1}, {{1, 2, 3}, {1, 4, 5}})));
    EXPECT_FALSE(HoldsItsGuarantee(MakeSysteme(3, 5, 1, 3, 3, {2, 3, 4, 5}, {1}, {{1, 2, 3}, {1, 4, 5}})));
    // A grid without the base number: the draw 1, 4 meets no grid twice.
    EXPECT_FALSE(HoldsItsGuarantee(MakeSysteme(3, 5, 1, 2, 2, {2, 3, 4, 5}, {1}, {{1, 2, 3}, {2, 4, 5}})));
}

TEST(CatalogueFile, GenererAppliesTheLinesSystemToTheGrid) {
    QTemporaryDir data;
    const Folders folders(kProgram, data.path());
    const auto lines = Catalogue::Load(Catalogue::FilePath(folders, 3));
    ASSERT_TRUE(lines.ok());
    // The first line with a base number.
    SystemeParams chosen;
    for (const QString& l : lines.value()) {
        chosen = Catalogue::ParseLine(l, 3).value();
        if (chosen.B == 1) break;
    }
    ASSERT_EQ(chosen.B, 1);

    SelectionSysteme grid;
    const auto refused = Catalogue::Generer(folders, kKey, chosen, grid);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.message(), QString::fromUtf8("La sélection doit compter %1 numéros dont 1 de base (cases vertes) pour "
                                                   "le système choisi ; elle en compte 0 dont 0 de base.")
                                     .arg(chosen.N));
    grid.MarquerVerte(70);
    for (int i = 0; i < chosen.N - 1; ++i) grid.MarquerGrise(2 * i + 11);
    const auto generated = Catalogue::Generer(folders, kKey, chosen, grid);
    ASSERT_TRUE(generated.ok()) << generated.message().toStdString();
    const Systeme& s = generated.value();
    EXPECT_EQ(s.SystemeCharge, chosen);
    EXPECT_EQ(std::vector<int>(s.Base().begin(), s.Base().end()), std::vector<int>{70});
    for (int j = 0; j < chosen.G; ++j) {
        const auto g = s.Grille(j);
        EXPECT_TRUE(std::is_sorted(g.begin(), g.end()));
        EXPECT_EQ(g.back(), 70);  // the base number is in every grid
        for (std::size_t i = 0; i + 1 < g.size(); ++i) EXPECT_EQ(g[i] % 2, 1);
    }
    EXPECT_TRUE(HoldsItsGuarantee(s));
}

// Every line of the nine shipped catalogues names a system file that opens with the default key,
// has the line's parameters, numbers 1..n with the base numbers first and in every grid, and holds
// its guarantee for every possible draw. No other system file ships.
TEST(ShippedCatalogue, EveryLineIsAVerifiedSystem) {
    const QString systemsFolder = kProgram + u'/' + QString::fromUtf8(SettingsTexts::SystemsFolder) + QString::fromUtf8("/Catalogue");
    std::set<QString> named;
    int total = 0;
    for (int k = Catalogue::MinK; k <= Catalogue::MaxK; ++k) {
        const auto lines = Catalogue::Load(kProgram + u'/' + Catalogue::FileName(k));
        ASSERT_TRUE(lines.ok()) << lines.message().toStdString();
        EXPECT_FALSE(lines.value().isEmpty());
        for (const QString& line : lines.value()) {
            SCOPED_TRACE(QString("k=%1 %2").arg(k).arg(line).toStdString());
            const auto params = Catalogue::ParseLine(line, k);
            ASSERT_TRUE(params.ok()) << params.message().toStdString();
            const SystemeParams& p = params.value();
            EXPECT_EQ(line, Catalogue::FormatLine(p));
            const QString name = Catalogue::SystemeFileName(p);
            EXPECT_TRUE(named.insert(name).second);
            const auto systeme = Catalogue::OpenSysteme(systemsFolder + u'/' + name, kKey, p);
            ASSERT_TRUE(systeme.ok()) << systeme.message().toStdString();
            const Systeme& s = systeme.value();
            for (int i = 0; i < p.B; ++i) EXPECT_EQ(s.Base()[std::size_t(i)], i + 1);
            for (int i = 0; i < p.N - p.B; ++i) EXPECT_EQ(s.Selection()[std::size_t(i)], p.B + 1 + i);
            for (int j = 0; j < p.G; ++j)
                for (int i = 0; i < p.B; ++i) ASSERT_EQ(s.Grille(j)[std::size_t(i)], i + 1);
            EXPECT_LE(p.Y, 20);  // never more than a draw's numbers
            EXPECT_TRUE(HoldsItsGuarantee(s));
            ++total;
        }
    }
    EXPECT_EQ(int(QDir(systemsFolder).entryList(QDir::Files).size()), total);
}

TEST(ShippedCatalogue, FirstSystemOfSizeTwoIsTheStartUpOne) {
    const auto lines = Catalogue::Load(kProgram + "/Catalogue02.txt");
    ASSERT_TRUE(lines.ok() && !lines.value().isEmpty());
    const SystemeParams first = Catalogue::ParseLine(lines.value().front(), 2).value();
    EXPECT_EQ(first, SystemeEnMemoire().SystemeCharge());
    EXPECT_EQ(Catalogue::SystemeLabel(first), QString::fromUtf8("Système de 4 combinaisons à 2 numéros (Base 0) :"));
    EXPECT_EQ(Catalogue::GuaranteeLabel(first), QString::fromUtf8("Vous êtes assuré d'obtenir 2 numéros sur 2\n"
                                                                  "si 3 numéros sortent parmi votre sélection de 5"));
}

// Every file under `folder`, hidden ones included, by its path below it, with its bytes; a folder
// shows as its path and "/".
std::map<QString, QByteArray> Snapshot(const QString& folder) {
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QDir(folder).relativeFilePath(path);
        if (it.fileInfo().isDir()) {
            files[name + u'/'] = {};
            continue;
        }
        QFile f(path);
        files[name] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("illisible");
    }
    return files;
}

// The systems tool puts a new catalogue in place whole or not at all. A rename that fails at any
// step (the old systems folder or an old list stepping aside, a new one taking its place) leaves
// every list and every system with the bytes they had, the size missing before still missing,
// and nothing beside them; a systems folder not fully written does the same. Without a failure
// the new catalogue stands alone.
TEST(CatalogueReplace, AFailureAtAnyStepLeavesTheOldCatalogueWhole) {
    const QString systemsBelow = QString::fromUtf8("Systèmes/Catalogue");
    const auto makeOld = [&](const QString& program) {
        for (int k = 2; k <= 9; ++k) {  // no catalogue of size 10 yet
            QFile f(program + u'/' + Catalogue::FileName(k));
            if (!f.open(QIODevice::WriteOnly) || f.write("ancien " + QByteArray::number(k) + "\r\n") <= 0) return false;
        }
        if (!QDir(program).mkpath(systemsBelow)) return false;
        for (const char* name : {"a.syr", "b.syr"}) {
            QFile f(program + u'/' + systemsBelow + u'/' + QString::fromLatin1(name));
            if (!f.open(QIODevice::WriteOnly) || f.write(QByteArray("ancien ") + name) <= 0) return false;
        }
        return true;
    };
    std::map<int, QByteArray> lists;
    for (int k = 2; k <= 10; ++k) lists[k] = "nouveau " + QByteArray::number(k) + "\r\n";
    const auto writeSystems = [](bool whole) {
        return [whole](const QString& fresh) {
            for (const char* name : {"s1.syr", "s2.syr", "s3.syr"}) {
                if (!whole && QByteArray(name) == "s3.syr") return Outcome::Failure(QStringLiteral("abandon"));
                const Outcome saved = SaveFileBytes(fresh + u'/' + QString::fromLatin1(name),
                                                    QByteArray("nouveau ") + name, QStringLiteral("Impossible"));
                if (!saved) return saved;
            }
            return Outcome::Ok();
        };
    };
    // Fails the rename numbered `failAt` (0: none) and counts them all.
    struct Run {
        int failAt = 0;
        int renames = 0;
        RenameFn Rename() {
            return [this](const QString& from, const QString& to) {
                if (++renames == failAt) {
                    errno = EIO;
                    return false;
                }
                return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
            };
        }
    };

    QTemporaryDir whole;
    ASSERT_TRUE(makeOld(whole.path()));
    Run counted;
    const Outcome done = Catalogue::Replace(whole.path(), lists, writeSystems(true), counted.Rename());
    ASSERT_TRUE(done.ok()) << done.message().toStdString();
    std::map<QString, QByteArray> expected;
    for (int k = 2; k <= 10; ++k) expected[Catalogue::FileName(k)] = lists[k];
    expected[QString::fromUtf8("Systèmes/")] = {};
    expected[systemsBelow + u'/'] = {};
    for (const char* name : {"s1.syr", "s2.syr", "s3.syr"})
        expected[systemsBelow + u'/' + QString::fromLatin1(name)] = QByteArray("nouveau ") + name;
    EXPECT_EQ(Snapshot(whole.path()), expected);
    // The folder and eight old lists step aside and are followed by the new ones; the tenth list has none.
    EXPECT_EQ(counted.renames, 19);

    // The entry a rename moves: the systems folder (renames 1 and 2), then the lists of sizes 2 to 9
    // (two renames each) and the list of size 10 (one). A failure names it.
    const auto movedBy = [&](const QString& program, int rename) {
        if (rename <= 2) return QDir(program).filePath(systemsBelow);
        return QDir(program).filePath(Catalogue::FileName(std::min(10, 2 + (rename - 3) / 2)));
    };
    const QString ioFailure = QString::fromUtf8(
        "Impossible d'écrire le catalogue des systèmes « %1 » : erreur "
        "d'entrée-sortie du disque.");
    for (int failAt = 0; failAt <= counted.renames; ++failAt) {
        SCOPED_TRACE(failAt == 0 ? std::string("the systems are not all written") : "rename " + std::to_string(failAt));
        QTemporaryDir dir;
        ASSERT_TRUE(makeOld(dir.path()));
        const std::map<QString, QByteArray> before = Snapshot(dir.path());
        Run run{failAt};
        const Outcome replaced = Catalogue::Replace(dir.path(), lists, writeSystems(failAt != 0), run.Rename());
        ASSERT_FALSE(replaced.ok());
        EXPECT_EQ(replaced.message(),
                  failAt == 0 ? QStringLiteral("abandon") : ioFailure.arg(movedBy(dir.path(), failAt)));
        EXPECT_EQ(Snapshot(dir.path()), before);
    }

    // The disk turns read-only part-way: from one rename on, every rename fails, the putting back
    // included. Nothing old is ever removed: each old list and system keeps its bytes, in its
    // place or under the hidden name the message gives for it, and the message says the
    // catalogue is left incomplete. No new list is left under its temporary name.
    for (int failFrom = 1; failFrom <= counted.renames; ++failFrom) {
        SCOPED_TRACE("every rename from " + std::to_string(failFrom));
        QTemporaryDir dir;
        ASSERT_TRUE(makeOld(dir.path()));
        const std::map<QString, QByteArray> before = Snapshot(dir.path());
        int renames = 0;
        const RenameFn failing = [&](const QString& from, const QString& to) {
            if (++renames >= failFrom) {
                errno = EROFS;
                return false;
            }
            return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
        };
        const Outcome replaced = Catalogue::Replace(dir.path(), lists, writeSystems(true), failing);
        ASSERT_FALSE(replaced.ok());
        const QString message = replaced.message();
        const QString told = QString::fromUtf8(
                                 "Impossible d'écrire le catalogue des systèmes « %1 » : le disque est "
                                 "en lecture seule.")
                                 .arg(movedBy(dir.path(), failFrom));
        EXPECT_TRUE(message.startsWith(told)) << message.toStdString();
        // Where each old entry that could not come back waits.
        std::map<QString, QString> keptAs;
        static const QRegularExpression kept(QString::fromUtf8("l'ancien « ([^»]+) » est dans « ([^»]+) »"));
        for (auto m = kept.globalMatch(message); m.hasNext();) {
            const QRegularExpressionMatch one = m.next();
            keptAs[one.captured(1)] = one.captured(2);
        }
        EXPECT_EQ(message.contains(QString::fromUtf8("Il reste incomplet")), !keptAs.empty()) << message.toStdString();
        // Once a step moved an old one aside, it cannot come back.
        EXPECT_EQ(keptAs.empty(), failFrom == 1) << message.toStdString();
        const std::map<QString, QByteArray> after = Snapshot(dir.path());
        for (const auto& [name, bytes] : before) {
            if (name.endsWith(u'/')) continue;
            const QString path = dir.filePath(name);
            if (after.count(name) && after.at(name) == bytes) continue;
            const auto waiting = std::find_if(keptAs.begin(), keptAs.end(), [&](const auto& entry) {
                return path == entry.first || path.startsWith(entry.first + u'/');
            });
            ASSERT_NE(waiting, keptAs.end()) << name.toStdString() << " lost; " << message.toStdString();
            EXPECT_EQ(ReadAll(waiting->second + path.mid(waiting->first.size())), bytes) << name.toStdString();
        }
        for (const auto& [name, bytes] : after)
            EXPECT_FALSE(name.endsWith(QStringLiteral(".nouveau"))) << name.toStdString();
    }
}

}  // namespace
