/*
 * Builds analysis reports with BuildAnalysesReport and checks the resulting ReportDocument: its
 * title lines, summary entries, checkpoint numbering, link targets, section texts and a full
 * golden dump. Tables come from dated draws, the shared fixture table or hand-built number lists,
 * and sections are read through SectionLines by checkpoint name. The link tests encode one
 * numbering across the summary, the twenty box sections, the number grid, the seventy spread
 * sections and the final return to the summary. Any change in the builder's section counts
 * therefore moves every index these tests expect.
 */
#include "analyses/ReportBuilder.h"
#include "AnalysesTestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

using analysestest::Line;
using analysestest::Lines;
using analysestest::FixtureTable;
using analysestest::SectionLines;

namespace {

// Passed as the two label arguments, so the expected titles show where the lower and upper labels
// are placed.
const QString kLow = QStringLiteral("BAS");
const QString kUp = QStringLiteral("HAUT");

// Each pair is a date in yyyymmdd form and the draw's rank within that day, as the titles "le
// premier" and "le second" show.
DrawTable Dated(const std::vector<std::pair<int32_t, int>>& dates) {
    DrawTable t;
    for (const auto& [date, day] : dates) t.Append(drawtest::MakeDraw(date, day));
    return t;
}

// Collects the leading run of Titre lines and stops at the first other style; every title line
// must be centred.
QStringList TitleLines(const ReportDocument& doc) {
    QStringList out;
    for (const Line& l : Lines(doc)) {
        if (l.Style != ReportStyle::Titre) break;
        EXPECT_TRUE(l.Centered);
        out << l.Text;
    }
    return out;
}


}  // namespace

// When a day has two draws, one draw is titled by its rank ("le premier", "le second") followed by
// "du"; otherwise only the label remains. Two draws of one day read "LES 2 TIRAGES". The "#n" rank
// marks appear only on dates from 20030901 on.
TEST(ReportTitle, EveryKindOfInterval) {
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, int>> dates;
        int lower, upper;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {"first of its day, the second following", {{20050101, 1}, {20050101, 2}}, 0, 0,
         {"ANALYSES SUR 1 TIRAGE", "le premier", "du HAUT"}},
        {"second of its day", {{20050101, 1}, {20050101, 2}}, 1, 1, {"ANALYSES SUR 1 TIRAGE", "le second", "du HAUT"}},
        {"latest draw, first of its day", {{20050101, 2}, {20050102, 1}}, 1, 1,
         {"ANALYSES SUR 1 TIRAGE", "le premier", "du HAUT"}},
        {"first of its day, the next draw another day", {{20050101, 1}, {20050102, 1}}, 0, 0,
         {"ANALYSES SUR 1 TIRAGE", "le HAUT"}},
        {"one draw before two draws a day", {{20030830, 1}, {20030831, 1}}, 1, 1, {"ANALYSES SUR 1 TIRAGE", "le HAUT"}},
        {"two draws of one day", {{20050101, 1}, {20050101, 2}}, 0, 1, {"ANALYSES SUR LES 2 TIRAGES", "du HAUT"}},
        {"two draws of two days", {{20050101, 2}, {20050102, 1}}, 0, 1,
         {"ANALYSES SUR 2 TIRAGES", "du #2 BAS", "au #1 HAUT"}},
        {"across 20030901", {{20030830, 1}, {20030831, 1}, {20030901, 1}}, 0, 2,
         {"ANALYSES SUR 3 TIRAGES", "du BAS", "au #1 HAUT"}},
        {"all before 20030901", {{20030829, 1}, {20030830, 1}, {20030831, 1}}, 0, 2,
         {"ANALYSES SUR 3 TIRAGES", "du BAS", "au HAUT"}},
    };
    for (const Case& c : cases) {
        const DrawTable t = Dated(c.dates);
        EXPECT_EQ(TitleLines(BuildAnalysesReport(t, c.lower, c.upper, kLow, kUp)), c.expected) << c.name;
    }
    // A real date becomes a French long date; 20230229 does not exist, so the result is empty.
    EXPECT_EQ(DateTitres(20030901), QStringLiteral("lundi 1 septembre 2003"));
    EXPECT_EQ(DateTitres(20230229), QString());
}

