/*
 * Tests the pay table read from "GainsN"/"Gm" settings, the stake-code rules, and the gain of one
 * grid or many against draws. The table holds, for n numbers played and m matched, a prize scaled
 * by each stake amount. It also derives rank counts and record lengths from that data. A stake
 * code packs an amount and an option, which decide the stake index and how a draw multiplier
 * applies. Grids are priced three ways, from the draw numbers, from a mask, and through
 * PrepareGrille and SumGains, and the tests require the three to agree.
 */
#include "../../support/PayFixture.h"
#include "../../support/QtPrint.h"

#include "draws/NumberMask.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace {

using ::testing::HasSubstr;

// Same builder as in the grid-list tests: numbers are written unsorted and unchecked.
GrilleRecord Grille(double code, std::initializer_list<int> numbers) {
    GrilleRecord g;
    g.StakeCode = code;
    for (int n : numbers)
        g.Numbers[std::size_t(g.Count++)] = std::uint8_t(n);
    return g;
}

// Twenty sorted numbers that include 64, 65 and 70, so masks use both words.
const std::vector<int> kDraw = {2, 5, 9, 11, 17, 20, 23, 28, 31, 36, 40, 44, 49, 52, 57, 61, 64, 65, 68, 70};

TEST(PayTable, LoadsScaleTimesStakeAndZeroElsewhere) {
    const PayTable table = StandardTable();
    ASSERT_EQ(table.NbMises(), 5);
    for (int n = 0; n <= 10; ++n)
        for (int m = 0; m <= 10; ++m)
            for (int s = 0; s < 5; ++s) {
                // Prize(n, m, s) is kPrizes[n][m] × kStakes[s] for 1 ≤ n and m ≤ n, and 0
                // otherwise. Past 10 numbers, past the last stake index or with a negative m it
                // throws instead.
                const double expected = (n >= 1 && m <= n) ? kPrizes[n][m] * kStakes[std::size_t(s)] : 0.0;
                ASSERT_EQ(table.Prize(n, m, s), expected) << n << "/" << m << " stake " << s;
            }
    EXPECT_THROW(table.Prize(11, 0, 0), std::out_of_range);
    EXPECT_THROW(table.Prize(5, 3, 5), std::out_of_range);
    EXPECT_THROW(table.Prize(5, -1, 0), std::out_of_range);
}

TEST(PayTable, RankTables) {
    const PayTable table = StandardTable();
    // The prize for 0 of 9 or 0 of 10 is paid but is never a rank.
    const qint16 ranks[11] = {0, 1, 1, 2, 3, 3, 4, 5, 5, 6, 6};
    // first[n] is the smallest rank-holding match count, and every row keeps ranks[n] = n -
    // first[n] + 1. For n = 9 that is 4..9, six ranks.
    const qint16 first[11] = {-1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 5};
    for (int n = 0; n <= 10; ++n) {
        EXPECT_EQ(table.NbRangsGain()[n], ranks[n]) << n;
        EXPECT_EQ(table.PremierRangGain()[n], first[n]) << n;
    }
    for (int k = 2; k <= 10; ++k) {
        // Indexed by k - 2 for k = 2..10: Len = 5 × ranks + k and LastBlock = 5 × (ranks - 1). For
        // k = 10 that gives 40 and 25.
        EXPECT_EQ(table.CombRecordLen()[k - 2].Len, 5 * ranks[k] + k) << k;
        EXPECT_EQ(table.CombRecordLen()[k - 2].LastBlock, 5 * ranks[k] - 5) << k;
    }
}

