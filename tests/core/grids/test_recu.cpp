/*
 * Tests the receipt of play: its text format holding grids and Joker+ numbers, parsing with
 * messages that name the line at fault, saving by appending or replacing, and the checks on a
 * participation date. It also drives the typing of Joker+ numbers one at a time. WriteRecu and
 * ParseRecu are checked to round-trip. In append mode SaveRecu reads the existing file first, so a
 * bad, oversized or folder target is refused and left as it was. Failed writes are forced with a
 * blocking file, a zero file-size limit, and a folder or a link to one.
 */
#include "../../support/DrawTestSupport.h"
#include "../../support/FileSizeLimit.h"
#include "grids/JokerSaisie.h"
#include "grids/Recu.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// The stake table handed to every parse and save below.
const std::vector<double> kRecuStakes = {1, 2, 3, 5, 10};

// Builds a grid with the given stake code and numbers in order, counting each into Count.
GrilleRecord Grille(double code, std::initializer_list<int> numbers) {
    GrilleRecord g;
    g.StakeCode = code;
    for (int n : numbers)
        g.Numbers[std::size_t(g.Count++)] = std::uint8_t(n);
    return g;
}

// Builds a receipt from grids appended in order and a Joker+ list moved in whole.
Recu MakeRecu(std::initializer_list<GrilleRecord> grilles, std::vector<JokerEntry> jokers) {
    Recu r;
    for (const GrilleRecord& g : grilles)
        r.Grilles.Append(g);
    r.Jokers = std::move(jokers);
    return r;
}

// Gives an empty array when the file cannot be opened.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE inside a void helper returns from the helper only, so a failed open skips the write
// but lets the calling test go on.
void WriteAll(const QString& path, const QByteArray& data) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

}  // namespace

