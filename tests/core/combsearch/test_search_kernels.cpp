/*
 * Checks the combination-search kernels against brute-force references, both on hand-written cases
 * and on seeded random draw tables. GapRunStats is compared with FromDefinition, which walks a
 * presence pattern draw by draw. The pair kernels are compared with rescans of the table through
 * Drawn. The two distance tables are compared with a walk to the next and the previous row holding
 * each number. Interval bounds are 1-based draw numbers while table rows are 0-based, and every
 * random source has a fixed seed, so a failure repeats on every run.
 */
#include "CombSearchTestSupport.h"

#include "combsearch/SearchKernels.h"

#include <gtest/gtest.h>

#include <string>

using namespace combtest;
using namespace drawtest;

namespace {

bool Drawn(const DrawTable& t, int row, int number) {
    for (int32_t n : t.Row(row).Numeros)
        if (n == number) return true;
    return false;
}

// ---- GapRunStats: the five values of a block straight from their definitions. ----
struct Block {
    int count, ecart, ecartMax, suite, suiteMax;
    // Defaulted equality over all five fields lets EXPECT_EQ compare whole blocks, and PrintTo
    // below then names each value in a failure message.
    bool operator==(const Block&) const = default;
};

void PrintTo(const Block& b, std::ostream* os) {
    *os << "{count " << b.count << ", ecart " << b.ecart << ", ecartMax " << b.ecartMax << ", suite " << b.suite
        << ", suiteMax " << b.suiteMax << "}";
}

// pattern: one character per draw of the interval, 'x' when the event occurred.
Block FromDefinition(const std::string& pattern) {
    Block b{0, 0, 0, 0, 0};
    // Streaks of misses and hits: each character extends one streak and zeroes the other, so at
    // the end exactly one of them is the streak still open.
    int absent = 0, present = 0;
    for (char c : pattern) {
        if (c == 'x') {
            ++b.count;
            ++present;
            absent = 0;
        } else {
            ++absent;
            present = 0;
        }
        // Maxima are taken after every character, so a streak still open at the last draw counts
        // too. In "x..xxx" the gap peaks at 2 and the final run of 3 sets suiteMax.
        b.ecartMax = std::max(b.ecartMax, absent);
        b.suiteMax = std::max(b.suiteMax, present);
    }
    b.ecart = absent;  // draws after the last occurrence (all of them when none)
    b.suite = present;  // the run that reaches the last draw
    return b;
}

// Character i stands for draw low + i, stored as 0-based row low - 1 + i, and the kernel is asked
// about draws low to low + size - 1. For low 37 and "x." it gets rows {36} and the interval
// 37..38.
Block FromKernel(const std::string& pattern, int low) {
    std::vector<int16_t> rows;
    for (size_t i = 0; i < pattern.size(); ++i)
        if (pattern[i] == 'x') rows.push_back(static_cast<int16_t>(low - 1 + static_cast<int>(i)));
    const GapRunResult r = GapRunStats(rows, low, low + static_cast<int>(pattern.size()) - 1);
    return {r.NbSorties, r.Ecart, r.EcartMax, r.Suite, r.SuiteMax};
}

}  // namespace

