#include "CombSearchTestSupport.h"

#include "../../support/FileNodes.h"
#include "../../support/PayFixture.h"
#include "../../support/WaitingTask.h"

#include "app/Folders.h"
#include "comblists/CombLists.h"
#include "combsearch/BoundsCache.h"
#include "combsearch/Comb2Controller.h"
#include "combsearch/Comb2Lists.h"
#include "combsearch/Comb2Searches.h"
#include "combsearch/CombSearchTexts.h"
#include "combsearch/RankFill.h"
#include "draws/DrawData.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <random>
#include <thread>

namespace {

const CombRankTable& StandardRanks() {
    static const CombRankTable ranks(StandardTable());
    return ranks;
}

// ---- Oracles written from the definitions -------------------------------------------------------

int BruteCount(const DrawTable& t, int inf, int sup, const std::vector<int>& numbers) {
    int n = 0;
    for (int r = inf - 1; r < sup; ++r) {
        bool all = true;
        for (int x : numbers) all = all && t.Mask(r).Has(x);
        n += all;
    }
    return n;
}

std::vector<int16_t> BruteRows(const DrawTable& t, int inf, int sup, const std::vector<int>& numbers) {
    std::vector<int16_t> rows;
    for (int r = inf - 1; r < sup; ++r) {
        bool all = true;
        for (int x : numbers) all = all && t.Mask(r).Has(x);
        if (all) rows.push_back(int16_t(r));
    }
    return rows;
}

// The last row of the interval holding exactly b of the numbers, by a full backward scan.
bool BruteGapRule(const DrawTable& t, int inf, int sup, const std::vector<int>& numbers, int a, int b) {
    for (int r = sup - 1; r >= inf - 1; --r) {
        int hits = 0;
        for (int x : numbers) hits += t.Mask(r).Has(x);
        if (hits == b) return (sup - 1) - r >= a;
    }
    return true;
}

struct Pair {
    int i, j;
};
std::vector<Pair> ScanOrder(bool consecutive) {
    std::vector<Pair> out;
    for (int i = 1; i <= 69; ++i)
        for (int j = i + 1; j <= (consecutive ? i + 1 : 70); ++j) out.push_back({i, j});
    return out;
}

// ---- Most and least searches --------------------------------------------------------------------

TEST(Comb2MostLeast, OneDrawIntervalGivesBoundsZeroAndOneAndEveryPairListed) {
    const DrawTable& t = drawtest::RealDraws();
    const IntervalRows rows(t, 500, 500);
    Comb2MostLeast r = Comb2MostLeastSearch(Comb2Kind::Comb2Search, rows);
    ASSERT_TRUE(r.Completed);
    EXPECT_EQ(r.Bornes, (BornePair{0, 1}));
    const QStringList lines = FillComb2ListBox(r.Records, r.Bornes);
    EXPECT_EQ(lines.size(), 2415);
    EXPECT_EQ(lines.filter(QStringLiteral("(01)")).size(), 190);
}

// The final list is the pairs whose count equals the final minimum or maximum, each once, in scan
// order; the first pair is always handed over as a minimum; ties are kept.
TEST(Comb2MostLeast, FinalListEqualsThePairsAtTheBoundsInScanOrder) {
    const DrawTable& t = drawtest::RealDraws();
    struct Case {
        int inf, sup;
        bool consecutive;
    };
    const Case cases[] = {{1, 100, false}, {1, t.Count(), false}, {4000, 4060, false}, {300, 305, true},
                          {1, t.Count(), true},  {77, 78, false}, {10, 200, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.inf << ".." << c.sup << " consecutive " << c.consecutive);
        const IntervalRows rows(t, c.inf, c.sup);
        Comb2MostLeast r =
            Comb2MostLeastSearch(c.consecutive ? Comb2Kind::Comb2SuccSearch : Comb2Kind::Comb2Search, rows);
        ASSERT_TRUE(r.Completed);
        ASSERT_GE(r.Records.size(), 2u);
        const int first = BruteCount(t, c.inf, c.sup, {1, 2});
        EXPECT_EQ(r.Records[0], (Comb2Record{qint16(first), 1, 2}));
        EXPECT_EQ(r.Records[1], (Comb2Record{qint16(first), 1, 2}));

        int lo = 1 << 30, hi = -1;
        for (const Pair& p : ScanOrder(c.consecutive)) {
            const int n = BruteCount(t, c.inf, c.sup, {p.i, p.j});
            lo = std::min(lo, n);
            hi = std::max(hi, n);
        }
        EXPECT_EQ(r.Bornes, (BornePair{lo, hi}));
        QStringList expected;
        for (const Pair& p : ScanOrder(c.consecutive)) {
            const int n = BruteCount(t, c.inf, c.sup, {p.i, p.j});
            if (n == lo || n == hi) expected.append(Comb2Line(p.i, p.j, n));
        }
        EXPECT_EQ(FillComb2ListBox(r.Records, r.Bornes), expected);
    }
}

TEST(Comb2MostLeast, MaxOnlyListsEachPairThatReachedTheRunningMaximum) {
    const DrawTable& t = drawtest::RealDraws();
    for (const bool consecutive : {false, true}) {
        const IntervalRows rows(t, 900, 930);
        const Comb2MostLeast r = Comb2MostLeastSearch(
            consecutive ? Comb2Kind::Comb2SuccMaxOnlySearch : Comb2Kind::Comb2MaxOnlySearch, rows);
        QStringList expected;
        int max = 0;
        for (const Pair& p : ScanOrder(consecutive)) {
            const int n = BruteCount(t, 900, 930, {p.i, p.j});
            if (n >= max) {
                max = n;
                expected.append(Comb2Line(p.i, p.j, n));
            }
        }
        EXPECT_EQ(r.Lines, expected);
        EXPECT_TRUE(r.Records.empty());
        EXPECT_EQ(r.Bornes.Sup, max);
    }
}

TEST(Comb2MostLeast, AStopAfterTheFirstPassKeepsItsRecords) {
    const IntervalRows rows = combtest::RealSlice(0, 200);
    std::atomic<bool> stop{true};
    const Comb2MostLeast r = Comb2MostLeastSearch(Comb2Kind::Comb2Search, rows, ParallelRun(nullptr, &stop));
    EXPECT_FALSE(r.Completed);
    ASSERT_FALSE(r.Records.empty());
    for (const Comb2Record& rec : r.Records) EXPECT_EQ(rec.Numero1, 1);
}

// ---- Bounded and gap searches -------------------------------------------------------------------

TEST(Comb2Bornes, RetainsThePairsWithinTheBoundsWithTheirStatistics) {
    const DrawTable& t = drawtest::RealDraws();
    const int inf = 2000, sup = 2300;
    const IntervalRows rows(t, inf, sup);
    const CombLayout& layout = StandardRanks().Layout(ModeStockage::PremierRang, 2);
    struct Case {
        int low, high;
        bool consecutive;
    };
    const Case cases[] = {{20, 25, false}, {22, 22, false}, {30, 10, false}, {0, 1000, false}, {15, 30, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.low << ".." << c.high << " consecutive " << c.consecutive);
        const RecordBatch batch = Comb2BornesSearch(c.consecutive, rows, layout, c.low, c.high);
        ASSERT_TRUE(batch.Completed);
        std::vector<qint16> expected;
        int count = 0;
        for (const Pair& p : ScanOrder(c.consecutive)) {
            const std::vector<int> pair{p.i, p.j};
            const int n = BruteCount(t, inf, sup, pair);
            if (n < c.low || n > c.high) continue;
            const std::vector<int16_t> brute = BruteRows(t, inf, sup, pair);
            const GapRunResult s = GapRunStats(brute, inf, sup);
            const std::vector<qint16> rec =
                NewCombRecord(layout, pair, CombRank{s.NbSorties, s.Ecart, s.EcartMax, s.Suite, s.SuiteMax});
            expected.insert(expected.end(), rec.begin(), rec.end());
            ++count;
        }
        EXPECT_EQ(batch.Count, count);
        EXPECT_EQ(batch.Words, expected);
        if (c.low > c.high) {
            EXPECT_EQ(batch.Count, 0);
        }
    }
}

// The block from the bit sets equals the step and close functions over the rows, for patterns of
// two numbers out together: none, all, first or last draw only, runs across word boundaries.
TEST(Comb2Bornes, BlockFromBitSetsEqualsGapRunStats) {
    std::mt19937 rng(11);
    std::vector<std::string> patterns = {"", "x", ".", "xxxx", "....", "x...", "...x", ".xx.xxx..x"};
    patterns.push_back(std::string(63, '.') + "xx" + std::string(70, '.') + "x");
    patterns.push_back(std::string(64, 'x') + "." + std::string(64, 'x'));
    for (int i = 0; i < 200; ++i) {
        std::string p(1 + rng() % 300, '.');
        for (char& c : p) c = rng() % 3 == 0 ? 'x' : '.';
        patterns.push_back(p);
    }
    for (const std::string& p : patterns) {
        if (p.empty()) continue;
        std::vector<NumberMask> masks;
        for (char c : p) {
            NumberMask m;
            if (c == 'x') {
                m.Set(5);
                m.Set(9);
            }
            m.Set(1);
            masks.push_back(m);
        }
        const IntervalRows rows(masks, 40);
        const std::array<int, 2> pair{5, 9};
        const GapRunResult s = GapRunStats(CombinationRows(rows, pair), rows.FirstDraw(), rows.LastDraw());
        EXPECT_EQ(CombinationBlock(rows, pair), (CombRank{s.NbSorties, s.Ecart, s.EcartMax, s.Suite, s.SuiteMax})) << p;
    }
}

// Mode 0: 7 words; mode 2: 17 words, statistics at word 10, numbers at 15 and 16; mode 1 with one
// winning rank for two numbers (R = 1) or none (R = 0): laid out as mode 0.
TEST(Comb2Bornes, RecordLayoutsByStorageMode) {
    FakeSettings noPrize = StandardSettings();
    for (int m = 0; m <= 2; ++m) noPrize.Set(QStringLiteral("Gains2"), QStringLiteral("G%1").arg(m), QStringLiteral("0"));
    const CombRankTable r0(PayTable::Load(noPrize.Lookup(), kStakes));
    ASSERT_EQ(StandardRanks().WinningRanks(2).Count(), 1);
    ASSERT_EQ(r0.WinningRanks(2).Count(), 0);
    struct Case {
        const CombRankTable* ranks;
        ModeStockage mode;
        int size, mainWord, numbersWord;
    };
    const Case cases[] = {{&StandardRanks(), ModeStockage::PremierRang, 7, 0, 5},
                          {&StandardRanks(), ModeStockage::RangsDeGain, 7, 0, 5},
                          {&r0, ModeStockage::RangsDeGain, 7, 0, 5},
                          {&StandardRanks(), ModeStockage::TousLesRangs, 17, 10, 15}};
    const IntervalRows rows = combtest::RealSlice(100, 300);
    for (const Case& c : cases) {
        const CombLayout& layout = c.ranks->Layout(c.mode, 2);
        const RecordBatch batch = Comb2BornesSearch(false, rows, layout, 0, 1000);
        ASSERT_EQ(batch.Count, 2415);
        ASSERT_EQ(batch.Stride, c.size);
        const std::span<const qint16> first(batch.Words.data(), size_t(c.size));
        EXPECT_EQ(first[size_t(c.mainWord)], PairCount(rows, 0, 1));
        EXPECT_EQ(first[size_t(c.numbersWord)], 1);
        EXPECT_EQ(first[size_t(c.numbersWord) + 1], 2);
        for (int b = 0; b * 5 < c.mainWord; ++b) EXPECT_EQ(BlockAt(first, b), CombRank{});
    }
}

TEST(Comb2Ecarts, GapRuleEqualsAFullBackwardScan) {
    std::mt19937 rng(7);
    const DrawTable t = drawtest::RandomTable(400, rng);
    const DistanceTable backward = BuildNextOccurrenceTable(t, t.Count());
    for (int trial = 0; trial < 3000; ++trial) {
        const int k = 2 + int(rng() % 4);
        std::vector<int> numbers;
        while (int(numbers.size()) < k) {
            const int n = 1 + int(rng() % 70);
            if (std::find(numbers.begin(), numbers.end(), n) == numbers.end()) numbers.push_back(n);
        }
        std::sort(numbers.begin(), numbers.end());
        const int inf = 1 + int(rng() % 300);
        const int sup = inf + int(rng() % (t.Count() - inf + 1));
        const int a = int(rng() % 40);
        const int b = int(rng() % unsigned(k + 1));
        ASSERT_EQ(GapRuleSelects(numbers, a, b, backward, inf, sup), BruteGapRule(t, inf, sup, numbers, a, b))
            << "trial " << trial;
    }
}

TEST(Comb2Ecarts, GapRuleCases) {
    using drawtest::MakeDraw;
    DrawTable t;
    // Draws 1..4; 1 and 2 never together; 3 alone in the last draw (without 4); 5 and 6 never out.
    auto with = [](std::vector<int> numbers) {
        for (int n = 50; n <= 66; ++n) numbers.push_back(n);
        return numbers;
    };
    t.Append(MakeDraw(20200101, 1, with({1, 3, 4})));
    t.Append(MakeDraw(20200101, 2, with({2, 3, 4})));
    t.Append(MakeDraw(20200102, 1, with({1, 3, 4})));
    t.Append(MakeDraw(20200102, 2, {3, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48}));
    const DistanceTable backward = BuildNextOccurrenceTable(t, t.Count());
    struct Case {
        std::vector<int> numbers;
        int a, b;
        bool selected;
    };
    const Case cases[] = {
        {{1, 2}, 0, 0, true},  {{1, 2}, 0, 2, true},   {{1, 2}, 50, 2, true},  // never together: whatever A
        {{3, 4}, 0, 1, true},  {{3, 4}, 1, 1, false},                          // one of them in the last draw
        {{3, 4}, 1, 2, true},  {{3, 4}, 2, 2, false},  {{5, 6}, 3, 0, false}, {{5, 6}, 0, 0, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GapRuleSelects(c.numbers, c.a, c.b, backward, 1, 4), c.selected)
            << c.numbers[0] << "," << c.numbers[1] << " A " << c.a << " B " << c.b;
        EXPECT_EQ(BruteGapRule(t, 1, 4, c.numbers, c.a, c.b), c.selected);
    }
    const RecordBatch all =
        Comb2EcartsSearch(backward, 1, 4, StandardRanks().Layout(ModeStockage::TousLesRangs, 2), 0, 1);
    EXPECT_EQ(all.Count, 2415);  // A = 0 selects every pair
    for (int b = 0; b < 3; ++b)
        EXPECT_EQ(BlockAt(std::span<const qint16>(all.Words.data(), 17), b), CombRank{});
}

// ---- Selection searches -------------------------------------------------------------------------

TEST(SelectionSearches, OneNumberGivesItsSixtyNinePairsAscending) {
    const DrawTable& t = drawtest::RealDraws();
    const IntervalRows rows(t, 1000, 1600);
    const CombLayout& layout = StandardRanks().Layout(ModeStockage::TousLesRangs, 2);
    SelectionSearchInput in;
    in.Absolue = {33};
    in.Low = 0;
    in.High = 1000;
    std::atomic<bool> noStop{false};
    TaskProgress progress;
    const RecordBatch batch = SelectionSearch(in, rows, DistanceTable(), layout, ParallelRun(nullptr, &noStop, &progress));
    ASSERT_EQ(batch.Count, 69);
    EXPECT_EQ(progress.max.load(), 69);
    int previousOther = 0;
    for (int i = 0; i < batch.Count; ++i) {
        const std::span<const qint16> rec(batch.Words.data() + size_t(i) * 17, 17);
        EXPECT_LT(rec[15], rec[16]);
        const int other = rec[15] == 33 ? rec[16] : rec[15];
        EXPECT_GT(other, previousOther);
        previousOther = other;
        EXPECT_EQ(rec[10], BruteCount(t, 1000, 1600, {rec[15], rec[16]}));
    }
    // The secondary numbers only, in their order.
    in.Kind = SelectionKind::Select1Complementaire;
    in.Secondaire = {2, 40, 69};
    const RecordBatch grey = SelectionSearch(in, rows, DistanceTable(), layout);
    ASSERT_EQ(grey.Count, 3);
    EXPECT_EQ(grey.Words[15], 2);
    EXPECT_EQ(grey.Words[17 + 16], 40);
    EXPECT_EQ(grey.Words[34 + 16], 69);
}

TEST(SelectionSearches, SizesAndInnerPairs) {
    const DrawTable& t = drawtest::RealDraws();
    const IntervalRows rows(t, 1, 3000);
    SelectionSearchInput in;
    in.Kind = SelectionKind::Combinaison2;
    in.Absolue = {4, 9, 25, 61};
    in.High = 1000;
    TaskProgress progress;
    std::atomic<bool> noStop{false};
    const RecordBatch pairs = SelectionSearch(in, rows, DistanceTable(),
                                              StandardRanks().Layout(ModeStockage::PremierRang, 2),
                                              ParallelRun(nullptr, &noStop, &progress));
    ASSERT_EQ(pairs.Count, 6);
    EXPECT_EQ(progress.max.load(), 3);
    EXPECT_EQ(progress.value.load(), 3);
    EXPECT_EQ(SelectionCombinations(in),
              (std::vector<std::vector<int>>{{4, 9}, {4, 25}, {4, 61}, {9, 25}, {9, 61}, {25, 61}}));

    // Three numbers completed by each other: records of four numbers, mode 2 gives 6 * 4 + 5 words
    // with the full match at word 20.
    in.Kind = SelectionKind::Select1;
    in.Absolue = {4, 9, 25};
    const CombLayout& four = StandardRanks().Layout(ModeStockage::TousLesRangs, 4);
    EXPECT_EQ(four.Size, 29);
    const RecordBatch quads = SelectionSearch(in, rows, DistanceTable(), four);
    ASSERT_EQ(quads.Count, 67);
    const std::span<const qint16> first(quads.Words.data(), 29);
    EXPECT_EQ(first[20], BruteCount(t, 1, 3000, {1, 4, 9, 25}));
    EXPECT_EQ(std::vector<int>(first.begin() + 25, first.end()), (std::vector<int>{1, 4, 9, 25}));

    // The gap rule over the inner pairs, against the full scan.
    const DistanceTable backward = BuildNextOccurrenceTable(t, 3000);
    in.Kind = SelectionKind::Combinaison2;
    in.Absolue = {4, 9, 25, 61};
    in.Ecarts = true;
    in.Low = 12;
    in.High = 1;
    const RecordBatch gap = SelectionSearch(in, rows, backward, StandardRanks().Layout(ModeStockage::PremierRang, 2));
    int expected = 0;
    for (const std::vector<int>& c : SelectionCombinations(in)) expected += BruteGapRule(t, 1, 3000, c, 12, 1);
    EXPECT_EQ(gap.Count, expected);
}

// ---- List lines ---------------------------------------------------------------------------------

TEST(Comb2Lines, FillRemovesAdjacentDuplicatesAndKeepsTheBounds) {
    std::vector<Comb2Record> list{{8, 5, 17}, {8, 5, 17}, {2, 6, 9}, {5, 7, 8}};
    EXPECT_EQ(FillComb2ListBox(list, {2, 8}), (QStringList{"05 17  (08)", "06 09  (02)"}));
    EXPECT_EQ(list.size(), 3u);
    std::vector<Comb2Record> runs{{1, 1, 2}, {1, 1, 2}, {1, 1, 2}, {3, 1, 3}, {1, 1, 2}};
    EXPECT_EQ(RemoveAdjacentDuplicatePairs(runs), 2);
    EXPECT_EQ(runs.size(), 3u);
}

TEST(Comb2Lines, KeepMergeAndCut) {
    const QStringList three{"01 02  (03)", "01 03  (05)", "01 04  (09)"};
    QStringList lines = three;
    ASSERT_TRUE(KeepBoundLines(lines, {3, 9}));
    EXPECT_EQ(lines, (QStringList{"01 02  (03)", "01 04  (09)"}));
    lines = three;
    ASSERT_TRUE(KeepUpperBoundLines(lines, {3, 9}));
    EXPECT_EQ(lines, (QStringList{"01 04  (09)"}));

    struct MergeCase {
        int lowerIn, lowerOut, upperOut;
    };
    for (const MergeCase& c : {MergeCase{5, 2, 8}, MergeCase{0, 0, 8}}) {
        lines = {"05 17  (07)", "05 17  (08) N", "06 09  (02)"};
        int lower = c.lowerIn, upper = 99;
        ASSERT_TRUE(MergeComb2Lines(lines, lower, upper));
        EXPECT_EQ(lines, (QStringList{"05 17  (08) N", "06 09  (02)"}));
        EXPECT_EQ(lower, c.lowerOut);
        EXPECT_EQ(upper, c.upperOut);
    }
    lines = {};
    int lower = 4, upper = 9;
    ASSERT_TRUE(MergeComb2Lines(lines, lower, upper));
    EXPECT_EQ(lower, 1000);
    EXPECT_EQ(upper, 0);

    lines = {"05 17  (08) N", "06 09  (02)", "no bracket"};
    CutComb2LineMarks(lines);
    EXPECT_EQ(lines, (QStringList{"05 17  (08)", "06 09  (02)", ""}));
    lines = {"05 17  (08) N", "06 09  (02)"};
    KeepMarkedComb2Lines(lines);
    EXPECT_EQ(lines, (QStringList{"05 17  (08) N"}));

    // A line without a count leaves the lines as they were.
    for (const QString& bad : {QStringLiteral("05 17  (x8)"), QStringLiteral("05 17  ()"), QStringLiteral("05 17")}) {
        lines = {"01 02  (03)", bad};
        EXPECT_FALSE(KeepBoundLines(lines, {3, 9}));
        EXPECT_FALSE(MergeComb2Lines(lines, lower, upper));
        EXPECT_EQ(lines.size(), 2);
    }
}

// ---- List cache files ---------------------------------------------------------------------------

TEST(Comb2ListFiles, LineEndsAndMalformedLines) {
    const QStringList two{"05 17  (08)", "06 09  (02) N"};
    struct Case {
        QByteArray data;
        bool ok;
    };
    const Case cases[] = {
        {"05 17  (08)\r\n06 09  (02) N\r\n", true}, {"05 17  (08)\n06 09  (02) N\n", true},
        {"05 17  (08)\r06 09  (02) N\r", true},     {"05 17  (08)\r\n06 09  (02) N", true},
        {"05 17  (8)\r\n", false},                  {"05 17  (ab)\r\n", false},
        {"05 17  (08\r\n", false},                  {"17 05  (08)\r\n", false},
        {"00 05  (08)\r\n", false},                 {"05 71  (08)\r\n", false},
        {"05 17 (08)\r\n", false},                  {"05 17  (08)\r\n\r\n06 09  (02)\r\n", false},
        {"05 17  (99999)\r\n", false},              {"05 17  (-1)\r\n", false},
    };
    for (const Case& c : cases) {
        const OutcomeOf<QStringList> r = ParseComb2List(c.data, QStringLiteral("comb2.dat"));
        EXPECT_EQ(r.ok(), c.ok) << c.data.toStdString();
        if (r.ok()) {
            EXPECT_EQ(r.value(), two);
        } else {
            EXPECT_TRUE(r.message().contains(QStringLiteral("comb2.dat")));
        }
    }
    EXPECT_TRUE(ParseComb2List(QByteArray(), QStringLiteral("x")).value().isEmpty());
    EXPECT_EQ(WriteComb2List(two), QByteArray("05 17  (08)\r\n06 09  (02) N\r\n"));
}

TEST(Comb2ListFiles, SaveAndReadBackAndFailures) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("succ2.dat"));
    const QStringList lines{"01 02  (10)", "69 70  (00)"};
    ASSERT_TRUE(SaveComb2ListFile(path, lines));
    const OutcomeOf<QStringList> back = ReadComb2ListFile(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back.value(), lines);
    EXPECT_FALSE(ReadComb2ListFile(dir.filePath(QStringLiteral("none.dat"))));
    EXPECT_FALSE(SaveComb2ListFile(dir.filePath(QStringLiteral("no/such/folder/x.dat")), lines));
}