TEST(Recu, SplitsAndCodesJokerNumbers) {
    // The number is padded on the left to seven digits, one digit per element.
    EXPECT_EQ(SplitJokerNumber(12345), (JokerDigits{0, 0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(SplitJokerNumber(9999999), (JokerDigits{9, 9, 9, 9, 9, 9, 9}));
    // JokerStakeCode(1, true) gives 4 and (0, false) gives 1; JokerStake maps code 3 to 2 and code
    // 4 to 4.
    EXPECT_EQ(JokerStakeCode(1, true), 4);
    EXPECT_EQ(JokerStakeCode(0, false), 1);
    EXPECT_EQ(JokerStake(3), 2);
    EXPECT_EQ(JokerStake(4), 4);
}

TEST(Recu, WritesTheExampleOfTheFormat) {
    const Recu recu = MakeRecu({Grille(2, {3, 5})}, {JokerEntry{{0, 4, 2, 7, 9, 1, 3}, 3}});
    // Layout: the grid count, then one line per grid with stake code, count and numbers, then the
    // Joker+ count and one line per entry with seven digits, its code and a trailing space, every
    // line ending in CRLF. With no entries, the count 0 is still written.
    EXPECT_EQ(WriteRecu(recu), QByteArray("1\r\n2 2 3 5\r\n1\r\n0 4 2 7 9 1 3 3 \r\n"));
    EXPECT_EQ(WriteRecu(MakeRecu({Grille(1, {1, 2})}, {})), QByteArray("1\r\n1 2 1 2\r\n0\r\n"));
}

TEST(Recu, RoundTripsAndReadsLineFeedsAndMissingSection) {
    const Recu recu = MakeRecu({Grille(12, {3, 17, 28, 44, 69}), Grille(105, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10})},
                               {JokerEntry{{1, 2, 3, 4, 5, 6, 7}, 1}, JokerEntry{{0, 0, 0, 0, 0, 0, 0}, 4}});
    const QByteArray bytes = WriteRecu(recu);
    // The last argument is the file name that error messages quote.
    const auto read = ParseRecu(bytes, kRecuStakes, "r.rdj");
    ASSERT_TRUE(read) << read.message().toStdString();
    EXPECT_TRUE(SameGrilles(read.value().Grilles, recu.Grilles));
    EXPECT_EQ(read.value().Jokers, recu.Jokers);
    // Writing the parsed receipt again gives the same bytes, so reading loses nothing the writer
    // puts out.
    EXPECT_EQ(WriteRecu(read.value()), bytes);

    QByteArray lf = bytes;
    // LF-only line endings parse to the same entries.
    lf.replace("\r\n", "\n");
    EXPECT_EQ(ParseRecu(lf, kRecuStakes, "r.rdj").value().Jokers, recu.Jokers);

    // A file that stops after the grids gives an empty Joker+ list rather than an error.
    const auto noSection = ParseRecu("1\r\n2 2 3 5\r\n", kRecuStakes, "r.rdj");
    ASSERT_TRUE(noSection);
    EXPECT_TRUE(noSection.value().Jokers.empty());
    // Values written as reals are whole values all the same.
    EXPECT_EQ(ParseRecu("1\n2 2 3 5\n1\n0 4 2 7 9 1 3.0 3 \n", kRecuStakes, "r.rdj").value().Jokers.size(), 1u);
}

TEST(Recu, RefusesMalformedFilesNamingTheLine) {
    struct Case {
        const char* data;
        const char* message;
    };
    // Each case breaks one rule. 'x' and -1 fail as an entry count, 10000 fails as a number, 10
    // and 2.5 fail as digits, codes 5 and 0 are unknown, and a line after the last entry is extra
    // data. 71 is outside the grid numbers, and 30001 grids exceed the capacity. Short entries are
    // reported at the end of the file rather than at a line.
    const Case cases[] = {
        {"1\r\n2 2 3 5\r\nx\r\n", "ligne 3 : « x » n'est pas un nombre de numéros JOKER+ valide"},
        {"1\r\n2 2 3 5\r\n-1\r\n", "ligne 3 : « -1 » n'est pas un nombre de numéros JOKER+ valide"},
        {"1\r\n2 2 3 5\r\n10000\r\n", "ligne 3 : « 10000 » n'est pas un nombre"},
        {"1\r\n2 2 3 5\r\n2\r\n0 4 2 7 9 1 3 3 \r\n", "fin du fichier : 2 numéros JOKER+ annoncés, 1 trouvés."},
        {"1\r\n2 2 3 5\r\n1\r\n0 4 2 7 9 1 3 \r\n", "fin du fichier : 1 numéros JOKER+ annoncés, 0 trouvés."},
        {"1\r\n2 2 3 5\r\n1\r\n0 4 10 7 9 1 3 3 \r\n", "ligne 4 : le numéro JOKER+ 1 contient « 10 »"},
        {"1\r\n2 2 3 5\r\n1\r\n0 4 2.5 7 9 1 3 3 \r\n", "ligne 4 : le numéro JOKER+ 1 contient « 2.5 »"},
        {"1\r\n2 2 3 5\r\n1\r\n0 4 2 7 9 1 3 5 \r\n", "ligne 4 : le numéro JOKER+ 1 a un code de mise inconnu (« 5 »)"},
        {"1\r\n2 2 3 5\r\n1\r\n0 4 2 7 9 1 3 0 \r\n", "le numéro JOKER+ 1 a un code de mise inconnu (« 0 »)"},
        {"1\r\n2 2 3 5\r\n1\r\n0 4 2 7 9 1 3 3 \r\n7\r\n", "ligne 5 : données en trop après le dernier des 1"},
        {"1\r\n2 2 3 71\r\n0\r\n", "ligne 2 : la grille 1 contient « 71 »"},
        {"30001\r\n", "30001 grilles dépassent la capacité"},
    };
    for (const Case& c : cases) {
        const auto read = ParseRecu(c.data, kRecuStakes, "20240105.rdj");
        ASSERT_FALSE(read) << c.data;
        // Every message starts with the same prefix quoting the file name, whatever the fault.
        EXPECT_TRUE(read.message().startsWith(QStringLiteral("Fichier de grilles « 20240105.rdj » invalide"))) << c.data;
        EXPECT_TRUE(read.message().contains(QString::fromUtf8(c.message))) << read.message().toStdString();
    }
}

TEST(Recu, JokerStoreKeepsItsEntriesUntilCommit) {
    // SetJokers installs the current list; Read parses a Joker+ section that Jokers() does not
    // show until Commit.
    JokerStore store;
    store.SetJokers({JokerEntry{{1, 1, 1, 1, 1, 1, 1}, 2}});
    // Code 9 is unknown, so Read fails and the current single entry stays.
    GrlTokenReader bad("1\n0 4 2 7 9 1 3 9\n");
    EXPECT_FALSE(store.Read(bad, "r.rdj"));
    EXPECT_EQ(store.Jokers().size(), 1u);
    GrlTokenReader good("2\n0 4 2 7 9 1 3 3\n1 2 3 4 5 6 7 1\n");
    ASSERT_TRUE(store.Read(good, "r.rdj"));
    // Before Commit the old entry, with code 2, is still the one shown.
    EXPECT_EQ(store.Jokers()[0].Code, 2);
    store.Commit();
    // After Commit the two entries read replace the old one, in file order.
    ASSERT_EQ(store.Jokers().size(), 2u);
    EXPECT_EQ(store.Jokers()[1].Code, 1);
}

TEST(Recu, SavesAppendsAndReplaces) {
    QTemporaryDir dir;
    // RecuPath puts the date as yyyymmdd with the .rdj extension inside the given folder.
    const QString path = RecuPath(dir.filePath("Grilles"), QDate(2024, 1, 5));
    EXPECT_TRUE(path.endsWith("/Grilles/20240105.rdj"));
    const Recu first = MakeRecu({Grille(1, {1, 2}), Grille(2, {3, 4})}, {JokerEntry{{1, 2, 3, 4, 5, 6, 7}, 1}});
    const Recu second = MakeRecu({Grille(5, {5, 6})}, {JokerEntry{{7, 6, 5, 4, 3, 2, 1}, 4}});

    ASSERT_TRUE(SaveRecu(path, first, RecuWriteMode::Ajouter, kRecuStakes));  // nothing to append to yet
    EXPECT_EQ(ReadAll(path), WriteRecu(first));

    const auto merged = SaveRecu(path, second, RecuWriteMode::Ajouter, kRecuStakes);
    ASSERT_TRUE(merged) << merged.message().toStdString();
    // Appending puts the new grids and entries after the existing ones and rewrites both counts: 2
    // + 1 grids and 1 + 1 entries.
    EXPECT_EQ(ReadAll(path), QByteArray("3\r\n1 2 1 2\r\n2 2 3 4\r\n5 2 5 6\r\n2\r\n1 2 3 4 5 6 7 1 \r\n7 6 5 4 3 2 1 4 \r\n"));
    EXPECT_EQ(merged.value().Grilles.Count(), 3);

    // Replacing writes the new receipt alone, whatever the file held.
    ASSERT_TRUE(SaveRecu(path, second, RecuWriteMode::Remplacer, kRecuStakes));
    EXPECT_EQ(ReadAll(path), WriteRecu(second));
}

TEST(Recu, RefusesAMergePastTheCapacityOrOverABadFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("20240105.rdj");
    Recu big;
    // 20000 grids here plus 10001 below makes 30001, one over the capacity.
    for (int i = 0; i < 20000; ++i)
        big.Grilles.Append(Grille(1, {1 + i % 60, 70}));
    Recu more;
    for (int i = 0; i < 10001; ++i)
        more.Grilles.Append(Grille(2, {1 + i % 60, 70}));
    ASSERT_TRUE(SaveRecu(path, big, RecuWriteMode::Remplacer, kRecuStakes));
    const QByteArray before = ReadAll(path);
    // The refused merge names the count already held and leaves the file byte for byte.
    const auto refused = SaveRecu(path, more, RecuWriteMode::Ajouter, kRecuStakes);
    ASSERT_FALSE(refused);
    EXPECT_TRUE(refused.message().contains(QStringLiteral("20000 grilles"))) << refused.message().toStdString();
    EXPECT_EQ(ReadAll(path), before);
    more.Grilles.DropLast();
    ASSERT_TRUE(SaveRecu(path, more, RecuWriteMode::Ajouter, kRecuStakes));  // exactly 30,000

    // Code 7 is not a Joker+ code the parser knows, so the existing file fails to read and the
    // append is refused without touching it.
    WriteAll(path, "1\r\n2 2 3 5\r\n1\r\n0 4 2 7 9 1 3 7 \r\n");
    const auto bad = SaveRecu(path, more, RecuWriteMode::Ajouter, kRecuStakes);
    ASSERT_FALSE(bad);
    EXPECT_TRUE(bad.message().startsWith(QStringLiteral("Le reçu existant ne peut pas être complété")));
    EXPECT_EQ(ReadAll(path), QByteArray("1\r\n2 2 3 5\r\n1\r\n0 4 2 7 9 1 3 7 \r\n"));

    // A file past the size of any receipt is named as too large, and left as it is.
    QFile huge(path);
    // resize grows the file one byte past MaxGrlFileSize; the size check refuses it by name before
    // parsing, and the file keeps its size.
    ASSERT_TRUE(huge.resize(MaxGrlFileSize + 1));
    const auto tooLarge = SaveRecu(path, more, RecuWriteMode::Ajouter, kRecuStakes);
    ASSERT_FALSE(tooLarge);
    EXPECT_EQ(tooLarge.message(),
              QString::fromUtf8("Le reçu existant ne peut pas être complété : Le fichier « %1 » dépasse 16 Mo : c'est trop "
                                "pour un Reçu de Jeu.")
                  .arg(path));
    EXPECT_EQ(QFileInfo(path).size(), MaxGrlFileSize + 1);
}

TEST(Recu, AFailedSaveIsReportedAndKeepsTheOldFile) {
    QTemporaryDir dir;
    // A file named Grilles stands where the folder would go, so the folder cannot be created.
    WriteAll(dir.filePath("Grilles"), "a file where the folder should be");
    const auto noFolder = SaveRecu(dir.filePath("Grilles/20240105.rdj"), MakeRecu({Grille(1, {1, 2})}, {}),
                                   RecuWriteMode::Remplacer, kRecuStakes);
    ASSERT_FALSE(noFolder);
    EXPECT_TRUE(noFolder.message().contains(QStringLiteral("ne peut pas être créé"))) << noFolder.message().toStdString();

    // A disk that takes no byte more, as root too.
    const QString path = dir.filePath("20240105.rdj");
    WriteAll(path, "old");
    OutcomeOf<Recu> saved = Recu{};
    {
        // The limit holds only inside this block, so the save runs under it and the checks below
        // run after it is lifted.
        FileSizeLimit full(0);
        ASSERT_TRUE(full.Applied());
        saved = SaveRecu(path, MakeRecu({Grille(1, {1, 2})}, {}), RecuWriteMode::Remplacer, kRecuStakes);
    }
    ASSERT_FALSE(saved);
    EXPECT_TRUE(saved.message().startsWith(QStringLiteral("Impossible d'enregistrer le Reçu de Jeu")));
    EXPECT_TRUE(saved.message().endsWith(QStringLiteral("Le fichier précédent est conservé."))) << saved.message().toStdString();
    EXPECT_EQ(ReadAll(path), QByteArray("old"));
    // Only the old receipt and the blocking file remain, hidden files included, so the failed save
    // leaves nothing else in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), (QStringList{"20240105.rdj", "Grilles"}));
}

// A folder where the receipt goes, or a link to one: adding to it and replacing it are refused
// for the same reason, and the folder keeps what it holds.
TEST(Recu, AFolderIsNoReceiptToCompleteNorToReplace) {
    // Four runs: a folder or a link to one, each appended to and replaced.
    for (const bool throughLink : {false, true}) {
        for (const RecuWriteMode mode : {RecuWriteMode::Ajouter, RecuWriteMode::Remplacer}) {
            SCOPED_TRACE(std::string(throughLink ? "a link to a folder" : "a folder") +
                         (mode == RecuWriteMode::Ajouter ? ", added to" : ", replaced"));
            QTemporaryDir dir;
            const QString folder = dir.filePath(throughLink ? "ailleurs" : "20240105.rdj");
            ASSERT_TRUE(QDir().mkdir(folder));
            WriteAll(folder + "/dedans.txt", "gardé");
            const QString path = dir.filePath("20240105.rdj");
            if (throughLink) {
                // The link sits at the receipt's path and points to the folder named ailleurs.
                ASSERT_TRUE(QFile::link(folder, path));
            }
            const auto saved = SaveRecu(path, MakeRecu({Grille(1, {1, 2})}, {}), mode, kRecuStakes);
            ASSERT_FALSE(saved);
            EXPECT_EQ(saved.message(),
                      QString::fromUtf8("Impossible d'enregistrer le Reçu de Jeu dans le fichier « %1 » : "
                                        "c'est un dossier, pas un fichier.")
                          .arg(path));
            // The folder keeps its one file and that file's content, and a link is still a link
            // afterwards.
            EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                      QStringList{"dedans.txt"});
            EXPECT_EQ(ReadAll(folder + "/dedans.txt"), QByteArray("gardé"));
            EXPECT_EQ(QFileInfo(path).isSymLink(), throughLink);
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
                      throughLink ? (QStringList{"20240105.rdj", "ailleurs"}) : QStringList{"20240105.rdj"});
        }
    }
}