// The summary's entries and the checkpoint and link numbers of the three variants.
TEST(ReportSummary, EntriesCheckpointsAndLinksByNumberOfPairs) {
    const DrawTable t = FixtureTable(12);
    struct Case {
        int d, entries, stats, links;
    };
    // d is the number of pairs, since the interval 11 - d..11 holds d + 1 draws. There are 6
    // entries without pairs and 9 for 1..9 pairs; from 10 pairs a tenth entry, "10communs", comes
    // in at position 3 and pushes statistics to 4.
    for (const Case& c : {Case{0, 6, 0, 187}, Case{1, 9, 3, 190}, Case{9, 9, 3, 190}, Case{10, 10, 4, 191}}) {
        SCOPED_TRACE(c.d);
        const ReportDocument doc = BuildAnalysesReport(t, 11 - c.d, 11, kLow, kUp);
        EXPECT_EQ(doc.SummaryEntries, c.entries);
        EXPECT_EQ(doc.LinkCount(), c.links);
        EXPECT_EQ(doc.CheckpointNumber("stats"), c.stats);
        // Layout: "cases" directly precedes the twenty box sections, "rayonnement" follows case20
        // at entries + 19, and numero1..numero70 follow it, so numero70 sits at entries + 89.
        EXPECT_EQ(doc.CheckpointNumber("cases"), c.entries - 2);
        EXPECT_EQ(doc.CheckpointNumber("case1"), c.entries - 1);
        EXPECT_EQ(doc.CheckpointNumber("rayonnement"), c.entries + 19);
        EXPECT_EQ(doc.CheckpointNumber("numero70"), c.entries + 89);
        EXPECT_EQ(doc.CheckpointNumber("10communs"), c.d >= 10 ? 3 : -1);
        EXPECT_EQ(doc.CheckpointNumber("calculcommuns"), c.d >= 1 ? 0 : -1);
        // All summary sections but the last come before the boxes; then come 20 boxes,
        // "rayonnement" and 70 number sections, giving entries + 90 in all.
        EXPECT_EQ(static_cast<int>(doc.Checkpoints.size()), c.entries - 1 + 20 + 1 + 70);
        // Entry lines: the bullet, then "   k.  " and the title as a link to its section.
        std::vector<QString> labels, titles;
        // Each summary entry is a triple: bullet, label, then linked title, where the title's link
        // number equals the entry's index.
        for (size_t i = 0; i + 2 < doc.Items.size(); ++i) {
            if (doc.Items[i].Kind != ReportItemKind::Bullet) continue;
            labels.push_back(doc.Items[i + 1].Text);
            titles.push_back(doc.Items[i + 2].Text);
            EXPECT_EQ(doc.Items[i + 2].Style, ReportStyle::LienSommaire);
            EXPECT_EQ(doc.Items[i + 2].Link, static_cast<int>(labels.size()) - 1);
        }
        ASSERT_EQ(static_cast<int>(labels.size()), c.entries);
        EXPECT_EQ(labels.front(), "   1.  ");
        // Labels keep a fixed width, so the two-digit 10 loses one leading space.
        EXPECT_EQ(labels.back(), c.entries == 10 ? "  10.  " : QStringLiteral("   %1.  ").arg(c.entries));
        EXPECT_EQ(titles[static_cast<size_t>(c.stats)],
                  c.d == 0 ? QStringLiteral("Statistiques sur 1 tirage") : QStringLiteral("Statistiques sur %1 tirages").arg(c.d + 1));
        EXPECT_EQ(titles.back(), "Rayonnement des numéros selon les cases de sortie");
        if (c.d >= 10) {
            EXPECT_EQ(titles[3], "Numéros en commun sur les 10 derniers tirages");
        }
    }
}