// The COMB 2 save as the controller makes it (the old stamp removed, the list saved, then its
// stamp), while another run of the program removes the stamp between this run's look at it and
// its removal: the stamp counts as removed, and the list and its new stamp are saved.
TEST(Comb2ListFiles, AStampRemovedMeanwhileCountsAsRemoved) {
    const struct Case {
        const char* what;
        bool link;  // the stamp is a link to a file elsewhere
        bool removedMeanwhile;
    } cases[] = {
        {"a stamp", false, false},
        {"a stamp removed meanwhile", false, true},
        {"a link removed meanwhile", true, true},
    };
    const QStringList lines{"01 02  (10)", "69 70  (00)"};
    const Comb2ListStamp current{1, 40, 300, 0x1234};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString list = dir.filePath(QStringLiteral("cmbtmp2.dat"));
        const QString stamp = Comb2ListStampPath(list);
        const QString elsewhere = dir.filePath(QStringLiteral("ailleurs"));
        {
            QFile old(c.link ? elsewhere : stamp);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("1 20 300 0000000000000000\r\n") > 0);
        }
        if (c.link) {
            ASSERT_TRUE(QFile::link(elsewhere, stamp));
        }
        std::function<void()> otherRun;
        if (c.removedMeanwhile) otherRun = [&stamp] { ASSERT_TRUE(QFile::remove(stamp)); };
        const Outcome removed = ClearComb2ListStamp(list, otherRun);
        ASSERT_TRUE(removed.ok()) << removed.message().toStdString();
        EXPECT_EQ(filenodes::KindAt(stamp), '-');
        EXPECT_EQ(filenodes::KindAt(elsewhere), c.link ? 'f' : '-');
        ASSERT_TRUE(SaveComb2ListFile(list, lines));
        ASSERT_TRUE(SaveComb2ListStamp(list, current));
        EXPECT_EQ(ReadComb2ListFile(list).value(), lines);
        EXPECT_TRUE(Comb2ListStampHolds(list, current));
    }
}

