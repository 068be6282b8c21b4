/*
 * Checks RunAnalysisPass and CommonNumbers against statistics recomputed straight from their
 * definitions. Brute walks each number's presence over the interval to rebuild counts, gaps and
 * runs, then walks every slot and every consecutive pair to rebuild the per-box and commons
 * figures. ExpectedEvents replays the record rule over the pair counts. CheckAgainstBrute compares
 * the pass field by field and checks the sort order of each list through ExpectCountOrder. Random
 * tables cover whole, single, two-draw and random intervals; hand-built tables pin down
 * single-draw defaults, record ties, ascending ties, never and always drawn numbers, and draws cut
 * by zeros.
 */
#include "analyses/AnalysisPass.h"
#include "AnalysesTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

// The statistics of an interval straight from their definitions.
struct Reference {
    // Indexed by number minus one, so entry 0 is number 1; the pass returns its list sorted by
    // count instead, which is why lookups go through Numero.
    std::array<AnalyseNumero, 70> numeros{};  // number order
    // Indexed by x % 10, so index 0 counts 10, 20, …, 70.
    std::array<int, 10> digits{};
    // Indexed by (x - 1) / 10: 1..10 at index 0 up to 61..70 at index 6.
    std::array<int, 7> decades{};
    int even = 0, odd = 0;
    // Outer index is the slot 0..19 within a draw, inner index the number minus one.
    std::array<std::array<AnalyseCase, 70>, 20> cases{};  // number order
    // One entry per consecutive pair of draws, so an interval of n draws gives n - 1 entries and a
    // single draw gives none.
    std::vector<int> commons;                              // per pair
};

// Rebuilds every figure by direct scans of rows L..U, with no incremental state, so it can serve
// as the reference for the single pass.
Reference Brute(const DrawTable& t, int L, int U) {
    Reference ref;
    const int n = U - L + 1;
    for (int x = 1; x <= 70; ++x) {
        std::vector<bool> in;
        for (int r = L; r <= U; ++r) {
            const auto& nums = t.Row(r).Numeros;
            in.push_back(std::find(nums, nums + 20, x) != nums + 20);
        }
        AnalyseNumero& a = ref.numeros[static_cast<size_t>(x - 1)];
        a.Numero = x;
        a.NbFois = static_cast<int>(std::count(in.begin(), in.end(), true));
        int absent = 0, present = 0;
        for (bool b : in) {
            // Each draw either resets or extends the two runs. At the end, absent is the run of
            // misses since x last appeared and present is the run ending at row U; presence
            // 1,0,0,1,1 gives Ecart 0, EcartMax 2, Suite 2, SuiteMax 2.
            absent = b ? 0 : absent + 1;
            present = b ? present + 1 : 0;
            a.EcartMax = std::max(a.EcartMax, absent);
            a.SuiteMax = std::max(a.SuiteMax, present);
        }
        a.Ecart = absent;
        a.Suite = present;
        // A gap can never exceed the number of draws; a number never drawn ends with Ecart equal
        // to n.
        EXPECT_LE(a.Ecart, n);
    }
    for (int r = L; r <= U; ++r) {
        for (int s = 0; s < 20; ++s) {
            const int x = t.Row(r).Numeros[s];
            ++ref.digits[static_cast<size_t>(x % 10)];
            ++ref.decades[static_cast<size_t>((x - 1) / 10)];
            // Picks the odd or even counter by reference and increments it.
            ++(x % 2 ? ref.odd : ref.even);
            AnalyseCase& c = ref.cases[static_cast<size_t>(s)][static_cast<size_t>(x - 1)];
            ++c.NbFois;
            // Stored 1-based as r + 1, and later rows overwrite earlier ones, so the value ends at
            // the latest row where x sat in slot s.
            c.DernierTirage = r + 1;
        }
        // Only rows that have a successor form a pair, so row U adds no commons entry.
        if (r < U) {
            // The set makes the overlap independent of slot order: the next row's 20 numbers are
            // each looked up in this row.
            std::set<int> a(t.Row(r).Numeros, t.Row(r).Numeros + 20);
            int c = 0;
            for (int s = 0; s < 20; ++s) c += static_cast<int>(a.count(t.Row(r + 1).Numeros[s]));
            ref.commons.push_back(c);
        }
    }
    return ref;
}

// Records: a maximum when a count reaches the highest so far, then a minimum when it reaches the
// lowest so far, unless the two records are equal.
std::vector<std::pair<int, bool>> ExpectedEvents(const std::vector<int>& counts) {
    std::vector<std::pair<int, bool>> events;
    // hi starts below any count and lo above any count, so the first count is always a maximum
    // and, being equal to hi, is never also reported as a minimum. Tracing {5, 7, 7, 3, 3} gives
    // max 5, max 7, max 7 (ties count), min 3, min 3.
    int hi = -1, lo = 1 << 30;
    for (int c : counts) {
        if (c >= hi) {
            hi = c;
            events.push_back({c, true});
        }
        if (c <= lo) {
            lo = c;
            if (lo != hi) events.push_back({c, false});
        }
    }
    return events;
}