// The link numbers and targets of Part's examples.
TEST(ReportLinks, TargetsOfTheExamples) {
    const DrawTable t = FixtureTable(12);
    const ReportDocument ten = BuildAnalysesReport(t, 0, 11, kLow, kUp);
    // Maps a link index to its checkpoint name, or to "sommaire" for a link back to the summary.
    const auto target = [](const ReportDocument& d, int i) {
        const int32_t k = d.LinkTargets[static_cast<size_t>(i)];
        return k == ReportDocument::VersSommaire ? QStringLiteral("sommaire") : d.Checkpoints[static_cast<size_t>(k)];
    };
    EXPECT_EQ(target(ten, 8), "cases");
    EXPECT_EQ(target(ten, 9), "rayonnement");
    EXPECT_EQ(ten.LinkTargets[9], 29);
    EXPECT_EQ(target(ten, 10), "case1");
    EXPECT_EQ(target(ten, 29), "case20");
    EXPECT_EQ(target(ten, 30), "cases");
    EXPECT_EQ(target(ten, 50), "numero1");
    EXPECT_EQ(target(ten, 51), "numero11");
    EXPECT_EQ(target(ten, 56), "numero61");
    EXPECT_EQ(target(ten, 57), "numero2");
    EXPECT_EQ(ten.LinkTargets[57], 31);
    EXPECT_EQ(target(ten, 119), "numero70");
    EXPECT_EQ(target(ten, 121), "rayonnement");
    EXPECT_EQ(target(ten, 190), "sommaire");
    // Every link of every variant against the numbering rules.
    for (int d : {0, 5, 10}) {
        const ReportDocument doc = BuildAnalysesReport(t, 11 - d, 11, kLow, kUp);
        const int e = doc.SummaryEntries;
        for (int i = 0; i < doc.LinkCount(); ++i) {
            // With e summary entries: e - 1 links to the early sections, one link from the last
            // entry to "rayonnement", 20 grid links to the boxes (link i to checkpoint i - 1), 20
            // back links to "cases", 70 number-grid links, 70 back links to "rayonnement", and the
            // rest back to the summary.
            int expected;
            if (i <= e - 2) expected = i;
            else if (i == e - 1) expected = e + 19;
            else if (i < e + 20) expected = e + (i - e + 1) - 2;
            else if (i < e + 40) expected = e - 2;
            else if (i < e + 110) {
                // The number grid is read row by row over seven columns of ten, so j = 0, 1, 6, 7
                // give numbers 1, 11, 61, 2, and number k sits at checkpoint e + 19 + k; with e =
                // 10, link 57 has j = 7 and targets 31.
                const int j = i - (e + 40);
                expected = e + 19 + (j / 7 + 1 + 10 * (j % 7));
            } else if (i < e + 180) expected = e + 19;
            else expected = ReportDocument::VersSommaire;
            EXPECT_EQ(doc.LinkTargets[static_cast<size_t>(i)], expected) << "d " << d << " link " << i;
        }
    }
    // With d = 0 there are 6 entries, so link 186 = e + 180 is the first link past the back links;
    // link 5 = e - 1 is the last summary entry.
    EXPECT_EQ(BuildAnalysesReport(t, 11, 11, kLow, kUp).LinkTargets[186], ReportDocument::VersSommaire);
    EXPECT_EQ(target(BuildAnalysesReport(t, 11, 11, kLow, kUp), 5), "rayonnement");
}

TEST(ReportSections, StatisticsHeaderAndColumns) {
    const DrawTable t = analysestest::TableOf({{}});  // numbers 1..20
    const std::vector<Line> lines = SectionLines(BuildAnalysesReport(t, 0, 0, kLow, kUp), "stats");
    ASSERT_GE(lines.size(), 74u);
    const QString header =
        QStringLiteral("           nbfois              écart           écart max         suite           suite max");
    EXPECT_EQ(lines[1].Text, header);
    EXPECT_EQ(header.size(), 90);
    EXPECT_EQ(lines[1].Style, ReportStyle::Tableau);
    EXPECT_EQ(lines[2].Text, " ");
    EXPECT_EQ(lines[3].Text,
              "01 |01| -->    1                 0                 0               1                 1 ");
    EXPECT_EQ(lines[72].Text,
              "70 |70| -->    0                 1                 1               0                 0 ");
    EXPECT_EQ(lines[3].Style, ReportStyle::Tableau);
    // Wider values keep all their digits.
    std::vector<std::vector<int>> many(100, std::vector<int>{});
    const std::vector<Line> wide = SectionLines(BuildAnalysesReport(analysestest::TableOf(many), 0, 99, kLow, kUp), "stats");
    EXPECT_EQ(wide[72].Text,
              "70 |70| -->    0                100                100               0                 0 ");
}

