/*
 * Tests the loading of a combination list from a ZIP archive against a draw table of 100 draws.
 * Zip builds archives in memory with QuaZip, and FromText wraps a text as member essai.lst of an
 * archive named essai.lcz before reading it. The text is a header of five integers (record count,
 * size k, storage mode, first and last draw), followed by the records. For mode 0 and k = 2, each
 * record has seven values: five rank values, then the two numbers. The tests cover the accepted
 * spellings, the mode-1 layout that follows the pay table, the refusal reason for each bad value,
 * which member of an archive is read, and the fact that loading writes no file.
 */
#include "CombFixture.h"

#include "comblists/BufferListFile.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <utility>
#include <vector>

namespace {

// The draw table's length: every list interval must lie within 1..100.
constexpr int kDraws = 100;

// An archive written by QuaZip with whatever member names it is given.
QByteArray Zip(const std::vector<std::pair<QString, QByteArray>>& members) {
    // The archive is written into a QBuffer over bytes; a failed open only records a test failure,
    // so the bytes are still returned.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    zip.setUtf8Enabled(true);
    EXPECT_TRUE(zip.open(QuaZip::mdCreate));
    for (const auto& [name, content] : members) {
        QuaZipFile file(&zip);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly, QuaZipNewInfo(name)));
        file.write(content);
        file.close();
    }
    zip.close();
    return bytes;
}

// The member read is named after the archive's base name, so essai.lcz looks for essai.lst; error
// messages quote essai.lcz.
OutcomeOf<CombList> FromText(const QByteArray& text, const CombRankTable& ranks = StandardRanks()) {
    return BufferListFile::ReadArchive(Zip({{QStringLiteral("essai.lst"), text}}), QStringLiteral("/x/essai.lcz"), ranks,
                                       kDraws);
}

std::vector<std::vector<qint16>> RecordsOf(const CombList& list) { return Records(list); }

// An empty list still carries its header: count 0, 5 numbers, mode 2 (TousLesRangs) and interval 1
// to 100.
TEST(BufferListFile, TheExamplesLoad) {
    const OutcomeOf<CombList> empty = FromText("0 5 2 1 100");
    ASSERT_TRUE(empty) << empty.message().toStdString();
    EXPECT_TRUE(empty.value().IsEmpty());
    EXPECT_EQ(empty.value().NbNumeros(), 5);
    EXPECT_EQ(empty.value().Mode(), ModeStockage::TousLesRangs);
    EXPECT_EQ(empty.value().Interval(), (Intervalle{1, 100}));

    const std::vector<std::vector<qint16>> pairs = {{3, -1, 5, 0, 1, 12, 40}, {2, 4, 6, 1, 2, 7, 9}};
    // Values may be separated by spaces, newlines, CRLF pairs or tabs, and trailing blank lines
    // are allowed; each spelling holds the same two records.
    for (const QByteArray& text : {QByteArray("2 2 0 1 100 3 -1 5 0 1 12 40 2 4 6 1 2 7 9"),
                                   QByteArray("2\n2\n0\n1\n100\n3\n-1\n5\n0\n1\n12\n40\n2\n4\n6\n1\n2\n7\n9\n"),
                                   QByteArray("2 2 0 1 100\r\n3 -1 5 0 1 12 40\r\n\t 2 4 6 1 2 7 9\r\n\r\n")}) {
        const OutcomeOf<CombList> read = FromText(text);
        ASSERT_TRUE(read) << read.message().toStdString();
        EXPECT_EQ(RecordsOf(read.value()), pairs);
        EXPECT_EQ(read.value().MainRank(0), (CombRank{3, -1, 5, 0, 1}));
    }

    // Values after the announced records are left unread: the announced records load.
    for (const QByteArray& text : {QByteArray("1 2 0 1 100 3 -1 5 0 1 12 40 7"),
                                   QByteArray("1 2 0 1 100 3 -1 5 0 1 12 40 2 4 6 1 2 7 9"),
                                   QByteArray("1 2 0 1 100 3 -1 5 0 1 12 40\nfin de liste x1\n")}) {
        const OutcomeOf<CombList> read = FromText(text);
        ASSERT_TRUE(read) << read.message().toStdString();
        EXPECT_EQ(RecordsOf(read.value()), (std::vector<std::vector<qint16>>{pairs.front()}));
    }
}

TEST(BufferListFile, ModeOneRecordsFollowThePayTableInForce) {
    // k = 6 in mode 1: 4 blocks with the standard table (ranks 3..6), 3 with a hole at rank 4.
    QByteArray text = "1 6 1 1 100";
    // Four blocks of five zeros make 20 values; with the six numbers the record is 26 long,
    // matching the standard mode-1 layout for k = 6. HoleRanks has only three blocks for k = 6 (21
    // values), so the same text no longer lines up and is refused.
    for (int i = 0; i < 4 * 5; ++i) text += " 0";
    text += " 1 2 3 4 5 6";
    EXPECT_TRUE(FromText(text, StandardRanks()));
    const OutcomeOf<CombList> other = FromText(text, HoleRanks());
    ASSERT_FALSE(other);
    EXPECT_TRUE(other.message().startsWith(QStringLiteral("Liste « essai.lcz » invalide : ")));
}

