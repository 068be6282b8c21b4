/*
 * Checks BuildGapTable, which turns a study's broken-gap counts (gap to number of breaks), its
 * current gap E and its history maps into one row per gap from 0 to M, with text cells,
 * special-gap marks, filter lists and hint texts. Studies come from StudyOf over an output
 * pattern, where 'x' is an output and '.' an absence, or from hand-built maps. Worked examples pin
 * exact texts. Simulate recomputes the first ten columns and the marks draw by draw, and random
 * items plus one full table are compared against it.
 */
#include "gapstudy/GapStudyTexts.h"
#include "gapstudy/GapTable.h"
#include "history/HistoryViews.h"

#include "GapStudyTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

namespace {

using gaptest::Occurs;
using gaptest::StudyOf;

// Expected texts hold accented French, so literals are read as UTF-8 before comparing with the
// table's QStrings.
QString U(const char* s) { return QString::fromUtf8(s); }

// Row i of a table is gap i (the tests index Rows by gap), so the vector lists TE by gap.
std::vector<int> TEs(const GapTable& t) {
    std::vector<int> v;
    for (const GapTableRow& r : t.Rows) v.push_back(r.TE);
    return v;
}

// Every row written from the maps alone (no draw table needed for these cells).
GapTable TableOf(const GapMap& brises, int nbS, int e, const DrawTable& draws, int sup) {
    // One empty set of history maps serves every call, so only the cells worked out from the
    // broken-gap map and E carry values; the relative columns have no history to read.
    static const GapHistoryMaps none;
    return BuildGapTable(GapStudyInput{nbS, e, brises}, GapTableSource{none, 1, sup, false}, draws, RatioMode::S);
}

// Pattern x..x..x.: outputs at draws 1, 4 and 7 break gaps 0, 2 and 2, and draw 8 is the absence
// in progress. TE(0) = NbS = 3; gap 1 is reached after draws 1, 4 and 7, so 3; gap 2 is reached at
// draws 3 and 6, so 2. The mean is (0 + 2 + 2) / 3 = 1,33.
TEST(GapTable, WorkedStudyOfThreeOutputs) {
    // Gaps 0, 2, 2 broken, then one absence: {0:1, 2:2}, E = 1.
    const gaptest::Study s = StudyOf(Occurs("x..x..x."));
    ASSERT_EQ(s.Input.BrisesParEcart, (GapMap{{0, 1}, {2, 2}}));
    ASSERT_EQ(s.Input.Ecart, 1);
    const DrawTable draws = gaptest::DatedTable(8);
    const GapTable t = BuildGapTable(s.Input, s.Source(), draws, RatioMode::S);
    ASSERT_EQ(t.Rows.size(), 3u);
    EXPECT_EQ(t.Rows[0].Cells[GapColumn::Descriptif], U("Les sorties de l'item étudié; Ecart minimum brisé"));
    EXPECT_EQ(t.Rows[1].Cells[GapColumn::Descriptif], U("Ecart actuel, le moins favorable, moyen"));
    EXPECT_EQ(t.Rows[2].Cells[GapColumn::Descriptif], U("Ecart le plus favorable, médian, maximum brisé"));
    EXPECT_EQ(TEs(t), (std::vector<int>{3, 3, 2}));
    EXPECT_EQ(t.Rows[0].Cells[GapColumn::Ea], "1");
    EXPECT_EQ(t.Rows[0].Cells[GapColumn::EMax], "2");
    EXPECT_EQ(t.Rows[0].Cells[GapColumn::Em], "1,33");
    // DateE of gap 0 is the draw sup - E = 8 - 1 = 7, the last output.
    EXPECT_EQ(t.Rows[0].Cells[GapColumn::DateE], GapDateText(draws, 7));
    EXPECT_EQ(t.Rows[2].Cells[GapColumn::TB], "2");
    EXPECT_EQ(t.Rows[2].Cells[GapColumn::PourcentB], "100,00% ");
    EXPECT_FALSE(t.Rows[1].Brise);
    EXPECT_EQ(t.FiltreBrises, std::vector<int>{2});
    EXPECT_TRUE(t.FiltreSpeciaux.empty());
    EXPECT_TRUE(t.FiltreSpeciauxBrises.empty());
    EXPECT_EQ(t.HintAll, U("Afficher tous les écarts (3)"));
    EXPECT_EQ(t.HintBrokenAndSpecial, U("Afficher seulement les écarts brisés et spéciaux (3)"));
    EXPECT_EQ(t.HintBroken, U("Afficher seulement les écarts brisés (2)"));
    EXPECT_EQ(t.HintSpecial, U("Écart actuel, moyen, max, + ou - favorable (3)"));
    EXPECT_EQ(t.MeanGap(), "1,33");
    // The slots follow the order of the specials array in Simulate: slot 0 is the current gap (1),
    // slot 5 the smallest broken gap (0).
    EXPECT_EQ(t.EcartsSpeciaux[0], (GapMap{{1, 1}}));
    EXPECT_EQ(t.EcartsSpeciaux[5], (GapMap{{0, 1}}));
}

TEST(GapTable, UnbrokenRowsTakeTheReachCountOfTheirGap) {
    struct Case {
        const char* Name;
        GapMap Brises;
        int E;
        std::vector<int> Te;
    };
    // Case "run holding E": breaks {2:5, 6:3, 9:1} with E = 4 give NbS = 9. Gaps 1 and 2 are
    // passed by all 9 broken absences and by the one in progress, so 10. Gaps 3 and 4 are passed
    // by the 4 breaks at 6 and 9 plus the current absence, so 5. Gaps 5 and 6 are passed by those
    // 4 breaks only. Gaps 7 to 9 are passed by the single break at 9.
    const Case cases[] = {
        // A run cut after E (3, 4), a single row above it (5), a run above E (7, 8).
        {"run holding E", {{2, 5}, {6, 3}, {9, 1}}, 4, {9, 10, 10, 5, 5, 4, 4, 1, 1, 1}},
        {"E at the start of a run", {{2, 5}, {6, 3}}, 3, {8, 9, 9, 4, 3, 3, 3}},
        {"E at the end of a run", {{2, 5}, {6, 3}}, 5, {8, 9, 9, 4, 4, 4, 3}},
        {"E = 0", {{2, 5}, {6, 3}}, 0, {8, 8, 8, 3, 3, 3, 3}},
        // E broken: the runs below it count the absence in progress, those above do not.
        {"E broken", {{1, 1}, {4, 2}, {8, 1}}, 4, {4, 5, 4, 4, 4, 1, 1, 1, 1}},
        {"tail", {{3, 4}}, 6, {4, 5, 5, 5, 1, 1, 1}},
        {"tail of one row", {{3, 4}}, 4, {4, 5, 5, 5, 1}},
    };
    const DrawTable draws = gaptest::DatedTable(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        int nbS = 0;
        // Each output breaks exactly one gap, so the number of outputs is the sum of the break
        // counts.
        for (const auto& [g, n] : c.Brises) nbS += n;
        const GapTable t = TableOf(c.Brises, nbS, c.E, draws, 10);
        EXPECT_EQ(TEs(t), c.Te);
        for (const GapTableRow& r : t.Rows) {
            // Broken rows must agree with ReachCount too, not only the unbroken ones this test is
            // named for.
            EXPECT_EQ(r.TE, ReachCount(c.Brises, c.E, r.Ecart));
            EXPECT_EQ(r.Brise, c.Brises.Contains(r.Ecart));
            if (r.Brise) continue;
            EXPECT_EQ(r.Cells[GapColumn::TB], "0");
            EXPECT_EQ(r.Cells[GapColumn::PourcentB], "00,00% ");
            EXPECT_EQ(r.Cells[GapColumn::DateB], U("Non brisé"));
            // With empty history maps, each relative column of an unbroken row shows the text nb.
            for (int col = GapColumn::Ra; col <= GapColumn::SP; ++col) EXPECT_EQ(r.Cells[col], "nb");
        }
        // M is at least E, so a row for E always exists and carries the Actuel mark.
        EXPECT_EQ(t.Rows[c.E].HasMark(SpecialKind::Actuel), true);
    }
}

// Outputs at draws 4, 10 and 14 break gaps 3, 5 and 3, and E = 0. Gaps 1 to 3 are passed by all
// three absences (TE 3); gaps 4 and 5 are passed only by the absence of 5 (TE 1). The unbroken
// gaps 0, 1, 2 and 4 have TE 3, 3, 3 and 1; gap 0 is the first with the most, so it is the least
// favourable. The mean of 11/3 rounds to 4, the row marked Ecart moyen.
TEST(GapTable, CurrentGapZeroBelowTheSmallestBrokenGap) {
    // Gaps 3, 5, 3 broken, the last output on the last draw.
    const gaptest::Study s = StudyOf(Occurs("...x.....x...x"));
    const DrawTable draws = gaptest::DatedTable(14);
    const GapTable t = BuildGapTable(s.Input, s.Source(), draws, RatioMode::G);
    ASSERT_EQ(t.Rows.size(), 6u);
    EXPECT_EQ(TEs(t), (std::vector<int>{3, 3, 3, 3, 1, 1}));
    const GapTableRow& zero = t.Rows[0];
    EXPECT_EQ(zero.Cells[GapColumn::Descriptif], U("Les sorties de l'item étudié; Ecart actuel, le moins favorable"));
    EXPECT_EQ(zero.Cells[GapColumn::DateE], GapDateText(draws, 14));
    EXPECT_EQ(zero.Cells[GapColumn::Ea], "0");
    EXPECT_EQ(zero.Cells[GapColumn::EMax], "5");
    EXPECT_EQ(zero.Cells[GapColumn::Em], t.MeanGap());
    for (int g : {1, 2}) {
        EXPECT_TRUE(t.Rows[g].Cells[GapColumn::Descriptif].isEmpty());
        // Gap g was last reached by the absence that began after draw 10, at draw 10 + g, so Ea =
        // 14 - (10 + g) = 4 - g.
        EXPECT_EQ(t.Rows[g].Cells[GapColumn::DateE], GapDateText(draws, 10 + g));
        EXPECT_EQ(t.Rows[g].Cells[GapColumn::Ea], QString::number(4 - g));
    }
    EXPECT_EQ(t.Rows[4].Cells[GapColumn::Descriptif], "Ecart moyen");
    EXPECT_EQ(t.FiltreBrises, (std::vector<int>{1, 2, 3, 5}));
    EXPECT_EQ(t.FiltreSpeciaux, (std::vector<int>{2, 3}));
    EXPECT_EQ(t.FiltreSpeciauxBrises, (std::vector<int>{2, 3}));
    // Mode G: hundredths of a percent, drawn as bars.
    EXPECT_TRUE(zero.BarE);
    // In mode G the percentage is an integer for a bar: TE 3 over 14 draws is 300/14 percent,
    // passed through RatioBarValue.
    EXPECT_EQ(zero.Cells[GapColumn::PourcentE], QString::number(RatioBarValue(300.0 / 14)));
    EXPECT_EQ(t.Rows[1].Cells[GapColumn::PourcentB], "0");
    EXPECT_TRUE(t.Rows[1].BarB);
}

TEST(GapTable, TailAfterTheLastOutput) {
    // Largest broken gap 3, last output at draw 94 (after a gap of 1), draws 95..100 without it.
    std::vector<bool> occurs(100, false);
    // Outputs every fourth draw from 4 to 92 each break gap 3 (the first counts the 3 draws before
    // it from the interval start).
    for (int d = 4; d <= 92; d += 4) occurs[d - 1] = true;
    occurs[94 - 1] = true;
    const gaptest::Study s = StudyOf(occurs);
    ASSERT_EQ(s.Input.Ecart, 6);
    const DrawTable draws = gaptest::DatedTable(100);
    const GapTable t = BuildGapTable(s.Input, s.Source(), draws, RatioMode::S);
    // M = max(E 6, largest broken 3) = 6, giving rows 0 to 6.
    ASSERT_EQ(t.Rows.size(), 7u);
    // Gaps 4 to 6 are reached only by the absence in progress, at draw 94 + g. The stretch from
    // the interval start is 94 + g - 1 = 93 + g draws, and it is both the longest and, over one
    // reach, the mean.
    for (int g = 4; g <= 6; ++g) {
        const GapTableRow& r = t.Rows[g];
        EXPECT_EQ(r.TE, 1);
        EXPECT_EQ(r.Cells[GapColumn::PourcentE], "01,00% ");
        EXPECT_EQ(r.Cells[GapColumn::DateE], GapDateText(draws, 94 + g));
        EXPECT_EQ(r.Cells[GapColumn::Ea], QString::number(6 - g));
        EXPECT_EQ(r.Cells[GapColumn::EMax], QString::number(93 + g));
        EXPECT_EQ(r.Cells[GapColumn::Em], QString::number(93 + g));
    }
    EXPECT_TRUE(t.Rows[6].Cells[GapColumn::Descriptif].startsWith(U("Ecart actuel, ")));
    EXPECT_TRUE(t.Rows[6].Cells[GapColumn::Descriptif].endsWith(U("maximum")));
    EXPECT_TRUE(t.Rows[3].Cells[GapColumn::Descriptif].contains(U("maximum brisé")));
}

// Pattern ....x...: one output breaks gap 4 and E = 3. The unbroken gaps 1 to 3 have TE 2 (the
// break plus the absence in progress) against TE 1 for gap 0, and gap 1 is the first of them, so
// it is the least favourable.
TEST(GapTable, ItemDrawnOnceOrAtEveryDraw) {
    {
        const gaptest::Study s = StudyOf(Occurs("....x..."));
        const GapTable t = BuildGapTable(s.Input, s.Source(), gaptest::DatedTable(8), RatioMode::S);
        ASSERT_EQ(t.Rows.size(), 5u);
        EXPECT_EQ(TEs(t), (std::vector<int>{1, 2, 2, 2, 1}));
        EXPECT_EQ(t.Rows[4].Cells[GapColumn::Descriptif],
                  U("Ecart le plus favorable, moyen, médian, maximum brisé, minimum brisé"));
        EXPECT_EQ(t.Rows[3].Cells[GapColumn::Descriptif], U("Ecart actuel"));
        EXPECT_EQ(t.Rows[1].Cells[GapColumn::Descriptif], U("Ecart le moins favorable"));
    }
    {
        // Every draw is an output: five breaks of gap 0, E = 0, and a single row with TE = TB =
        // NbS = 5.
        const gaptest::Study s = StudyOf(Occurs("xxxxx"));
        const DrawTable draws = gaptest::DatedTable(5);
        const GapTable t = BuildGapTable(s.Input, s.Source(), draws, RatioMode::S);
        ASSERT_EQ(t.Rows.size(), 1u);
        const GapTableRow& r = t.Rows[0];
        EXPECT_EQ(r.TE, 5);
        EXPECT_EQ(r.TB, 5);
        EXPECT_EQ(r.Cells[GapColumn::PourcentE], "100,00% ");
        // Every gap broke: the least favourable is the broken gap 0.
        EXPECT_EQ(r.Cells[GapColumn::Descriptif],
                  U("Les sorties de l'item étudié; Ecart actuel, le plus favorable, le moins favorable, moyen, "
                    "médian, maximum brisé, minimum brisé"));
        EXPECT_TRUE(t.FiltreBrises.empty());
        EXPECT_EQ(r.Cells[GapColumn::DateB], GapDateText(draws, 5));
        // With an output at every draw no absence was ever reached, so this gap's absolute column
        // reads 0.
        EXPECT_EQ(r.Cells[GapColumn::Aa], "0");
    }
}

TEST(GapTable, EveryGapBroken) {
    // Gaps 1, 0, 2, 0 broken; E = 0.
    const gaptest::Study s = StudyOf(Occurs(".xx..xx"));
    const GapTable t = BuildGapTable(s.Input, s.Source(), gaptest::DatedTable(7), RatioMode::S);
    ASSERT_EQ(t.Rows.size(), 3u);
    EXPECT_TRUE(t.FiltreBrises.empty());
    EXPECT_TRUE(t.FiltreSpeciauxBrises.empty());
    // Fewest breaks, the smallest gap on a tie: gap 1.
    EXPECT_EQ(t.Specials[SpecialKind::MoinsFavorable], 1);
    EXPECT_EQ(t.HintBroken, U("Afficher seulement les écarts brisés (3)"));
}

TEST(GapTable, RelativeColumnsOfTheCurrentGapPending) {
    // Hand-built maps: gap 2 = E broken, its relative gap 3 in progress and pending.
    GapHistoryMaps maps;
    maps.EcartDernierAtteint[2] = 9;
    maps.DistancesEcart[2][4] = 2;
    maps.EcartDernierBris[2] = 6;
    maps.EcartRelatifCourant[2] = 3;
    maps.EcartsRelatifsBris[2][1] = 1;
    maps.EcartsAbsolusBris[2][5] = 1;
    maps.HistoRelatif[8] = -1;
    maps.HistoSuiteRelative[4] = -2;
    maps.SuiteParfaiteMax[2] = 4;
    const GapStudyInput input{1, 2, GapMap{{2, 1}}};
    const DrawTable draws = gaptest::DatedTable(10);
    // The lambda builds a new table at each call and takes maps by reference, so the edits to
    // HistoRelatif below change the rows it returns.
    auto row = [&](bool pending) {
        return BuildGapTable(input, GapTableSource{maps, 1, 10, pending}, draws, RatioMode::S).Rows[2];
    };
    const GapTableRow pending = row(true);
    EXPECT_EQ(pending.Cells[GapColumn::Ra], "2");
    EXPECT_EQ(pending.Cells[GapColumn::RMax], "3");
    EXPECT_EQ(pending.Cells[GapColumn::Rm], "1");
    EXPECT_EQ(pending.Cells[GapColumn::Aa], "5");
    EXPECT_EQ(pending.Cells[GapColumn::AMax], "5");
    EXPECT_EQ(pending.Cells[GapColumn::SA], "2");  // HistoSuiteRelative at row 6 - 2
    EXPECT_EQ(pending.Cells[GapColumn::SR], "-1");
    EXPECT_EQ(pending.Cells[GapColumn::SP], "4");
    EXPECT_EQ(pending.Cells[GapColumn::DateB], GapDateText(draws, 5));
    const GapTableRow settled = row(false);
    EXPECT_EQ(settled.Cells[GapColumn::Ra], "3");
    EXPECT_EQ(settled.Cells[GapColumn::SA], "0");  // no HistoSuiteRelative at row 8
    // With no HistoRelatif entry the SA cell of the pending row is empty; with an entry of 2 at 8
    // it becomes 0.
    maps.HistoRelatif.Clear();
    EXPECT_EQ(row(true).Cells[GapColumn::SA], "");
    maps.HistoRelatif[8] = 2;
    EXPECT_EQ(row(true).Cells[GapColumn::SA], "0");
}

// No output means NbS = 0: no rows, no specials, an empty mean text, and hints counting 0.
TEST(GapTable, StudyWithoutOutputClearsEverything) {
    const gaptest::Study s = StudyOf(Occurs("......"));
    const GapTable t = BuildGapTable(s.Input, s.Source(), gaptest::DatedTable(6), RatioMode::G);
    EXPECT_TRUE(t.Rows.empty());
    for (const GapMap& m : t.EcartsSpeciaux) EXPECT_TRUE(m.IsEmpty());
    EXPECT_TRUE(t.FiltreBrises.empty());
    EXPECT_TRUE(t.FiltreSpeciaux.empty());
    EXPECT_TRUE(t.FiltreSpeciauxBrises.empty());
    EXPECT_EQ(t.EtudeEcartMoyen(), 0.0);
    EXPECT_TRUE(t.MeanGap().isEmpty());
    EXPECT_EQ(t.HintAll, U("Afficher tous les écarts (0)"));
    EXPECT_EQ(t.HintSpecial, U("Écart actuel, moyen, max, + ou - favorable (0)"));
}

// The columns 0..9 of every row, and the special gaps, worked out from the draw-by-draw
// definitions: the absence since the last output (or the interval's start) reaches 1, 2, ...
struct Expected {
    // Each entry is the ten first cells of row g as text, built with the same formatting helpers
    // as the table.
    std::vector<std::array<QString, 10>> Rows;
    // Bit i of Marks is set when gap g equals specials[i] in Simulate; one gap can carry several
    // bits.
    std::vector<uint8_t> Marks;
};

// Walks draws inf..sup once, keeping the length of the absence in progress. An output records the
// gap it ends and resets that length to 0. An absence raises it to g and records, for g, the reach
// count, the stretch of draws since g was last reached (or since the interval start) and the
// longest such stretch.
Expected Simulate(const std::vector<bool>& occurs, int inf, const DrawTable& draws) {
    const int sup = inf + static_cast<int>(occurs.size()) - 1;
    const int n = static_cast<int>(occurs.size());
    std::map<int, int> reached, broke, lastReach, lastBreakRow, longest;
    std::map<int, long> stretches;
    std::vector<int> gaps;  // gap broken by each output
    int absence = 0, last = inf - 1;
    bool leading = true;
    for (int d = inf; d <= sup; ++d) {
        // occurs is indexed from 0 while draws run from inf, hence d - inf.
        if (occurs[static_cast<size_t>(d - inf)]) {
            gaps.push_back(absence);
            broke[absence] += 1;
            // Until the first absence of the interval, a break is dated at its own draw; after
            // that, at the draw before it. With xxxxx, gap 0 is dated at draw 5.
            lastBreakRow[absence] = leading ? d : d - 1;
            absence = 0;
            last = d;
        } else {
            leading = false;
            const int g = ++absence;
            reached[g] += 1;
            // A first reach counts from inf - 1, so the stretch covers the draws since the
            // interval start.
            const int from = lastReach.count(g) ? lastReach[g] : inf - 1;
            stretches[g] += d - from - 1;
            longest[g] = std::max(longest[g], d - from - 1);
            lastReach[g] = d;
        }
    }
    Expected x;
    const int nbS = static_cast<int>(gaps.size());
    // With no output there is no gap to break, and the empty result matches the empty table.
    if (nbS == 0) return x;
    // last is set by at least one output here, so E is the number of draws after the last output.
    const int e = sup - last;
    const int m = std::max(e, broke.rbegin()->first);
    std::sort(gaps.begin(), gaps.end());
    long sum = 0;
    for (int g : gaps) sum += g;
    const double mean = static_cast<double>(sum) / nbS;
    // With an even count, the median is the integer half of the two middle gaps: gaps 6 and 7 give
    // 6.
    const int median = nbS % 2 ? gaps[nbS / 2] : (gaps[nbS / 2 - 1] + gaps[nbS / 2]) / 2;
    int top = 0;
    for (const auto& [g, c] : broke) top = std::max(top, c);
    int mostFav = -1;
    for (const auto& [g, c] : broke)
        if (c == top && (mostFav < 0 || std::abs(g - median) <= std::abs(mostFav - median))) mostFav = g;
    // Every output ends an absence of length 0 or more, so gap 0 is reached NbS times. Other gaps
    // use the draw-by-draw reach count.
    auto te = [&](int g) { return g == 0 ? nbS : reached[g]; };
    int leastFav = -1;
    // The unbroken gap reached most wins, the smallest on a tie because of the strict >. If every
    // gap 0..M broke, the broken gap with the fewest breaks wins, again the smallest on a tie.
    for (int g = 0; g <= m; ++g)
        if (!broke.count(g) && (leastFav < 0 || te(g) > te(leastFav))) leastFav = g;
    if (leastFav < 0)
        for (const auto& [g, c] : broke)
            if (leastFav < 0 || c < broke[leastFav]) leastFav = g;
    // The mean is never negative, so adding 0.5 and truncating rounds half up: a mean of 6.5 gives
    // 7.
    const int specials[8] = {e, mostFav, static_cast<int>(mean + 0.5), m, leastFav,
                             broke.begin()->first, broke.rbegin()->first, median};
    for (int g = 0; g <= m; ++g) {
        std::array<QString, 10> c;
        const int t = te(g);
        c[0] = QString::number(g);
        c[1] = QString::number(t);
        c[2] = RatioText(t * 100.0 / n);
        // Each gap 1..M lies at or below either the largest broken gap or E, so some absence
        // reached it and lastReach holds it.
        const int ea = g == 0 ? e : sup - lastReach[g];
        c[3] = GapDateText(draws, sup - ea);
        c[4] = QString::number(ea);
        // EMax counts the stretch still running since the last reach, so a gap left by the current
        // absence long ago shows at least Ea.
        c[5] = QString::number(g == 0 ? m : std::max(longest[g], ea));
        c[6] = HistoryMeanText(g == 0 ? mean : static_cast<double>(stretches[g]) / t);
        const int tb = broke.count(g) ? broke[g] : 0;
        c[7] = QString::number(tb);
        // TE is at least 1 on every row by the same reasoning, so the division is never by zero.
        c[8] = RatioText(tb * 100.0 / t);
        c[9] = tb ? GapDateText(draws, lastBreakRow[g]) : U("Non brisé");
        x.Rows.push_back(c);
        uint8_t marks = 0;
        for (int i = 0; i < 8; ++i)
            if (specials[i] == g) marks = static_cast<uint8_t>(marks | 1 << i);
        x.Marks.push_back(marks);
    }
    return x;
}

// ASSERT stops at the first mismatch, and the streamed gap and column point to the cell that
// differs.
void CheckAgainstSimulation(const std::vector<bool>& occurs, int inf, const DrawTable& draws) {
    const gaptest::Study s = StudyOf(occurs, inf);
    const GapTable t = BuildGapTable(s.Input, s.Source(), draws, RatioMode::S);
    const Expected x = Simulate(occurs, inf, draws);
    ASSERT_EQ(t.Rows.size(), x.Rows.size());
    for (size_t g = 0; g < t.Rows.size(); ++g) {
        const GapTableRow& r = t.Rows[g];
        for (int col = 0; col < 10; ++col) ASSERT_EQ(r.Cells[col], x.Rows[g][col]) << "gap " << g << " col " << col;
        ASSERT_EQ(r.Marks, x.Marks[g]) << "gap " << g;
        ASSERT_EQ(r.TE, ReachCount(s.Input.BrisesParEcart, s.Input.Ecart, static_cast<int>(g))) << "gap " << g;
    }
}

TEST(GapTable, MatchesTheDrawByDrawDefinitionsOnRandomItems) {
    // Fixed seeds keep the random items the same on every run.
    std::mt19937 rng(815);
    const DrawTable draws = gaptest::DatedTable(140, QDate(2003, 7, 1));
    for (int n = 1; n <= 100; ++n) {
        for (int trial = 0; trial < 6; ++trial) {
            const double p = std::uniform_real_distribution<double>(0.02, 0.9)(rng);
            std::vector<bool> occurs(static_cast<size_t>(n));
            for (size_t i = 0; i < occurs.size(); ++i) occurs[i] = std::bernoulli_distribution(p)(rng);
            // The first draw falls in 1..40 and n is at most 100, so sup stays within the 140
            // draws of the table.
            const int inf = 1 + static_cast<int>(rng() % 40);
            SCOPED_TRACE(testing::Message() << "n " << n << " inf " << inf);
            CheckAgainstSimulation(occurs, inf, draws);
        }
    }
}

TEST(GapTable, MatchesTheDefinitionsOverAFullTable) {
    std::mt19937 rng(29500);
    // One item over every draw the table can hold, outputs with probability 0.12, compared the
    // same way.
    const DrawTable draws = gaptest::DatedTable(DrawTable::Capacity(), QDate(1993, 1, 1));
    std::vector<bool> occurs(static_cast<size_t>(DrawTable::Capacity()));
    for (size_t i = 0; i < occurs.size(); ++i) occurs[i] = std::bernoulli_distribution(0.12)(rng);
    CheckAgainstSimulation(occurs, 1, draws);
}

}  // namespace
