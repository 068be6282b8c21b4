/*
 * Checks how gap table cells are styled, described in balloons and ordered when sorted. Rows are
 * built by hand with RowWith, or from gaptest studies passed through BuildGapTable, and are then
 * given to StyleGapCell, GapCellBalloon and CompareGapRows. The date tests rely on DatedTable
 * switching to two draws a day from 1 September 2003.
 */
#include "gapstudy/GapCellStyle.h"

#include "GapStudyTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

GapTableRow RowWith(int gap, std::initializer_list<SpecialKind> kinds) {
    GapTableRow r;
    r.Ecart = gap;
    // Each kind sets the bit of its enumerator value in Marks, so listing a kind twice leaves the
    // mask unchanged.
    for (SpecialKind k : kinds) r.Marks = static_cast<uint8_t>(r.Marks | 1u << static_cast<int>(k));
    return r;
}

TEST(GapCellStyle, BarOfColumnZeroTakesTheFirstKindThatApplies) {
    using K = SpecialKind;
    struct Case {
        const char* Name;
        GapTableRow Row;
        std::optional<uint32_t> Bar;
    };
    // Each pair shows which kind wins the bar: favourable over maximum and mean, mean over median,
    // median over maximum, maximum over current and largest broken, and largest over smallest
    // broken. A zero gap gets Navy unless it is also the smallest broken, and a row that is only
    // current, or plain, gets no bar.
    const Case cases[] = {
        {"most favourable and maximum", RowWith(5, {K::Maximum, K::PlusFavorable}), GapColors::Lime},
        {"least favourable and mean", RowWith(5, {K::MoyenEntier, K::MoinsFavorable}), GapColors::Black},
        {"mean and median", RowWith(5, {K::Median, K::MoyenEntier}), GapColors::MoyenEntier},
        {"median and maximum", RowWith(5, {K::Median, K::Maximum}), GapColors::Fuchsia},
        {"current and maximum", RowWith(5, {K::Actuel, K::Maximum}), GapColors::Maximum},
        {"maximum and largest broken", RowWith(5, {K::MaximumBrise, K::Maximum}), GapColors::Maximum},
        {"largest and smallest broken", RowWith(5, {K::MinimumBrise, K::MaximumBrise}), GapColors::MaximumBrise},
        {"gap 0, smallest broken", RowWith(0, {K::MinimumBrise}), GapColors::Yellow},
        {"gap 0", RowWith(0, {}), GapColors::Navy},
        {"gap 0, current", RowWith(0, {K::Actuel}), GapColors::Navy},
        {"current only", RowWith(3, {K::Actuel}), std::nullopt},
        {"nothing", RowWith(3, {}), std::nullopt},
    };
    // Column 0 and TE are styled here without any draws.
    const DrawTable draws;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const GapCellStyle style = StyleGapCell(c.Row, GapColumn::Ecarts, draws);
        EXPECT_EQ(style.Bar, c.Bar);
        // Font and background depend only on the current mark, whatever the bar.
        const bool current = c.Row.HasMark(SpecialKind::Actuel);
        EXPECT_EQ(style.Font, current ? GapColors::White : GapColors::Black);
        EXPECT_EQ(style.Background, current ? GapColors::EcartActuel : GapColors::Ecart);
    }
    // Only column 0 has a bar.
    EXPECT_EQ(StyleGapCell(RowWith(0, {K::PlusFavorable}), GapColumn::TE, draws).Bar, std::nullopt);
}

TEST(GapCellStyle, DateCellsAroundTheSecondDailyDraw) {
    // 30 and 31 August 2003 (one draw a day), then 1 September twice.
    const DrawTable draws = gaptest::DatedTable(4, QDate(2003, 8, 30));
    ASSERT_EQ(draws.Row(2).Date, 20030901);
    struct Case {
        int Tirage;
        std::optional<GapGradient> Background;
    };
    // Tirage is one-based: 2 is 31 August, the only draw of that day, and 3 and 4 are the first
    // and second draws of 1 September.
    const Case cases[] = {{2, GapColors::DateOneDraw}, {3, GapColors::DateFirst}, {4, GapColors::DateSecond}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Tirage);
        GapTableRow r;
        r.Ecart = 2;
        r.Brise = true;
        r.TirageE = c.Tirage;
        r.TirageB = c.Tirage;
        // The date cells of a broken gap get a black, non-bold font, the gradient for that draw of
        // the day, and no bar.
        EXPECT_EQ(StyleGapCell(r, GapColumn::DateE, draws), (GapCellStyle{GapColors::Black, false, c.Background, {}}));
        EXPECT_EQ(StyleGapCell(r, GapColumn::DateB, draws), (GapCellStyle{GapColors::Black, false, c.Background, {}}));
    }
    // "Non brisé" keeps the grid's white font and no gradient.
    GapTableRow unbroken;
    unbroken.Ecart = 2;
    unbroken.TirageE = 3;
    EXPECT_EQ(StyleGapCell(unbroken, GapColumn::DateB, draws), GapCellStyle{});
    // For the unbroken row, only TE is drawn in bold white; the DateB and Em cells keep the
    // default style.
    const GapCellStyle te = StyleGapCell(unbroken, GapColumn::TE, draws);
    EXPECT_EQ(te.Font, GapColors::White);
    EXPECT_TRUE(te.Bold);
    EXPECT_EQ(StyleGapCell(unbroken, GapColumn::Em, draws), GapCellStyle{});
}