// With no rank the same formulas give Len 6 + 0 = 6 and LastBlock -5, and the first rank is -1.
TEST(PayTable, AllZeroSectionHasNoWinningRank) {
    FakeSettings settings = StandardSettings();
    for (int m = 0; m <= 6; ++m)
        settings.Set("Gains6", QStringLiteral("G%1").arg(m), "0");
    const PayTable table = PayTable::Load(settings.Lookup(), kStakes);
    EXPECT_EQ(table.NbRangsGain()[6], 0);
    EXPECT_EQ(table.PremierRangGain()[6], -1);
    EXPECT_EQ(table.CombRecordLen()[4].Len, 6);
    EXPECT_EQ(table.CombRecordLen()[4].LastBlock, -5);
}

// Gains3 is read only for G0..G3, so the stray G4 and the malformed G10 neither load nor fail.
TEST(PayTable, KeysBeyondTheCountAreNotRead) {
    FakeSettings settings = StandardSettings();
    settings.Set("Gains3", "G4", "999");
    settings.Set("Gains3", "G10", "abc");
    const PayTable table = PayTable::Load(settings.Lookup(), kStakes);
    EXPECT_EQ(table.Prize(3, 4, 0), 0.0);
    EXPECT_EQ(table.NbRangsGain()[3], 2);
}

TEST(PayTable, PrizeBelowOneUnitIsPaidButIsNoRank) {
    // A first stake of 0.5 makes P(2, 2) = 1 worth 0.5 at stake index 0.
    FakeSettings settings = StandardSettings();
    settings.Set("Gains2", "G2", "1");
    const PayTable table = PayTable::Load(settings.Lookup(), {0.5, 1, 2, 5, 10});
    EXPECT_EQ(table.NbRangsGain()[2], 0);
    EXPECT_EQ(table.PremierRangGain()[2], -1);
    // A stake code of 0.5 maps to index 0 of this stake list; 5 and 9 are both drawn, so the gain
    // is 1 × 0.5.
    const auto gain = GrilleGain(table, Grille(0.5, {5, 9}), kDraw, 0);
    ASSERT_TRUE(gain);
    EXPECT_EQ(gain->Matched, 2);
    EXPECT_EQ(gain->Gain, 0.5);
}

// Blanks and a plus sign around an integer are accepted: 3 at stake index 1 (amount 2) gives 6.
TEST(PayTable, AcceptsBlanksAndSignAroundIntegers) {
    FakeSettings settings = StandardSettings();
    settings.Set("Gains1", "G1", " +3 ");
    EXPECT_EQ(PayTable::Load(settings.Lookup(), kStakes).Prize(1, 1, 1), 6.0);
}

// Each bad value or missing key throws PayTableError, whose French message names the value, key
// and section. A missing section is reported at its first key, G0.
TEST(PayTable, MalformedSettingsEndTheStartupWithTheSectionAndKey) {
    struct Case {
        const char* name;
        std::function<void(FakeSettings&)> change;
        const char* expected;
    } cases[] = {
        {"missing section", [](FakeSettings& s) { s.RemoveSection("Gains7"); },
         "la clé « G0 » de la section « Gains7 » est absente"},
        {"missing key", [](FakeSettings& s) { s.Remove("Gains10", "G10"); },
         "la clé « G10 » de la section « Gains10 » est absente"},
        {"empty value", [](FakeSettings& s) { s.Set("Gains4", "G2", ""); },
         "la valeur «  » de la clé « G2 » de la section « Gains4 » n'est pas un entier décimal"},
        {"decimal comma", [](FakeSettings& s) { s.Set("Gains4", "G2", "1,5"); },
         "la valeur « 1,5 » de la clé « G2 » de la section « Gains4 » n'est pas un entier décimal"},
        {"decimal point", [](FakeSettings& s) { s.Set("Gains5", "G5", "0.5"); }, "« 0.5 »"},
        {"text", [](FakeSettings& s) { s.Set("Gains1", "G0", "dix"); }, "« dix »"},
        {"hexadecimal", [](FakeSettings& s) { s.Set("Gains1", "G1", "0x10"); }, "« 0x10 »"},
        {"too large", [](FakeSettings& s) { s.Set("Gains1", "G1", "99999999999"); }, "« 99999999999 »"},
        {"negative", [](FakeSettings& s) { s.Set("Gains8", "G8", "-5"); }, "« -5 » de la clé « G8 » de la section « Gains8 » est négative"},
    };
    for (const auto& c : cases) {
        FakeSettings settings = StandardSettings();
        c.change(settings);
        try {
            PayTable::Load(settings.Lookup(), kStakes);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const PayTableError& e) {
            EXPECT_THAT(e.Message().toStdString(), HasSubstr(c.expected)) << c.name;
        }
    }
    const FakeSettings settings = StandardSettings();
    // An empty stake list, or one holding 0, is refused as well.
    EXPECT_THROW(PayTable::Load(settings.Lookup(), {}), PayTableError);
    EXPECT_THROW(PayTable::Load(settings.Lookup(), {1, 0, 3, 5, 10}), PayTableError);
}

