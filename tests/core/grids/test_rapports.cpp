/*
 * Tests the text reports built from draws, grids and a pay table: the gains report for one
 * selected draw, the balance over a span of draws, and the step that writes a report to disk and
 * hands it to a launcher. A shared fixture supplies three draws, six grids of two to ten numbers
 * and two Joker+ entries. Two reports are compared byte for byte with stored files under each of
 * two currency labels, and the others are checked by searching the text for single lines. The
 * balance tests also check that the step-by-step job matches one run, and that the fast count
 * matches the draw-by-draw one.
 */
#include "../../support/DrawTestSupport.h"
#include "../../support/FakeServices.h"
#include "../../support/PayFixture.h"
#include "grids/Rapports.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <random>

namespace {

// Builds a grid with the given stake code, storing the numbers in order and counting them into
// Count; each number is narrowed to a byte.
GrilleRecord Grille(double code, std::vector<int> numbers) {
    GrilleRecord g;
    g.StakeCode = code;
    for (int n : numbers)
        g.Numbers[std::size_t(g.Count++)] = std::uint8_t(n);
    return g;
}

// Inclusive range: Range(1, 39, 2) gives 1, 3, ..., 39, which is twenty numbers, and a start above
// the end gives an empty vector.
std::vector<int> Range(int from, int to, int step = 1) {
    std::vector<int> v;
    for (int n = from; n <= to; n += step)
        v.push_back(n);
    return v;
}

// Three draws over two days, six grids and the standard pay table; the golden-file tests compare
// against bytes made from exactly these values, so any change here breaks them.
struct ReportFixture {
    DrawTable Draws;
    GrilleList Grilles;
    PayTable Gains = StandardTable();
    // SplitJokerNumber pads on the left to seven digits, so 7 becomes 0 0 0 0 0 0 7; the second
    // field is the entry's stake code.
    std::vector<JokerEntry> Jokers = {JokerEntry{SplitJokerNumber(1234560), 1}, JokerEntry{SplitJokerNumber(7), 4}};

    ReportFixture() {
        // The last MakeDraw argument is the draw's multiplier, the same one the verdict test below
        // varies.
        Draws.Append(drawtest::MakeDraw(20240105, 1, {}, 2));  // 1..20
        Draws.Append(drawtest::MakeDraw(20240105, 2, Range(21, 40), 0));
        // The odd numbers 1 to 39 on the second day, with multiplier 10.
        Draws.Append(drawtest::MakeDraw(20240106, 1, Range(1, 39, 2), 10));
        // The stake codes mix plain, multiplier and above-100 codes, and the sizes run from two
        // numbers up to ten; Range(60, 68) gives nine.
        for (const GrilleRecord& g : {Grille(1, {1, 2}), Grille(2, {5, 7, 50}), Grille(12, {3, 17, 28, 44, 69}),
                                      Grille(103, Range(1, 10)), Grille(5, Range(41, 50)), Grille(10, Range(60, 68))})
            Grilles.Append(g);
    }
};

// Both currencies carry the same conversion factor and differ only in their label, so the paired
// golden files differ only where the label is printed.
const ReportMoney kEuro{QStringLiteral("€"), 6.55957};
const ReportMoney kChf{QStringLiteral("CHF"), 6.55957};

// Gives an empty array when the file cannot be opened, so a missing golden file shows up as a
// failed comparison.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Compared byte for byte; on a difference the text made is left beside the build for a look.
void ExpectGolden(const QByteArray& made, const char* name) {
    // KENO_TEST_DIR is a string macro joined to the literal by concatenation, so the data folder
    // is fixed at build time.
    const QByteArray golden = ReadAll(QStringLiteral(KENO_TEST_DIR "/data/") + QString::fromUtf8(name));
    if (made != golden) {
        // The made text is written as name.actual in the system temporary folder, and only when it
        // differs.
        QFile out(QDir::temp().filePath(QString::fromUtf8(name) + ".actual"));
        if (out.open(QIODevice::WriteOnly))
            out.write(made);
    }
    EXPECT_EQ(made, golden) << name;
}

}  // namespace