// Each fixed case runs from draw 1 and from draw 37, so the kernel must give the same block
// wherever the interval starts.
TEST(GapRunStats, EachBlockValueFollowsItsDefinition) {
    struct Case {
        const char* name;
        std::string pattern;
        Block expected;
    };
    const Case cases[] = {
        {"out in every draw", "xxxxxx", {6, 0, 0, 6, 6}},
        {"never out", "......", {0, 6, 6, 0, 0}},
        {"first draw only", "x.....", {1, 5, 5, 0, 1}},
        {"last draw only", ".....x", {1, 0, 5, 1, 1}},
        {"alternating, out first", "x.x.x.", {3, 1, 1, 0, 1}},
        {"alternating, out last", ".x.x.x", {3, 0, 1, 1, 1}},
        {"one-draw interval, out", "x", {1, 0, 0, 1, 1}},
        {"one-draw interval, absent", ".", {0, 1, 1, 0, 0}},
        {"a run closed by a longer gap", "...xxx....", {3, 4, 4, 0, 3}},
        {"the current run is the longest", "x..xxx", {4, 0, 2, 3, 3}},
    };
    for (const Case& c : cases)
        for (int low : {1, 37}) {
            SCOPED_TRACE(testing::Message() << c.name << ", from draw " << low);
            EXPECT_EQ(FromDefinition(c.pattern), c.expected);
            EXPECT_EQ(FromKernel(c.pattern, low), c.expected);
        }
    std::mt19937 rng(11);
    for (int i = 0; i < 2000; ++i) {
        // Lengths run from 1 to 40 and the density from 0 to 3 quarters, so some patterns are all
        // absent and some mostly present.
        std::string pattern(1 + rng() % 40, '.');
        const unsigned density = rng() % 4;
        for (char& c : pattern)
            if (rng() % 4 < density) c = 'x';
        SCOPED_TRACE(pattern);
        EXPECT_EQ(FromKernel(pattern, 1 + static_cast<int>(rng() % 500)), FromDefinition(pattern));
    }
}

TEST(PairKernels, CountsAndRowsOfEveryPairMatchTheDraws) {
    std::mt19937 rng(3);
    const DrawTable t = RandomTable(300, rng);
    const int lo = 51, hi = 250;
    const IntervalRows interval(t, lo, hi);
    // These arrays are reused across every i without clearing. The expected zeros and empty lists
    // for j <= i therefore hold only if each kernel call rewrites those slots.
    PaireCounts counts{};
    PaireCounts collected{};
    PairLists lists;
    for (int i = 0; i < 70; ++i) {
        CountPairsWith(interval, i, counts);
        CollectPairDraws(interval, i, collected, lists);
        for (int j = 0; j < 70; ++j) {
            std::vector<int16_t> rows;
            if (j > i)
                for (int r = lo - 1; r < hi; ++r)
                    if (Drawn(t, r, i + 1) && Drawn(t, r, j + 1)) rows.push_back(static_cast<int16_t>(r));
            SCOPED_TRACE(testing::Message() << "pair " << i + 1 << ", " << j + 1);
            ASSERT_EQ(counts[static_cast<size_t>(j)], static_cast<int16_t>(rows.size()));
            ASSERT_EQ(collected[static_cast<size_t>(j)], static_cast<int16_t>(rows.size()));
            ASSERT_EQ(lists[static_cast<size_t>(j)], rows);
            if (j > i) {
                // PairRows takes the larger index first here and must still return the pair's rows
                // in ascending order, as the rescan builds them.
                ASSERT_EQ(PairCount(interval, i, j), static_cast<int>(rows.size()));
                ASSERT_EQ(PairRows(interval, j, i), rows);
            }
        }
    }
}

// For the number in slot pos of draw d, each later slot s must count the draws 1..d, draw d
// included, that hold both that number and the number in slot s.
TEST(PairKernels, CommonCountsWithADrawLookOnlyUpToThatDraw) {
    std::mt19937 rng(5);
    const DrawTable t = RandomTable(200, rng);
    const IntervalRows whole(t, 1, t.Count());
    std::array<int16_t, 20> counts{};
    for (int d : {1, 2, 77, 150, 200}) {
        const DrawRecord& draw = t.Row(d - 1);
        for (int pos : {0, 7, 19}) {
            const int number = draw.Numeros[pos];
            // The -1 fill exposes any slot left unwritten. Slots up to pos must read 0, and with
            // pos 19 every slot must.
            counts.fill(-1);
            CountCommonWithDraw(whole, draw, number - 1, pos, d, counts);
            for (int s = 0; s < 20; ++s) {
                int expected = 0;
                if (s > pos)
                    for (int r = 0; r < d; ++r) expected += Drawn(t, r, number) && Drawn(t, r, draw.Numeros[s]);
                EXPECT_EQ(counts[static_cast<size_t>(s)], expected) << "draw " << d << ", slot " << pos << " with " << s;
            }
        }
    }
}

