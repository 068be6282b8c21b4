#include "../../support/DrawTestSupport.h"
#include "../../support/NumbersFixture.h"
#include "../../support/SelectionStatsReference.h"

#include "numbers/SelectionStats.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using drawtest::MakeDraw;

// The rank of each draw of the interval, straight from the draw's numbers.
std::vector<int> RanksByDraw(const DrawTable& t, const std::vector<int>& numbers, int inf, int sup) {
    std::vector<int> ranks;
    for (int r = inf - 1; r < sup; ++r) {
        int m = 0;
        for (int x = 1; x <= 70; ++x) {
            if (std::find(numbers.begin(), numbers.end(), x) == numbers.end()) continue;
            m += int(std::count(t.Row(r).Numeros, t.Row(r).Numeros + 20, x));
        }
        ranks.push_back(m);
    }
    return ranks;
}

// Random draws, random selections (some with repeated numbers) and intervals: the fast
// computation equals the number-by-number scan field by field, the counts add up to N, and the
// count, current gap, current run and the longest gap and run of each rank equal what the
// sequence of ranks says.
TEST(SelectionStats, MatchesTheScanAndTheDefinitions) {
    std::mt19937 rng(4106);
    const DrawTable table = drawtest::RandomTable(400, rng);
    const DrawData data = numberstest::MakeData(table);
    for (int trial = 0; trial < 120; ++trial) {
        const int size = 1 + int(rng() % 55);
        std::vector<int> numbers;
        for (int i = 0; i < size; ++i) numbers.push_back(1 + int(rng() % 70));
        const int inf = 1 + int(rng() % 400);
        const int sup = inf + int(rng() % (401 - inf));
        DrawData d = data;
        d.TirageInf = inf;
        d.TirageSup = sup;
        d.BuildNumberLists();
        const SelectionStats fast = ComputeSelectionStats(table, numbers, inf, sup);
        const SelectionStats ref = selref::ScanByNumbers(d.SortiesIntervalle, numbers, inf, sup);
        ASSERT_EQ(fast.Ranks, ref.Ranks) << "trial " << trial;

        const std::vector<int> ranks = RanksByDraw(table, numbers, inf, sup);
        const int n = sup - inf + 1;
        int total = 0;
        for (int m = 0; m <= 20; ++m) {
            const GapRunState& a = fast.Ranks[size_t(m)];
            total += a.NbSorties;
            int count = 0, gap = 0, longestGap = 0, run = 0, longestRun = 0;
            for (int v : ranks) {
                if (v == m) {
                    ++count;
                    ++run;
                    gap = 0;
                } else {
                    run = 0;
                    ++gap;
                }
                longestGap = std::max(longestGap, gap);
                longestRun = std::max(longestRun, run);
            }
            EXPECT_EQ(a.NbSorties, count) << m;
            EXPECT_EQ(a.Ecart, gap) << m;
            EXPECT_EQ(a.Suite, run) << m;
            EXPECT_EQ(a.EcartMax, longestGap) << m;
            EXPECT_EQ(a.SuiteMax, longestRun) << m;
        }
        EXPECT_EQ(total, n);
    }
}

// Draws of rows 0..5 where the selection {1, 2} meets: 2, 2, 0, 2, 0, 1 (numbers 1 and 2 are
// left out of the draw by filling it from 3 on).
DrawTable RankTable() {
    const std::vector<std::vector<int>> both = {{1, 2}, {1, 2}, {}, {1, 2}, {}, {1}};
    DrawTable t;
    int day = 1;
    for (const auto& numbers : both) {
        std::vector<int> draw = numbers;
        for (int x = 3; draw.size() < 20; ++x) draw.push_back(x);
        t.Append(MakeDraw(20200100 + day, 1, draw));
        ++day;
    }
    return t;
}

TEST(SelectionStats, RowTextsOfTheEdgeCases) {
    const DrawTable t = RankTable();
    const std::vector<int> sel = {1, 2};
    struct Case {
        int inf, sup, m;
        QStringList cells;
    };
    const Case cases[] = {
        // A rank never reached: count 0, gap N, max gap N once at draw 0, no run.
        {1, 6, 0 + 0, {}},
        {1, 2, 0, {"0", "0", "00,00% ", "Jamais sorti ", "2", "2  (1 0)", "0", "0  (1 0)"}},
        // Reached in every draw: gap 0, max gap 0 at TirageInf, run N at TirageSup.
        {1, 2, 2, {"2", "2", "100,00% ", "jeudi 2 janvier 2020", "0", "0  (1 1)", "2", "2  (1 2)"}},
        // One draw: count 1, max gap 0 and max run 1 at that draw; every other rank gap 1.
        {4, 4, 2, {"2", "1", "100,00% ", "samedi 4 janvier 2020", "0", "0  (1 4)", "1", "1  (1 4)"}},
        {4, 4, 1, {"1", "0", "00,00% ", "Jamais sorti ", "1", "1  (1 0)", "0", "0  (1 0)"}},
        // Runs of length 1 only (rank 0 at draws 3 and 5): max run 1, its ties the occurrences,
        // its draw the latest one.
        {1, 6, 0, {"0", "2", "33,33% ", "dimanche 5 janvier 2020", "1", "2  (1 3)", "0", "1  (2 5)"}},
    };
    for (const Case& c : cases) {
        if (c.cells.isEmpty()) continue;
        const SelectionStats s = ComputeSelectionStats(t, sel, c.inf, c.sup);
        EXPECT_EQ(SelectionRowTexts(s, c.m, RatioDisplay::Simple, t).Cells, c.cells) << c.inf << ".." << c.sup << " m=" << c.m;
    }
    const SelectionStats s = ComputeSelectionStats(t, sel, 1, 6);
    const NumbersRowTexts bar = SelectionRowTexts(s, 2, RatioDisplay::Graphique, t);
    EXPECT_EQ(bar.Progress, 5000);
    EXPECT_EQ(bar.Cells[SelRatioColumn], "5000");
}