TEST(Rapports, GainsReportMatchesItsGoldenFiles) {
    const ReportFixture f;
    for (const auto& [money, name] : {std::pair{kEuro, "kenoveri-euro.dat"}, std::pair{kChf, "kenoveri-chf.dat"}}) {
        // The fifth argument 1 selects the first draw in the table; the report carries either text
        // or a Refusal, and the refusal must be absent before the text is compared.
        const ReportText report = GainsReport({f.Draws, f.Grilles, f.Gains, f.Jokers, 1, money});
        ASSERT_FALSE(report.Refusal);
        ExpectGolden(report.Text, name);
    }
}

TEST(Rapports, BalanceReportMatchesItsGoldenFiles) {
    const ReportFixture f;
    for (const auto& [money, name] : {std::pair{kEuro, "bilan-euro.dat"}, std::pair{kChf, "bilan-chf.dat"}}) {
        // Draws 1 to 3 are taken out of the table, the same bounds are passed again as numbers,
        // and the heading text is put into the report.
        BilanInput input{f.Grilles, f.Gains, BilanDraws::Of(f.Draws, 1, 3), 1, 3,
                         QStringLiteral("Tirages n°1 à n°3"), money};
        ExpectGolden(BilanJob::Run(std::move(input)), name);
    }
}

TEST(Rapports, GainsReportRefusals) {
    const ReportFixture f;
    // A selected draw of 0 means none is selected, so the report is refused and its text stays
    // empty.
    const ReportText noDraw = GainsReport({f.Draws, f.Grilles, f.Gains, f.Jokers, 0, kEuro});
    ASSERT_TRUE(noDraw.Refusal);
    EXPECT_EQ(noDraw.Refusal->Instruction, QStringLiteral("Il faut d'abord sélectionner un tirage en mémoire..."));
    EXPECT_TRUE(noDraw.Text.isEmpty());
    const GrilleList none;
    // With an empty grid list the refusal carries both an instruction and a content line.
    const ReportText noGrille = GainsReport({f.Draws, none, f.Gains, f.Jokers, 1, kEuro});
    ASSERT_TRUE(noGrille.Refusal);
    EXPECT_EQ(noGrille.Refusal->Instruction, QStringLiteral("Aucune grille sélectionnée..."));
    EXPECT_EQ(noGrille.Refusal->Content, QStringLiteral("Cliquez sur le bouton Sélection afin de saisir des grilles."));
}

TEST(Rapports, VerdictsOfSingleGrids) {
    struct Case {
        GrilleRecord grille;
        int multiplier;
        const char* verdict;
    };
    const Case cases[] = {
        {Grille(1, {69, 70}), 0, "Aucun; Perdu..."},
        {Grille(13, {1, 2, 3}), 0, "soit 3 sur 3; BRAVO! (48 Euros)"},      // M without multiplier: factor 1
        {Grille(102, {1, 2, 3}), 2, "soit 3 sur 3; BRAVO! (96 Euros)"},     // Mx3 with 2: factor 3
        {Grille(10, Range(1, 8)), 0, "soit 8 sur 8; BRAVO! (100\u00A0000 Euros)"},
        {Grille(1, Range(1, 10)), 0,
         "soit 10 sur 10; BRAVO! (vous choisissez: 200\u00A0000 Euros cash ou bien 10\u00A0000 Euros/an à vie !)"},
        {Grille(10, {1, 2, 3, 4, 5, 6, 7, 69}), 0, "soit 7 sur 8; GAGNE! (5\u00A0000 Euros)"},
    };
    // Each case gets one draw holding 1 to 20 with the case's multiplier, a single grid, and draw
    // 1 selected; the verdict must appear as a whole line ending in CRLF.
    for (const Case& c : cases) {
        DrawTable draws;
        draws.Append(drawtest::MakeDraw(20240105, 1, {}, c.multiplier));
        GrilleList grilles;
        grilles.Append(c.grille);
        const TirageGains out = ReportTirageGains(draws, grilles, StandardTable(), 1, "05/01/2024", kEuro);
        EXPECT_TRUE(out.Text.contains(QString::fromUtf8(c.verdict) + "\r\n")) << out.Text.toStdString();
    }
}