// The number of values expected is 5 + count × record length: two records of 7 give 19, and only
// 12 are given in the second case. The count must be 0..32736, k 2..10, the mode 0..2, and the
// interval ordered and within 1..100. Values must fit in 16 bits, numbers must be 1..70 and
// strictly increasing. Digits too long for an integer are refused as not an integer, not as out of
// range.
TEST(BufferListFile, BadTextsAreRefusedWithTheirReason) {
    struct Case {
        QByteArray text;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"", "le texte se termine avant la fin de la liste (5 valeurs attendues, 0 lues)."},
        {"2 2 0 1 100 3 -1 5 0 1 12 40", "le texte se termine avant la fin de la liste (19 valeurs attendues, 12 lues)."},
        {"1 2 0 1 1x0", "« 1x0 » n'est pas un nombre entier."},
        {"1 2 0 1 100 3 - 5 0 1 12 40", "« - » n'est pas un nombre entier."},
        {"-1 2 0 1 100", "-1 combinaisons annoncées (il en faut de 0 à 32736)."},
        {"32737 2 0 1 100", "32737 combinaisons annoncées (il en faut de 0 à 32736)."},
        {"99999999999999999999 2 0 1 100", "« 99999999999999999999 » n'est pas un nombre entier."},
        {"0 11 0 1 100", "des combinaisons de 11 numéros (il en faut de 2 à 10)."},
        {"0 1 0 1 100", "des combinaisons de 1 numéros (il en faut de 2 à 10)."},
        {"0 2 3 1 100", "le mode de stockage 3 n'existe pas (0, 1 ou 2)."},
        {"0 2 0 0 150", "l'intervalle 0 à 150 n'est pas dans la table des tirages (1 à 100)."},
        {"0 2 0 1 101", "l'intervalle 1 à 101 n'est pas dans la table des tirages (1 à 100)."},
        {"0 2 0 60 50", "l'intervalle 60 à 50 n'est pas dans la table des tirages (1 à 100)."},
        {"1 2 0 1 100 70000 -1 5 0 1 12 40", "la valeur 70000 de la combinaison 1 ne tient pas sur 16 bits."},
        {"1 2 0 1 100 3 -1 5 0 1 12 71", "la combinaison 1 contient 71, qui n'est pas un numéro de 1 à 70."},
        {"1 2 0 1 100 3 -1 5 0 1 0 40", "la combinaison 1 contient 0, qui n'est pas un numéro de 1 à 70."},
        {"2 2 0 1 100 3 -1 5 0 1 12 40 3 -1 5 0 1 40 12", "les numéros de la combinaison 2 ne sont pas distincts et croissants."},
        {"1 2 0 1 100 3 -1 5 0 1 12 12", "les numéros de la combinaison 1 ne sont pas distincts et croissants."},
    };
    for (const Case& c : cases) {
        const OutcomeOf<CombList> read = FromText(c.text);
        ASSERT_FALSE(read) << c.text.constData();
        EXPECT_EQ(read.message(), QStringLiteral("Liste « essai.lcz » invalide : ") + QString::fromUtf8(c.reason))
            << c.text.constData();
    }
}

// Loads real files from a temporary folder and checks that the member is chosen only by its exact
// name and that no file is created next to the archive or above it.
TEST(BufferListFile, OnlyTheExpectedMemberIsReadAndNothingIsWritten) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The archive lies one folder down, so that "../x" would land in the temporary folder.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("listes")));
    const QString folder = dir.filePath(QStringLiteral("listes"));
    const QString path = QDir(folder).filePath(QStringLiteral("essai.xyz"));
    // Each case overwrites the same file; QFile closes it when the lambda returns.
    const auto write = [&](const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    struct Case {
        const char* name;
        QByteArray bytes;
        QString message;  // empty: loads
    };
    const QByteArray good = "1 2 0 1 100 3 -1 5 0 1 12 40";
    const std::vector<Case> cases = {
        {"the member named after the archive", Zip({{QStringLiteral("autre.txt"), "x"}, {QStringLiteral("essai.lst"), good}}), QString()},
        {"a missing member", Zip({{QStringLiteral("autre.lst"), good}}),
         QStringLiteral("L'archive « essai.xyz » ne contient pas de liste (« essai.lst » est absent).")},
        {"a member named ../x", Zip({{QStringLiteral("../x"), good}, {QStringLiteral("../essai.lst"), good}}),
         QStringLiteral("L'archive « essai.xyz » ne contient pas de liste (« essai.lst » est absent).")},
        {"not a ZIP file", QByteArray("2 2 0 1 100 3 -1 5 0 1 12 40 2 4 6 1 2 7 9"),
         QStringLiteral("Le fichier « essai.xyz » n'est pas une archive ZIP lisible.")},
        {"a truncated archive", Zip({{QStringLiteral("essai.lst"), good}}).left(40),
         QStringLiteral("Le fichier « essai.xyz » n'est pas une archive ZIP lisible.")},
    };
    for (const Case& c : cases) {
        write(c.bytes);
        // The file is named essai.xyz, yet essai.lst is still the member looked for, and messages
        // quote essai.xyz.
        const OutcomeOf<CombList> read = BufferListFile::Load(path, StandardRanks(), kDraws);
        if (c.message.isEmpty()) {
            ASSERT_TRUE(read) << c.name << read.message().toStdString();
            EXPECT_EQ(read.value().Count(), 1);
        } else {
            ASSERT_FALSE(read) << c.name;
            EXPECT_EQ(read.message(), c.message) << c.name;
        }
        // Nothing beside the archive, nothing above it.
        EXPECT_EQ(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"essai.xyz"}) << c.name;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"listes"}) << c.name;
    }
    // A path that does not exist gets its own message, distinct from the one for an unreadable
    // archive.
    const OutcomeOf<CombList> missing = BufferListFile::Load(dir.filePath(QStringLiteral("absent.lcz")), StandardRanks(), kDraws);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.message(),
              QStringLiteral("Impossible de lire le fichier « absent.lcz » : le fichier n'existe pas."));
}

}  // namespace
