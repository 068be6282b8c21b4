/*
 * Checks the record layouts CombRankTable builds for each storage mode and size 2..10. Each record
 * is a run of 5-value rank blocks followed by the k numbers, so its length is blocks × 5 + k. For
 * example, mode 1 with k = 6 has 4 blocks: 20 + 6 = 26, numbers from 20, main block at 15. Mode 0
 * keeps only the block of rank k, and mode 2 keeps ranks 0..k; in mode 1 the blocks follow the pay
 * table's winning ranks, always with rank k. The file also checks winning ranks, sizes outside
 * 2..10, and the contents of a new record.
 */
#include "CombFixture.h"

#include <gtest/gtest.h>

namespace {

// One expected layout: record length, offset of the numbers, offset of the main block, and the
// rank of each block in order.
struct LayoutCase {
    ModeStockage Mode;
    int K;
    int Size, NumbersStart, MainBlock;
    std::vector<int> Ranks;  // the rank of each block, in order
};

// Written out from the record definition and the standard scale's winning ranks.
const std::vector<LayoutCase> kStandardLayouts = {
    {ModeStockage::PremierRang, 2, 7, 5, 0, {2}},
    {ModeStockage::PremierRang, 5, 10, 5, 0, {5}},
    {ModeStockage::PremierRang, 10, 15, 5, 0, {10}},
    {ModeStockage::RangsDeGain, 2, 7, 5, 0, {2}},
    {ModeStockage::RangsDeGain, 3, 13, 10, 5, {2, 3}},
    {ModeStockage::RangsDeGain, 4, 19, 15, 10, {2, 3, 4}},
    {ModeStockage::RangsDeGain, 5, 20, 15, 10, {3, 4, 5}},
    {ModeStockage::RangsDeGain, 6, 26, 20, 15, {3, 4, 5, 6}},
    {ModeStockage::RangsDeGain, 7, 32, 25, 20, {3, 4, 5, 6, 7}},
    {ModeStockage::RangsDeGain, 8, 33, 25, 20, {4, 5, 6, 7, 8}},
    {ModeStockage::RangsDeGain, 9, 39, 30, 25, {4, 5, 6, 7, 8, 9}},  // a paying 0 of 9 is not kept
    {ModeStockage::RangsDeGain, 10, 40, 30, 25, {5, 6, 7, 8, 9, 10}},
    {ModeStockage::TousLesRangs, 2, 17, 15, 10, {0, 1, 2}},
    {ModeStockage::TousLesRangs, 3, 23, 20, 15, {0, 1, 2, 3}},
    {ModeStockage::TousLesRangs, 4, 29, 25, 20, {0, 1, 2, 3, 4}},
    {ModeStockage::TousLesRangs, 5, 35, 30, 25, {0, 1, 2, 3, 4, 5}},
    {ModeStockage::TousLesRangs, 6, 41, 35, 30, {0, 1, 2, 3, 4, 5, 6}},
    {ModeStockage::TousLesRangs, 7, 47, 40, 35, {0, 1, 2, 3, 4, 5, 6, 7}},
    {ModeStockage::TousLesRangs, 8, 53, 45, 40, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
    {ModeStockage::TousLesRangs, 9, 59, 50, 45, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {ModeStockage::TousLesRangs, 10, 65, 55, 50, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
};

// Every rank 0..10 is checked: a rank with no block must map to -1, and a rank with a block must
// map to its index, with RankOfBlock mapping back.
void ExpectLayout(const CombRankTable& ranks, const LayoutCase& c) {
    SCOPED_TRACE(testing::Message() << "mode " << int(c.Mode) << " k " << c.K);
    const CombLayout& layout = ranks.Layout(c.Mode, c.K);
    EXPECT_EQ(ranks.CombRecordSize(c.Mode, c.K), c.Size);
    EXPECT_EQ(ranks.CombNumbersStart(c.Mode, c.K), c.NumbersStart);
    EXPECT_EQ(ranks.CombMainBlock(c.Mode, c.K), c.MainBlock);
    ASSERT_EQ(layout.Blocks, int(c.Ranks.size()));
    for (int m = 0; m <= 10; ++m) {
        const auto it = std::find(c.Ranks.begin(), c.Ranks.end(), m);
        const int block = it == c.Ranks.end() ? -1 : int(it - c.Ranks.begin());
        EXPECT_EQ(layout.BlockOfRank[std::size_t(m)], block) << "rank " << m;
        if (block >= 0) {
            EXPECT_EQ(layout.RankOfBlock[std::size_t(block)], m);
        }
    }
}

TEST(CombLayout, EveryModeAndSizeOfTheStandardScale) {
    for (const LayoutCase& c : kStandardLayouts)
        ExpectLayout(StandardRanks(), c);
}

// Mode 1 must match the pay table's record lengths, whose vector starts at k = 2 (hence k - 2),
// and its first winning rank, indexed by k itself.
TEST(CombLayout, ModeOneAgreesWithThePayTablesRecordLengths) {
    const PayTable table = MakePayTable(kStandardPrizes);
    for (int k = 2; k <= 10; ++k) {
        EXPECT_EQ(StandardRanks().CombRecordSize(ModeStockage::RangsDeGain, k), table.CombRecordLen()[std::size_t(k - 2)].Len);
        EXPECT_EQ(StandardRanks().CombMainBlock(ModeStockage::RangsDeGain, k),
                  table.CombRecordLen()[std::size_t(k - 2)].LastBlock);
        EXPECT_EQ(StandardRanks().Layout(ModeStockage::RangsDeGain, k).LowestRank(), table.PremierRangGain()[std::size_t(k)]);
    }
}

// With rank 4 missing for k = 6, three blocks remain, giving 15 + 6 = 21; mode 2 keeps all ranks,
// so its layout is unchanged.
TEST(CombLayout, AHoleInTheScaleLeavesNoBlockForThatRank) {
    ExpectLayout(HoleRanks(), {ModeStockage::RangsDeGain, 6, 21, 15, 10, {3, 5, 6}});
    ExpectLayout(HoleRanks(), {ModeStockage::RangsDeGain, 8, 28, 20, 15, {4, 5, 7, 8}});
    ExpectLayout(HoleRanks(), {ModeStockage::TousLesRangs, 6, 41, 35, 30, {0, 1, 2, 3, 4, 5, 6}});
}

// Even when k of k pays nothing, rank k keeps the main block: with 4 numbers paying nothing, the
// layout is that block alone, 5 + 4 = 9.
TEST(CombLayout, RankKAlwaysHasTheMainBlock) {
    PrizeScale prizes = kStandardPrizes;
    prizes[3] = {0, 0, 1, 0};   // 3 of 3 pays nothing
    prizes[4] = {0, 0, 0, 0, 0};  // 4 numbers pay nothing at all
    const CombRankTable ranks(MakePayTable(prizes));
    ExpectLayout(ranks, {ModeStockage::RangsDeGain, 3, 13, 10, 5, {2, 3}});
    ExpectLayout(ranks, {ModeStockage::RangsDeGain, 4, 9, 5, 0, {4}});
}

// For 9 and 10 numbers, rank 0 counts as winning, though the mode-1 layout for 9 keeps no block
// for it.
TEST(CombLayout, WinningRanksAreThePrizesAboveZeroAtTheFirstStake) {
    const PayTable table = MakePayTable(kStandardPrizes);
    const std::vector<std::pair<int, std::vector<int>>> cases = {
        {2, {2}}, {5, {3, 4, 5}}, {8, {4, 5, 6, 7, 8}}, {9, {0, 4, 5, 6, 7, 8, 9}}, {10, {0, 5, 6, 7, 8, 9, 10}}};
    for (const auto& [k, expected] : cases) {
        RankSet set;
        for (int m : expected)
            set.Add(m);
        EXPECT_EQ(WinningRanks(table, k), set) << k;
        EXPECT_EQ(StandardRanks().WinningRanks(k), set) << k;
    }
    // A first stake of half a unit: 1 x 0.5 still pays.
    PrizeScale prizes = kStandardPrizes;
    // With a first stake of 0.5, rank 2 of 4 still counts as winning.
    const PayTable halves = MakePayTable(prizes, {0.5, 1, 2, 5, 10});
    EXPECT_TRUE(WinningRanks(halves, 4).Contains(2));
}

// An invalid layout still reports the mode it was asked for.
TEST(CombLayout, NoLayoutOutsideTwoToTen) {
    for (int k : {0, 1, 11}) {
        EXPECT_FALSE(StandardRanks().Layout(ModeStockage::TousLesRangs, k).IsValid());
        EXPECT_EQ(StandardRanks().Layout(ModeStockage::TousLesRangs, k).Mode, ModeStockage::TousLesRangs);
    }
}

// In mode 2, the blocks of ranks 0 and 1 start as {0, -1, 0, 0, 0}, the main block holds the given
// rank, and the numbers follow; mode 0 has only the main block and the numbers.
TEST(CombRecord, ANewRecordHasItsMainBlockAndTheOthersNotComputed) {
    const CombLayout& layout = StandardRanks().Layout(ModeStockage::TousLesRangs, 2);
    const std::vector<int> numbers = {5, 12};
    const std::vector<qint16> record = NewCombRecord(layout, numbers, CombRank{7, 3, 40, 1, 2});
    const std::vector<qint16> expected = {0, -1, 0, 0, 0, 0, -1, 0, 0, 0, 7, 3, 40, 1, 2, 5, 12};
    EXPECT_EQ(record, expected);

    const CombLayout& first = StandardRanks().Layout(ModeStockage::PremierRang, 2);
    EXPECT_EQ(NewCombRecord(first, numbers, CombRank{7, 3, 40, 1, 2}), (std::vector<qint16>{7, 3, 40, 1, 2, 5, 12}));
}

}  // namespace
