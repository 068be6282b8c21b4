/*
 * Exercises the numbers statistics. ComputeNumbersMode builds a set of items for a draw interval
 * L..U, NumbersRows turns that set into rows whose NbSorties is the count per item, and
 * FormatNumbersRow turns one row into display cells. Hand-made cases on the eight-draw HandTable
 * pin the exact counts and lists for each mode and option. Seeded random tables check identities
 * between modes and compare the gap mode with the gap-matrix builders. The last tests cover ratio
 * and mean rounding, row ordering and the French interval label; L and U are 1-based draws, while
 * lists hold 0-based rows.
 */
#include "../../support/NumbersFixture.h"

#include "numbers/NumbersModes.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

using namespace numberstest;

namespace {

// Reads NbSorties off each row in the order NumbersRows returns them, so index n - 1 holds number
// n, or multiplier slot n, as the tests index it.
std::vector<int> CountsOf(const NumbersModeSet& set, int L, int U) {
    std::vector<int> counts;
    for (const NumbersRow& row : NumbersRows(set, L, U)) counts.push_back(row.Stats.NbSorties);
    return counts;
}

// Starts from default options and applies one edit; captureless lambdas convert to this function
// pointer, so each table entry can set its options inline.
NumbersOptions With(void (*edit)(NumbersOptions&)) {
    NumbersOptions o;
    edit(o);
    return o;
}

// ---- Each mode with both states of its option, on the hand fixture ----

struct ModeCase {
    const char* name;
    NumbersMode mode;
    NumbersOptions options;
    // The draw interval, 1-based and inclusive, passed as L and U to both ComputeNumbersMode and
    // NumbersRows.
    int L, U;
    int fillers;                  // the count of each of 1..18
    int middle;                   // the count of each of 19..60, never drawn
    std::map<int, int> high;      // counts of 61..70 (absent: 0)
    std::vector<int16_t> rowsOf = {};  // the list of number `listed`, when given
    // The number whose list is compared with rowsOf; 0 skips the comparison, and rowsOf is then
    // ignored.
    int listed = 0;
};

// Lets gtest name each parameter by its case name in failure output.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class HandModes : public ::testing::TestWithParam<ModeCase> {};

TEST_P(HandModes, CountsAndLists) {
    const ModeCase& c = GetParam();
    const DrawData data = MakeData(HandTable());
    const NumbersModeSet set = ComputeNumbersMode(data, c.mode, c.options, c.L, c.U);
    // Every mode in these cases has one item per number 1..70; ASSERT stops the test before
    // counts[n - 1] could be read out of range.
    ASSERT_EQ(set.Items(), 70);
    const std::vector<int> counts = CountsOf(set, c.L, c.U);
    for (int n = 1; n <= 70; ++n) {
        int want = 0;
        // Numbers fall in three bands: 1..18 share fillers, 19..60 share middle, and 61..70 take
        // their count from high, 0 when absent.
        if (n <= 18) want = c.fillers;
        else if (n <= 60) want = c.middle;
        else if (auto it = c.high.find(n); it != c.high.end()) want = it->second;
        EXPECT_EQ(counts[n - 1], want) << c.name << ", number " << n;
    }
    if (c.listed) {
        // List takes a 0-based item index, hence listed - 1; for listed = 65 it reads the rows
        // counted for number 65.
        const std::span<const int16_t> list = set.Lists().List(c.listed - 1);
        EXPECT_EQ(std::vector<int16_t>(list.begin(), list.end()), c.rowsOf) << c.name;
    }
}

const ModeCase kModeCases[] = {
    {"numeros", NumbersMode::Numeros, {}, 1, 8, 8, 0, {{61, 2}, {62, 2}, {63, 1}, {65, 4}, {66, 2}, {70, 5}}},
    {"numeros inverse", NumbersMode::Numeros, With([](NumbersOptions& o) { o.InverseNumeros = true; }), 3, 7, 0, 5,
     {{61, 4}, {62, 4}, {63, 4}, {64, 5}, {65, 3}, {66, 3}, {67, 5}, {68, 5}, {69, 5}, {70, 2}}, {4, 5, 6}, 65},
    // b = 70 at rows 0, 2, 4, 5, 7: the draws after are rows 1, 3, 5, 6 (row 7 has none in the interval).
    {"annonces after", NumbersMode::Annonces, With([](NumbersOptions& o) { o.Numero = 70; }), 1, 8, 4, 0,
     {{62, 2}, {63, 1}, {65, 2}, {66, 2}, {70, 1}}, {1, 3}, 65},
    // ... the draws before are rows 1, 3, 4, 6 (row 0 has none).
    {"annonces before", NumbersMode::Annonces, With([](NumbersOptions& o) { o.Numero = 70; o.Annonciateur = false; }),
     1, 8, 4, 0, {{61, 1}, {62, 2}, {63, 1}, {65, 2}, {66, 1}, {70, 1}}, {1, 6}, 62},
    {"annonces after, inner interval", NumbersMode::Annonces, With([](NumbersOptions& o) { o.Numero = 70; }), 3, 7, 3, 0,
     {{62, 1}, {63, 1}, {65, 1}, {66, 2}, {70, 1}}},
    {"annonces before, inner interval", NumbersMode::Annonces,
     With([](NumbersOptions& o) { o.Numero = 70; o.Annonciateur = false; }), 3, 7, 2, 0,
     {{61, 1}, {65, 1}, {66, 1}, {70, 1}}},
    // b = 65 at rows 1, 2, 3, 7.
    {"affinites", NumbersMode::Affinites, With([](NumbersOptions& o) { o.Numero = 65; }), 1, 8, 4, 0,
     {{62, 1}, {65, 4}, {66, 1}, {70, 2}}, {1, 2, 3, 7}, 65},
    {"affinites inverse", NumbersMode::Affinites, With([](NumbersOptions& o) { o.Numero = 65; o.InverseAffinites = true; }),
     1, 8, 4, 0, {{61, 2}, {62, 1}, {63, 1}, {66, 1}, {70, 3}}, {0, 4, 5}, 70},
    // b drawn before L and inside: no draw with b counts, b's own row is 0.
    {"affinites inverse, L > 1", NumbersMode::Affinites,
     With([](NumbersOptions& o) { o.Numero = 65; o.InverseAffinites = true; }), 3, 8, 3, 0,
     {{61, 1}, {62, 1}, {63, 1}, {66, 1}, {70, 2}}},
    // Gaps from row 0: 70 has gap 1 at rows 1, 3, 6; 65 at 0, 4; 61 at 1, 5; 19..60 at row 0.
    {"ecarts g = 1", NumbersMode::EcartsNums, With([](NumbersOptions& o) { o.Ecart = 1; }), 1, 8, 0, 1,
     {{61, 2}, {62, 3}, {63, 2}, {64, 1}, {65, 2}, {66, 3}, {67, 1}, {68, 1}, {69, 1}, {70, 3}}, {1, 3, 6}, 70},
    {"ecarts brises g = 1", NumbersMode::EcartsNums, With([](NumbersOptions& o) { o.Ecart = 1; o.EcartsBrises = true; }),
     1, 8, 0, 0, {{62, 1}, {65, 1}, {66, 1}, {70, 3}}, {0}, 65},
    // g = 0 broken: the opening run (every row for 1..18, row 0 for 70) plus outputs followed at once.
    {"ecarts brises g = 0", NumbersMode::EcartsNums, With([](NumbersOptions& o) { o.EcartsBrises = true; }), 1, 8, 8, 0,
     {{61, 1}, {65, 2}, {70, 2}}, {0, 4}, 70},
    {"ecarts brises g = 3", NumbersMode::EcartsNums, With([](NumbersOptions& o) { o.Ecart = 3; o.EcartsBrises = true; }),
     1, 8, 0, 0, {{61, 1}, {65, 1}, {66, 1}}, {3}, 61},
    // Counted from draw 3: 61 has gap 1 at row 2 (its first row) and row 5; the table-wide matrix
    // would give it gap 2 at row 2.
    {"ecarts g = 1 from draw 3", NumbersMode::EcartsNums, With([](NumbersOptions& o) { o.Ecart = 1; }), 3, 8, 0, 1,
     {{61, 2}, {62, 2}, {63, 2}, {64, 1}, {65, 1}, {66, 3}, {67, 1}, {68, 1}, {69, 1}, {70, 2}}, {2, 5}, 61},
    // g = N: a number never drawn reaches it at the last row; above N nothing counts.
    {"ecarts g = N", NumbersMode::EcartsNums, With([](NumbersOptions& o) { o.Ecart = 8; }), 1, 8, 0, 1,
     {{64, 1}, {67, 1}, {68, 1}, {69, 1}}, {7}, 64},
    {"ecarts g > N", NumbersMode::EcartsNums, With([](NumbersOptions& o) { o.Ecart = 9; }), 1, 8, 0, 0, {}},
    // b = 63 only at row 6: after it at U = 7, or before it at L = 7, nothing counts.
    {"annonces b at U", NumbersMode::Annonces, With([](NumbersOptions& o) { o.Numero = 63; }), 1, 7, 0, 0, {}},
    {"annonces b at L", NumbersMode::Annonces, With([](NumbersOptions& o) { o.Numero = 63; o.Annonciateur = false; }), 7,
     8, 0, 0, {}},
};

INSTANTIATE_TEST_SUITE_P(Fixture, HandModes, ::testing::ValuesIn(kModeCases));

TEST(NumbersModes, MultipliersBothWays) {
    const DrawData data = MakeData(HandTable());
    // Multiplicateurs yields six slots, one per multiplier value; the plain counts 1 + 3 + 1 + 0 +
    // 1 + 1 add up to 7 rows holding a multiplier among the 8 draws.
    const NumbersModeSet plain = ComputeNumbersMode(data, NumbersMode::Multiplicateurs, {}, 1, 8);
    EXPECT_TRUE(plain.LendsWholeTable());
    EXPECT_EQ(CountsOf(plain, 1, 8), (std::vector<int>{1, 3, 1, 0, 1, 1}));
    NumbersOptions inverse;
    inverse.InverseMultis = true;
    const NumbersModeSet other = ComputeNumbersMode(data, NumbersMode::Multiplicateurs, inverse, 1, 8);
    EXPECT_FALSE(other.LendsWholeTable());
    // Row 1 has no multiplier: it is in no list either way.
    EXPECT_EQ(CountsOf(other, 1, 8), (std::vector<int>{6, 4, 6, 7, 6, 6}));
    // Slot 5 is value 10; its inverse list holds every row with a multiplier except row 4, the one
    // row where 10 came out, and leaves out row 1, which has none.
    const std::span<const int16_t> tens = other.Lists().List(5);
    EXPECT_EQ(std::vector<int16_t>(tens.begin(), tens.end()), (std::vector<int16_t>{0, 2, 3, 5, 6, 7}));
    EXPECT_EQ(NumbersRows(other, 1, 8)[5].Value, 10);
}

// FollowerOffset depends on the mode and on that mode's own option only: Annonces reads
// Annonciateur (+1 or -1), Affinites reads InverseAffinites (0 or -100).
TEST(NumbersModes, FollowerOffsets) {
    NumbersOptions o;
    EXPECT_EQ(FollowerOffset(NumbersMode::Annonces, o), 1);
    o.InverseAffinites = true;  // not read in mode 2
    EXPECT_EQ(FollowerOffset(NumbersMode::Annonces, o), 1);
    o.Annonciateur = false;
    EXPECT_EQ(FollowerOffset(NumbersMode::Annonces, o), -1);
    EXPECT_EQ(FollowerOffset(NumbersMode::Affinites, o), -100);
    o.InverseAffinites = false;
    EXPECT_EQ(FollowerOffset(NumbersMode::Affinites, o), 0);
}

// ---- Identities over random tables and intervals ----

TEST(NumbersModes, Identities) {
    // A fixed seed keeps the 300-draw table and the 40 intervals the same on every run, so a
    // failure can be replayed from the traced L, U and b.
    std::mt19937 rng(4101);
    const DrawData data = MakeData(drawtest::RandomTable(300, rng));
    for (int trial = 0; trial < 40; ++trial) {
        // L and U fall in 1..300 and are swapped into order, so the interval can sit anywhere in
        // the table.
        int L = static_cast<int>(rng() % 300) + 1, U = static_cast<int>(rng() % 300) + 1;
        if (L > U) std::swap(L, U);
        // Trial 0 forces a single-draw interval, the smallest N.
        if (trial == 0) L = U;  // N = 1
        const int n = U - L + 1;
        const int b = static_cast<int>(rng() % 70) + 1;
        SCOPED_TRACE(testing::Message() << "L=" << L << " U=" << U << " b=" << b);
        NumbersOptions o;
        o.Numero = b;
        // Every later run starts from o, whose only change from the defaults is Numero = b, so
        // EcartsNums runs with the default gap of 0.
        const std::vector<int> outputs = CountsOf(ComputeNumbersMode(data, NumbersMode::Numeros, o, L, U), L, U);
        NumbersOptions inv = o;
        inv.InverseNumeros = true;
        const std::vector<int> absences = CountsOf(ComputeNumbersMode(data, NumbersMode::Numeros, inv, L, U), L, U);
        const std::vector<int> gapZero = CountsOf(ComputeNumbersMode(data, NumbersMode::EcartsNums, o, L, U), L, U);
        const std::vector<int> friends = CountsOf(ComputeNumbersMode(data, NumbersMode::Affinites, o, L, U), L, U);
        NumbersOptions without = o;
        without.InverseAffinites = true;
        const std::vector<int> strangers =
            CountsOf(ComputeNumbersMode(data, NumbersMode::Affinites, without, L, U), L, U);
        for (int i = 0; i < 70; ++i) {
            // Each draw of the interval either holds number i + 1 or not, so outputs plus absences
            // is N; a gap of 0 at a row means drawn there, so gapZero matches outputs.
            EXPECT_EQ(outputs[i] + absences[i], n) << "number " << i + 1;
            EXPECT_EQ(gapZero[i], outputs[i]) << "number " << i + 1;
        }
        // Counting the draws that hold b gives b one count per such draw, and the inverse form,
        // which counts only draws without b, never counts b.
        EXPECT_EQ(friends[b - 1], outputs[b - 1]);
        EXPECT_EQ(strangers[b - 1], 0);
        int total = 0;
        for (int c : strangers) total += c;
        // Each draw without b adds 20 numbers to the inverse Affinites total, so the total is 20
        // times the draws lacking b; with N = 10 and b drawn 3 times that is 140.
        EXPECT_EQ(total, 20 * (n - outputs[b - 1]));

        const std::vector<int> multis = CountsOf(ComputeNumbersMode(data, NumbersMode::Multiplicateurs, o, L, U), L, U);
        NumbersOptions otherMulti = o;
        otherMulti.InverseMultis = true;
        const std::vector<int> others =
            CountsOf(ComputeNumbersMode(data, NumbersMode::Multiplicateurs, otherMulti, L, U), L, U);
        int withMultiplier = 0;
        // Rows run from L - 1 to U - 1, the 0-based rows of the interval; a zero Multiplicateur
        // marks a draw with no multiplier, which neither form counts.
        for (int r = L - 1; r < U; ++r) withMultiplier += data.DrawTable.Row(r).Multiplicateur != 0;
        // Each slot splits the rows that have a multiplier between the plain and the inverse form.
        for (int s = 0; s < 6; ++s) EXPECT_EQ(multis[s] + others[s], withMultiplier) << "slot " << s;
    }
}

// Mode 4 against the gap-matrix kernels, the matrix built from draw L.
TEST(NumbersModes, GapCouplesAsOnAMatrixBuiltFromL) {
    // The expected lists come from the gap-matrix builders on a matrix built over L..U, not the
    // table-wide one, so gaps restart at draw L.
    std::mt19937 rng(4102);
    const DrawData data = MakeData(drawtest::RandomTable(200, rng));
    for (int trial = 0; trial < 60; ++trial) {
        int L = static_cast<int>(rng() % 200) + 1, U = static_cast<int>(rng() % 200) + 1;
        if (L > U) std::swap(L, U);
        // Trials 0, 1 and 2 force intervals of one, two and three draws.
        if (trial < 3) U = L + trial;  // one, two and three draws
        const GapMatrix gaps = BuildGapMatrix(data.DrawTable, L, U);
        // Besides small gaps, g covers N - 1, N and N + 1 with N = U - L + 1: N is the gap a
        // never-drawn number reaches at the last row, and above it nothing should count.
        for (int g : {0, 1, 2, 3, 5, U - L, U - L + 1, U - L + 2}) {
            for (bool broken : {false, true}) {
                NumbersOptions o;
                o.Ecart = g;
                o.EcartsBrises = broken;
                // The broken form also reads PositionTable; the plain one works on the matrix
                // alone.
                const NumberListSet want = broken ? BuildBrokenGapCoupleLists(gaps, data.PositionTable, L, U, g)
                                                  : BuildGapCoupleLists(gaps, L, U, g);
                // ASSERT ends the test at the first mismatch, so one bad interval does not flood
                // the output.
                ASSERT_EQ(ComputeNumbersMode(data, NumbersMode::EcartsNums, o, L, U).Lists(), want)
                    << "L=" << L << " U=" << U << " g=" << g << " broken=" << broken;
            }
        }
    }
}

// EcartsNums over 40..90 must leave data.GapMatrix as it was: after the call it still matches a
// matrix built fresh over the whole 120-draw table.
TEST(NumbersModes, GapModeLeavesTheSharedMatrixAlone) {
    std::mt19937 rng(7);
    const DrawData data = MakeData(drawtest::RandomTable(120, rng));
    const GapMatrix before = BuildGapMatrix(data.DrawTable, 1, 120);
    NumbersOptions o;
    o.Ecart = 2;
    ComputeNumbersMode(data, NumbersMode::EcartsNums, o, 40, 90);
    for (int r = 0; r < 120; ++r)
        for (int i = 0; i < 70; ++i) ASSERT_EQ(data.GapMatrix.At(r, i), before.At(r, i));
}

// ---- Row texts ----

struct RowCase {
    const char* name;
    NumbersMode mode;
    int L, U;
    // A 0-based index into the rows of NumbersRows: 69 is number 70, and 1 is multiplier slot 1,
    // value 2.
    int item;
    QStringList simple;  // columns 1..12 in "Ratio Simple"
    QString graphic;     // column 3 in "Ratio Graphique"
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class RowTexts : public ::testing::TestWithParam<RowCase> {};

TEST_P(RowTexts, Columns) {
    const RowCase& c = GetParam();
    const DrawData data = MakeData(HandTable());
    // Every case runs with default options, so Numeros gives the plain count.
    const std::vector<NumbersRow> rows = NumbersRows(ComputeNumbersMode(data, c.mode, {}, c.L, c.U), c.L, c.U);
    const NumbersRow& row = rows[static_cast<size_t>(c.item)];
    const NumbersRowTexts simple = FormatNumbersRow(row, RatioDisplay::Simple, data.DrawTable);
    ASSERT_EQ(simple.Cells.size(), NumbersColumnCount);
    // Column 0 stays empty in the formatted cells, which is why the cases list columns 1..12 only.
    EXPECT_EQ(simple.Cells[0], QString());
    EXPECT_EQ(simple.Cells.mid(1), c.simple) << c.name;
    // The simple display reports Progress -1; Graphique puts the ratio in hundredths both as the
    // text of column 3 and as Progress, so 5 outputs of 8 give 6250.
    EXPECT_EQ(simple.Progress, -1);
    const NumbersRowTexts graphic = FormatNumbersRow(row, RatioDisplay::Graphique, data.DrawTable);
    EXPECT_EQ(graphic.Cells[3], c.graphic) << c.name;
    EXPECT_EQ(graphic.Progress, c.graphic.toInt());
    // Only the ratio column changes with the display.
    QStringList rest = graphic.Cells;
    // Copies the simple ratio into the graphic cells, so the whole lists can be compared at once.
    rest[3] = simple.Cells[3];
    EXPECT_EQ(rest, simple.Cells);
}

// Each row reads: value, count, ratio, date of the last output, then gap figures with the mean in
// column 8 and the median in column 9, and the longest run in column 12; the bracketed pairs give
// a draw span, and a number never drawn shows -1 as its median.
const RowCase kRowCases[] = {
    // 70 at rows 0, 2, 4, 5, 7: gaps 0, 1, 1, 0, 1.
    {"70", NumbersMode::Numeros, 1, 8, 69,
     {"70", "5", "62,50% ", "mercredi 8 janvier 2020", "0", "1", "0", "0,60", "1", "1  (3 8)", "1", "2  (1 6)"}, "6250"},
    // 65 at rows 1, 2, 3, 7: gaps 1, 0, 0, 3; median 0,5; 2 is the gap passed most without an output.
    {"65", NumbersMode::Numeros, 1, 8, 64,
     {"65", "4", "50,00% ", "mercredi 8 janvier 2020", "0", "0", "2", "1", "0,5", "3  (1 8)", "1", "3  (1 4)"}, "5000"},
    // Never drawn: every gap value is the interval's length.
    {"never", NumbersMode::Numeros, 1, 8, 29,
     {"30", "0", "00,00% ", "Pas encore sorti ", "8", "8", "8", "8", "-1", "8  (1 0)", "0", "0  (1 0)"}, "0"},
    // Drawn in every draw.
    {"always", NumbersMode::Numeros, 1, 8, 0,
     {"1", "8", "100,00% ", "mercredi 8 janvier 2020", "0", "0", "0", "0", "0", "0  (1 1)", "8", "8  (1 8)"}, "10000"},
    // N = 1 with the number drawn there.
    {"one draw", NumbersMode::Numeros, 4, 4, 65,
     {"66", "1", "100,00% ", "lundi 6 janvier 2020", "0", "0", "0", "0", "0", "0  (1 4)", "1", "1  (1 4)"}, "10000"},
    // Multiplier 2 at rows 0, 3, 5, then a current gap of 2 that ties the longest.
    {"multiplier 2", NumbersMode::Multiplicateurs, 1, 8, 1,
     {"2", "3", "37,50% ", "mardi 7 janvier 2020", "2", "1", "0", "1", "1", "2  (2 6)", "0", "1  (3 6)"}, "3750"},
};

INSTANTIATE_TEST_SUITE_P(Fixture, RowTexts, ::testing::ValuesIn(kRowCases));

// RatioHundredths rounds count * 10000 / n half away from zero: 1 of 32 is 312.5 and becomes 313,
// 1 of 800 is 12.5 and becomes 13; the simple text pads to two integer digits with a comma and a
// trailing space.
TEST(NumbersRowTexts, RatioRounding) {
    struct Case {
        int count, n;
        int hundredths;
        const char* simple;
    } cases[] = {
        {20, 70, 2857, "28,57% "},
        {1, 32, 313, "03,13% "},  // 3.125: a tie, away from zero
        {1, 3, 3333, "33,33% "},
        {2, 3, 6667, "66,67% "},
        {1, 8, 1250, "12,50% "},
        {1, 800, 13, "00,13% "},  // 0.125
        {3, 800, 38, "00,38% "},  // 0.375
        {9999, 29500, 3389, "33,89% "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RatioHundredths(c.count, c.n), c.hundredths) << c.count << "/" << c.n;
        NumbersRow row;
        row.Value = 1;
        row.N = c.n;
        row.LastRow = c.n - 1;
        row.Stats.NbSorties = static_cast<int16_t>(c.count);
        row.Stats.Ecart = 0;
        DrawTable t = HandTable();
        while (t.Count() < c.n) t.Append(t.Row(0));
        EXPECT_EQ(FormatNumbersRow(row, RatioDisplay::Simple, t).Cells[3], QString(c.simple));
    }
}

// Column 8 shows SommeEcarts / NbSorties rounded to two decimals, half away from zero, with
// trailing zeros dropped: 29 / 4 is 7,25, 19 / 3 is 6,33 and 14 / 2 is 7. Column 9 shows
// EcartMedian with a comma.
TEST(NumbersRowTexts, MeanAndMedianForms) {
    struct Case {
        int sum, count;
        double median;
        const char* em;
        const char* ei;
    } cases[] = {
        {14, 2, 7, "7", "7"}, {29, 4, 6.5, "7,25", "6,5"}, {19, 3, 6, "6,33", "6"}, {2, 3, 0, "0,67", "0"},
        {1, 8, 0, "0,13", "0"},  // 0.125: a tie, away from zero
    };
    const DrawTable t = HandTable();
    for (const Case& c : cases) {
        NumbersRow row;
        row.N = 8;
        row.LastRow = 7;
        row.Stats.NbSorties = static_cast<int16_t>(c.count);
        row.Stats.SommeEcarts = c.sum;
        row.Stats.EcartMedian = c.median;
        const QStringList cells = FormatNumbersRow(row, RatioDisplay::Simple, t).Cells;
        EXPECT_EQ(cells[8], QString(c.em));
        EXPECT_EQ(cells[9], QString(c.ei));
    }
}

// With Annonces after 70 over 1..8, rows sort by count descending and ties by value ascending:
// 1..18 with 4, then 62, 65 and 66 with 2, then 63 and 70 with 1, then every zero count in number
// order.
TEST(NumbersRows, ByCountThenValue) {
    const DrawData data = MakeData(HandTable());
    NumbersOptions o;
    o.Numero = 70;
    const std::vector<NumbersRow> rows = NumbersRows(ComputeNumbersMode(data, NumbersMode::Annonces, o, 1, 8), 1, 8);
    std::vector<int> values;
    // OrderByCountThenValue returns indices into rows; they are mapped to values here.
    for (int i : OrderByCountThenValue(rows)) values.push_back(rows[static_cast<size_t>(i)].Value);
    std::vector<int> want;
    for (int n = 1; n <= 18; ++n) want.push_back(n);
    for (int n : {62, 65, 66, 63, 70}) want.push_back(n);
    for (int n = 19; n <= 69; ++n)
        if (n != 62 && n != 63 && n != 65 && n != 66) want.push_back(n);
    EXPECT_EQ(values, want);
}

// ---- The interval label ----

DrawTable LabelTable() {
    using drawtest::MakeDraw;
    DrawTable t;
    // MakeDraw takes a yyyymmdd date and the draw's index within that day.
    t.Append(MakeDraw(20030830, 1));  // row 0, draw 1
    t.Append(MakeDraw(20030831, 1));  // draw 2
    t.Append(MakeDraw(20030901, 1));  // draw 3
    t.Append(MakeDraw(20030901, 2));  // draw 4
    t.Append(MakeDraw(20030902, 1));  // draw 5: its day has no second draw here
    t.Append(MakeDraw(20030903, 1));  // draw 6
    t.Append(MakeDraw(20030903, 2));  // draw 7
    t.Append(MakeDraw(20030904, 1));  // draw 8, the latest
    return t;
}

// A single draw gets le premier or le second when its day holds two draws; draw 8, the latest,
// gets le premier though its day holds one, and draw 5 gets neither. Two draws of one day share a
// single date line.
TEST(NumerosIntervalLabel, Forms) {
    const DrawTable t = LabelTable();
    struct Case {
        int L, U;
        const char* label;
    } cases[] = {
        {1, 1, "Statistiques sur 1 tirage\nle samedi 30 août 2003"},
        {3, 3, "Statistiques sur 1 tirage\nle premier\ndu lundi 1 septembre 2003"},
        {4, 4, "Statistiques sur 1 tirage\nle second\ndu lundi 1 septembre 2003"},
        {5, 5, "Statistiques sur 1 tirage\nle mardi 2 septembre 2003"},
        {8, 8, "Statistiques sur 1 tirage\nle premier\ndu jeudi 4 septembre 2003"},  // the latest draw
        {3, 4, "Statistiques sur les 2 tirages\ndu lundi 1 septembre 2003"},
        {4, 5, "Statistiques sur 2 tirages\ndu #2 lundi 1 septembre 2003\nau #1 mardi 2 septembre 2003"},
        {1, 2, "Statistiques sur 2 tirages\ndu samedi 30 août 2003\nau dimanche 31 août 2003"},
        {2, 7, "Statistiques sur 6 tirages\ndu dimanche 31 août 2003\nau #2 mercredi 3 septembre 2003"},
        {1, 8, "Statistiques sur 8 tirages\ndu samedi 30 août 2003\nau #1 jeudi 4 septembre 2003"},
        {3, 8, "Statistiques sur 6 tirages\ndu #1 lundi 1 septembre 2003\nau #1 jeudi 4 septembre 2003"},
    };
    // fromUtf8 is needed because the labels hold accented month names such as août.
    for (const Case& c : cases)
        EXPECT_EQ(NumerosIntervalLabel(t, c.L, c.U), QString::fromUtf8(c.label)) << c.L << ".." << c.U;
}

}  // namespace