TEST(Recu, ChecksTheParticipationDate) {
    DrawTable draws;
    // The table holds a single draw, on 5 Oct 1993.
    draws.Append(drawtest::MakeDraw(19931005, 1));
    const QDate today(2024, 1, 5);
    EXPECT_TRUE(CheckParticipationDate(QDate(1993, 10, 5), draws, today));
    EXPECT_FALSE(CheckParticipationDate(QDate(1993, 10, 6), draws, today));
    // 18 Jan 1996 passes with no draw on that day, while 6 Oct 1993 and 1 Jan 1995 fail, so a
    // matching draw is asked only of the earlier dates.
    EXPECT_TRUE(CheckParticipationDate(QDate(1996, 1, 18), draws, today));
    // Today plus 30 days is the last date accepted; 31 days is refused with its own message.
    EXPECT_TRUE(CheckParticipationDate(today.addDays(30), draws, today));
    const Outcome late = CheckParticipationDate(today.addDays(31), draws, today);
    ASSERT_FALSE(late);
    EXPECT_EQ(late.message(), QStringLiteral("La date de participation ne peut dépasser de plus de 30 jours la date du jour."));
    EXPECT_EQ(CheckParticipationDate(QDate(1995, 1, 1), draws, today).message(),
              QStringLiteral("Cette date ne correspond à aucun Tirage..."));
}

