/*
 * Checks the draw statistics behind the statistics chart against definitions written out in the
 * tests. For every number, FillNumberStats must give the outputs, current gap and current run over
 * a draw interval. SortNumberStats must reproduce a literal Hoare quicksort, including the order
 * it leaves equal keys in. StatsSeries must turn the sorted rows into chart points, coloured by
 * the upper draw. Further tests cover the title wording, the clamping of typed interval bounds and
 * the animation stepping.
 */
#include "graphs/StatsChart.h"

#include "../../support/DrawTestSupport.h"

#include <gtest/gtest.h>
#include <random>

using drawtest::MakeDraw;

namespace {

// Outputs, current gap and current run of number n over rows lo..hi, from their definitions.
struct Oracle {
    int Sorties = 0, Ecart = 0, Suite = 0;
};
// Both streaks are counted from row hi back towards lo and stop at the first row that breaks them.
// Row hi either holds n or not, so for lo <= hi at most one of Ecart and Suite is non-zero. For
// example, with n only in rows hi-2 and hi, Suite is 1 and Ecart is 0.
Oracle BruteForce(const DrawTable& t, int n, int lo, int hi) {
    Oracle o;
    for (int r = lo; r <= hi; ++r)
        if (FindNumberInDraw(t, r, n) >= 0) ++o.Sorties;
    for (int r = hi; r >= lo && FindNumberInDraw(t, r, n) < 0; --r) ++o.Ecart;
    for (int r = hi; r >= lo && FindNumberInDraw(t, r, n) >= 0; --r) ++o.Suite;
    return o;
}

// The intervals cover a single row at each end of the table, a short middle slice, a prefix and a
// suffix. rows is indexed by n-1, so row n-1 must carry Numero n.
TEST(StatsSeries, RowsAndPointsFollowTheDefinitionsForAnyInterval) {
    std::mt19937 rng(7);
    const DrawTable t = drawtest::RandomTable(120, rng);
    const NumberListSet base = BuildOutputLists(t, t.Count());
    const struct {
        int lo, hi;
    } intervals[] = {{0, 0}, {0, 99}, {37, 41}, {119, 119}, {5, 119}};
    for (const auto& iv : intervals) {
        SCOPED_TRACE(QStringLiteral("%1..%2").arg(iv.lo).arg(iv.hi).toStdString());
        const NumberStatsRows rows = FillNumberStats(base, iv.lo, iv.hi);
        for (int n = 1; n <= 70; ++n) {
            const NumberStatsRow& r = rows[static_cast<size_t>(n - 1)];
            const Oracle o = BruteForce(t, n, iv.lo, iv.hi);
            EXPECT_EQ(r[NumberStatsRow::Numero], n);
            EXPECT_EQ(r[NumberStatsRow::Sorties], o.Sorties) << n;
            EXPECT_EQ(r[NumberStatsRow::Ecart], o.Ecart) << n;
            EXPECT_EQ(r[NumberStatsRow::Suite], o.Suite) << n;
        }
        // SortNumberStats reorders in place over indices 0..69, so it sorts a copy and leaves rows
        // in number order.
        NumberStatsRows sorted = rows;
        SortNumberStats(sorted, 0, 69, NumberStatsRow::Sorties);
        // 111 and 222 are the two colours passed in. A point takes the first when its number is in
        // draw iv.hi and the second otherwise, as the loop checks. X runs 1..70 over the sorted
        // order.
        const std::vector<StatsPoint> pts = StatsSeries(sorted, t, iv.hi, 111, 222);
        ASSERT_EQ(pts.size(), 70u);
        for (size_t i = 0; i < pts.size(); ++i) {
            EXPECT_EQ(pts[i].X, static_cast<int>(i) + 1);
            EXPECT_EQ(pts[i].Y, sorted[i][NumberStatsRow::Sorties]);
            EXPECT_EQ(pts[i].Numero, sorted[i][NumberStatsRow::Numero]);
            const bool inUpper = FindNumberInDraw(t, iv.hi, pts[i].Numero) >= 0;
            EXPECT_EQ(pts[i].Sorti, inUpper);
            EXPECT_EQ(pts[i].Couleur, inUpper ? 111u : 222u);
            if (i > 0) {
                EXPECT_LE(pts[i - 1].Y, pts[i].Y);
            }
        }
    }
}

// The interval 1..4 lies inside six draws, so the gap of number 70, which is never drawn, is
// bounded by the interval: 4, not 6. Number 1 is in every draw, so rows[0] has a run of 4.
TEST(StatsSeries, AbsentNumberLiesOnZeroWithTheIntervalAsGap) {
    DrawTable t;
    for (int i = 0; i < 6; ++i) t.Append(MakeDraw(20200101 + i, 1, {}));  // always 1..20
    const NumberStatsRows rows = FillNumberStats(BuildOutputLists(t, t.Count()), 1, 4);
    EXPECT_EQ(rows[69][NumberStatsRow::Sorties], 0);
    EXPECT_EQ(rows[69][NumberStatsRow::Ecart], 4);
    EXPECT_EQ(rows[0][NumberStatsRow::Suite], 4);
}

// The partition exactly as the rule states it, to compare orders of equal keys.
int LiteralPartition(NumberStatsRows& rows, int lo, int hi, int key) {
    // The pivot is the first row's key, and the split point returned is j, so the recursion uses
    // lo..j and j+1..hi. Both scans stop on keys equal to the pivot, so equal rows get swapped.
    // This is what decides where ties end up.
    const int16_t pivot = rows[static_cast<size_t>(lo)][key];
    int i = lo - 1;
    int j = hi + 1;
    while (true) {
        j = j - 1;
        while (rows[static_cast<size_t>(j)][key] > pivot) j = j - 1;
        i = i + 1;
        while (rows[static_cast<size_t>(i)][key] < pivot) i = i + 1;
        if (i >= j) return j;
        const NumberStatsRow tmp = rows[static_cast<size_t>(i)];
        rows[static_cast<size_t>(i)] = rows[static_cast<size_t>(j)];
        rows[static_cast<size_t>(j)] = tmp;
    }
}
void LiteralSort(NumberStatsRows& rows, int lo, int hi, int key) {
    if (lo < hi) {
        const int p = LiteralPartition(rows, lo, hi, key);
        LiteralSort(rows, lo, p, key);
        LiteralSort(rows, p + 1, hi, key);
    }
}

// spread cycles through 1..5, so keys range from all equal to five values. Subtracting 1 from
// field 2 gives it negative values too. Comparing whole arrays requires the same order of ties as
// LiteralSort, not just any ascending order.
TEST(SortNumberStats, ManyTiesEndInTheSchemeOrder) {
    std::mt19937 rng(3);
    for (int trial = 0; trial < 200; ++trial) {
        NumberStatsRows rows{};
        const int spread = 1 + trial % 5;  // from all-equal keys to a few values
        for (int n = 1; n <= 70; ++n) {
            auto& f = rows[static_cast<size_t>(n - 1)].F;
            f[0] = static_cast<int16_t>(n);
            for (int k = 1; k < NumberStatsRow::FieldCount; ++k)
                f[static_cast<size_t>(k)] = static_cast<int16_t>(static_cast<int>(rng() % static_cast<unsigned>(spread)) - (k == 2 ? 1 : 0));
        }
        for (int key = 0; key <= 5; ++key) {
            NumberStatsRows a = rows, b = rows;
            SortNumberStats(a, 0, 69, key);
            LiteralSort(b, 0, 69, key);
            ASSERT_EQ(a, b) << "trial " << trial << " key " << key;
            for (int i = 1; i < 70; ++i) ASSERT_LE(a[static_cast<size_t>(i - 1)][key], a[static_cast<size_t>(i)][key]);
        }
    }
}

// Trace: swapping ends gives 5 2 3 4 1, swapping 3 and 4 gives 5 2 4 3 1, and the split is after
// index 2. Left 5 2 4 becomes 4 2 5, then 2 4 5; right 3 1 becomes 1 3.
TEST(SortNumberStats, WorkedTieOrderAndSansTriRestoresNumberOrder) {
    // Keys 2 1 2 1 2 on numbers 1..5, worked by hand through the partitions: 2 4 5 1 3.
    NumberStatsRows rows{};
    const int16_t keys[5] = {2, 1, 2, 1, 2};
    for (int i = 0; i < 5; ++i) rows[static_cast<size_t>(i)].F = {static_cast<int16_t>(i + 1), keys[i]};
    SortNumberStats(rows, 0, 4, NumberStatsRow::Sorties);
    const int16_t expected[5] = {2, 4, 5, 1, 3};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(rows[static_cast<size_t>(i)][0], expected[i]) << i;
    SortNumberStats(rows, 0, 4, NumberStatsRow::Numero);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(rows[static_cast<size_t>(i)][0], i + 1);
}

// The numbers in the cases are draw positions counted from 1, as in the trailing comments. Draws 3
// and 4 are the only two on one day, and draw 8 is the last in the table.
TEST(StatsChartTitle, EveryForm) {
    DrawTable t;
    t.Append(MakeDraw(20030830, 1));  // 1
    t.Append(MakeDraw(20030831, 1));  // 2
    t.Append(MakeDraw(20030901, 1));  // 3
    t.Append(MakeDraw(20030901, 2));  // 4
    t.Append(MakeDraw(20030902, 1));  // 5
    t.Append(MakeDraw(20030903, 0));  // 6: a draw of the day that is neither 1 nor 2
    t.Append(MakeDraw(20030904, 2));  // 7
    t.Append(MakeDraw(20030905, 1));  // 8, the latest
    const QString lead = QStringLiteral("Graphe de Statistiques (sur ");
    const struct {
        int l, u;
        const char* tail;
    } cases[] = {
        {3, 3, "1 tirage, le premier du lundi 1 septembre 2003)"},
        {4, 4, "1 tirage, le second du lundi 1 septembre 2003)"},
        {5, 5, "1 tirage, le mardi 2 septembre 2003)"},          // next draw on another day
        {8, 8, "1 tirage, le premier du vendredi 5 septembre 2003)"},  // the latest draw
        {1, 1, "1 tirage, le samedi 30 août 2003)"},            // before the days of two draws
        {6, 6, "1 tirage, le mercredi 3 septembre 2003)"},      // plain form, not the previous title
        {3, 4, "les 2 tirages du lundi 1 septembre 2003)"},
        {2, 3, "2 tirages, du dimanche 31 août 2003 au #1 lundi 1 septembre 2003)"},
        {3, 5, "3 tirages, du #1 lundi 1 septembre 2003 au #1 mardi 2 septembre 2003)"},
        {4, 7, "4 tirages, du #2 lundi 1 septembre 2003 au #2 jeudi 4 septembre 2003)"},
        {1, 2, "2 tirages, du samedi 30 août 2003 au dimanche 31 août 2003)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StatsChartTitle(t, c.l, c.u, 8), lead + QString::fromUtf8(c.tail)) << c.l << ".." << c.u;
}

// Values are clamped into 1..100. Empty text, trailing letters and a number too large for an int
// give no value.
TEST(ReadIntervalText, ClampsAndRefusesNonNumbers) {
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {{"150", 100}, {"0", 1}, {"100", 100}, {"42", 42}, {"", std::nullopt}, {"4a", std::nullopt},
                 {"99999999999999999999", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(ReadIntervalText(QString::fromUtf8(c.text), 100), c.value) << c.text;
}

// Start returns the first upper draw to show. Each Tick moves the upper draw one step until it
// equals the end of the interval, and then returns nothing. Stop hands back the end of the
// interval.
TEST(AnimationStepper, GrowsTheIntervalThenPutsBackTheUpperDraw) {
    AnimationStepper a;
    int upper = a.Start(3, 6);
    std::vector<int> shown{upper};
    while (const std::optional<int> next = a.Tick(upper)) shown.push_back(upper = *next);
    EXPECT_EQ(shown, (std::vector<int>{3, 4, 5, 6}));
    EXPECT_EQ(a.Stop(), 6);
    EXPECT_FALSE(a.Running());

    // A one-draw interval stops at the first tick.
    AnimationStepper one;
    EXPECT_EQ(one.Start(5, 5), 5);
    EXPECT_FALSE(one.Tick(5).has_value());
    EXPECT_EQ(one.Stop(), 5);

    // Interval gets shorter as its argument grows: 1000 at 1, 300 at 15 and 50 at 20.
    EXPECT_EQ(AnimationStepper::Interval(1), 1000);
    EXPECT_EQ(AnimationStepper::Interval(15), 300);
    EXPECT_EQ(AnimationStepper::Interval(20), 50);
}

}  // namespace