TEST(ReportSections, ParitySentences) {
    struct Case {
        std::vector<std::vector<int>> draws;
        const char* sentence;
    };
    std::vector<int> even, odd, half;
    for (int x = 2; even.size() < 20; x += 2) even.push_back(x);
    for (int x = 1; odd.size() < 20; x += 2) odd.push_back(x);
    for (int x = 1; x <= 20; ++x) half.push_back(x);
    // The larger count is named first, and a 10-10 tie names odd numbers first; a single draw
    // takes the singular sentence.
    const Case cases[] = {
        {{even}, "Le tirage totalise 20 nombres pairs contre 0 nombres impairs"},
        {{half}, "Le tirage totalise 10 nombres impairs contre 10 nombres pairs"},
        {{odd}, "Le tirage totalise 20 nombres impairs contre 0 nombres pairs"},
        {{even, half}, "Les 2 tirages totalisent 30 nombres pairs contre 10 nombres impairs"},
        {{half, half, odd}, "Les 3 tirages totalisent 40 nombres impairs contre 20 nombres pairs"},
    };
    for (const Case& c : cases) {
        const DrawTable t = analysestest::TableOf(c.draws);
        const std::vector<Line> lines = SectionLines(BuildAnalysesReport(t, 0, t.Count() - 1, kLow, kUp), "nbpairsimpairs");
        // The parity section is exactly a blank line, the sentence and one more line.
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[1].Text, QString::fromUtf8(c.sentence));
    }
}

TEST(ReportSections, GridAndBoxWidths) {
    const DrawTable t = FixtureTable(30);
    const ReportDocument doc = BuildAnalysesReport(t, 0, 29, kLow, kUp);
    int boxLines = 0, numberLines = 0, spreadLines = 0;
    for (const Line& l : Lines(doc)) {
        if (l.Style != ReportStyle::Cadre) continue;
        // Centred frames are the 31-wide spread grids, nine lines for each of the 70 numbers;
        // 61-wide lines belong to the box grid and 36-wide lines to the number grid.
        if (l.Centered) {
            EXPECT_EQ(l.Text.size(), 31) << l.Text.toStdString();
            ++spreadLines;
        } else if (l.Text.size() == 61) {
            ++boxLines;
        } else {
            EXPECT_EQ(l.Text.size(), 36) << l.Text.toStdString();
            ++numberLines;
        }
    }
    // The box grid shows 20 boxes in rows of five, with consecutive rows of boxes four lines
    // apart; the number grid shows ten rows of seven, two lines apart.
    EXPECT_EQ(boxLines, 17);
    EXPECT_EQ(numberLines, 21);
    EXPECT_EQ(spreadLines, 70 * 9);
    const std::vector<Line> cases = SectionLines(doc, "cases");
    EXPECT_EQ(cases[5].Text, QStringLiteral("│ CASE N°1  │ CASE N°2  │ CASE N°3  │ CASE N°4  │ CASE N°5  │"));
    EXPECT_EQ(cases[9].Text, QStringLiteral("│ CASE N°6  │ CASE N°7  │ CASE N°8  │ CASE N°9  │ CASE N°10 │"));
    const std::vector<Line> numbers = SectionLines(doc, "rayonnement");
    EXPECT_EQ(numbers[4].Text, QStringLiteral("│ 1  │ 11 │ 21 │ 31 │ 41 │ 51 │ 61 │"));
    EXPECT_EQ(numbers[22].Text, QStringLiteral("│ 10 │ 20 │ 30 │ 40 │ 50 │ 60 │ 70 │"));
}