// Slots are selection positions, not numbers. Slot m holds the rows with both selection[pos] and
// selection[m], only for m after pos, and slots past the selection stay empty.
TEST(PairKernels, SelectionListsPairTheNumberWithEachLaterOne) {
    std::mt19937 rng(9);
    const DrawTable t = RandomTable(120, rng);
    const int lo = 11, hi = 110;
    const IntervalRows interval(t, lo, hi);
    const std::vector<int> selection = {3, 17, 25, 40, 66, 70};
    PairLists lists;
    lists[0] = {1, 2, 3};  // stale content is cleared
    PaireCounts counts{};
    for (int pos = 0; pos < static_cast<int>(selection.size()); ++pos) {
        ListCommonWithDraw(interval, selection, pos, lists, counts);
        for (int m = 0; m < 70; ++m) {
            std::vector<int16_t> rows;
            if (m > pos && m < static_cast<int>(selection.size()))
                for (int r = lo - 1; r < hi; ++r)
                    if (Drawn(t, r, selection[static_cast<size_t>(pos)]) && Drawn(t, r, selection[static_cast<size_t>(m)]))
                        rows.push_back(static_cast<int16_t>(r));
            EXPECT_EQ(lists[static_cast<size_t>(m)], rows) << pos << " with " << m;
            EXPECT_EQ(counts[static_cast<size_t>(m)], static_cast<int16_t>(rows.size()));
        }
    }
}

// The forward table stores the signed distance to the next row holding the number, or to T when
// there is none. The backward table stores the distance to the previous such row, or to row -1.
// The sign is + when row r holds the number. Example: a number drawn at rows 2 and 5 with T = 8
// gives forward +3, -2, -1, +3 at rows 2..5, and backward -1 at row 3.
TEST(DistanceTables, ForwardAndBackwardDistancesFollowTheirDefinitions) {
    // Draw 1 holds 50; no draw holds 60; the rest is random.
    std::mt19937 rng(13);
    DrawTable t;
    t.Append(MakeDraw(20100101, 1, {50}));
    const DrawTable random = RandomTable(150, rng);
    // Each copied row loses 50 and 60 and is topped back up to 20 numbers with the smallest ones
    // not yet present, so only row 0 holds 50 and no row holds 60.
    for (int r = 0; r < random.Count(); ++r) {
        std::vector<int> numbers;
        for (int32_t n : random.Row(r).Numeros)
            if (n != 50 && n != 60) numbers.push_back(n);
        for (int extra = 1; numbers.size() < 20; ++extra)
            if (extra != 50 && extra != 60 && std::find(numbers.begin(), numbers.end(), extra) == numbers.end())
                numbers.push_back(extra);
        DrawRecord d = random.Row(r);
        std::sort(numbers.begin(), numbers.end());
        std::copy(numbers.begin(), numbers.end(), d.Numeros);
        t.Append(d);
    }
    const int T = t.Count();
    const DistanceTable forward = BuildWindowGaps(t, T);
    const DistanceTable backward = BuildNextOccurrenceTable(t, T);
    ASSERT_EQ(forward.Rows(), T);
    ASSERT_EQ(backward.Rows(), T);

    EXPECT_EQ(forward.At(0, 49), T);  // out only in row 0
    EXPECT_EQ(backward.At(0, 49), 1);
    for (int r = 0; r < T; ++r) {
        EXPECT_EQ(forward.At(r, 59), -(T - r));  // never out
        EXPECT_EQ(backward.At(r, 59), -(r + 1));
        if (r > 0) {
            EXPECT_EQ(forward.At(r, 49), -(T - r));
        }
    }
    // next falls to T and previous to -1 when there is no further occurrence, which reproduces the
    // special cases checked above.
    for (int n = 1; n <= 70; ++n)
        for (int r = 0; r < T; ++r) {
            int next = r + 1;
            while (next < T && !Drawn(t, next, n)) ++next;
            int previous = r - 1;
            while (previous >= 0 && !Drawn(t, previous, n)) --previous;
            const int sign = Drawn(t, r, n) ? 1 : -1;
            ASSERT_EQ(forward.At(r, n - 1), sign * (next - r)) << "number " << n << ", row " << r;
            ASSERT_EQ(backward.At(r, n - 1), sign * (r - previous)) << "number " << n << ", row " << r;
        }
}