// Sorted by count, most first, ties ascending on the key.
template <typename R, typename Key>
void ExpectCountOrder(const R& records, Key key) {
    // Compares adjacent records only, so lists of zero or one record pass; equal keys within a tie
    // fail because the key must be strictly smaller.
    for (size_t i = 1; i < records.size(); ++i) {
        const auto& a = records[i - 1];
        const auto& b = records[i];
        EXPECT_TRUE(a.NbFois > b.NbFois || (a.NbFois == b.NbFois && key(a) < key(b))) << "at " << i;
    }
}

// Runs the pass and the reference on the same interval, and tags every failure with the interval
// through SCOPED_TRACE.
void CheckAgainstBrute(const DrawTable& t, int L, int U) {
    SCOPED_TRACE(testing::Message() << "interval " << L << ".." << U);
    const AnalysisStats s = RunAnalysisPass(t, L, U);
    const Reference ref = Brute(t, L, U);
    for (const AnalyseNumero& a : s.Numeros) {
        // The pass output is sorted by count, so each record is matched to the reference by its
        // Numero.
        const AnalyseNumero& e = ref.numeros[static_cast<size_t>(a.Numero - 1)];
        EXPECT_EQ(a.NbFois, e.NbFois) << a.Numero;
        EXPECT_EQ(a.Ecart, e.Ecart) << a.Numero;
        EXPECT_EQ(a.EcartMax, e.EcartMax) << a.Numero;
        EXPECT_EQ(a.Suite, e.Suite) << a.Numero;
        EXPECT_EQ(a.SuiteMax, e.SuiteMax) << a.Numero;
    }
    ExpectCountOrder(s.Numeros, [](const AnalyseNumero& a) { return a.Numero; });
    for (const AnalyseTerminaison& d : s.Terminaisons) EXPECT_EQ(d.NbFois, ref.digits[static_cast<size_t>(d.Chiffre)]);
    ExpectCountOrder(s.Terminaisons, [](const AnalyseTerminaison& a) { return a.Chiffre; });
    for (const AnalyseDizaine& d : s.Dizaines) EXPECT_EQ(d.NbFois, ref.decades[static_cast<size_t>(d.Dizaine)]);
    ExpectCountOrder(s.Dizaines, [](const AnalyseDizaine& a) { return a.Dizaine; });
    EXPECT_EQ(s.NbPairs, ref.even);
    EXPECT_EQ(s.NbImpairs, ref.odd);
    for (int k = 0; k < 20; ++k) {
        for (const AnalyseCase& c : s.Cases[static_cast<size_t>(k)]) {
            const AnalyseCase& e = ref.cases[static_cast<size_t>(k)][static_cast<size_t>(c.Numero - 1)];
            EXPECT_EQ(c.NbFois, e.NbFois);
            // The last draw is only compared where the number appeared in that slot; otherwise the
            // reference leaves it at zero.
            if (c.NbFois > 0) {
                EXPECT_EQ(c.DernierTirage, e.DernierTirage);
            }
        }
        ExpectCountOrder(s.Cases[static_cast<size_t>(k)], [](const AnalyseCase& a) { return a.Numero; });
    }
    double sum = 0;
    for (int c : ref.commons) sum += c;
    // The sum of integer counts is exact in a double, so plain equality holds.
    EXPECT_EQ(s.SommeCommuns, sum);
    // A single-draw interval has no pairs, so max and min are only checked when pairs exist; their
    // empty defaults are checked in OneDrawGivesTheValuesOfItsOwn.
    if (!ref.commons.empty()) {
        EXPECT_EQ(s.MaxCommuns, *std::max_element(ref.commons.begin(), ref.commons.end()));
        EXPECT_EQ(s.MinCommuns, *std::min_element(ref.commons.begin(), ref.commons.end()));
    }
    const auto expected = ExpectedEvents(ref.commons);
    // ASSERT stops the test before the loop can index past a shorter event list.
    ASSERT_EQ(s.Events.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(s.Events[i].Count, expected[i].first);
        EXPECT_EQ(s.Events[i].Maximum, expected[i].second);
    }
}

}  // namespace

