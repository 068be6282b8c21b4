/*
 * Checks every kernel of NumberStats against oracles that apply the definitions directly, one row
 * and one number at a time. Kernels take 1-based inclusive draw bounds lo..hi, while the lists
 * they return and the NumberGapStats bounds hold 0-based rows, so the callers pass lo - 1 and hi -
 * 1. CheckAllKernels runs the whole suite on one table and interval; it is fed random tables, the
 * latest draws of the real archive and the full range. Random 0/1 sequences reach long runs and
 * gaps, and hand-worked cases pin the gap statistics down so the oracle is checked as well. Fixed
 * seeds make every failure reproducible.
 */
#include "../../support/DrawTestSupport.h"

#include "draws/NumberStats.h"

#include <gtest/gtest.h>

#include <map>

using namespace drawtest;

namespace {

// ---- Oracle: straight from the definitions, one row and one number at a time. ----

bool Drawn(const DrawTable& t, int row, int n) {
    // Scans all 20 numbers of the row, with no reliance on their order, so it serves as a
    // reference for FindNumberInDraw.
    for (int k = 0; k < 20; ++k)
        if (t.Row(row).Numeros[k] == n) return true;
    return false;
}

using Lists = std::vector<std::vector<int16_t>>;

// One list per number, holding 0-based rows of draws lo..hi in ascending order: the draws that
// contain the number, or with absent set, those that lack it.
Lists OracleOutputs(const DrawTable& t, int lo, int hi, bool absent) {
    Lists l(70);
    for (int r = lo - 1; r < hi; ++r)
        for (int n = 1; n <= 70; ++n)
            if (Drawn(t, r, n) != absent) l[n - 1].push_back(static_cast<int16_t>(r));
    return l;
}

// Draws since the last output counting the current one, inside first..last.
int OracleGap(const DrawTable& t, int first, int row, int n) {
    // Counts back from row while the number is missing, stopping after row first - 1: drawn at row
    // 5, row 8 gives 3 (rows 8, 7, 6); never drawn since first = 1, row 3 gives 4.
    int g = 0;
    for (int r = row; r >= first - 1 && !Drawn(t, r, n); --r) ++g;
    return g;
}

Lists OracleGapCouples(const DrawTable& t, int first, int lo, int hi, int gap) {
    Lists l(70);
    for (int r = lo - 1; r < hi; ++r)
        for (int n = 1; n <= 70; ++n)
            if (OracleGap(t, first, r, n) == gap) l[n - 1].push_back(static_cast<int16_t>(r));
    return l;
}

// Rows whose gap equals the target and whose next row, still inside the interval, draws the
// number; for gap 0 the whole run of outputs that opens the interval is added as well.
Lists OracleBrokenCouples(const DrawTable& t, int first, int lo, int hi, int gap) {
    Lists l(70);
    for (int n = 1; n <= 70; ++n) {
        int openingEnd = lo - 1;  // the run of outputs that opens the interval
        while (openingEnd < hi && Drawn(t, openingEnd, n)) ++openingEnd;
        for (int r = lo - 1; r < hi; ++r) {
            // The next row must itself fall before hi, so a qualifying row on the interval's last
            // draw never counts.
            const bool nextDrawn = r + 1 < hi && Drawn(t, r + 1, n);
            // Outputs at rows 0, 1, 2, 4 and 7 make the opening run rows 0 to 2; row 3 has gap 1
            // and row 6 has gap 2, each followed by an output.
            const bool opening = gap == 0 && r < openingEnd;
            if (opening || (OracleGap(t, first, r, n) == gap && nextDrawn)) l[n - 1].push_back(static_cast<int16_t>(r));
        }
    }
    return l;
}

// Six slots for the values 1, 2, 3, 4, 5 and 10. A row with multiplier 0 lands in no slot, whether
// outputs or absences are built.
Lists OracleMultipliers(const DrawTable& t, int lo, int hi, bool absent) {
    const int values[6] = {1, 2, 3, 4, 5, 10};
    Lists l(6);
    for (int r = lo - 1; r < hi; ++r)
        for (int s = 0; s < 6; ++s) {
            const int v = t.Row(r).Multiplicateur;
            if (v != 0 && (v == values[s]) != absent) l[s].push_back(static_cast<int16_t>(r));
        }
    return l;
}

// Rows of the interval that lie offset rows after a draw of m, with that draw also inside the
// interval; the row's drawn numbers are then listed. Offset -100 instead selects the rows without
// m.
Lists OracleFollowers(const DrawTable& t, int lo, int hi, int m, int offset) {
    Lists l(70);
    for (int r = lo - 1; r < hi; ++r) {
        bool follows;
        if (offset == -100) {
            follows = !Drawn(t, r, m);
        } else {
            const int source = r - offset;  // the draw of m this row lies offset draws from
            follows = source >= 0 && source < t.Count() && Drawn(t, source, m) &&
                      (offset >= 1 ? source >= lo - 1 : source < hi);
        }
        if (!follows) continue;
        for (int n = 1; n <= 70; ++n)
            if (Drawn(t, r, n)) l[n - 1].push_back(static_cast<int16_t>(r));
    }
    return l;
}

// Gap and run statistics from the segmentation of the range into gaps and runs.
NumberGapResult OracleGapStats(const std::vector<int>& outputs, int loRow, int hiRow) {
    // Only outputs inside loRow..hiRow count; earlier ones do not shorten the leading gap.
    std::vector<int> p;
    for (int t : outputs)
        if (t >= loRow && t <= hiRow) p.push_back(t);
    NumberGapResult r;
    const int len = hiRow - loRow + 1;
    r.NbSorties = static_cast<int16_t>(p.size());
    // With no output, the current gap, the largest gap, the most and least frequent gap and the
    // median are all the whole length, and the maximum and its run count once.
    if (p.empty()) {
        r.Ecart = r.EcartMax = static_cast<int16_t>(len);
        r.NbEcartMax = 1;
        r.NbSuiteMax = 1;
        r.EcartPlus = r.EcartMoins = static_cast<int16_t>(len);
        r.EcartMedian = len;
        return r;
    }
    // The leading gap runs from loRow to the first output and may be 0; each later gap counts the
    // rows strictly between two outputs.
    std::vector<int> gaps{p[0] - loRow};
    for (size_t i = 1; i < p.size(); ++i) gaps.push_back(p[i] - p[i - 1] - 1);
    const int ecart = hiRow - p.back();
    r.Ecart = static_cast<int16_t>(ecart);
    for (int g : gaps) r.SommeEcarts += g;

    struct Run {
        int length, endDraw;
    };
    std::vector<Run> runs;
    for (size_t i = 0; i < p.size(); ++i) {
        // Consecutive rows extend the last run; endDraw is the 1-based draw of the run's last
        // output.
        if (i > 0 && p[i] == p[i - 1] + 1) runs.back() = {runs.back().length + 1, p[i] + 1};
        else runs.push_back({1, p[i] + 1});
    }
    // The current run exists only when the last row of the range is an output.
    r.Suite = static_cast<int16_t>(ecart == 0 ? runs.back().length : 0);
    // With a gap open, the previous run is the last one; otherwise it is the one before the
    // current run, or 0 when there is only one.
    if (ecart > 0) r.SuitePrec = static_cast<int16_t>(runs.back().length);
    else if (runs.size() >= 2) r.SuitePrec = static_cast<int16_t>(runs[runs.size() - 2].length);
    for (const Run& run : runs) {
        if (run.length > r.SuiteMax) {
            r.SuiteMax = static_cast<int16_t>(run.length);
            r.NbSuiteMax = 0;
        }
        // Ties keep counting, and the draw is overwritten, so TirageSuiteMax names the latest run
        // of the maximum length.
        if (run.length == r.SuiteMax) {
            ++r.NbSuiteMax;
            r.TirageSuiteMax = static_cast<int16_t>(run.endDraw);
        }
    }

    // Gaps that count for the maximum: the leading one, the non-empty ones, the current one.
    std::vector<std::pair<int, int>> counted{{gaps[0], p[0] + 1}};
    // EcartPrec ends as the last non-empty inner gap, or the leading gap when every inner gap is
    // 0.
    r.EcartPrec = static_cast<int16_t>(gaps[0]);
    for (size_t i = 1; i < gaps.size(); ++i)
        if (gaps[i] > 0) {
            counted.push_back({gaps[i], p[i] + 1});
            r.EcartPrec = static_cast<int16_t>(gaps[i]);
        }
    // The current gap is tagged with the draw of the last output, the draw that opened it.
    if (ecart > 0) counted.push_back({ecart, p.back() + 1});
    for (auto [g, draw] : counted) {
        if (g > r.EcartMax) {
            r.EcartMax = static_cast<int16_t>(g);
            r.NbEcartMax = 0;
        }
        if (g == r.EcartMax) {
            ++r.NbEcartMax;
            r.TirageEcartMax = static_cast<int16_t>(draw);
        }
    }

    // The median takes the leading and inner gaps but not the current one; for gaps 2, 2, 5, 5 it
    // is (2 + 5) / 2 = 3.5.
    std::vector<int> sorted = gaps;
    std::sort(sorted.begin(), sorted.end());
    const size_t c = sorted.size();
    r.EcartMedian = c % 2 ? sorted[c / 2] : (sorted[c / 2 - 1] + sorted[c / 2]) / 2.0;

    std::map<int, int> freq;
    for (int g : gaps) ++freq[g];
    int top = 0;
    for (auto [g, f] : freq) top = std::max(top, f);
    const int target = static_cast<int>(r.EcartMedian);
    int plus = -1;
    for (auto [g, f] : freq)
        if (f == top && (plus < 0 || std::abs(g - target) <= std::abs(plus - target))) plus = g;
    r.EcartPlus = static_cast<int16_t>(plus);

    // Candidates for the least frequent gap run from 0 up to the larger of the current gap and the
    // largest recorded gap.
    const int maxValue = std::max(ecart, freq.rbegin()->first);
    int moins = -1, moinsWeight = -1;
    for (int g = 0; g <= maxValue; ++g) {
        if (freq.count(g)) continue;
        int weight = 0;
        // A missing value g weighs the number of gaps longer than it, plus one when a non-zero
        // current gap reaches g; the smallest g of highest weight wins.
        for (int x : gaps) weight += x > g;
        if (g != 0 && ecart != 0 && ecart >= g) ++weight;
        if (weight > moinsWeight) {
            moinsWeight = weight;
            moins = g;
        }
    }
    // When every value from 0 to the maximum occurs, falls back to the rarest recorded gap, the
    // smallest on ties.
    if (moins < 0) {
        int least = INT32_MAX;
        for (auto [g, f] : freq)
            if (f < least) {
                least = f;
                moins = g;
            }
    }
    r.EcartMoins = static_cast<int16_t>(moins);
    return r;
}

void ExpectLists(const NumberListSet& set, const Lists& expected, const char* what) {
    // Checks the slot count first so the loop below never reads past the kernel's slots, then
    // compares each list and the per-slot count stored beside it.
    ASSERT_EQ(set.Slots(), static_cast<int>(expected.size())) << what;
    for (size_t i = 0; i < expected.size(); ++i) {
        const std::span<const int16_t> got = set.List(static_cast<int>(i));
        EXPECT_EQ(std::vector<int16_t>(got.begin(), got.end()), expected[i]) << what << " slot " << i;
        EXPECT_EQ(set.Count(static_cast<int>(i)), static_cast<int16_t>(expected[i].size())) << what << " slot " << i;
    }
}

// Count kernels return only sizes, so each is compared with the length of the matching oracle
// list.
void ExpectCounts(const NumberCounts& counts, const Lists& expected, const char* what) {
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(counts[i], static_cast<int16_t>(expected[i].size())) << what << " slot " << i;
}

std::vector<int> ToInts(std::span<const int16_t> l) {
    return std::vector<int>(l.begin(), l.end());
}

// Feeds the outputs inside draws lo..hi (rows lo - 1..hi - 1) in order, then closes at hi; note
// that GapRunClose takes hi before lo.
GapRunState StepAndClose(std::span<const int16_t> outputs, int lo, int hi) {
    GapRunState s;
    for (int16_t row : outputs)
        if (row >= lo - 1 && row <= hi - 1) GapRunStep(s, row, lo);
    GapRunClose(s, hi, lo);
    return s;
}

void ExpectSameRuns(const GapRunState& s, const GapRunResult& r, const std::string& where) {
    // The step/close form ends with the same statistics as the whole-interval kernel.
    EXPECT_EQ(static_cast<const GapRunResult&>(s), r) << where;
}

// Runs every kernel on one table and one interval; gapFirst is the draw from which gaps are
// counted, and the random source picks extra gaps and numbers.
void CheckAllKernels(const DrawTable& t, int lo, int hi, int gapFirst, std::mt19937& rng) {
    const std::string where = "draws " + std::to_string(lo) + ".." + std::to_string(hi);
    SCOPED_TRACE(where);
    const int count = t.Count();
    ExpectLists(BuildIntervalOutputLists(t, lo, hi), OracleOutputs(t, lo, hi, false), "outputs");
    ExpectCounts(CountIntervalOutputs(t, lo, hi), OracleOutputs(t, lo, hi, false), "output counts");
    ExpectLists(BuildAbsenceLists(t, lo, hi), OracleOutputs(t, lo, hi, true), "absences");
    ExpectCounts(CountAbsences(t, lo, hi), OracleOutputs(t, lo, hi, true), "absence counts");
    ExpectLists(BuildMultiplierLists(t, hi), OracleMultipliers(t, 1, hi, false), "multipliers");
    ExpectLists(BuildMultiplierAbsenceLists(t, lo, hi), OracleMultipliers(t, lo, hi, true), "multiplier absences");
    ExpectCounts(CountMultiplierAbsences(t, lo, hi), OracleMultipliers(t, lo, hi, true), "multiplier absence counts");

    // The gap matrix covers the whole table from gapFirst on, so its rows past hi can be checked
    // too.
    const GapMatrix gaps = BuildGapMatrix(t, gapFirst, count);
    const PositionTable positions = BuildOutputPositionTable(t, count);
    // Only every seventh row is checked against the slow oracle to keep the trials quick.
    for (int r = gapFirst - 1; r < count; r += 7)
        for (int n = 1; n <= 70; ++n) ASSERT_EQ(gaps.At(r, n - 1), OracleGap(t, gapFirst, r, n)) << r << " " << n;
    // Gaps are defined only from gapFirst on, so the couple kernels start no earlier than that.
    const int couplesLo = std::max(lo, gapFirst);
    // The fixed gaps cover 0 and small values; the random one adds a value from 0 to 11.
    for (int gap : {0, 1, 2, 3, 5, static_cast<int>(rng() % 12)}) {
        ExpectLists(BuildGapCoupleLists(gaps, couplesLo, hi, gap), OracleGapCouples(t, gapFirst, couplesLo, hi, gap), "gap couples");
        ExpectCounts(CountGapCouples(gaps, couplesLo, hi, gap), OracleGapCouples(t, gapFirst, couplesLo, hi, gap), "gap couple counts");
        const Lists broken = OracleBrokenCouples(t, gapFirst, couplesLo, hi, gap);
        ExpectLists(BuildBrokenGapCoupleLists(gaps, positions, couplesLo, hi, gap), broken, "broken couples");
        ExpectCounts(CountBrokenGapCouples(gaps, positions, couplesLo, hi, gap), broken, "broken couple counts");
    }

    const NumberListSet base = BuildOutputLists(t, count);
    // The offsets cover positive, zero and negative values and the -100 case; each uses a new
    // random number m from 1 to 70.
    for (int offset : {1, 2, 5, 0, -1, -3, -100}) {
        const int m = 1 + static_cast<int>(rng() % 70);
        const Lists expected = OracleFollowers(t, lo, hi, m, offset);
        ExpectLists(BuildFollowerLists(t, lo, hi, base, m, offset), expected, "followers");
        ExpectCounts(CountFollowers(t, lo, hi, base, m, offset), expected, "follower counts");
    }

    for (int n = 1; n <= 70; ++n) {
        const std::string item = where + " number " + std::to_string(n);
        // Gap statistics for each number over rows lo - 1..hi - 1, compared three ways: the direct
        // kernel, the step and close form, and the whole-history form from row 0.
        const NumberGapResult expected = OracleGapStats(ToInts(base.List(n - 1)), lo - 1, hi - 1);
        EXPECT_EQ(NumberGapStats(base, n - 1, lo - 1, hi - 1), expected) << item;
        ExpectSameRuns(StepAndClose(base.List(n - 1), lo, hi), expected, item);
        EXPECT_EQ(GapRunStatsFull(base, n - 1, hi - 1), static_cast<GapRunResult>(OracleGapStats(ToInts(base.List(n - 1)), 0, hi - 1))) << item;
    }
}

TEST(NumberStatsOracle, RandomTablesAndIntervals) {
    std::mt19937 rng(20240307);
    for (int trial = 0; trial < 6; ++trial) {
        // Tables of 60 to 259 draws; lo is any draw, hi any draw from lo to the end, gapFirst any
        // draw up to lo.
        const DrawTable t = RandomTable(60 + static_cast<int>(rng() % 200), rng);
        for (int k = 0; k < 4; ++k) {
            const int lo = 1 + static_cast<int>(rng() % t.Count());
            const int hi = lo + static_cast<int>(rng() % (t.Count() - lo + 1));
            const int gapFirst = 1 + static_cast<int>(rng() % lo);
            CheckAllKernels(t, lo, hi, gapFirst, rng);
        }
        // The full range is always checked once as well, whatever the random intervals were.
        CheckAllKernels(t, 1, t.Count(), 1, rng);
    }
}

TEST(NumberStatsOracle, RealDraws) {
    const DrawTable& real = RealDraws();
    ASSERT_EQ(real.Count(), 16947);
    std::mt19937 rng(16947);
    // The oracles scan every row and number, so the full suite runs on a 400-draw slice, once over
    // all of it and once with gaps counted from draw 50.
    DrawTable last;  // the 400 latest draws
    for (int r = real.Count() - 400; r < real.Count(); ++r) last.Append(real.Row(r));
    CheckAllKernels(last, 1, 400, 1, rng);
    CheckAllKernels(last, 101, 333, 50, rng);

    uint8_t constructed = 0;
    // Over the whole archive the out-parameter is set to 1; contrast the edge table below, which
    // leaves numbers undrawn.
    const NumberListSet base = BuildOutputLists(real, real.Count(), &constructed);
    EXPECT_EQ(constructed, 1);
    ExpectLists(base, OracleOutputs(real, 1, real.Count(), false), "outputs of the whole archive");
    ExpectLists(BuildMultiplierLists(real, real.Count()), OracleMultipliers(real, 1, real.Count(), false), "multipliers");
    for (int k = 0; k < 3; ++k) {
        const int lo = 1 + static_cast<int>(rng() % real.Count());
        const int hi = lo + static_cast<int>(rng() % (real.Count() - lo + 1));
        // Only the gap statistics run on random intervals of the full archive, where the list
        // oracles would be slow.
        for (int n = 1; n <= 70; ++n) {
            const NumberGapResult expected = OracleGapStats(ToInts(base.List(n - 1)), lo - 1, hi - 1);
            EXPECT_EQ(NumberGapStats(base, n - 1, lo - 1, hi - 1), expected) << n;
            ExpectSameRuns(StepAndClose(base.List(n - 1), lo, hi), expected, std::to_string(n));
        }
    }
    for (int n = 1; n <= 70; ++n)
        EXPECT_EQ(NumberGapStats(base, n - 1, 0, real.Count() - 1), OracleGapStats(ToInts(base.List(n - 1)), 0, real.Count() - 1)) << n;
}

// Dense and sparse 0/1 sequences reach long runs and long gaps that random draws rarely make.
TEST(NumberStatsOracle, RandomOutputSequences) {
    std::mt19937 rng(42);
    for (int trial = 0; trial < 400; ++trial) {
        // Sequences of 1 to 60 rows, with a density drawn from 0 to 1, so some are nearly empty
        // and some nearly full.
        const int length = 1 + static_cast<int>(rng() % 60);
        const double density = std::uniform_real_distribution<double>(0.0, 1.0)(rng);
        std::vector<int16_t> outputs;
        for (int r = 0; r < length; ++r)
            if (std::bernoulli_distribution(density)(rng)) outputs.push_back(static_cast<int16_t>(r));
        // Here lo and hi are 0-based rows, so StepAndClose below gets lo + 1 and hi + 1.
        const int lo = static_cast<int>(rng() % length);
        const int hi = lo + static_cast<int>(rng() % (length - lo));
        const std::string where = "trial " + std::to_string(trial);
        const NumberGapResult expected = OracleGapStats(ToInts(outputs), lo, hi);
        EXPECT_EQ(NumberGapStats(outputs, lo, hi), expected) << where;
        ExpectSameRuns(StepAndClose(outputs, lo + 1, hi + 1), expected, where);
        // A set with a single list, so GapRunStatsFull reads slot 0.
        const NumberListSet set(Lists{outputs});
        EXPECT_EQ(GapRunStatsFull(set, 0, hi), static_cast<GapRunResult>(OracleGapStats(ToInts(outputs), 0, hi))) << where;
        // Every row of the range is an output, part of a closed gap or part of the current gap:
        // outputs 3, 4, 5 in 0..9 give 3 + 3 + 4 = 10.
        EXPECT_EQ(expected.NbSorties + expected.SommeEcarts + expected.Ecart, hi - lo + 1) << where;
    }
}

// ---- The documented cases. ----

TEST(NumberGapStats, DocumentedCases) {
    struct Case {
        const char* name;
        std::vector<int16_t> outputs;
        int lo, hi;
        NumberGapResult expected;
    };
    // Copies the run fields into the base part, then sets the four gap-distribution fields, which
    // are passed in the order sum, most frequent, least frequent, median.
    auto result = [](GapRunResult g, int32_t somme, int plus, int moins, double median) {
        NumberGapResult r;
        static_cast<GapRunResult&>(r) = g;
        r.SommeEcarts = somme;
        r.EcartPlus = static_cast<int16_t>(plus);
        r.EcartMoins = static_cast<int16_t>(moins);
        r.EcartMedian = median;
        return r;
    };
    // Fields: Ecart, EcartMax, NbEcartMax, TirageEcartMax, Suite, SuiteMax, NbSuiteMax, TirageSuiteMax,
    // EcartPrec, SuitePrec, NbSorties.
    const Case cases[] = {
        {"no output", {12, 20}, 0, 9, result({10, 10, 1, 0, 0, 0, 1, 0, 0, 0, 0}, 0, 10, 10, 10)},
        {"one row, drawn", {4}, 4, 4, result({0, 0, 1, 5, 1, 1, 1, 5, 0, 0, 1}, 0, 0, 0, 0)},
        {"outputs 3, 4, 5", {3, 4, 5}, 0, 9, result({4, 4, 1, 6, 0, 3, 1, 6, 3, 3, 3}, 3, 0, 1, 0)},
        {"gaps 2, 2, 5, 5", {2, 5, 11, 17}, 0, 17, result({0, 5, 2, 18, 1, 1, 4, 18, 5, 1, 4}, 14, 2, 0, 3.5)},
        {"gaps 1, 1, 5, 5", {1, 3, 9, 15}, 0, 15, result({0, 5, 2, 16, 1, 1, 4, 16, 5, 1, 4}, 12, 5, 0, 3)},
        {"output at the first row", {0, 5}, 0, 6, result({1, 4, 1, 6, 0, 1, 2, 6, 4, 1, 2}, 4, 4, 1, 2)},
        {"outputs before the range skipped", {0, 1, 2, 7}, 3, 9, result({2, 4, 1, 8, 0, 1, 1, 8, 4, 1, 1}, 4, 4, 1, 4)},
    };
    // Case "outputs 3, 4, 5" over 0..9: gaps 3, 0, 0 and current gap 4, one run of 3 ending at
    // draw 6, median 0, most frequent 0, and least frequent 1, since 1 weighs two (the gap 3 and
    // the current 4) against one for 4.
    for (const Case& c : cases) {
        EXPECT_EQ(NumberGapStats(c.outputs, c.lo, c.hi), c.expected) << c.name;
        EXPECT_EQ(OracleGapStats(ToInts(c.outputs), c.lo, c.hi), c.expected) << c.name << " (oracle)";
    }
}

TEST(GapRunState, ItemNeverSeen) {
    GapRunState s;
    GapRunClose(s, 30, 11);
    GapRunState expected;
    // Never drawn in draws 11..30: the current and largest gaps are 30 - 11 + 1 = 20, each counted
    // once.
    expected.Ecart = 20;
    expected.EcartMax = 20;
    expected.NbEcartMax = 1;
    expected.NbSuiteMax = 1;
    EXPECT_EQ(s, expected);
}

TEST(GapCount, Comparators) {
    // a and b share their second field; c has a larger one.
    const GapCount a{3, 5}, b{7, 5}, c{1, 9};
    // c goes first under both comparators; on an equal second field, Desc puts the larger first
    // field first and Asc the smaller.
    EXPECT_TRUE(ByCountThenGapDesc(c, a));
    EXPECT_TRUE(ByCountThenGapDesc(b, a));
    EXPECT_FALSE(ByCountThenGapDesc(a, b));
    EXPECT_TRUE(ByCountThenGapAsc(a, b));
    EXPECT_TRUE(ByCountThenGapAsc(c, b));
    // The Asc comparator is strict: an element is never ordered before itself.
    EXPECT_FALSE(ByCountThenGapAsc(a, a));
}

TEST(FindNumberInDraw, AgainstALinearScan) {
    std::mt19937 rng(7);
    const DrawTable t = RandomTable(50, rng);
    for (int r = 0; r < t.Count(); ++r)
        for (int n = 0; n <= 71; ++n) {
            int expected = -1;
            for (int k = 0; k < 20; ++k)
                if (t.Row(r).Numeros[k] == n) expected = k;
            ASSERT_EQ(FindNumberInDraw(t, r, n), expected) << r << " " << n;
        }
    EXPECT_EQ(FindNumberInDraw(t, 0, t.Row(0).Numeros[0]), 0);
    EXPECT_EQ(FindNumberInDraw(t, 0, t.Row(0).Numeros[19]), 19);
    // Row indexes outside the table also give -1.
    EXPECT_EQ(FindNumberInDraw(t, -1, 1), -1);
    EXPECT_EQ(FindNumberInDraw(t, t.Count(), 1), -1);
}

// Number 70 drawn in draws 1, 2, 3, 5 and 8 of ten; multipliers 10, 0, 2, ...
DrawTable EdgeTable() {
    DrawTable t;
    const bool has70[10] = {true, true, true, false, true, false, false, true, false, false};
    const int multipliers[10] = {10, 0, 2, 2, 1, 5, 0, 3, 4, 10};
    for (int i = 0; i < 10; ++i)
        t.Append(MakeDraw(20240101 + i, 1, has70[i] ? std::vector<int>{70} : std::vector<int>{}, multipliers[i]));
    return t;
}

TEST(NumberLists, EdgeCases) {
    const DrawTable t = EdgeTable();
    const NumberListSet base = BuildOutputLists(t, 10);
    const GapMatrix gaps = BuildGapMatrix(t, 1, 10);
    const PositionTable positions = BuildOutputPositionTable(t, 10);
    // Number 70 is found at the last of the 20 positions of the first draw, and is missing from
    // row 3.
    EXPECT_EQ(positions.At(0, 69), 19);
    EXPECT_EQ(positions.At(3, 69), -1);
    // The last output of 70 is at row 7, so row 9 has gap 2 (rows 9 and 8).
    EXPECT_EQ(gaps.At(9, 69), 2);

    // The opening run of three draws counts whole, then the draw before a repeat.
    EXPECT_EQ(ToInts(BuildBrokenGapCoupleLists(gaps, positions, 1, 10, 0).List(69)), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(ToInts(BuildBrokenGapCoupleLists(gaps, positions, 1, 10, 1).List(69)), (std::vector<int>{3}));
    EXPECT_EQ(ToInts(BuildBrokenGapCoupleLists(gaps, positions, 1, 10, 2).List(69)), (std::vector<int>{6}));
    // Up to draw 7, row 6 is the last row and the output at row 7 lies outside, so no gap-2 couple
    // remains.
    EXPECT_EQ(ToInts(BuildBrokenGapCoupleLists(gaps, positions, 1, 7, 2).List(69)), (std::vector<int>{}));

    // Followers of 70 at +1: hi on the draw after an output counts it; an output at hi gives nothing.
    EXPECT_EQ(ToInts(BuildFollowerLists(t, 1, 6, base, 70, 1).List(0)), (std::vector<int>{1, 2, 3, 5}));
    EXPECT_EQ(ToInts(BuildFollowerLists(t, 1, 5, base, 70, 1).List(0)), (std::vector<int>{1, 2, 3}));
    // Offset 0 selects the draws of 70 themselves: rows 0, 1, 2, 4 and 7.
    EXPECT_EQ(ToInts(BuildFollowerLists(t, 1, 10, base, 70, 0).List(69)), (std::vector<int>{0, 1, 2, 4, 7}));
    // From draw 2: the output at draw 2 has its previous draw outside the interval.
    EXPECT_EQ(ToInts(BuildFollowerLists(t, 2, 10, base, 70, -1).List(0)), (std::vector<int>{1, 3, 6}));
    // Offset -100 from draw 5: only the draws of the interval without 70.
    EXPECT_EQ(ToInts(BuildFollowerLists(t, 5, 10, base, 70, -100).List(0)), (std::vector<int>{5, 6, 8, 9}));

    // Multiplier slots: 10 in slot 5, 0 nowhere; absences carry the -1 marker that absences overwrite.
    const NumberListSet multipliers = BuildMultiplierLists(t, 10);
    // Rows 0 and 9 carry multiplier 10; the two rows with 0 appear in no slot.
    EXPECT_EQ(ToInts(multipliers.List(5)), (std::vector<int>{0, 9}));
    EXPECT_EQ(CountMultipliers(t, 10), (std::array<int16_t, 6>{1, 2, 1, 1, 1, 2}));
    const NumberListSet absences = BuildMultiplierAbsenceLists(t, 1, 10);
    EXPECT_TRUE(absences.IsMultiplierAbsenceSet());
    EXPECT_EQ(absences.Count(6), -1);
    EXPECT_EQ(CountMultiplierAbsences(t, 1, 10)[6], -1);
    EXPECT_EQ(ToInts(absences.List(5)), (std::vector<int>{2, 3, 4, 5, 7, 8}));
    EXPECT_EQ(CountAbsences(t, 1, 10)[6], 0);  // 7 is in every draw: a count, not the marker

    uint8_t constructed = 1;
    BuildOutputLists(t, 10, &constructed);
    EXPECT_EQ(constructed, 0);  // 41..69 never drawn

    // Bounds beyond the table are clipped, not read.
    EXPECT_EQ(CountIntervalOutputs(t, 0, 500)[69], 5);
    // A reversed interval yields empty lists rather than a failure.
    EXPECT_EQ(BuildAbsenceLists(t, 8, 3).Count(0), 0);
}

}  // namespace