// ---- Controller ---------------------------------------------------------------------------------

TEST(Comb2Decision, Table) {
    using A = Comb2Action;
    struct Case {
        const char* name;
        Comb2DecisionInput in;
        Comb2Action action;
        Comb2Kind kind;
        int gaugeMax;
    };
    auto item0 = [](int l, int n, bool series, bool built, bool global = false) {
        Comb2DecisionInput in;
        in.KindIndex = 0;
        in.L = l;
        in.N = n;
        in.Series = series;
        in.Built = built;
        in.Global = global;
        in.ListCached = l == n;
        return in;
    };
    // The bounds of pairs hold for the interval but no search wrote its list (a bounds task).
    auto noList = [](Comb2DecisionInput in) {
        in.ListCached = false;
        return in;
    };
    auto item1 = [](int s, int g, bool tea) {
        Comb2DecisionInput in;
        in.KindIndex = 1;
        in.S = s;
        in.G = g;
        in.Tea = tea;
        return in;
    };
    auto with = [](Comb2DecisionInput in, bool running, bool busy) {
        in.Running = running;
        in.Busy = busy;
        return in;
    };
    const Comb2Kind C = Comb2Kind::Comb2Search, M = Comb2Kind::Comb2MaxOnlySearch, SC = Comb2Kind::Comb2SuccSearch,
                    SM = Comb2Kind::Comb2SuccMaxOnlySearch;
    const Case cases[] = {
        {"global, cache built", item0(100, 100, false, true, true), A::ListeEnCache, C, 0},
        {"global, bounds without a list", noList(item0(100, 100, false, true, true)), A::PlusOuMoins, C, 69},
        {"Séries, bounds without a list", noList(item0(7, 7, true, true)), A::PlusOuMoins, SC, 69},
        {"60 draws, pending, built", item0(60, -10, false, true), A::PlusOuMoins, C, 69},
        {"60 draws, pending, a number never out", item0(60, -10, false, false), A::PlusOuMoins, M, 69},
        {"50 draws", item0(50, -10, false, true), A::PlusOuMoins, M, 69},
        {"Séries, 5 draws", item0(5, -10, true, true), A::PlusOuMoins, SC, 69},
        {"Séries, 4 draws", item0(4, -10, true, true), A::PlusOuMoins, SM, 69},
        {"bounds of more draws", item0(60, 100, false, true), A::Recalcul, C, 69},
        {"second press", with(item0(60, 60, false, true), true, true), A::Arret, C, 0},
        {"busy", with(item0(60, -10, false, true), false, true), A::Occupe, C, 0},
        {"item 1, no selection", item1(0, 0, false), A::Bornes, C, 69},
        {"item 1, 70 numbers", item1(70, 0, false), A::Bornes, C, 69},
        {"item 1, no selection, TEA", item1(0, 0, true), A::Ecarts, C, 69},
        {"item 1, two numbers", item1(2, 0, false), A::SelectionPaire, C, 0},
        {"item 1, one number", item1(1, 0, false), A::Selection, C, 68},
        {"item 1, one number, three grey", item1(1, 3, false), A::Selection, C, 2},
        {"item 1, four numbers, TEA", item1(4, 0, true), A::Selection, C, 3},
        {"item 1, second press", with(item1(4, 0, true), true, true), A::Arret, C, 0},
        {"item 1, busy", with(item1(2, 0, false), false, true), A::Occupe, C, 0},
    };
    for (const Case& c : cases) {
        const Comb2Decision d = DecideComb2(c.in);
        EXPECT_EQ(d.Action, c.action) << c.name;
        if (c.action == A::PlusOuMoins || c.action == A::Recalcul) {
            EXPECT_EQ(d.MostLeast, c.kind) << c.name;
        }
        EXPECT_EQ(d.GaugeMax, c.gaugeMax) << c.name;
    }
    EXPECT_EQ(DecideComb2(item1(1, 3, false)).Selection, SelectionKind::Select1Complementaire);
    EXPECT_EQ(DecideComb2(item1(1, 0, true)).Selection, SelectionKind::Select1);
    EXPECT_EQ(DecideComb2(item1(5, 0, false)).Selection, SelectionKind::Combinaison2);
    Comb2DecisionInput series = item1(0, 0, false);
    series.Series = true;
    EXPECT_TRUE(DecideComb2(series).Consecutive);
    Comb2DecisionInput manip;
    manip.KindIndex = 2;
    EXPECT_EQ(DecideComb2(manip).Action, A::Rien);
    manip.KindIndex = -1;
    EXPECT_EQ(DecideComb2(manip).Action, A::Rien);
    EXPECT_STREQ(DecideComb2(item0(7, 7, true, true)).ListFile, "succ2.dat");
    EXPECT_STREQ(DecideComb2(item0(7, 7, false, true)).ListFile, "cmbtmp2.dat");
    EXPECT_STREQ(DecideComb2(item0(100, 100, false, true, true)).ListFile, "comb2.dat");
}

