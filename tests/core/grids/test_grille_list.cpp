/*
 * Tests the grid record and its fixed-capacity list, the slip count, and the 70-number bitmask
 * used to count matches. The two helpers build records by writing numbers in the order given and
 * bumping Count, without sorting or checking them. Only the first Count slots of a record take
 * part in comparisons. The list is filled only through Append. Each test builds its own data, so
 * the tests can run in any order.
 */
#include "grids/GrilleList.h"
#include "draws/NumberMask.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace {

// Writes numbers exactly as given, so the validity table below can build duplicate, descending or
// out-of-range grids on purpose.
GrilleRecord Grille(double code, std::initializer_list<int> numbers) {
    GrilleRecord g;
    g.StakeCode = code;
    for (int n : numbers)
        g.Numbers[std::size_t(g.Count++)] = std::uint8_t(n);
    return g;
}

GrilleList ListOf(std::initializer_list<GrilleRecord> grids) {
    GrilleList list;
    for (const auto& g : grids)
        list.Append(g);
    return list;
}

TEST(GrilleRecord, EqualityAndValidity) {
    const GrilleRecord a = Grille(12, {3, 17, 28, 44, 69});
    GrilleRecord stale = a;
    stale.Count = 4;  // the fifth slot still holds 69 but is not part of the grid
    EXPECT_EQ(stale, Grille(12, {3, 17, 28, 44}));
    // A different stake alone makes records unequal, unlike the search by FindGrille further down.
    EXPECT_NE(a, Grille(2, {3, 17, 28, 44, 69}));
    EXPECT_NE(a, Grille(12, {3, 17, 28, 44, 70}));

    // Per these rows, a valid grid has 2 to 10 numbers, each from 1 to 70, strictly increasing:
    // {5, 5} and {6, 5} both fail.
    struct Case {
        GrilleRecord grille;
        bool valid;
    } cases[] = {
        {Grille(1, {1, 70}), true},
        {Grille(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), true},
        {Grille(1, {5}), false},
        {Grille(1, {}), false},
        {Grille(1, {0, 5}), false},
        {Grille(1, {5, 71}), false},
        {Grille(1, {5, 5}), false},
        {Grille(1, {6, 5}), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsValidGrille(c.grille), c.valid) << c.grille.Count;
}

TEST(GrilleList, CopyCompareAndFind) {
    const GrilleList a = ListOf({Grille(1, {1, 2}), Grille(11, {5, 9, 33}), Grille(105, {5, 9, 33})});
    GrilleList b = ListOf({Grille(3, {60, 61})});
    EXPECT_FALSE(SameGrilles(a, b));
    // The destination comes first: b's single grid is replaced by a's three records.
    CopyGrilles(b, a);
    EXPECT_TRUE(SameGrilles(a, b));
    // A change to the stake alone is enough to make SameGrilles report a difference.
    b[2].StakeCode = 5;
    EXPECT_FALSE(SameGrilles(a, b));
    // Equal prefixes but different counts are different lists.
    EXPECT_FALSE(SameGrilles(a, ListOf({Grille(1, {1, 2})})));

    // The stake is not compared; the first match wins.
    EXPECT_EQ(FindGrille(a, Grille(0, {5, 9, 33})), 1);
    // A subset ({5, 9}) or a superset ({1, 2, 3}) of a stored grid does not match, so the counts
    // must be equal too.
    EXPECT_EQ(FindGrille(a, Grille(1, {5, 9})), -1);
    EXPECT_EQ(FindGrille(a, Grille(1, {1, 2, 3})), -1);
    EXPECT_EQ(FindGrille(GrilleList(), Grille(1, {1, 2})), -1);
    // Indexing is bounds-checked: 3 equals the count and throws rather than reading a stale slot.
    EXPECT_THROW(a[3], std::out_of_range);
}

TEST(GrilleList, HoldsAtMostThirtyThousandGrids) {
    GrilleList list;
    for (int i = 0; i < GrilleList::Capacity; ++i)
        ASSERT_TRUE(list.Append(Grille(1, {1, 2})));
    EXPECT_TRUE(list.IsFull());
    EXPECT_FALSE(list.Append(Grille(1, {3, 4})));
    EXPECT_EQ(list.Count(), 30000);
}

TEST(GrilleList, SlipCount) {
    // Pairs of {grids, slips}: six grids per slip, rounded up, with at least one slip. So 0 and 1
    // give 1, 7 gives 2, 13 gives 3, and 30000 gives 5000.
    const int cases[][2] = {{0, 1}, {1, 1}, {6, 1}, {7, 2}, {12, 2}, {13, 3}, {29999, 5000}, {30000, 5000}};
    for (const auto& c : cases)
        EXPECT_EQ(ComputeNbBulletins(c[0]), c[1]) << c[0];
}

TEST(NumberMask, MatchCountAgreesWithSetIntersection) {
    std::mt19937 rng(7);
    std::vector<int> all(70);
    std::iota(all.begin(), all.end(), 1);
    // a takes 1 to 20 numbers (1 + trial % 20) and b takes 20. Both are drawn without repeats, so
    // counting occurrences gives the size of the intersection.
    for (int trial = 0; trial < 500; ++trial) {
        std::shuffle(all.begin(), all.end(), rng);
        const std::vector<int> a(all.begin(), all.begin() + 1 + trial % 20);
        std::shuffle(all.begin(), all.end(), rng);
        const std::vector<int> b(all.begin(), all.begin() + 20);
        int expected = 0;
        for (int x : a)
            expected += int(std::count(b.begin(), b.end(), x));
        ASSERT_EQ(MatchCount(MaskOfNumbers<int>(a), MaskOfNumbers<int>(b)), expected);
    }
    // The expected words show 1..64 on Lo bits 0..63 and 65..70 on Hi bits 0..5, while 0 and 71
    // set no bit.
    NumberMask edges;
    for (int n : {0, 1, 64, 65, 70, 71})
        edges.Set(n);
    EXPECT_EQ(edges.Lo, (std::uint64_t(1) << 63) | 1u);
    EXPECT_EQ(edges.Hi, (std::uint64_t(1) << 5) | 1u);
}

}  // namespace