TEST(Rapports, NetResultOfZeroIsAGain) {
    DrawTable draws;
    draws.Append(drawtest::MakeDraw(20240105, 1));
    GrilleList grilles;
    grilles.Append(Grille(1, {1, 69}));  // 1 of 2 pays nothing in the standard table; use the 1-number prize below
    FakeSettings settings = StandardSettings();
    // Setting the one-of-two prize to 1 makes the grid win 1 against its stake of 1, so the net is
    // exactly 0,00, and the report must word that as an effective gain.
    settings.Set("Gains2", "G1", "1");
    const PayTable table = PayTable::Load(settings.Lookup(), kStakes);
    const TirageGains out = ReportTirageGains(draws, grilles, table, 1, "05/01/2024", kEuro);
    // endsWith pins this line as the last of the report, followed by one blank line.
    EXPECT_TRUE(out.Text.endsWith(QStringLiteral(
        "Gain= 1,00 Euros ; Mise totale= 1,00 Euros donc Gain effectif= 0,00 Euros (0,00 FRF)\r\n\r\n")))
        << out.Text.toStdString();
}

TEST(Rapports, BalanceOfOneGridOverOneDrawHasNoTotals) {
    const ReportFixture f;
    GrilleList one;
    // Draw 2 holds 21 to 40, so {1, 2} never hits: zero wins, one euro invested, and with one grid
    // over one draw the total lines are left out.
    one.Append(Grille(1, {1, 2}));
    const QString text = QString::fromUtf8(
        BilanJob::Run({one, f.Gains, BilanDraws::Of(f.Draws, 2, 2), 2, 2, QStringLiteral("Tirage n°2"), kEuro}));
    EXPECT_TRUE(text.contains(QStringLiteral("Pour 1 Euro sur toute la période; Investissement= 1,00 Euros  (6,56 FRF)")));
    EXPECT_TRUE(text.contains(QStringLiteral("2 numéros sur 2 ; 0 fois ; gain= 0,00 Euros\r\n")));
    EXPECT_FALSE(text.contains(QStringLiteral("Investissement total")));
    EXPECT_FALSE(text.contains(QStringLiteral("Cumul des gains")));
}

TEST(Rapports, BalanceQuestionAbove1000Grids) {
    // 1001 is one past the threshold that the question names, and the count itself is written into
    // the content.
    const DialogMessage q = BilanQuestion(1001);
    EXPECT_EQ(q.Instruction, QStringLiteral("Vous avez actuellement plus de 1000 grilles en mémoire..."));
    EXPECT_EQ(q.Content, QStringLiteral("Ce bilan se destine à l'évaluation de vos grilles préférées.\nLe calcul va être "
                                        "assez long pour vos 1001 grilles.\nPoursuivre néanmoins ?"));
}

TEST(Rapports, BalanceRanksFollowThePayTable) {
    const PayTable table = StandardTable();
    // Ranks run down from the grid size over the match counts the table pays; 0 appears for 10 and
    // 9 numbers but not for 8, so the list comes from the table rather than a fixed rule.
    EXPECT_EQ(BilanRanks(table, 10), (std::vector<int>{10, 9, 8, 7, 6, 5, 0}));
    EXPECT_EQ(BilanRanks(table, 9), (std::vector<int>{9, 8, 7, 6, 5, 4, 0}));
    EXPECT_EQ(BilanRanks(table, 8), (std::vector<int>{8, 7, 6, 5, 4}));
    EXPECT_EQ(BilanRanks(table, 2), (std::vector<int>{2}));
}