struct FakeView final : Comb2View {
    std::vector<bool> running;
    QStringList lines;
    bool countShown = false;
    int resets = 0, boundsShown = 0, sortedShown = 0, adaptations = 0, pairHides = 0;
    QStringList messages;
    std::optional<SortControlsView> sort;
    QString elapsed;
    int gaugeMax = -1;

    void SetRunning(bool r) override { running.push_back(r); }
    void SetProgressRange(int max, bool) override { gaugeMax = max; }
    void ShowLines(const QStringList& l, bool showCount) override {
        lines = l;
        countShown = showCount;
    }
    void ResetMainList() override { ++resets; }
    void ShowCombBounds() override { ++boundsShown; }
    // With `shown` set: whether every record of that list had its blocks computed when shown.
    const CombList* shown = nullptr;
    std::vector<bool> shownWithFigures;
    void ShowSortedCombinationList(int) override {
        ++sortedShown;
        if (!shown) return;
        bool figures = true;
        for (qsizetype i = 0; i < shown->Count(); ++i) figures = figures && !NeedsRankFill(shown->Record(i));
        shownWithFigures.push_back(figures);
    }
    void ApplySortControls(const SortControlsView& v) override { sort = v; }
    void HidePairSortControls() override { ++pairHides; }
    void ShowElapsed(const QString& t) override { elapsed = t; }
    void ShowMessage(const QString& instruction, const QString&) override { messages.append(instruction); }
    void AdaptationStarted() override { ++adaptations; }
    void AdaptationEnded(const AdaptationEnd&) override {}
};