TEST(AnalysisPass, MatchesTheDefinitionsOnRandomTablesForEveryIntervalShape) {
    // A fixed seed makes the random tables the same on every run.
    std::mt19937 rng(20240611);
    // Sizes 1 and 2 make the whole table, the single draws and the two-draw interval coincide or
    // touch.
    for (int count : {1, 2, 100, 347}) {
        const DrawTable t = drawtest::RandomTable(count, rng);
        CheckAgainstBrute(t, 0, count - 1);               // the whole table
        CheckAgainstBrute(t, count - 1, count - 1);       // one draw, the latest
        CheckAgainstBrute(t, 0, 0);                       // one draw, the oldest
        if (count >= 2) CheckAgainstBrute(t, count - 2, count - 1);  // two draws
        // Random intervals need more than two draws; min and max order the bounds, and equal picks
        // give a single-draw interval.
        for (int i = 0; i < 6 && count > 2; ++i) {
            int a = static_cast<int>(rng() % static_cast<unsigned>(count));
            int b = static_cast<int>(rng() % static_cast<unsigned>(count));
            CheckAgainstBrute(t, std::min(a, b), std::max(a, b));
        }
    }
}

// With one draw, a drawn number has count 1, a current and longest run of 1 and no gap, while an
// undrawn one has a gap of 1; with no pairs there are no events, MaxCommuns stays 0 and MinCommuns
// 1000.
TEST(AnalysisPass, OneDrawGivesTheValuesOfItsOwn) {
    const DrawTable t = analysestest::TableOf({{2, 4, 6}});
    const AnalysisStats s = RunAnalysisPass(t, 0, 0);
    for (const AnalyseNumero& a : s.Numeros) {
        const bool drawn = std::find(t.Row(0).Numeros, t.Row(0).Numeros + 20, a.Numero) != t.Row(0).Numeros + 20;
        const AnalyseNumero e = drawn ? AnalyseNumero{a.Numero, 1, 0, 0, 1, 1} : AnalyseNumero{a.Numero, 0, 1, 1, 0, 0};
        EXPECT_EQ(std::tie(a.NbFois, a.Ecart, a.EcartMax, a.Suite, a.SuiteMax),
                  std::tie(e.NbFois, e.Ecart, e.EcartMax, e.Suite, e.SuiteMax))
            << a.Numero;
    }
    EXPECT_TRUE(s.Events.empty());
    EXPECT_EQ(s.MaxCommuns, 0);
    EXPECT_EQ(s.MinCommuns, 1000);
}

// Each next draw keeps the first c numbers of the previous one and takes the rest elsewhere.
DrawTable ChainWithCommons(const std::vector<int>& counts) {
    std::vector<std::vector<int>> draws;
    std::vector<int> prev;
    // The first draw is 1..20.
    for (int x = 1; x <= 20; ++x) prev.push_back(x);
    draws.push_back(prev);
    for (int c : counts) {
        // prev is kept sorted, so the c kept numbers are its c smallest; c must stay within 0..20.
        std::vector<int> next(prev.begin(), prev.begin() + c);
        // Fills with the smallest numbers outside prev, so exactly c are shared; c = 5 after 1..20
        // gives 1..5 plus 21..35.
        for (int x = 1; next.size() < 20; ++x)
            if (std::find(prev.begin(), prev.end(), x) == prev.end()) next.push_back(x);
        std::sort(next.begin(), next.end());
        draws.push_back(next);
        prev = next;
    }
    return analysestest::TableOf(draws);
}

// Row is the pair index 0..4; ties on both the maximum 7 and the minimum 3 each add an event, and
// the mean is (5 + 7 + 7 + 3 + 3) / 5 = 5.
TEST(AnalysisPass, CommonsRecordsCountTiesOnBothSides) {
    const DrawTable t = ChainWithCommons({5, 7, 7, 3, 3});
    const AnalysisStats s = RunAnalysisPass(t, 0, t.Count() - 1);
    std::vector<std::tuple<int, int, bool>> events;
    for (const CommonsEvent& e : s.Events) events.emplace_back(e.Row, e.Count, e.Maximum);
    const std::vector<std::tuple<int, int, bool>> expected = {
        {0, 5, true}, {1, 7, true}, {2, 7, true}, {3, 3, false}, {4, 3, false}};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(s.MaxCommuns, 7);
    EXPECT_EQ(s.MinCommuns, 3);
    EXPECT_EQ(s.SommeCommuns / s.NbPaires(), 5.0);
}

// CommonNumbers returns how many numbers the two draws share and writes them ascending into out,
// zero-filled after the last.
TEST(AnalysisPass, CommonNumbers) {
    int32_t a[20], b[20], c[20], z[20];
    for (int i = 0; i < 20; ++i) {
        a[i] = i + 1;        // 1..20
        b[i] = 2 * i + 1;    // 1, 3, .., 39
        c[i] = 51 + i;       // 51..70
        z[i] = i < 5 ? i + 1 : 0;  // a draw cut after 5 numbers
    }
    CommunsNumeros out;
    EXPECT_EQ(CommonNumbers(a, a, out), 20);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(out[static_cast<size_t>(i)], i + 1);
    EXPECT_EQ(CommonNumbers(a, c, out), 0);
    EXPECT_EQ(out, CommunsNumeros{});
    // 1..20 against the odd numbers 1..39 shares the ten odd numbers 1..19, so out[9] is 19 and
    // out[10] is the first zero.
    EXPECT_EQ(CommonNumbers(a, b, out), 10);
    EXPECT_EQ(out[0], 1);
    EXPECT_EQ(out[9], 19);
    EXPECT_EQ(out[10], 0);
    // Padding zeros are no numbers in common.
    EXPECT_EQ(CommonNumbers(z, z, out), 5);
}

