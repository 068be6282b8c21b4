/*
 * Checks the four comparators that order combination records, and the sorts built on them.
 * CompareNumeros, CompareCritere, CompareProfondeur and CompareGains are each tested on hand-built
 * records, and descending order gives the opposite sign. SortList is then checked against a stable
 * sort of copies under the same comparator, over random lists in every storage mode.
 * ShowSortedCombinationList is checked for which comparator its options select and the sort state
 * it records. SortHighlight is checked for which ranks of the grid it marks after a sort.
 */
#include "CombFixture.h"

#include "comblists/CombLists.h"
#include "comblists/CombSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

// The layout comes back by reference from the given rank table, which is the shared standard one
// by default.
const CombLayout& Layout(ModeStockage mode, int k, const CombRankTable& ranks = StandardRanks()) {
    return ranks.Layout(mode, k);
}

SortContext Context(const CombLayout& layout, int critere, bool croissant, int rangDebut = 0,
                    const CombRankTable& ranks = StandardRanks()) {
    return MakeSortContext(layout, ranks, critere, croissant, rangDebut);
}

// Fills a CombRank in the order of the parameters nbFois, ecart, ecartMax, suite, suiteMax.
// Criterion indexes 0 to 4 in the cases below follow the same order.
CombRank Stats(int nbFois, int ecart = 0, int ecartMax = 0, int suite = 0, int suiteMax = 0) {
    return CombRank{qint16(nbFois), qint16(ecart), qint16(ecartMax), qint16(suite), qint16(suiteMax)};
}

TEST(CombCompare, NumbersThenCriterionByDirection) {
    const CombLayout& layout = Layout(ModeStockage::TousLesRangs, 3);
    struct Case {
        std::vector<int> A, B;
        CombRank MainA, MainB;
        int Critere;
        int Numeros, Croissant;  // expected results, ascending; descending is the opposite
    };
    // {1, 9, 70} against {1, 2, 70} is decided at the second number (9 > 2), while NbFois gives 5
    // < 6. The words -32768 and 32767 show that stored values compare as signed. The last case
    // differs in every field except Suite and SuiteMax, so criterion 3 finds the records equal.
    const std::vector<Case> cases = {
        {{1, 2, 3}, {1, 2, 4}, Stats(5), Stats(5), 0, -1, 0},
        {{1, 9, 70}, {1, 2, 70}, Stats(5), Stats(6), 0, 1, -1},
        {{4, 5, 6}, {4, 5, 6}, Stats(-32768), Stats(32767), 0, 0, -1},  // signed words
        {{4, 5, 6}, {4, 5, 6}, Stats(0, 32767), Stats(0, -1), 1, 0, 1},
        {{4, 5, 6}, {4, 5, 6}, Stats(0, 0, 9), Stats(0, 0, 9), 2, 0, 0},
        {{4, 5, 6}, {4, 5, 6}, Stats(0, 0, 0, 2), Stats(0, 0, 0, 3), 3, 0, -1},
        {{4, 5, 6}, {4, 5, 6}, Stats(0, 0, 0, 0, -5), Stats(0, 0, 0, 0, -6), 4, 0, 1},
        {{4, 5, 6}, {4, 5, 6}, Stats(1, 2, 3, 4, 5), Stats(9, 9, 9, 4, 5), 3, 0, 0},  // only the criterion counts
    };
    for (const Case& c : cases) {
        // Each record carries only the block of rank 3, which is k, and that is the block
        // CompareCritere compares.
        const std::vector<qint16> a = Record(layout, c.A, {{3, c.MainA}});
        const std::vector<qint16> b = Record(layout, c.B, {{3, c.MainB}});
        for (const bool up : {true, false}) {
            const SortContext context = Context(layout, c.Critere, up);
            // Descending negates both results, the number order included.
            const int sign = up ? 1 : -1;
            EXPECT_EQ(CompareNumeros(context, a, b), sign * c.Numeros);
            EXPECT_EQ(CompareCritere(context, a, b), sign * c.Croissant);
        }
    }
}