TEST(GapCellStyle, ScaledSizes) {
    EXPECT_EQ(GapBoldPointSize(1.0, 1.0), 8);
    EXPECT_EQ(GapBoldPointSize(1.5, 1.0625), 13);
    EXPECT_EQ(GapBar(1.0), (GapBarGeometry{2, 1}));
    EXPECT_EQ(GapBar(1.5), (GapBarGeometry{4, 2}));
}

TEST(GapCellStyle, BalloonOfTheBarsOnly) {
    const gaptest::Study s = gaptest::StudyOf(gaptest::Occurs("x..x..x.....................x..."));
    const DrawTable draws = gaptest::DatedTable(32);
    const GapTable g = BuildGapTable(s.Input, s.Source(), draws, RatioMode::G);
    // TE(0) = 4 over 32 draws: 12.5 %.
    EXPECT_EQ(g.Rows[0].Cells[GapColumn::PourcentE], "1250");
    // In G mode the cell holds hundredths of a percent. The balloon gives them as text with a
    // decimal comma and a trailing blank; in S mode the cell already shows that text, so there is
    // no balloon.
    EXPECT_EQ(GapCellBalloon(g.Rows[0], GapColumn::PourcentE), "12,50% ");
    EXPECT_EQ(GapCellBalloon(g.Rows[0], GapColumn::TE), "");
    const GapTable t = BuildGapTable(s.Input, s.Source(), draws, RatioMode::S);
    EXPECT_EQ(GapCellBalloon(t.Rows[0], GapColumn::PourcentE), "");
}

std::vector<int> SortedGaps(const GapTable& t, int column) {
    std::vector<GapTableRow> rows = t.Rows;
    // stable_sort keeps the incoming order among rows that compare equal, and the DateB check
    // depends on this for the unbroken gaps.
    std::stable_sort(rows.begin(), rows.end(),
                     [column](const GapTableRow& a, const GapTableRow& b) { return CompareGapRows(a, b, column) < 0; });
    std::vector<int> gaps;
    for (const GapTableRow& r : rows) gaps.push_back(r.Ecart);
    return gaps;
}

TEST(GapCellStyle, SortKeys) {
    // 13 draws from 30 August 2003: outputs on draws 1, 3, 13 (gaps 0, 1, 9); E = 0.
    const gaptest::Study s = gaptest::StudyOf(gaptest::Occurs("x.x.........x"));
    const DrawTable draws = gaptest::DatedTable(13, QDate(2003, 8, 20));
    const GapTable t = BuildGapTable(s.Input, s.Source(), draws, RatioMode::S);
    ASSERT_EQ(t.Rows.size(), 10u);
    // "Ecarts" by value: 2 before 10.
    std::vector<int> byGap(10);
    for (int g = 0; g < 10; ++g) byGap[g] = g;
    // Reversing the rows first makes the Ecarts sort actually reorder them, from 9..0 back to
    // 0..9.
    std::vector<GapTableRow> reversed(t.Rows.rbegin(), t.Rows.rend());
    GapTable r = t;
    r.Rows = reversed;
    EXPECT_EQ(SortedGaps(r, GapColumn::Ecarts), byGap);
    // "DateE" by draw: gap 1 last reached on draw 4, gap g on draw 3 + g; gap 0 on 13.
    EXPECT_EQ(SortedGaps(r, GapColumn::DateE), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0}));
    // "DateB": broken gaps by their date, "Non brisé" after every date.
    EXPECT_EQ(SortedGaps(t, GapColumn::DateB), (std::vector<int>{0, 1, 9, 2, 3, 4, 5, 6, 7, 8}));
    // "%B" by value: 100 % sorts above 33 %, not between 10 % and 11 %.
    const std::vector<int> byB = SortedGaps(t, GapColumn::PourcentB);
    EXPECT_EQ(byB.back(), 9);
    // "TE" numerically; "Em" with its decimal comma.
    EXPECT_LT(CompareGapRows(t.Rows[9], t.Rows[1], GapColumn::TE), 0);
    GapTableRow a, b;
    a.Cells[GapColumn::Em] = "2,50";
    b.Cells[GapColumn::Em] = "10";
    EXPECT_LT(CompareGapRows(a, b, GapColumn::Em), 0);
    b.Cells[GapColumn::Em] = "nb";
    // A non-numeric text such as nb sorts after the number 2,50.
    EXPECT_LT(CompareGapRows(a, b, GapColumn::Em), 0);
}

}  // namespace