// One draw: every box holds one number once, which is both its most and least frequent: the
// up arrow wins; the never-drawn grid lists the other 69 numbers in aligned rows of ten.
TEST(ReportSections, OneDrawBoxesAndSpread) {
    const DrawTable t = analysestest::TableOf({{3, 14, 25, 36, 47, 58, 69}});
    const ReportDocument doc = BuildAnalysesReport(t, 0, 0, kLow, kUp);
    // Box 1 holds only the number 1, so both "le plus sortis" and "sortis 1 fois" list 1, and
    // Minima, Maxima and Différentiel are all 1.
    const std::vector<Line> box1 = SectionLines(doc, "case1");  // number 1
    const QStringList expected = {
        " ", "1 numéro sorti au total", " ", "Détail : ", " ",
        "Le numéro  1 est sorti   1 fois (   1)", " ",
        "Les numéros le plus sortis :  1 ", "Les numéros sortis 1 fois  :  1 ",
        "Minima: 1    Maxima: 1    Différentiel: 1", " ",
        "Les numéros jamais sortis :     2  3  4  5  6  7  8  9 10 ",
        "                            11 12 13 14 15 16 17 18 19 20 ",
        "                            21 22 23 24 25 26 27 28 29 30 ",
        "                            31 32 33 34 35 36 37 38 39 40 ",
        "                            41 42 43 44 45 46 47 48 49 50 ",
        "                            51 52 53 54 55 56 57 58 59 60 ",
        "                            61 62 63 64 65 66 67 68 69 70 ",
        "                            ", " ", "[1] Retour au choix des cases"};
    QStringList got;
    for (const Line& l : box1) got << l.Text;
    EXPECT_EQ(got, expected);
    const std::vector<Line> spread3 = SectionLines(doc, "numero3");  // number 3 is in box 3
    // The grid of number 3 has five columns; its count of 1 with an up arrow lies in the third
    // cell, its own box.
    EXPECT_EQ(spread3[1].Text, QStringLiteral("┌─────┬─────┬─────┬─────┬─────┐"));
    EXPECT_EQ(spread3[2].Text, QStringLiteral("│     │     │   1↑│     │     │"));
    EXPECT_EQ(spread3[11].Text, QStringLiteral("Nombre d'apparitions au total :   1"));
    EXPECT_EQ(spread3[15].Text, QStringLiteral("  1 fois en position  3  (   1)"));
    const std::vector<Line> spread70 = SectionLines(doc, "numero70");  // never drawn
    EXPECT_EQ(spread70[2].Text, QStringLiteral("│     │     │     │     │     │"));
    EXPECT_EQ(spread70[11].Text, QStringLiteral("Nombre d'apparitions au total :   0"));
    // A number never drawn has an empty grid and no position lines.
    EXPECT_EQ(spread70[14].Text, QStringLiteral("  "));
    EXPECT_EQ(spread70[15].Text, QStringLiteral(" "));
}

// Most and least frequent of a box, and the arrows that follow from them.
TEST(ReportSections, MostAndLeastFrequentOfABox) {
    // Box 1 holds 1, 1, 1, 2, 2, 2, 3, 4: most 1 and 2 (ascending), least 3 and 4 (descending).
    std::vector<std::vector<int>> draws;
    // Each draw starts with the chosen first number and is filled with 51 upward, so only box 1
    // varies across the eight draws.
    for (int first : {1, 1, 1, 2, 2, 2, 3, 4}) {
        std::vector<int> d{first};
        for (int x = 51; d.size() < 20; ++x) d.push_back(x);
        draws.push_back(d);
    }
    const ReportDocument doc = BuildAnalysesReport(analysestest::TableOf(draws), 0, 7, kLow, kUp);
    const std::vector<Line> box1 = SectionLines(doc, "case1");
    EXPECT_EQ(box1[1].Text, "4 numéros sortis au total");
    EXPECT_EQ(box1[6].Text, "Le numéro  2 est sorti   3 fois (   6)");
    EXPECT_EQ(box1[10].Text, "Les numéros le plus sortis :  1  2 ");
    EXPECT_EQ(box1[11].Text, "Les numéros sortis 1 fois  :  4  3 ");
    // Both this case and the single-draw case fit Différentiel = Maxima - Minima + 1: here 4 - 1 +
    // 1 = 4.
    EXPECT_EQ(box1[12].Text, "Minima: 1    Maxima: 4    Différentiel: 4");
    EXPECT_EQ(SectionLines(doc, "numero2")[2].Text, QStringLiteral("│   3↑│     │     │     │     │"));
    EXPECT_EQ(SectionLines(doc, "numero4")[2].Text, QStringLiteral("│   1↓│     │     │     │     │"));
}