TEST(JokerSaisie, TypesEachNumberThenTheDate) {
    JokerSaisie s;
    // Start sets how many numbers are to be typed; the labels show the current entry and how many
    // remain.
    s.Start(12);
    EXPECT_EQ(s.LabelJokerNumero(), QStringLiteral("JOKER+ N°1 :"));
    EXPECT_EQ(s.LabelJoker(), QStringLiteral("12 Numéros Joker+ restant à saisir"));
    struct Case {
        const char* text;
        bool ok;
    };
    // Digits may be separated by dots; a non-digit or only six digits fails, while seven digits
    // pass.
    for (const Case& c : {Case{"0.0.1.2.3.4.5", true}, Case{"1.2.3._.5.6.7", false}, Case{"123456", false},
                          Case{"1234567", true}}) {
        const int before = s.Courant();
        // Every number in this loop is typed with choice 1 and the option on, which JokerStakeCode
        // turns into code 4.
        EXPECT_EQ(bool(s.AddNumber(QString::fromUtf8(c.text), 1, true)), c.ok) << c.text;
        EXPECT_EQ(s.Courant(), before + (c.ok ? 1 : 0)) << c.text;
    }
    EXPECT_EQ(s.Entries()[0], (JokerEntry{{0, 0, 1, 2, 3, 4, 5}, 4}));  // second choice with "+ou-1"
    // Nine more numbers make eleven entries, and the label turns singular with one left.
    for (int i = 2; i < 11; ++i)
        ASSERT_TRUE(s.AddNumber("7654321", 0, false));
    EXPECT_EQ(s.LabelJoker(), QStringLiteral("1 Numéro Joker+ restant à saisir"));
    // The twelfth number ends typing; choice 0 without the option gives code 1.
    ASSERT_TRUE(s.AddNumber("7654321", 0, false));
    EXPECT_FALSE(s.TypingNumbers());
    EXPECT_EQ(s.Entries()[11].Code, 1);
    EXPECT_EQ(JokerSaisie::CountQuestion(12).Instruction, QStringLiteral("Vous avez 12 Numéro(s) Joker+ à saisir..."));
    // Starting with zero numbers leaves nothing to type.
    s.Start(0);
    EXPECT_FALSE(s.TypingNumbers());
}

TEST(Recu, AReceiptDatedUpTo30DaysAfterTheLatestDrawOpensUnderItsDate) {
    const QDate latest(2022, 11, 5);
    // The last date allowed lies 30 days after the latest draw, so 5 Dec 2022 is taken from the
    // name; for 6 Dec the name is not used and the date falls back to 5 Dec.
    EXPECT_TRUE(RecuDateOf("/g/20221205.rdj", ParticipationMaxDate(latest)).FromName);
    const RecuDate tooLate = RecuDateOf("/g/20221206.rdj", ParticipationMaxDate(latest));
    EXPECT_FALSE(tooLate.FromName);
    EXPECT_EQ(tooLate.Date, QDate(2022, 12, 5));
}