TEST(CombCompare, DepthGoesDownFromTheStartRank) {
    const CombLayout& layout = Layout(ModeStockage::TousLesRangs, 3);
    // Criterion Ecart; start rank 2: ranks 2, 1, 0 in that order, never rank 3.
    struct Case {
        std::vector<RankBlock> A, B;
        int Expected;
    };
    // Rank 2 is compared first. On a tie, rank 1 decides (1 < 8 gives -1), then rank 0 (9 > 2
    // gives 1). The rank-3 block lies above the start, and the NbFois difference is not the Ecart
    // criterion, so both of those cases give 0.
    const std::vector<Case> cases = {
        {{{2, Stats(0, 4)}}, {{2, Stats(0, 3)}}, 1},
        {{{2, Stats(0, 4)}, {1, Stats(0, 1)}}, {{2, Stats(0, 4)}, {1, Stats(0, 8)}}, -1},
        {{{2, Stats(0, 4)}, {0, Stats(0, 9)}}, {{2, Stats(0, 4)}, {0, Stats(0, 2)}}, 1},
        {{{3, Stats(0, 9)}}, {{3, Stats(0, 1)}}, 0},
        {{{2, Stats(7, 4)}}, {{2, Stats(1, 4)}}, 0},  // another criterion does not count
    };
    for (const Case& c : cases) {
        const std::vector<qint16> a = Record(layout, {1, 2, 3}, c.A);
        const std::vector<qint16> b = Record(layout, {4, 5, 6}, c.B);
        EXPECT_EQ(CompareProfondeur(Context(layout, 1, true, 2), a, b), c.Expected);
        EXPECT_EQ(CompareProfondeur(Context(layout, 1, false, 2), a, b), -c.Expected);
    }
    // The start rank is capped at k, so starting from 15 with three numbers walks 3, 2, 1, 0.
    EXPECT_EQ(DepthRanks(layout, 2), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(DepthRanks(layout, 15), (std::vector<int>{3, 2, 1, 0}));
    // PremierRang mode has no depth ranks, so depth comparison has nothing to walk.
    EXPECT_TRUE(DepthRanks(Layout(ModeStockage::PremierRang, 3), 3).empty());
}

TEST(CombCompare, DepthInModeOneWalksTheStoredRanksAcrossAHole) {
    // 6 numbers, 4 of 6 pays nothing: blocks for ranks 3, 5 and 6.
    const CombLayout& layout = Layout(ModeStockage::RangsDeGain, 6, HoleRanks());
    // Only stored ranks are walked. From 4 the walk skips the unstored rank 4 and starts at 3, and
    // from 2 no stored rank lies at or below the start.
    EXPECT_EQ(DepthRanks(layout, 6), (std::vector<int>{6, 5, 3}));
    EXPECT_EQ(DepthRanks(layout, 4), (std::vector<int>{3}));
    EXPECT_TRUE(DepthRanks(layout, 2).empty());

    const std::vector<qint16> a = Record(layout, {1, 2, 3, 4, 5, 6}, {{6, Stats(1)}, {5, Stats(2)}, {3, Stats(9)}});
    const std::vector<qint16> b = Record(layout, {1, 2, 3, 4, 5, 7}, {{6, Stats(1)}, {5, Stats(2)}, {3, Stats(4)}});
    // Ranks 6 and 5 tie, so rank 3 decides (9 > 4). Starting from 4, rank 3 alone gives the same
    // result, and from 2 nothing is compared.
    EXPECT_EQ(CompareProfondeur(Context(layout, 0, true, 6, HoleRanks()), a, b), 1);
    EXPECT_EQ(CompareProfondeur(Context(layout, 0, true, 4, HoleRanks()), a, b), 1);
    EXPECT_EQ(CompareProfondeur(Context(layout, 0, true, 2, HoleRanks()), a, b), 0);
}

TEST(CombCompare, GainsWeighEveryStoredWinningRankByItsPrize) {
    struct Case {
        const char* Name;
        const CombRankTable* Ranks;
        ModeStockage Mode;
        int K;
        std::vector<RankBlock> Blocks;
        double Gain;  // counts x the scale for one unit (the first stake is 1)
    };
    // More worked values. In the hole table, the mode-2 ranks 0 and 4 add nothing, so both modes
    // reach 110. With 9 numbers in mode 1 the total is 30 x 1 + 3 x 3 = 39. With 8 numbers, the 99
    // outputs of rank 3 add nothing and 5 x 2 is left.
    const std::vector<Case> cases = {
        // 4 of 6 pays nothing: 10 x 1 (3 of 6) + 2 x 50 (5 of 6); rank 4 adds nothing.
        {"hole, mode 1", &HoleRanks(), ModeStockage::RangsDeGain, 6, {{3, Stats(10)}, {5, Stats(2)}, {6, Stats(0)}}, 110},
        {"hole, mode 2", &HoleRanks(), ModeStockage::TousLesRangs, 6,
         {{0, Stats(50)}, {3, Stats(10)}, {4, Stats(7)}, {5, Stats(2)}}, 110},
        // 9 numbers: 0 of 9 pays 2 and 4 of 9 pays 1; both count in mode 2.
        {"9 numbers, mode 2", &StandardRanks(), ModeStockage::TousLesRangs, 9, {{0, Stats(10)}, {4, Stats(30)}, {9, Stats(1)}},
         10 * 2 + 30 * 1 + 100000},
        {"9 numbers, mode 1", &StandardRanks(), ModeStockage::RangsDeGain, 9, {{4, Stats(30)}, {5, Stats(3)}}, 30 + 9},
        // 8 numbers: 4 of 8 pays 2.
        {"8 numbers, mode 2", &StandardRanks(), ModeStockage::TousLesRangs, 8, {{4, Stats(5)}, {3, Stats(99)}}, 10},
    };
    for (const Case& c : cases) {
        const CombLayout& layout = c.Ranks->Layout(c.Mode, c.K);
        std::vector<int> numbers(static_cast<std::size_t>(c.K));
        for (int i = 0; i < c.K; ++i)
            numbers[std::size_t(i)] = i + 1;
        const std::vector<qint16> record = Record(layout, numbers, c.Blocks);
        EXPECT_DOUBLE_EQ(RecordGain(Context(layout, 0, true, 0, *c.Ranks), record), c.Gain) << c.Name;
    }

    // The order: a record that won more by a rank the fixed rules leave out comes after.
    const CombLayout& hole = HoleRanks().Layout(ModeStockage::RangsDeGain, 6);
    const std::vector<qint16> a = Record(hole, {1, 2, 3, 4, 5, 6}, {{3, Stats(10)}, {5, Stats(2)}});  // 110
    const std::vector<qint16> b = Record(hole, {1, 2, 3, 4, 5, 7}, {{3, Stats(50)}});                   // 50
    // Ascending gains put the record worth 110 after the one worth 50, so the comparison gives 1.
    EXPECT_EQ(CompareGains(Context(hole, 0, true, 0, HoleRanks()), a, b), 1);
    const CombLayout& nine = StandardRanks().Layout(ModeStockage::TousLesRangs, 9);
    const std::vector<qint16> c = Record(nine, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {{4, Stats(30)}});  // 30
    const std::vector<qint16> d = Record(nine, {1, 2, 3, 4, 5, 6, 7, 8, 10}, {{0, Stats(10)}});  // 20
    // Thirty outputs of 4 of 9 at 1 each (30) outweigh ten outputs of 0 of 9 at 2 each (20), and
    // descending order flips the sign.
    EXPECT_EQ(CompareGains(Context(nine, 0, true), c, d), 1);
    EXPECT_EQ(CompareGains(Context(nine, 0, false), c, d), -1);
}

TEST(CombCompare, GainsNeedOnlyOneStake) {
    const CombRankTable ranks(MakePayTable(kStandardPrizes, {2}));
    const CombLayout& layout = ranks.Layout(ModeStockage::TousLesRangs, 5);
    const std::vector<qint16> record = Record(layout, {1, 2, 3, 4, 5}, {{3, Stats(4)}, {5, Stats(1)}});
    // The pay table has the single stake 2, so the total 4 x 2 + 1 x 200 = 208 is scaled by 2,
    // giving 416.
    EXPECT_DOUBLE_EQ(RecordGain(Context(layout, 0, true, 0, ranks), record), (4 * 2 + 200) * 2.0);
}

// The brute-force order: a stable sort of copies with the pair comparator.
std::vector<std::vector<qint16>> OracleSort(const CombList& list, SortKind kind, const SortContext& context) {
    std::vector<std::vector<qint16>> records = Records(list);
    std::stable_sort(records.begin(), records.end(), [&](const auto& a, const auto& b) {
        return Compare(kind, context, a, b) < 0;
    });
    return records;
}

// Builds count records over the interval 1..100. The words before the numbers get random signed
// values that include both 16-bit extremes, and the numbers are a sorted pick of k from a small
// pool.
CombList RandomList(std::mt19937& rng, const CombLayout& layout, int count, int spread) {
    CombList list;
    list.Reset(layout, Intervalle{1, 100});
    std::vector<int> all(70);
    for (int i = 0; i < 70; ++i)
        all[std::size_t(i)] = i + 1;
    // One buffer is reused for every record, and any words past the numbers are never written and
    // stay zero.
    std::vector<qint16> record(std::size_t(layout.Size));
    for (int r = 0; r < count; ++r) {
        for (int w = 0; w < layout.NumbersStart; ++w) {
            // pick lies in 0..spread+1. Values 0 and 1 give -32768 and 32767, and the rest run
            // upward from -spread/2. With spread 3 the values are -32768, 32767, -1, 0 and 1.
            const int pick = int(rng() % unsigned(spread + 2));
            record[std::size_t(w)] = pick == 0 ? qint16(-32768) : pick == 1 ? qint16(32767) : qint16(pick - 2 - spread / 2);
        }
        // Few distinct numbers so that equal numbers happen.
        std::shuffle(all.begin(), all.begin() + layout.K + 2, rng);
        std::vector<int> numbers(all.begin(), all.begin() + layout.K);
        std::sort(numbers.begin(), numbers.end());
        for (int i = 0; i < layout.K; ++i)
            record[std::size_t(layout.NumbersStart + i)] = qint16(numbers[std::size_t(i)]);
        list.Append(record);
    }
    return list;
}

TEST(CombSort, EveryOrderIsTheStableOrderOfItsComparator) {
    // The fixed seed makes every failure repeat with the same lists.
    std::mt19937 rng(7);
    const SortKind kinds[] = {SortKind::Numeros, SortKind::Critere, SortKind::Profondeur, SortKind::Gains};
    // Covers two rank tables, three modes, six sizes and four counts, including the empty list and
    // the one-record list.
    for (const CombRankTable* ranks : {&StandardRanks(), &HoleRanks()})
        for (int mode = 0; mode < 3; ++mode)
            for (int k : {2, 3, 6, 8, 9, 10})
                for (int count : {0, 1, 40, 700}) {
                    const CombLayout& layout = ranks->Layout(ModeStockage(mode), k);
                    // Larger lists get a wider spread of statistic values, so they have fewer
                    // exact ties in the leading words.
                    const CombList list = RandomList(rng, layout, count, count > 100 ? 6 : 3);
                    for (const SortKind kind : kinds) {
                        // Draws criterion 0..4, a random direction and a start rank from -1 to k +
                        // 1, so start ranks outside 0..k are covered too.
                        const SortContext context = MakeSortContext(layout, *ranks, int(rng() % 5), rng() % 2 == 0,
                                                                    int(rng() % unsigned(k + 3)) - 1);
                        // SortList works in place, so it sorts a copy while the oracle reads the
                        // unsorted original.
                        CombList sorted = list;
                        SortList(sorted, kind, context);
                        // ASSERT stops at the first mismatch, and its trace names the mode, k,
                        // count and kind.
                        ASSERT_EQ(Records(sorted), OracleSort(list, kind, context))
                            << "mode " << mode << " k " << k << " count " << count << " kind " << int(kind);
                    }
                }
}

// ShowSortedCombinationList: which comparator the options give, and the order it leaves.
TEST(CombSort, TheOptionsChooseTheComparator) {
    struct Case {
        const char* Name;
        bool Tri, Profondeur, Gains, RangsRemplis;
        ModeStockage Mode;
        int K;
        // TypeTriActif, as checked below: -1 unsorted, 0 criterion, 1 depth, 2 gains.
        int TypeTriActif;
    };
    // Depth (1) needs sorting on, ranks filled and mode 1 or 2, yet pairs in mode 1 still get the
    // criterion sort. Gains (2) need ranks filled and mode 1 or 2, except pairs in mode 1. Every
    // other choice with sorting on gives the criterion sort (0).
    const std::vector<Case> cases = {
        {"sorting off", false, true, false, true, ModeStockage::TousLesRangs, 5, -1},
        {"depth, mode 2", true, true, false, true, ModeStockage::TousLesRangs, 5, 1},
        {"depth, pairs in mode 2", true, true, false, true, ModeStockage::TousLesRangs, 2, 1},
        {"depth, mode 1", true, true, false, true, ModeStockage::RangsDeGain, 5, 1},
        {"depth, pairs in mode 1", true, true, false, true, ModeStockage::RangsDeGain, 2, 0},
        {"gains, pairs in mode 1", true, false, true, true, ModeStockage::RangsDeGain, 2, 0},
        {"depth, ranks not filled", true, true, false, false, ModeStockage::TousLesRangs, 5, 0},
        {"gains, ranks not filled", true, false, true, false, ModeStockage::RangsDeGain, 5, 0},
        {"gains, mode 2", true, false, true, true, ModeStockage::TousLesRangs, 5, 2},
        {"gains, mode 1", true, false, true, true, ModeStockage::RangsDeGain, 6, 2},
        {"neither", true, false, false, true, ModeStockage::TousLesRangs, 5, 0},
        {"depth, mode 0", true, true, false, true, ModeStockage::PremierRang, 5, 0},
        {"gains, mode 0", true, false, true, true, ModeStockage::PremierRang, 5, 0},
    };
    std::mt19937 rng(11);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const CombLayout& layout = StandardRanks().Layout(c.Mode, c.K);
        const CombList original = RandomList(rng, layout, 300, 4);
        CombLists lists;
        lists.ListeComb = original;
        lists.ListeComb.SetRangsRemplis(c.RangsRemplis);
        lists.Options.SortOn = c.Tri;
        lists.Options.DepthSort = c.Profondeur;
        lists.Options.GainsSort = c.Gains;
        // Criterion 1 with SortOrder 1 ends up as a descending sort (CritereCroissant false), and
        // the depth start rank is k - 1.
        lists.Options.SortCriterion = 1;
        lists.Options.SortOrder = 1;
        lists.Tri.RangDebutTri = c.K - 1;

        const MainListView view = ShowSortedCombinationList(lists, StandardRanks(), c.K);
        EXPECT_EQ(lists.Tri.TypeTriActif, c.TypeTriActif);
        EXPECT_EQ(lists.Tri.ModeStockageActif, int(c.Mode));
        EXPECT_EQ(view.Lines, 300);
        EXPECT_EQ(view.CountInMemory, QStringLiteral("300 à %1 numéros").arg(c.K));
        EXPECT_EQ(view.CountInList, QStringLiteral("300"));
        if (c.TypeTriActif == -1) {
            EXPECT_EQ(Records(lists.ListeComb), Records(original));  // the order of filling
            continue;
        }
        EXPECT_EQ(lists.Tri.CritereTri, 1);
        EXPECT_FALSE(lists.Tri.CritereCroissant);
        const SortKind kind = c.TypeTriActif == 0 ? SortKind::Critere
                              : c.TypeTriActif == 1 ? SortKind::Profondeur
                                                    : SortKind::Gains;
        // The reference uses the criterion, direction and start rank that the options map to, so
        // the list must be in exactly that stable order.
        EXPECT_EQ(Records(lists.ListeComb),
                  OracleSort(original, kind, MakeSortContext(layout, StandardRanks(), 1, false, c.K - 1)));
        // A start rank is recorded only for a depth sort, and every other sort leaves -1.
        EXPECT_EQ(lists.Tri.RangTriActif, c.TypeTriActif == 1 ? c.K - 1 : -1);
    }
}