// The commons sections: blocks written from the records, the summary of them and the mean.
TEST(ReportSections, CommonsBlocksAndMean) {
    // Draw 2 shares only 7 with draw 1; draw 3 shares nothing with draw 2.
    std::vector<int> d1, d2, d3;
    // Draw 1 is 1..20; draw 2 is 7 plus 21..39; draw 3 is 51..70.
    for (int x = 1; x <= 20; ++x) d1.push_back(x);
    d2.push_back(7);
    for (int x = 21; d2.size() < 20; ++x) d2.push_back(x);
    for (int x = 21; d3.size() < 20; ++x) d3.push_back(x + 30);  // 51..70: nothing in common
    const DrawTable t = analysestest::TableOf({d1, d2, d3});
    const ReportDocument doc = BuildAnalysesReport(t, 0, 2, kLow, kUp);
    const std::vector<Line> calc = SectionLines(doc, "calculcommuns");
    QStringList got;
    for (const Line& l : calc) got << l.Text;
    const QStringList expected = {
        " ", "1 numéro en commun",
        "   1 :  1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 19 20 ",
        "   2 :  7 21 22 23 24 25 26 27 28 29 30 31 32 33 34 35 36 37 38 39 ",
        "les numéros en commun :  7 ", " ",
        "0 numéros en commun",
        "   2 :  7 21 22 23 24 25 26 27 28 29 30 31 32 33 34 35 36 37 38 39 ",
        "   3 : 51 52 53 54 55 56 57 58 59 60 61 62 63 64 65 66 67 68 69 70 ",
        "les numéros en commun : ", " "};
    EXPECT_EQ(got, expected);
    // The 7 is highlighted in both draw lines, nothing else.
    int highlighted = 0;
    for (const ReportItem& it : doc.Items)
        if (it.Style == ReportStyle::Commun) ++highlighted;
    EXPECT_EQ(highlighted, 3);
    // The two pairs share 1 and 0 numbers, so the maximum is 1 and the minimum 0.
    EXPECT_EQ(SectionLines(doc, "bilancommuns")[1].Text, "Maximum : 1");
    EXPECT_EQ(SectionLines(doc, "bilancommuns")[2].Text, "Minimum : 0");
    // The mean (1 + 0) / 2 is written with a decimal comma.
    EXPECT_EQ(SectionLines(doc, "moyennecommuns")[1].Text, "Numéros en commun en moyenne: 0,5");
}

// The whole document of a small interval, item by item, against the reviewed golden file.
TEST(ReportDocumentGolden, TwelveDraws) {
    const DrawTable t = FixtureTable(12);
    const QByteArray dump = analysestest::Dump(BuildAnalysesReport(t, 0, 11)).toUtf8();
    const QString path = QStringLiteral(KENO_TEST_DIR "/golden/rapport-12-tirages.txt");
    // With KENO_UPDATE_GOLDEN set, the file is first rewritten from the current dump, so the
    // comparison that follows cannot fail.
    if (qEnvironmentVariableIsSet("KENO_UPDATE_GOLDEN")) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(dump);
    }
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << path.toStdString();
    EXPECT_TRUE(in.readAll() == dump) << "the document differs from " << path.toStdString();
}
