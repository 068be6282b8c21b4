/*
 * Checks that CombList keeps every record's words through appends, reordering, removal, Keep
 * compaction and in-place writes, with its interval and number count unchanged. It also checks
 * that the ranks-filled flag follows the appends, and that SortList on a compacted list matches a
 * stable sort of copies by CompareCritere. Each expected vector is edited in step with the list
 * and compared through Records.
 */
#include "CombFixture.h"

#include "comblists/CombSort.h"

#include <gtest/gtest.h>

namespace {

const CombLayout& Pairs() { return StandardRanks().Layout(ModeStockage::PremierRang, 2); }

// Builds the record for numbers a and b with one rank-2 block whose first statistic is a + b, so
// Pair(1, 21) carries 22.
std::vector<qint16> Pair(int a, int b) { return Record(Pairs(), {a, b}, {{2, CombRank{qint16(a + b), 0, 0, 0, 0}}}); }

TEST(CombList, EntriesKeepTheirRecordsThroughReordersRemovalsAndCompaction) {
    std::vector<std::vector<qint16>> expected;
    CombList list;
    list.Reset(Pairs(), Intervalle{3, 50});
    for (int i = 1; i <= 10; ++i) {
        expected.push_back(Pair(i, i + 20));
        list.Append(expected.back());
    }

    const std::vector<quint32> reverse = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    // A full reversal reads the same whether the vector names sources or destinations, so
    // std::reverse of the copies is the expected order.
    list.ApplyOrder(reverse);
    std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(Records(list), expected);

    list.RemoveAt(0);
    expected.erase(expected.begin());
    // After the first removal nine entries remain, so index 8 is the last one.
    list.RemoveAt(8);
    expected.erase(expected.begin() + 8);
    EXPECT_EQ(Records(list), expected);

    // Three of the ten records left: the others' room is given back.
    const std::size_t before = list.MemoryBytes();
    // The mask has one flag per current entry (eight) and keeps positions 0, 3 and 6.
    list.Keep({true, false, false, true, false, false, true, false});
    expected = {expected[0], expected[3], expected[6]};
    EXPECT_EQ(Records(list), expected);
    EXPECT_LT(list.MemoryBytes(), before);

    list.Append(Pair(40, 41));
    expected.push_back(Pair(40, 41));
    list.Record(1)[0] = 99;  // a record written through its entry
    expected[1][0] = 99;
    EXPECT_EQ(Records(list), expected);
    EXPECT_EQ(list.Interval(), (Intervalle{3, 50}));
    EXPECT_EQ(list.NbNumeros(), 2);

    for (qsizetype i = list.Count(); i > 0; --i)
        list.RemoveAt(0);
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.NbNumeros(), 2);
}

TEST(CombList, RanksFilledHoldsWhileEveryRecordHasItsRanks) {
    CombList list;
    list.Reset(Pairs(), Intervalle{1, 100});
    EXPECT_TRUE(list.RangsRemplis());
    // The second argument marks the appended record's ranks as filled. One append without it
    // clears the flag for the whole list, a later filled record does not set it back, and only
    // Clear restores it.
    list.Append(Pair(1, 2), true);
    EXPECT_TRUE(list.RangsRemplis());
    list.Append(Pair(1, 3));
    EXPECT_FALSE(list.RangsRemplis());
    list.Append(Pair(1, 4), true);
    EXPECT_FALSE(list.RangsRemplis());
    list.Clear();
    EXPECT_TRUE(list.RangsRemplis());
}

TEST(CombList, SortingAfterRemovalsReadsTheRightRecords) {
    CombList list;
    list.Reset(Pairs(), Intervalle{1, 100});
    for (int i = 0; i < 600; ++i)
        list.Append(Pair(1 + (i * 7) % 60, 65));
    std::vector<bool> keep(600);
    for (int i = 0; i < 600; ++i)
        keep[std::size_t(i)] = i % 5 == 0;
    list.Keep(keep);
    const SortContext context = MakeSortContext(Pairs(), StandardRanks(), 0, false, 2);
    std::vector<std::vector<qint16>> expected = Records(list);
    std::stable_sort(expected.begin(), expected.end(),
                     [&](const auto& a, const auto& b) { return CompareCritere(context, a, b) < 0; });
    SortList(list, SortKind::Critere, context);
    EXPECT_EQ(Records(list), expected);
}

}  // namespace
