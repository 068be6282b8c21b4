/*
 * Checks each way of getting the lower and upper COMB bounds (ComputeBounds, SupByNumbers,
 * SupByDrawPairs and CountSubsets) against an enumeration of every subset, or against a count over
 * every draw. Each test builds interval rows from random or real draws and runs the search through
 * a ParallelRun made from a Pool. That run carries the pool's thread cap and a shared stop flag,
 * and setting the flag before a search must make it give nothing.
 */
#include "CombSearchTestSupport.h"

#include "combsearch/CombBounds.h"

#include <gtest/gtest.h>

#include <QThreadPool>

using namespace combtest;
using namespace BoundsParts;

// Prints a BornePair as its Inf and Sup when an expectation on it fails.
static void PrintTo(const BornePair& b, std::ostream* os) { *os << "{Inf " << b.Inf << ", Sup " << b.Sup << "}"; }

namespace {

// A thread pool capped at the given count plus a stop flag; each Run() hands both to a
// ParallelRun, so setting stop reaches every search run through it.
struct Pool {
    explicit Pool(int threads) { pool.setMaxThreadCount(threads); }
    QThreadPool pool;
    std::atomic<bool> stop{false};
    ParallelRun Run() { return ParallelRun(&pool, &stop); }
};

struct Table {
    const char* name;
    IntervalRows rows;
};

// Each way of getting a bound, on the same draws, against the definition.
void ExpectEveryPartAgrees(const Table& t, const Enumeration& oracle, int k, const ParallelRun& run, bool fullCount) {
    SCOPED_TRACE(testing::Message() << t.name << ", k = " << k);
    const BornePair expected = oracle.Bounds(k);
    EXPECT_EQ(ComputeBounds(k, t.rows, run), expected);
    EXPECT_EQ(SupByNumbers(k, t.rows, run), expected.Sup);
    EXPECT_EQ(SupByDrawPairs(k, t.rows, run), expected.Sup);
    // With the last argument true, only the lower bound must be found; the upper bound is checked
    // only when supKnown says it was reached.
    const Counted untilZero = CountSubsets(k, t.rows, run, true);
    EXPECT_TRUE(untilZero.complete);
    EXPECT_EQ(untilZero.inf, expected.Inf);
    if (untilZero.supKnown) {
        EXPECT_EQ(untilZero.sup, expected.Sup);
    }
    // A k-subset that never came out means the least count is 0.
    if (SomeSubsetNeverOut(k, t.rows)) {
        EXPECT_EQ(expected.Inf, 0);
    }
    // The full count is asked only where the caller allows it, for k up to 6 or 5 below.
    if (fullCount) {
        const Counted all = CountSubsets(k, t.rows, run, false);
        EXPECT_TRUE(all.complete && all.supKnown);
        EXPECT_EQ((BornePair{all.inf, all.sup}), expected);
    }
}

}  // namespace

TEST(CombBounds, EverySizeAndEveryPartMatchTheEnumerationAt100Draws) {
    Pool pool(4);
    const Table tables[] = {
        {"random draws", RandomRows(100, 1)},
        {"last 100 real draws", RealSlice(16847, 100)},
    };
    for (const Table& t : tables) {
        const Enumeration oracle(t.rows, 10);
        // The enumeration covers sizes up to 10, so k runs 2..10.
        for (int k = 2; k <= 10; ++k) ExpectEveryPartAgrees(t, oracle, k, pool.Run(), k <= 6);
    }
}

TEST(CombBounds, ARealSliceOfAThousandDrawsMatchesTheEnumerationUpTo7) {
    Pool pool(3);
    const Table t{"real draws 9001..10000", RealSlice(9000, 1000)};
    const Enumeration oracle(t.rows, 7);
    for (int k = 2; k <= 7; ++k) ExpectEveryPartAgrees(t, oracle, k, pool.Run(), k <= 5);
}

TEST(CombBounds, LongerRealSlicesMatchTheCountOfEveryDrawUpTo5) {
    Pool pool(3);
    const struct {
        Table table;
        int upTo;
    } slices[] = {
        {{"real draws 2001..4500", RealSlice(2000, 2500)}, 4},
        {{"real draws 12001..16000", RealSlice(12000, 4000)}, 5},
    };
    for (const auto& [t, upTo] : slices)
        for (int k = 2; k <= upTo; ++k) {
            SCOPED_TRACE(testing::Message() << t.name << ", k = " << k);
            const BornePair expected = CountEveryDraw(t.rows, k);
            // On these long slices, every subset of size 4 or less is expected to have come out,
            // so Inf is a real minimum above 0.
            if (k <= 4) {
                EXPECT_GT(expected.Inf, 0);  // a real minimum here, not a subset never out
            }
            EXPECT_EQ(ComputeBounds(k, t.rows, pool.Run()), expected);
        }
}

TEST(CombBounds, SmallTablesAndTheirEdges) {
    std::mt19937 rng(7);
    const DrawTable random = drawtest::RandomTable(3, rng);
    const NumberMask one = random.Mask(0);
    struct Case {
        const char* name;
        std::vector<NumberMask> masks;
        // Indexed by k, so entries 0 and 1 go unused; empty braces zero-fill, so "no draw" expects
        // {0, 0} for every k. With one draw, its subsets count 1 and all others 0, giving Inf 0
        // and Sup 1.
        int inf[11];
        int sup[11];
    };
    const Case cases[] = {
        {"no draw", {}, {}, {}},
        {"one draw: its subsets once, the others never", {one}, {}, {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"the same draw five times", {one, one, one, one, one}, {}, {0, 0, 5, 5, 5, 5, 5, 5, 5, 5, 5}},
    };
    for (const Case& c : cases) {
        const IntervalRows rows(c.masks);
        for (int k = 2; k <= 10; ++k) {
            SCOPED_TRACE(testing::Message() << c.name << ", k = " << k);
            EXPECT_EQ(ComputeBounds(k, rows), (BornePair{c.inf[k], c.sup[k]}));
            EXPECT_EQ(SupByNumbers(k, rows, {}), c.sup[k]);
            EXPECT_EQ(SupByDrawPairs(k, rows, {}), c.sup[k]);
        }
    }
    // Sizes outside 2..10 give no bounds.
    EXPECT_EQ(ComputeBounds(1, IntervalRows(std::vector<NumberMask>{one})), std::nullopt);
    EXPECT_EQ(ComputeBounds(11, IntervalRows(std::vector<NumberMask>{one})), std::nullopt);
}

TEST(CombBounds, AStopGivesNothingWhicheverWayTheBoundIsFound) {
    Pool pool(2);
    // The stop is set before any search starts, so each call must return nullopt, or report itself
    // incomplete for CountSubsets.
    pool.stop = true;
    const IntervalRows rows = RealSlice(0, 4000);
    for (int k : {3, 5, 6, 8, 10}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(ComputeBounds(k, rows, pool.Run()), std::nullopt);
    }
    EXPECT_EQ(SupByNumbers(6, rows, pool.Run()), std::nullopt);
    EXPECT_EQ(SupByDrawPairs(9, rows, pool.Run()), std::nullopt);
    EXPECT_FALSE(CountSubsets(4, rows, pool.Run(), false).complete);
}

TEST(CombBounds, TheNumberOfThreadsChangesNothing) {
    const IntervalRows rows = RealSlice(5000, 1000);
    Pool one(1), several(5);
    for (int k = 2; k <= 10; ++k) {
        SCOPED_TRACE(k);
        // One thread and five must give the same pair for every k.
        EXPECT_EQ(ComputeBounds(k, rows, one.Run()), ComputeBounds(k, rows, several.Run()));
    }
}
