#include "gapstudy/GapTable.h"
#include "gapstudy/SpecialGaps.h"
#include "history/HistoryViews.h"

#include "GapStudyTestSupport.h"

#include <gtest/gtest.h>

namespace {

struct SpecialCase {
    const char* Name;
    GapMap Brises;
    int NbS;
    int E;
    // Actuel, PlusFavorable, MoyenEntier, Maximum, MoinsFavorable, MinimumBrise, MaximumBrise, Median
    std::array<int, 8> Gaps;
    double Mean;
    const char* MeanGap;
};

TEST(SpecialGaps, TableOfStudies) {
    const SpecialCase cases[] = {
        // The median falls between two gaps; both top gaps are 2 away and the larger wins.
        {"even, median between", {{2, 2}, {6, 2}}, 4, 0, {0, 6, 4, 6, 0, 2, 6, 4}, 4.0, "4"},
        {"odd", {{1, 1}, {3, 3}, {9, 1}}, 5, 0, {0, 3, 4, 9, 0, 1, 9, 3}, 3.8, "3,80"},
        // Gap 1 never broke and is reached by the absence in progress: TE(1) = 3 = TE(0).
        {"least favourable unbroken", {{0, 1}, {2, 2}}, 3, 1, {1, 2, 1, 2, 1, 0, 2, 2}, 4.0 / 3, "1,33"},
        {"one broken gap", {{5, 3}}, 3, 2, {2, 5, 5, 5, 1, 5, 5, 5}, 5.0, "5"},
        {"one broken gap, E beyond it", {{3, 1}}, 1, 6, {6, 3, 3, 6, 1, 3, 3, 3}, 3.0, "3"},
        // Mean 6.5: whole mean 7; the lower middle 6 then (6 + 7) div 2 = 6; 6 is nearer.
        {"mean 6.5", {{6, 1}, {7, 1}}, 2, 0, {0, 6, 7, 7, 0, 6, 7, 6}, 6.5, "6,50"},
        {"mean exactly 7", {{6, 1}, {8, 1}}, 2, 8, {8, 8, 7, 8, 1, 6, 8, 7}, 7.0, "7"},
        // The running count passes T = 2 at gap 4 without meeting it.
        {"even, count passes the middle", {{1, 1}, {4, 3}}, 4, 0, {0, 4, 3, 4, 0, 1, 4, 4}, 13.0 / 4, "3,25"},
        // Gaps 0 and 1 never broke, E >= 1: TE(1) = NbS + 1 beats TE(0) = NbS.
        {"gap 1 before gap 0", {{3, 2}}, 2, 2, {2, 3, 3, 3, 1, 3, 3, 3}, 3.0, "3"},
        // Every gap 0..M broke: the fewest breaks, the smallest gap on a tie.
        {"every gap broken", {{0, 2}, {1, 1}, {2, 1}}, 4, 0, {0, 0, 1, 2, 1, 0, 2, 0}, 0.75, "0,75"},
        // Gaps LB + 1 .. E never broke and are reached once each.
        {"E beyond the largest", {{1, 2}}, 2, 4, {4, 1, 1, 4, 0, 1, 1, 1}, 1.0, "1"},
        // The median 4 (count 1) lies 2 from both top gaps: the larger wins.
        {"ties for most favourable", {{2, 2}, {4, 1}, {6, 2}}, 5, 0, {0, 6, 4, 6, 0, 2, 6, 4}, 4.0, "4"},
    };
    for (const SpecialCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const SpecialGaps s = ComputeSpecialGaps(c.NbS, c.E, c.Brises);
        EXPECT_EQ(s.Gap, c.Gaps);
        EXPECT_DOUBLE_EQ(s.EtudeEcartMoyen, c.Mean);
        EXPECT_EQ(s.MeanGap, QString::fromUtf8(c.MeanGap));
    }
}

TEST(SpecialGaps, NoOutputHasNone) {
    const SpecialGaps s = ComputeSpecialGaps(0, 12, GapMap{});
    EXPECT_FALSE(s.Found());
    for (int g : s.Gap) EXPECT_EQ(g, -1);
    EXPECT_EQ(s.EtudeEcartMoyen, 0.0);
    EXPECT_TRUE(s.MeanGap.isEmpty());
}

TEST(SpecialGaps, ReachCountCountsTheAbsenceInProgressAboveGapZero) {
    const GapMap brises{{2, 5}, {6, 3}, {9, 1}};
    const int expected[] = {9, 10, 10, 5, 5, 4, 4, 1, 1, 1};
    for (int g = 0; g <= 9; ++g) EXPECT_EQ(ReachCount(brises, 4, g), expected[g]) << g;
    EXPECT_EQ(ReachCount(brises, 0, 1), 9);
}

TEST(GapNumberTexts, MeansRatiosAndBars) {
    EXPECT_EQ(HistoryMeanText(7), "7");
    EXPECT_EQ(HistoryMeanText(2.5), "2,50");
    EXPECT_EQ(HistoryMeanText(3.8), "3,80");
    EXPECT_EQ(HistoryMeanText(12345), "12345");
    EXPECT_EQ(RatioText(3), "03,00% ");
    // An exact tie goes up, as the bar value does.
    EXPECT_EQ(RatioText(100.0 / 32), "03,13% ");
    EXPECT_EQ(RatioBarValue(100.0 / 32), 313);
    EXPECT_EQ(RatioText(0), "00,00% ");
    EXPECT_EQ(RatioText(100), "100,00% ");
    EXPECT_EQ(RatioBarValue(100), 10000);
    EXPECT_EQ(RatioBarValue(3), 300);
}

}  // namespace