TEST(Rapports, FastBalanceCountsAgreeWithTheNumberByNumberOnes) {
    // The fixed seed makes the random table and the grids the same on every run.
    std::mt19937 rng(7);
    const DrawTable draws = drawtest::RandomTable(300, rng);
    const PayTable table = StandardTable();
    GrilleList grilles;
    const double codes[] = {1, 2, 3, 5, 10, 11, 13, 20, 101, 105, 110};
    std::vector<int> all = Range(1, 70);
    for (int i = 0; i < 200; ++i) {
        std::shuffle(all.begin(), all.end(), rng);
        // Each grid takes the first 2 + rng() % 9 numbers of the shuffled 1..70, giving two to ten
        // distinct numbers, which are then sorted.
        std::vector<int> numbers(all.begin(), all.begin() + 2 + int(rng() % 9));
        std::sort(numbers.begin(), numbers.end());
        grilles.Append(Grille(codes[rng() % 11], numbers));
    }
    std::vector<BilanGrille> naive(200), fast(200);
    // The naive side adds draws 21 to 280 one at a time; the fast side takes the same span at once
    // along with the grid slice 0..200, so both cover the same work for the equality to hold.
    for (int d = 21; d <= 280; ++d)
        AccumulateBilan(draws, grilles, table, d, naive);
    AccumulateBilanFast(BilanDraws::Of(draws, 21, 280), grilles, table, 0, 200, fast);
    EXPECT_EQ(naive, fast);
}

TEST(Rapports, StepsGiveTheSameTextAsOneRun) {
    const ReportFixture f;
    BilanInput input{f.Grilles, f.Gains, BilanDraws::Of(f.Draws, 1, 3), 1, 3, QStringLiteral("x"), kEuro};
    BilanJob job(input);
    int steps = 0;
    // Step returns false while grids remain; with six grids it returns false six times and true on
    // the seventh call.
    while (!job.Step(3))  // one grid a step
        ++steps;
    EXPECT_EQ(steps, f.Grilles.Count());
    // The text built step by step must equal, byte for byte, the text from one Run on the same
    // input.
    EXPECT_EQ(job.Text(), BilanJob::Run(input));
}

TEST(Rapports, WritesThenOpensTheReport) {
    QTemporaryDir dir;
    FakeLauncher launcher;
    const QString path = dir.filePath("Kenoveri.dat");
    // An empty result means success: the file holds the text as given, and the launcher was asked
    // to open that path exactly once.
    EXPECT_FALSE(WriteAndOpenReport(path, "abc\r\n", launcher));
    EXPECT_EQ(ReadAll(path), QByteArray("abc\r\n"));
    EXPECT_EQ(launcher.opened, QStringList{path});

    // Clearing succeed makes the fake launcher fail, so the message comes back while the written
    // file stays.
    launcher.succeed = false;
    const auto failed = WriteAndOpenReport(path, "def\r\n", launcher);
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->Instruction, QStringLiteral("Impossible de lancer l'éditeur de texte depuis l'Application"));
    EXPECT_EQ(ReadAll(path), QByteArray("def\r\n"));  // the report stays on disk

    // A plain file named blocker makes blocker/Bilan.dat impossible to create; the write error is
    // returned, and the launcher is not called.
    QFile blocker(dir.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    launcher.opened.clear();
    const auto unwritable = WriteAndOpenReport(dir.filePath("blocker/Bilan.dat"), "x", launcher);
    ASSERT_TRUE(unwritable);
    EXPECT_TRUE(unwritable->Instruction.startsWith(QStringLiteral("Impossible d'écrire le rapport")));
    EXPECT_TRUE(launcher.opened.isEmpty());
}
