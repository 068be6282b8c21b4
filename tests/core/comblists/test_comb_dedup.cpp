/*
 * Checks RemoveAdjacentDuplicates, which drops an entry when its numbers equal those of the next
 * entry. It keeps the last entry of each run, with that entry's own statistics, and returns how
 * many entries it removed. Hand-written cases cover empty lists, runs at both ends and equal
 * entries that are not neighbours. Large random lists, sorted by their numbers, are compared with
 * EraseInLoop as a plain reference removal.
 */
#include "CombFixture.h"

#include "comblists/CombSort.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Pairs in mode TousLesRangs: three blocks of rank values, then the two numbers from offset 15.
const CombLayout& Pairs() { return StandardRanks().Layout(ModeStockage::TousLesRangs, 2); }

// The count goes into the main block of rank 2, so pairs that differ only by count compare equal
// on their numbers.
std::vector<qint16> Pair(int a, int b, int nbFois) {
    return Record(Pairs(), {a, b}, {{2, CombRank{qint16(nbFois), 0, 0, 0, 0}}});
}

// The removal as written for a list of pointers: entry i erased when equal to entry i + 1.
qsizetype EraseInLoop(std::vector<std::vector<qint16>>& records, const CombLayout& layout) {
    qsizetype removed = 0;
    // The size is turned signed before subtracting, so an empty vector gives -1 and the loop does
    // not run.
    for (qsizetype i = 0; i < qsizetype(records.size()) - 1; ++i) {
        const auto& a = records[std::size_t(i)];
        const auto& b = records[std::size_t(i + 1)];
        // Only the values from NumbersStart onwards are compared, so rank statistics never make
        // two records differ.
        if (std::equal(a.begin() + layout.NumbersStart, a.end(), b.begin() + layout.NumbersStart)) {
            // Erasing i and stepping back lets the run's last entry survive: with counts 1, 2, 3
            // for (3, 7), entry 0 is erased twice and count 3 stays.
            records.erase(records.begin() + i);
            --i;
            ++removed;
        }
    }
    return removed;
}

TEST(RemoveAdjacentDuplicates, KeepsTheLastOfEachRunWithItsStatistics) {
    struct Case {
        const char* Name;
        std::vector<std::vector<qint16>> Input;
        qsizetype Removed;
        std::vector<std::vector<qint16>> Output;
    };
    const std::vector<Case> cases = {
        {"three equal then one", {Pair(3, 7, 1), Pair(3, 7, 2), Pair(3, 7, 3), Pair(4, 9, 4)}, 2,
         {Pair(3, 7, 3), Pair(4, 9, 4)}},
        {"one entry", {Pair(3, 7, 1)}, 0, {Pair(3, 7, 1)}},
        {"empty", {}, 0, {}},
        {"no duplicate", {Pair(1, 2, 1), Pair(1, 3, 1), Pair(2, 3, 1)}, 0, {Pair(1, 2, 1), Pair(1, 3, 1), Pair(2, 3, 1)}},
        {"all equal", {Pair(5, 6, 1), Pair(5, 6, 2), Pair(5, 6, 3)}, 2, {Pair(5, 6, 3)}},
        {"runs at both ends", {Pair(1, 2, 1), Pair(1, 2, 2), Pair(3, 4, 3), Pair(5, 6, 4), Pair(5, 6, 5)}, 2,
         {Pair(1, 2, 2), Pair(3, 4, 3), Pair(5, 6, 5)}},
        {"only neighbours count", {Pair(1, 2, 1), Pair(3, 4, 2), Pair(1, 2, 3)}, 0,
         {Pair(1, 2, 1), Pair(3, 4, 2), Pair(1, 2, 3)}},
    };
    for (const Case& c : cases) {
        CombList list = MakeList(Pairs(), c.Input);
        EXPECT_EQ(RemoveAdjacentDuplicates(list), c.Removed) << c.Name;
        EXPECT_EQ(Records(list), c.Output) << c.Name;
        EXPECT_EQ(list.Count(), qsizetype(c.Output.size())) << c.Name;
    }
}

TEST(RemoveAdjacentDuplicates, AgreesWithTheEraseInLoopRemovalOnSortedLists) {
    std::mt19937 rng(3);
    for (int k : {2, 5, 10}) {
        const CombLayout& layout = StandardRanks().Layout(ModeStockage::RangsDeGain, k);
        CombList list;
        list.Reset(layout, Intervalle{1, 100});
        for (int r = 0; r < 3000; ++r) {
            std::vector<int> numbers(static_cast<std::size_t>(k));
            // The first number is 1..3 and each following one is 1 or 2 higher, so numbers are
            // strictly increasing, stay at or below 22 for k = 10, and repeat often.
            int n = int(rng() % 3);
            for (int i = 0; i < k; ++i)
                numbers[std::size_t(i)] = (n += 1 + int(rng() % 2));
            list.Append(Record(layout, numbers, {{k, CombRank{qint16(r), 0, 0, 0, 0}}}));
        }
        // Sorting by numbers makes every set of equal combinations adjacent, which is what an
        // adjacent-only removal needs.
        SortList(list, SortKind::Numeros, MakeSortContext(layout, StandardRanks(), 0, true, 0));
        std::vector<std::vector<qint16>> expected = Records(list);
        const qsizetype expectedRemoved = EraseInLoop(expected, layout);
        // More than 100 removals are required, so the comparison goes through many runs rather
        // than a few.
        ASSERT_GT(expectedRemoved, 100);
        EXPECT_EQ(RemoveAdjacentDuplicates(list), expectedRemoved);
        EXPECT_EQ(Records(list), expected);
    }
}

}  // namespace