// Both draws are 1..20, so those numbers each count 2 and 21..70 tie at 0 in ascending order;
// every final digit appears twice in 1..20, so 4 times over two draws.
TEST(AnalysisPass, EqualCountsKeepAscendingOrder) {
    // 1..20 in both draws; 21..40 in the first only; 41..60 in the second only.
    std::vector<int> first, second;
    for (int x = 1; x <= 20; ++x) first.push_back(x), second.push_back(x);
    DrawTable t = analysestest::TableOf({first, second});
    AnalysisStats s = RunAnalysisPass(t, 0, 1);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(s.Numeros[static_cast<size_t>(i)].Numero, i + 1);
    EXPECT_EQ(s.Numeros[20].Numero, 21);
    EXPECT_EQ(s.Numeros[69].Numero, 70);
    // Final digits 1..9 and 0 all count 4: ascending digits.
    for (int d = 0; d < 10; ++d) EXPECT_EQ(s.Terminaisons[static_cast<size_t>(d)].Chiffre, d);
}

TEST(AnalysisPass, NeverAndAlwaysDrawn) {
    std::mt19937 rng(5);
    std::vector<std::vector<int>> draws;
    // Each draw is 19 of the numbers 2..69 plus the number 1, so 1 is drawn every time and 70
    // never.
    for (int r = 0; r < 9; ++r) {
        std::vector<int> pool;
        for (int x = 2; x <= 69; ++x) pool.push_back(x);
        std::shuffle(pool.begin(), pool.end(), rng);
        std::vector<int> d(pool.begin(), pool.begin() + 19);
        d.push_back(1);  // 1 always, 70 never
        draws.push_back(d);
    }
    const AnalysisStats s = RunAnalysisPass(analysestest::TableOf(draws), 0, 8);
    const auto find = [&s](int x) { return *std::find_if(s.Numeros.begin(), s.Numeros.end(), [x](auto& a) { return a.Numero == x; }); };
    const AnalyseNumero one = find(1), seventy = find(70);
    // Drawn in all 9 draws: a run of 9 and no gap at any point.
    EXPECT_EQ(std::tie(one.NbFois, one.Suite, one.SuiteMax, one.Ecart, one.EcartMax), std::make_tuple(9, 9, 9, 0, 0));
    EXPECT_EQ(std::tie(seventy.NbFois, seventy.Suite, seventy.SuiteMax, seventy.Ecart, seventy.EcartMax),
              std::make_tuple(0, 0, 0, 9, 9));
    // Even if another number also reached 9, the ascending tie order would still put 1 first, and
    // 70 at count 0 sorts last.
    EXPECT_EQ(s.Numeros[0].Numero, 1);
    EXPECT_EQ(s.Numeros[69].NbFois, 0);
}

// A draw cut by a 0 (never in a checked table) still closes: no -9 is left as a gap.
TEST(AnalysisPass, ADrawCutByAZeroIsClosed) {
    DrawTable t = analysestest::TableOf({{}, {}});
    DrawRecord cut = t.Row(1);
    // Slots 5..19 of the second draw become 0, leaving five numbers in it.
    for (int s = 5; s < 20; ++s) cut.Numeros[s] = 0;
    DrawTable u;
    u.Append(t.Row(0));
    u.Append(cut);
    const AnalysisStats s = RunAnalysisPass(u, 0, 1);
    for (const AnalyseNumero& a : s.Numeros) {
        EXPECT_GE(a.Ecart, 0) << a.Numero;
        // Numbers 1..5 are in the last draw, 6..20 only in the first, and the rest in neither of
        // the two.
        const int expected = a.Numero <= 5 ? 0 : a.Numero <= 20 ? 1 : 2;
        EXPECT_EQ(a.Ecart, expected) << a.Numero;
    }
    // 20 numbers from the first draw plus 5 from the cut one; the zeros are not counted as even.
    EXPECT_EQ(s.NbPairs + s.NbImpairs, 25);
    // One pair gives exactly one event, which is its first count and therefore a maximum of 5.
    ASSERT_EQ(s.Events.size(), 1u);
    EXPECT_EQ(s.Events[0].Count, 5);
}