// Codes add 10 for option M and 100 for Mx3. M pays twice the amount and Mx3 pays twice plus one
// (10 → 21), and MakeStakeCode rebuilds each code.
TEST(StakeRules, SplitIndexAndPaidAmount) {
    struct Case {
        double code;
        double amount;
        StakeOption option;
        int index;
        double paid;
    } cases[] = {
        {1, 1, StakeOption::None, 0, 1},     {11, 1, StakeOption::M, 0, 2},    {101, 1, StakeOption::Mx3, 0, 3},
        {2, 2, StakeOption::None, 1, 2},     {12, 2, StakeOption::M, 1, 4},    {102, 2, StakeOption::Mx3, 1, 5},
        {3, 3, StakeOption::None, 2, 3},     {13, 3, StakeOption::M, 2, 6},    {103, 3, StakeOption::Mx3, 2, 7},
        {5, 5, StakeOption::None, 3, 5},     {15, 5, StakeOption::M, 3, 10},   {105, 5, StakeOption::Mx3, 3, 11},
        {10, 10, StakeOption::None, 4, 10},  {20, 10, StakeOption::M, 4, 20},  {110, 10, StakeOption::Mx3, 4, 21},
    };
    for (const auto& c : cases) {
        const StakeSplit split = SplitStakeCode(c.code);
        EXPECT_EQ(split.Amount, c.amount) << c.code;
        EXPECT_EQ(split.Option, c.option) << c.code;
        EXPECT_EQ(StakeIndex(split.Amount, kStakes), c.index) << c.code;
        EXPECT_EQ(StakePaid(c.code), c.paid) << c.code;
        EXPECT_EQ(MakeStakeCode(c.amount, c.option), c.code);
    }
}

TEST(StakeRules, AmountsTheTableDoesNotHoldHaveNoIndex) {
    // The fixed rule would give 3 (another stake's prize) for 4, and 5..8 or -1 past the table.
    for (double amount : {0.0, 4.0, 6.0, 7.0, 9.0, 1.5, -1.0, 1e300})
        EXPECT_FALSE(StakeIndex(amount, kStakes).has_value()) << amount;
    // The index is the amount's position in the list passed, so 20 is index 4 here.
    const std::vector<double> other = {0.5, 1, 2, 5, 20};
    EXPECT_EQ(StakeIndex(0.5, other), 0);
    EXPECT_EQ(StakeIndex(20, other), 4);
}