TEST(CombSort, AnEmptyListTakesTheKItIsShownWith) {
    CombLists lists;
    lists.ListeComb.Reset(StandardRanks().Layout(ModeStockage::TousLesRangs, 0), Intervalle{});
    // The layout was reset with k 0, and the list takes the k given here (2) while its storage
    // mode stays TousLesRangs.
    const MainListView view = ShowSortedCombinationList(lists, StandardRanks(), 2);
    EXPECT_EQ(lists.CombNbNumeros(), 2);
    EXPECT_EQ(lists.CombMode(), ModeStockage::TousLesRangs);
    // An empty list shows no count texts and no lines.
    EXPECT_TRUE(view.CountInMemory.isEmpty());
    EXPECT_TRUE(view.CountInList.isEmpty());
    EXPECT_EQ(view.Lines, 0);
}

}  // namespace

namespace {

// The cells the last sort compared, by rank of the combination's grid.
TEST(SortHighlight, TheRanksTheLastSortCompared) {
    struct Case {
        const char* Name;
        const CombRankTable* Ranks;
        int K;
        SortState Tri;
        std::vector<int> Principal, Secondary;
    };
    // SortState: criterion, ascending, start rank, type, start rank used, storage mode.
    const std::vector<Case> cases = {
        {"criterion sort", &StandardRanks(), 5, SortState{1, true, 0, 0, -1, 2}, {5}, {}},
        {"depth, mode 2 from 5", &StandardRanks(), 7, SortState{1, true, 5, 1, 5, 2}, {5}, {0, 1, 2, 3, 4}},
        {"depth, mode 1, 9 numbers from 6", &StandardRanks(), 9, SortState{1, true, 6, 1, 6, 1}, {6}, {4, 5}},
        {"depth, mode 1, 10 numbers from 6", &StandardRanks(), 10, SortState{1, true, 6, 1, 6, 1}, {6}, {5}},
        {"depth, mode 1, 8 numbers with a hole", &HoleRanks(), 8, SortState{0, true, 8, 1, 8, 1}, {8}, {4, 5, 7}},
        {"depth, mode 0", &StandardRanks(), 4, SortState{0, true, 4, 1, 4, 0}, {}, {}},
        {"gains", &StandardRanks(), 5, SortState{0, true, 5, 2, -1, 2}, {}, {}},
        {"unsorted", &StandardRanks(), 5, SortState{}, {}, {}},
    };
    // A depth sort marks the start rank as principal and the stored ranks below it as secondary:
    // all of 0..4 in mode 2, but in mode 1 only 4 and 5 for nine numbers, 5 for ten, and 4, 5 and
    // 7 in the hole table. A criterion sort marks rank k alone, while gains, mode 0 and unsorted
    // states mark nothing.
    for (const Case& c : cases) {
        // Rank -1 lies outside every grid and, like every rank not listed, must come back
        // unmarked.
        for (int v = -1; v <= 10; ++v) {
            const bool principal = std::find(c.Principal.begin(), c.Principal.end(), v) != c.Principal.end();
            const bool secondary = std::find(c.Secondary.begin(), c.Secondary.end(), v) != c.Secondary.end();
            const RankHighlight expected = principal   ? RankHighlight::Principal
                                           : secondary ? RankHighlight::Secondaire
                                                       : RankHighlight::Aucun;
            EXPECT_EQ(SortHighlight(c.Tri, *c.Ranks, c.K, v), expected) << c.Name << ", rank " << v;
        }
    }
    // Criterion 0 maps to column 1, criterion 1 to column 4 and criterion 4 to column 7, the
    // columns CombCellHighlight marks further on.
    EXPECT_EQ(HighlightColumn(0), 1);
    EXPECT_EQ(HighlightColumn(1), 4);
    EXPECT_EQ(HighlightColumn(4), 7);
}

}  // namespace