struct ControllerFixture {
    QTemporaryDir dir;
    DrawData draws;
    Folders folders{dir.path(), dir.path()};
    CombLists lists;
    SearchEngineState state;
    SearchEngine engine{state, 2};
    FakeView view;
    Comb2Controller controller{engine, lists, draws, StandardRanks(), folders, view};

    explicit ControllerFixture(int first = 0, int count = 300) {
        combtest::EnsureApp();
        const DrawTable& real = drawtest::RealDraws();
        for (int r = first; r < first + count; ++r) draws.DrawTable.Append(real.Row(r));
        SetInterval(1, count);
    }
    void SetInterval(int inf, int sup) {
        draws.TirageInf = inf;
        draws.TirageSup = sup;
    }
    QString File(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
};

Comb2Press Item(int index) {
    Comb2Press p;
    p.KindIndex = index;
    return p;
}

TEST(Comb2Controller, GlobalSearchWritesItsListAndTheBoundsAndThenShowsTheCache) {
    ControllerFixture f;
    const Comb2Decision d = f.controller.Press(Item(0));
    ASSERT_EQ(d.Action, Comb2Action::PlusOuMoins);
    EXPECT_TRUE(f.controller.Running());
    EXPECT_EQ(f.state.N(2), 300);
    EXPECT_EQ(f.state.BorneEnCoursN, BorneCacheState::BorneAucunN);
    ASSERT_TRUE(combtest::WaitFinished(f.engine));
    EXPECT_FALSE(f.controller.Running());
    EXPECT_EQ(f.view.running, (std::vector<bool>{true, false}));
    EXPECT_TRUE(f.lists.ListeComb2.empty());

    const IntervalRows rows(f.draws.DrawTable, 1, 300);
    Comb2MostLeast oracle = Comb2MostLeastSearch(Comb2Kind::Comb2Search, rows);
    EXPECT_EQ(f.state.Borne(2), oracle.Bornes);
    const QStringList expected = FillComb2ListBox(oracle.Records, oracle.Bornes);
    EXPECT_EQ(f.view.lines, expected);
    EXPECT_EQ(ReadComb2ListFile(f.File("comb2.dat")).value(), expected);
    EXPECT_TRUE(QFile::exists(f.folders.BoundsCacheFile()));
    EXPECT_TRUE(f.view.elapsed.startsWith(QString::fromUtf8(CombSearchTexts::ElapsedLeadIn)));

    // The bounds hold for the interval now: the next press shows the file, starts nothing.
    f.view.lines.clear();
    EXPECT_EQ(f.controller.Press(Item(0)).Action, Comb2Action::ListeEnCache);
    EXPECT_EQ(f.view.lines, expected);
    EXPECT_EQ(f.engine.CalculsEnCours(), 0);

    // A missing file is said, and the bounds of pairs become pending.
    QFile::remove(f.File("comb2.dat"));
    f.controller.Press(Item(0));
    EXPECT_EQ(f.view.messages.size(), 1);
    EXPECT_TRUE(f.view.lines.isEmpty());
    EXPECT_EQ(f.state.N(2), BorneCacheState::BorneAucunN);
}

// Bounds computed for more draws than the interval holds: the pairs are counted again at once,
// without a thread, and the list and the bounds are those of a completed search.
TEST(Comb2Controller, BoundsOfMoreDrawsAreRecountedAtOnce) {
    ControllerFixture f;
    f.SetInterval(101, 250);
    f.state.Set(2, 300, BornePair{3, 40});
    ASSERT_EQ(f.controller.Press(Item(0)).Action, Comb2Action::Recalcul);
    EXPECT_EQ(f.engine.CalculsEnCours(), 0);
    EXPECT_TRUE(f.view.running.empty());
    Comb2MostLeast oracle = Comb2MostLeastSearch(Comb2Kind::Comb2Search, IntervalRows(f.draws.DrawTable, 101, 250));
    EXPECT_EQ(f.state.N(2), 150);
    EXPECT_EQ(f.state.Borne(2), oracle.Bornes);
    EXPECT_EQ(f.view.lines, FillComb2ListBox(oracle.Records, oracle.Bornes));
    EXPECT_EQ(ReadComb2ListFile(f.File("cmbtmp2.dat")).value(), f.view.lines);
}

TEST(Comb2Controller, OtherIntervalsAndSeriesWriteTheirOwnFiles) {
    struct Case {
        int inf, sup;
        bool series;
        const char* file;
    };
    for (const Case& c : {Case{1, 40, false, "cmbtmp2.dat"}, Case{20, 100, false, "cmbtmp2.dat"},
                          Case{10, 13, true, "succ2.dat"}, Case{1, 300, true, "succ2.dat"}}) {
        ControllerFixture f;
        f.SetInterval(c.inf, c.sup);
        Comb2Press p = Item(0);
        p.Series = c.series;
        f.controller.Press(p);
        ASSERT_TRUE(combtest::WaitFinished(f.engine));
        EXPECT_TRUE(QFile::exists(f.File(c.file))) << c.file;
        EXPECT_FALSE(QFile::exists(f.folders.BoundsCacheFile()));
        EXPECT_FALSE(f.view.lines.isEmpty());
        EXPECT_EQ(f.state.N(2), c.sup - c.inf + 1);
        const BornePair b = f.state.Borne(2);
        for (const QString& line : f.view.lines) {
            const int n = *Comb2LineCount(line);
            EXPECT_TRUE(n == b.Inf || n == b.Sup) << line.toStdString();
        }
    }
}

// Bounds of pairs that hold for the interval without a list written for it (the bounds task of
// the interval button or of an import): a press searches again rather than reading a list file
// that is missing or belongs to another interval.
TEST(Comb2Controller, BoundsWithoutTheirListStartASearch) {
    ControllerFixture f;
    const IntervalRows global(f.draws.DrawTable, 1, 300);
    const Comb2MostLeast exact = Comb2MostLeastSearch(Comb2Kind::Comb2Search, global);
    f.state.Set(2, 300, exact.Bornes);
    ASSERT_EQ(f.controller.Press(Item(0)).Action, Comb2Action::PlusOuMoins);
    ASSERT_TRUE(combtest::WaitFinished(f.engine));
    EXPECT_TRUE(f.view.messages.isEmpty());
    EXPECT_FALSE(f.view.lines.isEmpty());
    EXPECT_EQ(ReadComb2ListFile(f.File("comb2.dat")).value(), f.view.lines);
    EXPECT_EQ(f.controller.Press(Item(0)).Action, Comb2Action::ListeEnCache);

    // The list of draws 1..150, then bounds of 151..300 from a bounds task: the list of 1..150
    // is never shown for 151..300.
    f.SetInterval(1, 150);
    f.state.Set(2, BorneCacheState::BorneAucunN, BornePair{0, 2});
    f.controller.Press(Item(0));
    ASSERT_TRUE(combtest::WaitFinished(f.engine));
    const QStringList first = f.view.lines;
    f.SetInterval(151, 300);
    const Comb2MostLeast second = Comb2MostLeastSearch(Comb2Kind::Comb2Search, IntervalRows(f.draws.DrawTable, 151, 300));
    f.state.Set(2, 150, second.Bornes);
    ASSERT_EQ(f.controller.Press(Item(0)).Action, Comb2Action::PlusOuMoins);
    ASSERT_TRUE(combtest::WaitFinished(f.engine));
    Comb2MostLeast oracle = second;
    EXPECT_EQ(f.view.lines, FillComb2ListBox(oracle.Records, oracle.Bornes));
    EXPECT_NE(f.view.lines, first);
    // A stamp that names other draws does not hold either.
    ASSERT_TRUE(f.draws.DrawTable.Append(drawtest::RealDraws().Row(300)));
    EXPECT_EQ(f.controller.Press(Item(0)).Action, Comb2Action::PlusOuMoins);
    ASSERT_TRUE(combtest::WaitFinished(f.engine));
}

// What stands where the list's stamp goes: a file or a link is replaced, anything else is refused
// with the savers' words and left as it is, and the list then keeps its old bytes (its stamp
// never holds for a pipe, so the old list is not shown for this interval either).
TEST(Comb2Controller, TheStampIsReplacedOnlyWhenAFileOrALinkStandsThere) {
    const QString notRegular = QString::fromUtf8(
        "Impossible d'enregistrer la liste dans le fichier « %1 » : ce n'est pas un fichier ordinaire (tube, "
        "périphérique ou prise), rien n'est remplacé.");
    const QString isFolder = QString::fromUtf8(
        "Impossible d'enregistrer la liste dans le fichier « %1 » : c'est un dossier, pas un fichier.");
    struct Case {
        const char* name;
        std::function<bool(const QString& stamp, const QString& folder)> make;
        bool mayBeImpossible;
        char kindAfter;             // at the stamp's place once the search has ended
        const QString* refusal;     // nullptr: the list and its stamp are saved
        char elsewhereAfter = '-';  // what a link named, once the search has ended
    };
    const auto node = [](bool (*make)(const QString&)) {
        return [make](const QString& stamp, const QString&) { return make(stamp); };
    };
    const auto linkTo = [](bool (*make)(const QString&)) {
        return [make](const QString& stamp, const QString& folder) {
            return make(folder + "/ailleurs") && QFile::link(folder + "/ailleurs", stamp);
        };
    };
    const auto regular = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write("1 40 300 0000000000000000\r\n") > 0;
    };
    const Case cases[] = {
        {"a named pipe", node(filenodes::MakePipe), false, 'p', &notRegular},
        {"a device", node(filenodes::MakeDevice), geteuid() != 0, 'c', &notRegular},
        {"a socket", node(filenodes::MakeSocket), true, 's', &notRegular},
        {"a folder", [](const QString& stamp, const QString&) { return QDir().mkdir(stamp); }, false, 'd', &isFolder},
        {"a link to a pipe", linkTo(filenodes::MakePipe), false, 'f', nullptr, 'p'},
        {"a link to a file", linkTo(+regular), false, 'f', nullptr, 'f'},
        {"an old stamp", [&](const QString& stamp, const QString&) { return regular(stamp); }, false, 'f', nullptr},
    };
    const auto readAll = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray oldList = "01 02  (10)\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ControllerFixture f;
        f.SetInterval(1, 40);
        const QString list = f.File("cmbtmp2.dat");
        const QString stamp = f.File("cmbtmp2.dat.intervalle");
        {
            QFile old(list);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write(oldList) == oldList.size());
        }
        if (!c.make(stamp, f.dir.path())) {
            ASSERT_TRUE(c.mayBeImpossible);
            continue;
        }
        f.controller.Press(Item(0));
        ASSERT_TRUE(combtest::WaitFinished(f.engine));
        EXPECT_FALSE(f.view.lines.isEmpty());
        EXPECT_EQ(filenodes::KindAt(stamp), c.kindAfter);
        if (c.refusal) {
            EXPECT_EQ(f.view.messages, QStringList{c.refusal->arg(stamp)});
            EXPECT_EQ(readAll(list), oldList);
            EXPECT_NE(f.controller.Press(Item(0)).Action, Comb2Action::ListeEnCache);
        } else {
            EXPECT_TRUE(f.view.messages.isEmpty()) << f.view.messages.join(u'\n').toStdString();
            EXPECT_EQ(ReadComb2ListFile(list).value(), f.view.lines);
            EXPECT_EQ(f.controller.Press(Item(0)).Action, Comb2Action::ListeEnCache);
        }
        // What a link named is left as it was: only the link goes.
        EXPECT_EQ(filenodes::KindAt(f.dir.filePath("ailleurs")), c.elsewhereAfter);
        if (c.elsewhereAfter == 'f') {
            EXPECT_EQ(readAll(f.dir.filePath("ailleurs")), QByteArray("1 40 300 0000000000000000\r\n"));
        }
        ASSERT_TRUE(combtest::WaitFinished(f.engine));
    }
}