TEST(GrilleGain, StakeOptionAndMultiplierTable) {
    const PayTable table = StandardTable();
    // 5 numbers, 3 drawn: P(5, 3) = 2 per currency unit.
    const int multipliers[] = {0, 1, 2, 3, 4, 5, 10};
    // Per the factors, None ignores the multiplier and M uses it with 0 taken as 1. Mx3 uses the
    // larger of 3 and the multiplier.
    struct OptionRow {
        StakeOption option;
        int factors[7];  // per multiplier above
    } rows[] = {
        {StakeOption::None, {1, 1, 1, 1, 1, 1, 1}},
        {StakeOption::M, {1, 1, 2, 3, 4, 5, 10}},
        {StakeOption::Mx3, {3, 3, 3, 3, 4, 5, 10}},
    };
    for (double amount : kStakes) {
        for (const auto& row : rows) {
            const double code = MakeStakeCode(amount, row.option);
            for (int i = 0; i < 7; ++i) {
                const GrilleRecord g = Grille(code, {5, 6, 17, 30, 44});
                const auto byNumbers = GrilleGain(table, g, kDraw, multipliers[i]);
                // The mask overload must give the same match count and gain as the
                // number-by-number one.
                const auto byMask = GrilleGain(table, g, MaskOfNumbers<int>(kDraw), multipliers[i]);
                ASSERT_TRUE(byNumbers && byMask) << code;
                EXPECT_EQ(byNumbers->Matched, 3);
                EXPECT_EQ(byMask->Matched, 3);
                EXPECT_EQ(byNumbers->Gain, 2 * amount * row.factors[i]) << "code " << code << " x" << multipliers[i];
                EXPECT_EQ(byMask->Gain, byNumbers->Gain) << "code " << code << " x" << multipliers[i];
            }
        }
    }
}

TEST(GrilleGain, DerivedExamplesAndPrizeForNoneMatched) {
    const PayTable table = StandardTable();
    struct Case {
        double code;
        std::vector<int> numbers;
        int multiplier;
        double gain;
        int matched;
    } cases[] = {
        {12, {5, 6, 17, 30, 44}, 3, 12, 3},   // 2 x 2 x 3
        {102, {5, 6, 17, 30, 44}, 0, 12, 3},  // 2 x 2 x 3
        {105, {5, 6, 17, 30, 44}, 10, 100, 3},
        {3, {5, 6, 17, 30, 44}, 5, 6, 3},
        {1, {1, 3, 4, 6, 7, 8, 10, 12, 13, 14}, 0, 3, 0},  // 0 of 10 pays
        {11, {1, 3, 4, 6, 7, 8, 10, 12, 13}, 4, 8, 0},     // 0 of 9 pays, times 4
        {1, {1, 3}, 0, 0, 0},
        {10, {64, 65}, 2, 60, 2},  // both sides of the 64-bit boundary
    };
    for (const auto& c : cases) {
        GrilleRecord g;
        g.StakeCode = c.code;
        for (int n : c.numbers)
            g.Numbers[std::size_t(g.Count++)] = std::uint8_t(n);
        const auto gain = GrilleGain(table, g, kDraw, c.multiplier);
        ASSERT_TRUE(gain);
        EXPECT_EQ(gain->Gain, c.gain) << c.code;
        EXPECT_EQ(gain->Matched, c.matched) << c.code;
    }
}

// Nine numbers at stake 2 and ten numbers at stake 1 both pay 200000 when every number is drawn.
TEST(GrilleGain, TopPrizes) {
    const PayTable table = StandardTable();
    const GrilleRecord nine = Grille(2, {2, 5, 9, 11, 17, 20, 23, 28, 31});
    const GrilleRecord ten = Grille(1, {2, 5, 9, 11, 17, 20, 23, 28, 31, 36});
    const GrilleRecord eight = Grille(1, {2, 5, 9, 11, 17, 20, 23, 28});
    EXPECT_EQ(GrilleGain(table, nine, kDraw, 0)->Gain, 200000.0);
    EXPECT_EQ(GrilleGain(table, ten, kDraw, 0)->Gain, 200000.0);
    // True only when every number of a 9- or 10-number grid is matched; 8 of 8 and 9 of 10 are not
    // top prizes.
    EXPECT_TRUE(IsTopPrize(9, 9));
    EXPECT_TRUE(IsTopPrize(10, 10));
    EXPECT_FALSE(IsTopPrize(8, 8));
    EXPECT_FALSE(IsTopPrize(10, 9));
    EXPECT_EQ(GrilleGain(table, eight, kDraw, 0)->Matched, 8);
}