TEST(SelectionStats, ShownRanksFollowTheSize) {
    const DrawTable t = RankTable();
    for (auto [size, shown] : {std::pair{5, 6}, {20, 21}, {30, 21}, {55, 21}}) {
        std::vector<int> sel;
        for (int x = 1; x <= size; ++x) sel.push_back(x);
        EXPECT_EQ(ComputeSelectionStats(t, sel, 1, 6).ShownRanks(), shown) << size;
    }
    // A number listed twice counts once in a draw.
    const std::vector<int> twice = {1, 1, 2};
    EXPECT_EQ(ComputeSelectionStats(t, twice, 1, 6).Ranks[2].NbSorties, 3);
    EXPECT_EQ(ComputeSelectionStats(t, twice, 1, 6).Ranks[3].NbSorties, 0);
}

TEST(SelectionStats, JumpDrawsColoursAndHints) {
    const QStringList cells = {"2", "3", "50,00% ", "x", "4", "12  (2 57)", "0", "3  (1 40)"};
    struct Case {
        int column;
        std::optional<int> draw;
    };
    for (const Case& c : {Case{SelDateColumn, 96}, {SelGapColumn, 96}, {SelMaxGapColumn, 57},
                          {SelMaxRunColumn, 40}, {SelRankColumn, std::nullopt}, {SelRunColumn, std::nullopt}})
        EXPECT_EQ(SelectionJumpDraw(cells, c.column, 100, 100), c.draw) << c.column;
    // A rank that never came out (gap = N) jumps nowhere.
    EXPECT_EQ(SelectionJumpDraw(cells, SelMaxGapColumn, 100, 4), std::nullopt);

    DrawTable t;
    t.Append(MakeDraw(20030831, 1));
    t.Append(MakeDraw(20030901, 1));
    t.Append(MakeDraw(20030901, 2));
    EXPECT_EQ(SelectionDateColors(t, 3, 3, 3), std::nullopt);
    EXPECT_EQ(SelectionDateColors(t, 2, 3, 3)->From, 0xD1A3FFu);
    EXPECT_EQ(SelectionDateColors(t, 1, 3, 3)->From, 0xFFFF42u);
    EXPECT_EQ(SelectionDateColors(t, 0, 3, 3)->To, 0xFFE6CCu);

    EXPECT_EQ(SelectionHeaderHint(0), QString::fromUtf8("Nombre de numéros sortis (Rang)"));
    EXPECT_EQ(SelectionCellHint(SelMaxGapColumn, "3"),
              QString::fromUtf8("Double-clic= Accéder au dernier tirage suivant l'écart max du rang 3"));
    EXPECT_TRUE(SelectionCellHint(SelCountColumn, "3").isEmpty());
}

TEST(SelectionStats, IntervalCaptions) {
    DrawTable t;
    t.Append(MakeDraw(20030829, 1));
    t.Append(MakeDraw(20030830, 1));
    t.Append(MakeDraw(20030901, 1));
    t.Append(MakeDraw(20030901, 2));
    t.Append(MakeDraw(20030902, 1));
    struct Case {
        int inf, sup;
        const char* text;
    };
    const Case cases[] = {
        {3, 3, "Le premier tirage du lundi 1 septembre 2003"},
        {5, 5, "Le premier tirage du mardi 2 septembre 2003"},
        {4, 4, "Le second tirage du lundi 1 septembre 2003"},
        {1, 1, "Le tirage du vendredi 29 août 2003"},
        {3, 4, "Les 2 tirages du lundi 1 septembre 2003"},
        {3, 5, "Du #1 lundi 1 septembre 2003 au #1 mardi 2 septembre 2003  [3,5]"},
        {1, 4, "Du vendredi 29 août 2003 au #2 lundi 1 septembre 2003  [1,4]"},
        {1, 2, "Du vendredi 29 août 2003 au samedi 30 août 2003  [1,2]"},
    };
    for (const Case& c : cases) EXPECT_EQ(SelectionIntervalCaption(t, c.inf, c.sup), QString::fromUtf8(c.text));
}

}  // namespace