TEST(Comb2Controller, ASecondPressStopsAndLeavesTheBounds) {
    ControllerFixture f;
    SearchEngineState& s = f.state;
    s.Set(2, BorneCacheState::BorneAucunN, BornePair{0, 2});
    // Holds the engine so that the press finds its search running.
    ASSERT_TRUE(f.engine.Start(std::make_unique<WaitingTask>()));
    EXPECT_EQ(f.controller.Press(Item(0)).Action, Comb2Action::Occupe);
    EXPECT_EQ(f.view.messages.size(), 1);
    f.engine.RequestStop();
    ASSERT_TRUE(combtest::WaitFinished(f.engine));

    // A busy press in item 1 leaves the storage mode.
    f.lists.Options.StorageMode = ModeStockage::TousLesRangs;
    ASSERT_TRUE(f.engine.Start(std::make_unique<WaitingTask>()));
    Comb2Press bornes = Item(1);
    bornes.High = 1000;
    EXPECT_EQ(f.controller.Press(bornes).Action, Comb2Action::Occupe);
    f.engine.RequestStop();
    ASSERT_TRUE(combtest::WaitFinished(f.engine));
    EXPECT_EQ(f.lists.CombMode(), ModeStockage::PremierRang);

    f.controller.Press(Item(0));
    EXPECT_EQ(s.N(2), 300);
    EXPECT_EQ(f.controller.Press(Item(0)).Action, Comb2Action::Arret);
    EXPECT_EQ(s.N(2), BorneCacheState::BorneAucunN);
    ASSERT_TRUE(combtest::WaitFinished(f.engine));
    EXPECT_FALSE(f.controller.Running());
    EXPECT_EQ(s.N(2), BorneCacheState::BorneAucunN);
    EXPECT_EQ(s.Borne(2), (BornePair{0, 2}));
    EXPECT_FALSE(QFile::exists(f.File("comb2.dat")));
}