TEST(GrilleGain, UnknownStakeOrCountIsAnErrorNotARead) {
    const PayTable table = StandardTable();
    // Codes that are no known amount plus option, and counts of 0 or 11, give no value from every
    // entry point rather than an index outside the table.
    const GrilleRecord bad[] = {
        Grille(4, {1, 2}), Grille(16, {1, 2}), Grille(109, {1, 2}), Grille(0, {1, 2}), Grille(-3, {1, 2}),
        GrilleRecord{1, 0, {}},  // the empty grid being entered
        GrilleRecord{1, 11, {}},
    };
    for (const auto& g : bad) {
        EXPECT_FALSE(GrilleGain(table, g, kDraw, 1).has_value()) << g.StakeCode << " n=" << g.Count;
        EXPECT_FALSE(GrilleGain(table, g, MaskOfNumbers<int>(kDraw), 1).has_value()) << g.StakeCode;
        EXPECT_FALSE(PrepareGrille(table, g).has_value()) << g.StakeCode;
    }
}

TEST(GrilleGain, MaskKernelsAgreeWithNumberByNumber) {
    const PayTable table = StandardTable();
    std::mt19937 rng(12345);
    std::vector<int> all(70);
    std::iota(all.begin(), all.end(), 1);
    const double codes[] = {1, 2, 3, 5, 10, 11, 15, 20, 101, 110};
    const int multipliers[] = {0, 1, 2, 3, 4, 5, 10};

    std::vector<GrilleRecord> grids;
    std::vector<PreparedGrille> prepared;
    // 300 grids of 2 to 10 sorted distinct numbers, with stake codes that cycle through the list.
    for (int i = 0; i < 300; ++i) {
        std::shuffle(all.begin(), all.end(), rng);
        GrilleRecord g;
        g.StakeCode = codes[i % 10];
        g.Count = 2 + i % 9;
        std::vector<int> numbers(all.begin(), all.begin() + g.Count);
        std::sort(numbers.begin(), numbers.end());
        for (int j = 0; j < g.Count; ++j)
            g.Numbers[std::size_t(j)] = std::uint8_t(numbers[std::size_t(j)]);
        grids.push_back(g);
        // Every code and count used here is one PrepareGrille accepts, so the result holds a
        // value.
        prepared.push_back(*PrepareGrille(table, g));
    }
    std::vector<std::vector<int>> draws;
    std::vector<NumberMask> masks;
    std::vector<int> drawMultipliers;
    // 200 draws of 20 numbers, each paired with a multiplier that cycles through the seven values.
    for (int d = 0; d < 200; ++d) {
        std::shuffle(all.begin(), all.end(), rng);
        draws.emplace_back(all.begin(), all.begin() + 20);
        masks.push_back(MaskOfNumbers<int>(draws.back()));
        drawMultipliers.push_back(multipliers[d % 7]);
    }
    std::vector<double> expected(grids.size(), 0.0);
    for (std::size_t d = 0; d < draws.size(); ++d)
        for (std::size_t g = 0; g < grids.size(); ++g) {
            const auto gain = GrilleGain(table, grids[g], draws[d], drawMultipliers[d]);
            // Also checks that the grid mask and the draw mask agree with the per-number match
            // count.
            ASSERT_EQ(MatchCount(GrilleMask(grids[g]), masks[d]), gain->Matched);
            expected[g] += gain->Gain;
        }
    std::vector<double> totals(grids.size(), 0.0);
    // SumGains adds each grid's gain over all draws into totals. The results are compared with
    // exact double equality against sums taken draw by draw.
    SumGains(table, prepared, masks, drawMultipliers, totals);
    EXPECT_EQ(totals, expected);
}

}  // namespace