TEST(Comb2Controller, BoundsSearchesFillTheMainListAndTheGapSortChainsTheAdaptation) {
    ControllerFixture f;
    f.lists.Options.StorageMode = ModeStockage::TousLesRangs;
    f.lists.Options.SortOn = true;
    Comb2Press p = Item(1);
    p.Low = 20;
    p.High = 25;
    ASSERT_EQ(f.controller.Press(p).Action, Comb2Action::Bornes);
    ASSERT_TRUE(combtest::WaitFinished(f.engine));
    const IntervalRows rows(f.draws.DrawTable, 1, 300);
    const RecordBatch oracle = Comb2BornesSearch(false, rows, StandardRanks().Layout(ModeStockage::TousLesRangs, 2), 20, 25);
    ASSERT_EQ(f.lists.ListeComb.Count(), oracle.Count);
    EXPECT_EQ(f.lists.CombMode(), ModeStockage::TousLesRangs);
    ASSERT_TRUE(f.view.sort);
    EXPECT_EQ(f.view.sort->ButtonTriVisible, std::optional<bool>(oracle.Count > 1));
    EXPECT_EQ(f.view.sortedShown, 1);
    EXPECT_EQ(f.view.adaptations, 0);

    // The gap sort: pre-set records, then the adaptation computes every block.
    p.Tea = true;
    p.TeaA = 5;
    p.TeaB = 1;
    ASSERT_EQ(f.controller.Press(p).Action, Comb2Action::Ecarts);
    ASSERT_TRUE(combtest::WaitFinished(f.engine));
    EXPECT_EQ(f.view.adaptations, 1);
    ASSERT_GT(f.lists.ListeComb.Count(), 0);
    for (qsizetype i = 0; i < f.lists.ListeComb.Count(); ++i) {
        const std::span<const qint16> nums = f.lists.ListeComb.Numbers(i);
        const std::vector<int> pair{nums[0], nums[1]};
        EXPECT_EQ(f.lists.ListeComb.MainRank(i).NbFois, BruteCount(f.draws.DrawTable, 1, 300, pair));
    }
}

// The gap rule computes no figures: the adaptation it chains computes them before the list is
// shown (and sorted); stopped, it empties the list, which is never shown with blocks not computed.
TEST(Comb2Controller, AGapRuleListIsShownOnlyWithItsFigures) {
    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped ? "adaptation stopped" : "adaptation whole");
        ControllerFixture f;
        f.lists.Options.StorageMode = ModeStockage::TousLesRangs;
        f.lists.Options.SortOn = true;
        f.view.shown = &f.lists.ListeComb;
        Comb2Press p = Item(1);
        p.Tea = true;
        p.TeaA = 5;
        p.TeaB = 1;
        ASSERT_EQ(f.controller.Press(p).Action, Comb2Action::Ecarts);
        const int resets = f.view.resets;
        if (stopped) {
            // The gap search ends; the adaptation it chains is held before its first record.
            ASSERT_TRUE(f.engine.WaitForWorker());
            PoolBlocker hold(f.engine.Pool());
            for (int i = 0; i < 100000 && f.view.adaptations == 0; ++i)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            ASSERT_EQ(f.view.adaptations, 1);
            EXPECT_EQ(f.view.sortedShown, 0);
            f.engine.RequestStop();
        }
        ASSERT_TRUE(combtest::WaitFinished(f.engine));
        EXPECT_EQ(f.view.adaptations, 1);
        const CombList& list = f.lists.ListeComb;
        if (stopped) {
            EXPECT_TRUE(list.IsEmpty());
            EXPECT_EQ(f.view.sortedShown, 0);
            EXPECT_EQ(f.view.resets, resets + 1);
            ASSERT_TRUE(f.view.sort);
            EXPECT_EQ(f.view.sort->ButtonTriVisible, std::optional<bool>(false));
            continue;
        }
        EXPECT_EQ(f.view.shownWithFigures, std::vector<bool>{true});
        EXPECT_EQ(list.Interval(), (Intervalle{1, 300}));
        ASSERT_GT(list.Count(), 1);
        for (qsizetype i = 0; i < list.Count(); ++i) {
            const std::span<const qint16> nums = list.Numbers(i);
            EXPECT_EQ(list.MainRank(i).NbFois, BruteCount(f.draws.DrawTable, 1, 300, {nums[0], nums[1]}));
        }
    }
}

// Two numbers selected that came out together c times: one record when c is within the bounds,
// none otherwise, with the pair's statistics; no thread.
TEST(Comb2Controller, ASelectionOfTwoNumbersBecomesItsRecordAtOnce) {
    ControllerFixture f;
    const std::vector<int> pair{7, 19};
    const int c = BruteCount(f.draws.DrawTable, 1, 300, pair);
    ASSERT_GT(c, 2);
    struct Case {
        int low, high;
        bool kept;
    };
    for (const Case& k : {Case{c - 2, c + 2, true}, Case{c + 1, c + 2, false}}) {
        Comb2Press p = Item(1);
        p.Selection[6] = 1;
        p.Selection[18] = 1;
        p.Low = k.low;
        p.High = k.high;
        EXPECT_EQ(f.controller.Press(p).Action, Comb2Action::SelectionPaire);
        EXPECT_EQ(f.engine.CalculsEnCours(), 0);
        EXPECT_FALSE(f.controller.Running());
        ASSERT_EQ(f.lists.ListeComb.Count(), k.kept ? 1 : 0);
        if (!k.kept) continue;
        const GapRunResult s = GapRunStats(BruteRows(f.draws.DrawTable, 1, 300, pair), 1, 300);
        EXPECT_EQ(f.lists.ListeComb.MainRank(0), (CombRank{s.NbSorties, s.Ecart, s.EcartMax, s.Suite, s.SuiteMax}));
    }
}

TEST(Comb2Controller, OneSelectedNumberWithGreyNumbersSearchesTheSecondaryPairs) {
    ControllerFixture f;
    Comb2Press p = Item(1);
    p.Selection[10] = 1;
    for (int g : {2, 30, 60}) p.Selection[size_t(g - 1)] = 2;
    p.High = 1000;
    const Comb2Decision d = f.controller.Press(p);
    EXPECT_EQ(d.Selection, SelectionKind::Select1Complementaire);
    EXPECT_EQ(f.view.gaugeMax, 2);
    ASSERT_TRUE(combtest::WaitFinished(f.engine));
    ASSERT_EQ(f.lists.ListeComb.Count(), 3);
    EXPECT_EQ(f.lists.ListeComb.Numbers(0)[0], 2);
    EXPECT_EQ(f.lists.ListeComb.Numbers(0)[1], 11);
    EXPECT_EQ(f.lists.ListeComb.Numbers(2)[1], 60);
}

// The pairs within the bounds are counted as they are found: held step by step, the count rises
// before the end and ends at the list's. The most and least drawn pairs make no main list: their
// search counts nothing.
TEST(Comb2Controller, TheBoundsSearchCountsThePairsItFindsAsItGoes) {
    ControllerFixture f;
    StepGate gate;
    f.engine.SetStepGate(&gate);
    Comb2Press p = Item(1);
    p.Low = 20;
    p.High = 25;
    ASSERT_EQ(f.controller.Press(p).Action, Comb2Action::Bornes);
    int seen = 0;
    for (int rise = 0; rise < 3; ++rise) {
        const std::optional<int> found = StepUntilFoundAbove(f.engine, gate, seen);
        ASSERT_TRUE(found);
        seen = *found;
    }
    EXPECT_EQ(f.lists.ListeComb.Count(), 0);
    gate.Open();
    ASSERT_TRUE(f.engine.WaitForWorker());
    const std::optional<int> atEnd = f.engine.RecordsFound();
    ASSERT_TRUE(combtest::WaitFinished(f.engine));
    ASSERT_TRUE(atEnd);
    EXPECT_GE(*atEnd, seen);
    EXPECT_EQ(f.lists.ListeComb.Count(), qsizetype(*atEnd));

    ASSERT_EQ(f.controller.Press(Item(0)).Action, Comb2Action::PlusOuMoins);
    EXPECT_FALSE(f.engine.RecordsFound());
    gate.Open();
    ASSERT_TRUE(combtest::WaitFinished(f.engine));
}

}  // namespace
