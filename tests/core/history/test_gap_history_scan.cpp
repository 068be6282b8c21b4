/*
 * Checks ScanGapHistory, which turns the sorted output rows of one item and a 1-based draw
 * interval into per-gap tallies and per-row tables, in three ways. Hand-worked ten-draw patterns
 * compare only the fields each case sets. A few direct tests pin the row table and the edges of
 * the interval. An Oracle rebuilds every field from the definitions, so it can be compared in full
 * on the worked and on random patterns. Draw n is row n - 1, and patterns use x for an output and
 * . for an absence.
 */
#include "HistoryTestSupport.h"

#include "history/GapHistoryScan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>

using historytest::Outputs;

namespace {

// ---- The worked examples: draws 1..10, x = the item came out. ----
// Every value written here is either quoted with the example or derived by hand from the
// definitions; a case only lists the values it pins down.
struct WorkedCase {
    // Unset optionals are skipped by ExpectIfGiven. A set but empty map (HM4 = GapMap{} below)
    // still asserts that the scan produced no entries at all.
    const char* pattern;
    std::optional<GapMap> EDB{};
    std::optional<GapMap> EDA{};
    std::optional<GapMap> ERC{};
    std::optional<GapMap> HE{};
    std::optional<GapMap> HR{};
    std::optional<GapMap> HSR{};
    std::optional<GapMap> HSP{};
    std::optional<GapMap> HRB{};
    std::optional<GapMap> HM4{};
    std::optional<GapMap> BPE{};
    std::optional<GapMap> SRM{};
    std::optional<GapMap> SRMT{};
    std::optional<GapMap> SPM{};
    std::optional<GapMap> SPMT{};
    std::optional<GapMapMap> EAB{};
    std::optional<GapMapMap> EABT{};
    std::optional<GapMapMap> ERB{};
    std::optional<GapMapMap> ERBT{};
    std::optional<GapMapMap> DE{};
    std::optional<GapMapMap> DET{};
    std::optional<std::vector<int32_t>> HLA{};
    std::optional<std::vector<int32_t>> HLB{};
};

// Lets gtest name each parameterised case by its pattern instead of printing the raw bytes of the
// struct.
void PrintTo(const WorkedCase& c, std::ostream* os) { *os << c.pattern; }

// Inclusive on both ends: Range(3, 10) gives the eight values 3..10, as HLB of the first case
// expects.
std::vector<int32_t> Range(int from, int to) {
    std::vector<int32_t> v;
    for (int i = from; i <= to; ++i) v.push_back(i);
    return v;
}

// Map with keys 0..rows-1, each set to value(key); a captureless lambda converts to the pointer,
// so Every(10, [](int d) { return d + 1; }) gives {0:1, ..., 9:10}.
GapMap Every(int rows, int (*value)(int)) {
    GapMap m;
    for (int d = 0; d < rows; ++d) m[d] = static_cast<int16_t>(value(d));
    return m;
}

// Map keys here are 0-based rows. EDB {0:3} in the first case comes from the leading outputs on
// rows 0 and 1, the later one recording 1 + 2 = 3.
std::vector<WorkedCase> WorkedCases() {
    std::vector<WorkedCase> cases;
    // HLB adds to HLA the draws 5, 7 and 10: outputs that break a gap and are not followed by
    // another output. The leading outputs of draws 1 and 2 are in neither list.
    cases.push_back({
        .pattern = "xx..x.x..x",
        .EDB = GapMap{{0, 3}, {1, 7}, {2, 10}},
        .EDA = GapMap{{1, 8}, {2, 9}},
        .ERC = GapMap{{0, 3}, {1, 1}, {2, 0}},
        .HE = GapMap{{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 0}, {5, 1}, {6, 0}, {7, 1}, {8, 2}, {9, 0}},
        .HR = GapMap{{0, 0}, {1, 0}, {2, -1}, {3, 3}, {4, 1}, {5, 5}, {6, 2}, {7, 1}, {8, 4}, {9, 3}},
        .HSR = GapMap{{0, -1}, {1, -2}, {3, -1}, {5, 2}, {8, -2}},
        .HSP = GapMap{{0, 1}, {1, 2}},
        .HRB = GapMap{{0, 0}, {1, 0}, {2, 1}, {3, 0}, {8, 0}},
        .HM4 = GapMap{{0, 1}, {1, 1}},
        .BPE = GapMap{{0, 2}, {1, 1}, {2, 2}},
        .SRM = GapMap{{0, 2}, {1, 1}, {2, 2}},
        .SRMT = GapMap{{0, 2}, {1, 6}, {2, 9}},
        .SPM = GapMap{{0, 2}, {1, 1}, {2, 1}},
        .SPMT = GapMap{{0, 2}, {1, 6}, {2, 9}},
        .EAB = GapMapMap{{0, {{0, 2}}}, {1, {{5, 1}}}, {2, {{3, 1}, {4, 1}}}},
        .EABT = GapMapMap{{0, {{0, 1}}}, {1, {{5, 5}}}, {2, {{3, 3}, {4, 8}}}},
        .ERB = GapMapMap{{0, {{0, 2}}}, {1, {{1, 1}}}, {2, {{0, 2}}}},
        .ERBT = GapMapMap{{0, {{0, 1}}}, {1, {{1, 2}}}, {2, {{0, 8}}}},
        .DE = GapMapMap{{1, {{1, 1}, {2, 2}}}, {2, {{3, 1}, {4, 1}}}},
        .DET = GapMapMap{{1, {{1, 7}, {2, 5}}}, {2, {{3, 3}, {4, 8}}}},
        .HLA = std::vector<int32_t>{3, 4, 6, 8, 9},
        .HLB = Range(3, 10),
    });
    // Three breaks of gap 2, three draws apart, form one perfect run SPM {2:3}. Its latest break
    // stands on draw 9, the draw before the output of draw 10.
    cases.push_back({
        .pattern = "x..x..x..x",
        .ERC = GapMap{{0, 3}, {1, 3}, {2, 0}},
        .HR = GapMap{{0, 0}, {1, -1}, {2, 2}, {3, 1}, {4, -2}, {5, 2}, {6, 2}, {7, -3}, {8, 2}, {9, 3}},
        .HSR = GapMap{{0, -1}, {2, -1}, {5, -2}, {8, -3}},
        .HSP = GapMap{{0, 1}, {2, 1}, {5, 2}, {8, 3}},
        .HRB = GapMap{{0, 0}, {2, 0}, {5, 0}, {8, 0}},
        .HM4 = GapMap{{0, 1}},
        .BPE = GapMap{{0, 1}, {2, 3}},
        .SPM = GapMap{{0, 1}, {2, 3}},
        .SPMT = GapMap{{0, 1}, {2, 9}},
        .EAB = GapMapMap{{0, {{0, 1}}}, {2, {{2, 3}}}},
        .DE = GapMapMap{{1, {{1, 1}, {2, 2}}}, {2, {{2, 3}}}},
        .HLB = Range(2, 10),
    });
    // No draw opens with an output and no output is followed by another, so HistoMap4 stays empty
    // and every draw, absent or breaking, lands in HLB.
    cases.push_back({
        .pattern = "..x..x..x.",
        .HR = GapMap{{0, -1}, {1, 1}, {2, -1}, {3, -2}, {4, 2}, {5, -2}, {6, -3}, {7, 2}, {8, -3}, {9, -4}},
        .HSP = GapMap{{1, 1}, {4, 2}, {7, 3}},
        .HM4 = GapMap{},
        .SRMT = GapMap{{2, 8}},
        .SPM = GapMap{{2, 3}},
        .SPMT = GapMap{{2, 8}},
        .EAB = GapMapMap{{2, {{1, 1}, {2, 2}}}},
        .HLB = Range(1, 10),
    });
    // Draw 6 breaks gap 0 right after draw 5. Its relative gap is 0, so it extends the leading
    // pair into a relative run of 3 (SRM {0:3}).
    cases.push_back({
        .pattern = "xx..xx....",
        .EDB = GapMap{{0, 6}, {2, 5}},
        .HR = GapMap{{0, 0}, {1, 0}, {2, -1}, {3, 3}, {4, 2}, {5, 1}, {6, -2}, {7, 1}, {8, -1}, {9, -1}},
        .HSR = GapMap{{0, -1}, {1, -2}, {3, -1}, {4, -3}},
        .HM4 = GapMap{{0, 1}, {1, 1}, {4, 1}},
        .SRM = GapMap{{0, 3}, {2, 1}},
        .SRMT = GapMap{{0, 5}, {2, 4}},
        .SPM = GapMap{{0, 2}, {2, 1}},
        .EAB = GapMapMap{{0, {{0, 2}, {2, 1}}}, {2, {{3, 1}}}},
    });
    // Every row is leading, so each break is of gap 0 and no row is absent or listed as broken;
    // EDB {0:11} is the last row 9 plus 2.
    cases.push_back({
        .pattern = "xxxxxxxxxx",
        .EDB = GapMap{{0, 11}},
        .EDA = GapMap{},
        .ERC = GapMap{},
        .HR = Every(10, [](int) { return 0; }),
        .HSR = Every(10, [](int d) { return -(d + 1); }),
        .HSP = Every(10, [](int d) { return d + 1; }),
        .HRB = Every(10, [](int) { return 0; }),
        .HM4 = Every(10, [](int) { return 1; }),
        .BPE = GapMap{{0, 10}},
        .SRM = GapMap{{0, 10}},
        .SRMT = GapMap{{0, 10}},
        .SPM = GapMap{{0, 10}},
        .EAB = GapMapMap{{0, {{0, 10}}}},
        .ERB = GapMapMap{{0, {{0, 10}}}},
        .DE = GapMapMap{},
        .HLA = std::vector<int32_t>{},
        .HLB = std::vector<int32_t>{},
    });
    {
        // Row d has gap d + 1 and no earlier row shares it, so the distance is d - (lo - 1) - 1 =
        // d: gap m gets distance m - 1 and EDA m.
        GapMap eda;
        GapMapMap de;
        for (int m = 1; m <= 10; ++m) {
            eda[m] = static_cast<int16_t>(m);
            de[m][m - 1] = 1;
        }
        cases.push_back({
            .pattern = "..........",
            .EDB = GapMap{},
            .EDA = eda,
            .HR = Every(10, [](int) { return -1; }),
            .HSR = GapMap{},
            .BPE = GapMap{},
            .SRM = GapMap{},
            .SPM = GapMap{},
            .DE = de,
            .HLA = Range(1, 10),
            .HLB = Range(1, 10),
        });
    }
    // HR of a row followed by a breaking output holds that break's absolute gap. Gap 0 breaks on
    // row 5 after the leading output of row 0, so row 4 holds 5 - 0 - 2 = 3.
    cases.push_back({
        .pattern = "x.x.xx....",
        .ERC = GapMap{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}},
        .HR = GapMap{{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 3}, {5, 1}, {6, 1}, {7, -1}, {8, -1}, {9, -1}},
        .HSR = GapMap{{0, -1}, {1, -1}, {3, -2}, {4, 2}},
        .HSP = GapMap{{0, 1}, {1, 1}, {3, 2}},
        .HRB = GapMap{{0, 0}, {1, 0}, {2, 1}, {3, 0}},
        .HM4 = GapMap{{0, 1}, {4, 1}},
        .EAB = GapMapMap{{0, {{0, 1}, {3, 1}}}, {1, {{1, 2}}}},
        .ERB = GapMapMap{{0, {{0, 1}, {1, 1}}}, {1, {{0, 2}}}},
        .HLB = std::vector<int32_t>{2, 3, 4, 6, 7, 8, 9, 10},
    });
    return cases;
}

// Runs the scan test once per worked case.
class WorkedExamples : public ::testing::TestWithParam<WorkedCase> {};

// Compares only when the case sets the field; name labels any failure with the short field name.
template <class T>
void ExpectIfGiven(const std::optional<T>& expected, const T& actual, const char* name) {
    if (expected) {
        EXPECT_EQ(*expected, actual) << name;
    }
}
// Relies on a local named c being in scope, and stringises the field name for the failure message.
#define EXPECT_FIELD(field, value) ExpectIfGiven(c.field, value, #field)

TEST_P(WorkedExamples, ScanGivesTheQuotedAndDerivedValues) {
    const WorkedCase& c = GetParam();
    // The interval is the whole ten-draw pattern, draws 1..10.
    const GapHistoryScan s = ScanGapHistory(Outputs(c.pattern), 1, 10);
    EXPECT_FIELD(EDB, s.EcartDernierBris);
    EXPECT_FIELD(EDA, s.EcartDernierAtteint);
    EXPECT_FIELD(ERC, s.EcartRelatifCourant);
    EXPECT_FIELD(HE, s.HistoEcart);
    EXPECT_FIELD(HR, s.HistoRelatif);
    EXPECT_FIELD(HSR, s.HistoSuiteRelative);
    EXPECT_FIELD(HSP, s.HistoSuiteParfaite);
    EXPECT_FIELD(HRB, s.HistoRelatifBris);
    EXPECT_FIELD(HM4, s.HistoMap4);
    EXPECT_FIELD(BPE, s.BrisesParEcart);
    EXPECT_FIELD(SRM, s.SuiteRelativeMax);
    EXPECT_FIELD(SRMT, s.SuiteRelativeMaxTirage);
    EXPECT_FIELD(SPM, s.SuiteParfaiteMax);
    EXPECT_FIELD(SPMT, s.SuiteParfaiteMaxTirage);
    EXPECT_FIELD(EAB, s.EcartsAbsolusBris);
    EXPECT_FIELD(EABT, s.EcartsAbsolusBrisTirage);
    EXPECT_FIELD(ERB, s.EcartsRelatifsBris);
    EXPECT_FIELD(ERBT, s.EcartsRelatifsBrisTirage);
    EXPECT_FIELD(DE, s.DistancesEcart);
    EXPECT_FIELD(DET, s.DistancesEcartTirage);
    EXPECT_FIELD(HLA, s.HistoLignesAbsents);
    EXPECT_FIELD(HLB, s.HistoLignesBrises);
}

INSTANTIATE_TEST_SUITE_P(Draws1To10, WorkedExamples, ::testing::ValuesIn(WorkedCases()));

TEST(GapHistoryScan, RowsOfTheTableFollowTheOutputs) {
    // Three absences, an output, two absences, two outputs in a row.
    const GapHistoryScan s = ScanGapHistory(Outputs("...x..xx"), 1, 8);
    // Field order as the Oracle builds them: came out, gap of the previous draw (0 on the first),
    // gap, run of outputs ending here, and whether every draw so far in the interval came out.
    const std::vector<ScanDraw> expected = {
        {false, 0, 1, 0, false}, {false, 1, 2, 0, false}, {false, 2, 3, 0, false}, {true, 3, 0, 1, false},
        {false, 0, 1, 0, false}, {false, 1, 2, 0, false}, {true, 2, 0, 1, false},  {true, 0, 0, 2, false},
    };
    EXPECT_EQ(s.Draws, expected);
    // An interval that opens with the item: "EctP" 0 and a run of 1 on its first row.
    const GapHistoryScan opening = ScanGapHistory(Outputs("x."), 1, 2);
    // An opening output has no draw before it, so its previous gap is 0 as well.
    EXPECT_EQ(opening.Draws.front(), (ScanDraw{true, 0, 0, 1, true}));
}

TEST(GapHistoryScan, OutputsOutsideTheIntervalAreSkipped) {
    // Rows 0..19; the interval is draws 6..10 (rows 5..9).
    const std::vector<int16_t> before = Outputs("xxxx................");
    // Outputs on rows 0..3 all fall before row 5, so the scan sees five absences and no breaks.
    const GapHistoryScan allBefore = ScanGapHistory(before, 6, 10);
    EXPECT_TRUE(allBefore.BrisesParEcart.IsEmpty());
    EXPECT_EQ(allBefore.HistoLignesAbsents, Range(1, 5));
    // Each absent row reaches its gap once and that gap has never broken, so the count 1 is stored
    // negated.
    EXPECT_EQ(allBefore.HistoRelatif, (GapMap{{5, -1}, {6, -1}, {7, -1}, {8, -1}, {9, -1}}));

    // Out on rows 3, 5, 6 and 11: rows 5 and 6 open the interval, row 11 lies after it.
    const GapHistoryScan s = ScanGapHistory(Outputs("...x.xx....x"), 6, 10);
    EXPECT_EQ(s.BrisesParEcart, (GapMap{{0, 2}}));
    // The last leading output sits on row 6, and a leading break records its row plus 2.
    EXPECT_EQ(s.EcartDernierBris, (GapMap{{0, 8}}));
    EXPECT_EQ(s.HistoMap4, (GapMap{{5, 1}, {6, 1}}));
    // Absent rows 7, 8 and 9 are positions 3..5 of the interval (row - inf + 2).
    EXPECT_EQ(s.HistoLignesAbsents, (std::vector<int32_t>{3, 4, 5}));
}

TEST(GapHistoryScan, EmptyAndSingleDrawIntervals) {
    // sup below inf yields a default-constructed scan, compared whole.
    EXPECT_EQ(ScanGapHistory(Outputs("x.x"), 3, 2), GapHistoryScan{});

    const GapHistoryScan out = ScanGapHistory(Outputs("x"), 1, 1);
    EXPECT_EQ(out.Draws, (std::vector<ScanDraw>{{true, 0, 0, 1, true}}));
    // A lone leading output on row 0 gives 0 + 2 = 2 and adds no row to HLB.
    EXPECT_EQ(out.EcartDernierBris, (GapMap{{0, 2}}));
    EXPECT_TRUE(out.HistoLignesBrises.empty());

    const GapHistoryScan absent = ScanGapHistory(Outputs("."), 1, 1);
    EXPECT_EQ(absent.Draws, (std::vector<ScanDraw>{{false, 0, 1, 0, false}}));
    EXPECT_EQ(absent.HistoRelatif, (GapMap{{0, -1}}));
    // An absent draw goes into HLB as well as HLA.
    EXPECT_EQ(absent.HistoLignesBrises, (std::vector<int32_t>{1}));
}

// ---- Oracle: the record written straight from the definitions, event by event. ----

struct BreakEvent {
    int row = 0;        // the output
    // Gap broken: that of the previous row, or 0 when every row of the interval so far came out.
    int gap = 0;
    bool leading = false;
    // Rows between this break and the previous one of the same gap; stays 0 for leading breaks.
    int absolute = 0;
    // Reaches of the gap since it last broke, up to the row before, minus one; stays 0 for leading
    // breaks.
    int relative = 0;
};

// Each helper rescans rows from lo, trading speed for being written straight from the definitions.
// Breaks are appended in row order, so lastBreakBefore sees them sorted.
GapHistoryScan Oracle(const std::vector<int16_t>& outputs, int inf, int sup) {
    GapHistoryScan s;
    // Empty interval gives the same default scan that the scan test expects for sup < inf.
    if (sup < inf) return s;
    // Work in 0-based rows: draw n is row n - 1.
    const int lo = inf - 1;
    const int hi = sup - 1;
    // binary_search requires outputs sorted ascending.
    const auto out = [&](int d) { return std::binary_search(outputs.begin(), outputs.end(), static_cast<int16_t>(d)); };
    // The gap: absences since the previous output, the draw before the interval counting as one.
    const auto gapAt = [&](int d) {
        int g = 0;
        // Stops at an output or at lo, so an output row has gap 0 and an all-absent prefix of k
        // rows has gap k.
        for (int j = d; j >= lo && !out(j); --j) ++g;
        return g;
    };
    // True only while every row from lo through d is an output; reaches treats such rows as never
    // reaching a gap.
    const auto leadingAt = [&](int d) {
        for (int j = lo; j <= d; ++j)
            if (!out(j)) return false;
        return true;
    };
    const auto reaches = [&](int j) { return !leadingAt(j); };

    std::vector<BreakEvent> breaks;  // in draw order
    // Keeps the last match over the whole list, so with rows appended in order it returns the
    // latest break of gap strictly before row.
    const auto lastBreakBefore = [&](int gap, int row) -> const BreakEvent* {
        const BreakEvent* found = nullptr;
        for (const BreakEvent& b : breaks)
            if (b.gap == gap && b.row < row) found = &b;
        return found;
    };
    // The rows that reached gap since it last broke, up to row (inclusive).
    const auto reachRows = [&](int gap, int row) {
        // row + 1 lets a break on row itself count as the last one.
        const BreakEvent* last = lastBreakBefore(gap, row + 1);
        std::vector<int> rows;
        // Starts at the break row itself, or at lo when the gap never broke.
        for (int j = last ? last->row : lo; j <= row; ++j)
            if (reaches(j) && gapAt(j) == gap) rows.push_back(j);
        return rows;
    };

    GapMap relativeRunAt, perfectRunAt;  // per gap, runs of the latest break
    std::map<int, std::vector<BreakEvent>> byGap;
    for (int d = lo; d <= hi; ++d) {
        const int g = gapAt(d);
        s.HistoEcart[d] = static_cast<int16_t>(g);
        const bool leading = leadingAt(d);
        int run = 0;
        for (int j = d; j >= lo && out(j); --j) ++run;
        // before is the gap an output on d breaks; the first row has none.
        const int before = d == lo ? 0 : gapAt(d - 1);
        // For an absent row g - 1 equals the previous row's gap, so the second field is the
        // previous gap in both cases.
        s.Draws.push_back(ScanDraw{out(d), static_cast<int16_t>(out(d) ? before : g - 1), static_cast<int16_t>(g),
                                   static_cast<int16_t>(run), leading});
        if (!out(d)) {
            // d - inf + 2 = d - lo + 1, the 1-based position in the interval.
            s.HistoLignesAbsents.push_back(d - inf + 2);
            s.HistoLignesBrises.push_back(d - inf + 2);
            continue;
        }
        BreakEvent b;
        b.row = d;
        b.gap = leading ? 0 : before;
        b.leading = leading;
        if (!leading) {
            const BreakEvent* previous = lastBreakBefore(b.gap, d);
            // Both branches give this break's standing row minus the previous one's minus 1. A
            // leading break stands on its own row, hence 2. Without one, the previous break counts
            // as standing on lo - 1. Example: row 5 after leading row 0 gives 5 - 0 - 2 = 3.
            b.absolute = !previous ? d - inf : d - previous->row - (previous->leading ? 2 : 1);
            // Only the row before reaching the gap gives 0.
            b.relative = static_cast<int>(reachRows(b.gap, d - 1).size()) - 1;
        }
        // Chains of breaks of the same gap: a relative run goes on while the relative gap is 0; a
        // perfect run also needs the absolute gap to equal the gap.
        std::vector<BreakEvent>& same = byGap[b.gap];
        same.push_back(b);
        int relativeRun = 0, perfectRun = 0;
        // Counts back through same-gap breaks, including the first one met with relative >= 1,
        // which ends the chain.
        for (int k = static_cast<int>(same.size()) - 1; k >= 0; --k) {
            ++relativeRun;
            if (k == 0 || same[static_cast<size_t>(k)].relative >= 1) break;
        }
        // Same walk, but a break whose absolute gap differs from its gap also ends the perfect
        // chain.
        for (int k = static_cast<int>(same.size()) - 1; k >= 0; --k) {
            ++perfectRun;
            const BreakEvent& e = same[static_cast<size_t>(k)];
            if (k == 0 || e.relative >= 1 || e.absolute != e.gap) break;
        }
        // Row the break is recorded against: the row before the output, or the output itself when
        // leading; drawNumber is its 1-based draw.
        const int standing = leading ? d : d - 1;
        const int drawNumber = standing + 1;
        // >= lets a later equal run replace the recorded draw.
        if (!s.SuiteRelativeMax.Contains(b.gap) || relativeRun >= s.SuiteRelativeMax[b.gap]) {
            s.SuiteRelativeMax[b.gap] = static_cast<int16_t>(relativeRun);
            s.SuiteRelativeMaxTirage[b.gap] = static_cast<int16_t>(drawNumber);
        }
        if (!s.SuiteParfaiteMax.Contains(b.gap) || perfectRun >= s.SuiteParfaiteMax[b.gap]) {
            s.SuiteParfaiteMax[b.gap] = static_cast<int16_t>(perfectRun);
            s.SuiteParfaiteMaxTirage[b.gap] = static_cast<int16_t>(drawNumber);
        }
        s.BrisesParEcart[b.gap] += 1;
        s.EcartsAbsolusBris[b.gap][b.absolute] += 1;
        s.EcartsAbsolusBrisTirage[b.gap][b.absolute] = static_cast<int16_t>(standing);
        s.EcartsRelatifsBris[b.gap][b.relative] += 1;
        if (leading) {
            s.HistoSuiteRelative[d] = static_cast<int16_t>(-relativeRun);
            s.HistoSuiteParfaite[d] = static_cast<int16_t>(perfectRun);
            s.HistoRelatifBris[d] = 0;
            s.EcartsRelatifsBrisTirage[0][0] = static_cast<int16_t>(d);
        } else {
            // A break with relative >= 1 stores relative + 1; a chained one stores its relative
            // run length negated.
            s.HistoSuiteRelative[standing] = static_cast<int16_t>(b.relative >= 1 ? b.relative + 1 : -relativeRun);
            const BreakEvent* previous = lastBreakBefore(b.gap, d);
            // -1 when no earlier break of this gap exists.
            const int previousStanding = previous ? (previous->leading ? previous->row : previous->row - 1) : -1;
            if (perfectRun >= 2) {
                // When a perfect run first reaches 2, the standing row of its first break is
                // marked 1.
                if (perfectRun == 2) s.HistoSuiteParfaite[previousStanding] = 1;
                s.HistoSuiteParfaite[standing] = static_cast<int16_t>(perfectRun);
            }
            int carrier;
            // With relative >= 1 the carrier is the next-to-last reach row before the output.
            // Otherwise it is the previous break's standing row if still free, else the row before
            // the output.
            if (b.relative >= 1) carrier = reachRows(b.gap, d - 1)[static_cast<size_t>(b.relative - 1)];
            else if (previous && !s.HistoRelatifBris.Contains(previousStanding)) carrier = previousStanding;
            else carrier = d - 1;
            s.HistoRelatifBris[carrier] = static_cast<int16_t>(b.relative);
            s.EcartsRelatifsBrisTirage[b.gap][b.relative] = static_cast<int16_t>(carrier);
            // An output followed by another inside the interval is flagged in HistoMap4 instead of
            // being listed among broken rows.
            if (d + 1 <= hi && out(d + 1)) s.HistoMap4[d] = 1;
            else s.HistoLignesBrises.push_back(d - inf + 2);
        }
        if (leading) s.HistoMap4[d] = 1;
        // A leading break records d + 2; another records d + 1, the 1-based draw of the output.
        s.EcartDernierBris[b.gap] = static_cast<int16_t>(d + (leading ? 2 : 1));
        breaks.push_back(b);
    }

    // Reach counts and their signs, then the absolute gap of the break that followed.
    for (int d = lo; d <= hi; ++d) {
        const int g = gapAt(d);
        if (leadingAt(d)) {
            s.HistoRelatif[d] = 0;
            continue;
        }
        // Reaches of g since it last broke; stored negative while g has no break at or before d.
        const int count = static_cast<int>(reachRows(g, d).size());
        const bool broken = lastBreakBefore(g, d + 1) != nullptr;
        s.HistoRelatif[d] = static_cast<int16_t>(broken ? count : -count);
        // A following breaking output overrides this with its absolute gap. find_if cannot miss,
        // since every output appended a break.
        if (d + 1 <= hi && out(d + 1) && !leadingAt(d + 1))
            s.HistoRelatif[d] = static_cast<int16_t>(std::find_if(breaks.begin(), breaks.end(), [&](const BreakEvent& b) {
                                                          return b.row == d + 1;
                                                      })->absolute);
    }
    // Per gap at the end: reaches since the last break, latest reaches and their distances.
    for (int d = lo; d <= hi; ++d) {
        if (!reaches(d)) continue;
        const int g = gapAt(d);
        // reachRows(g, hi) does not depend on d, so every reaching row of gap g writes the same
        // count of reaches since g last broke.
        s.EcartRelatifCourant[g] = static_cast<int16_t>(reachRows(g, hi).size());
        // Gap 0 gets no distance or last-reach entry.
        if (g == 0) continue;
        // lo - 1 when no earlier row has gap g, making t = d - lo.
        int previous = lo - 1;
        for (int j = d - 1; j >= lo; --j)
            if (gapAt(j) == g) {
                previous = j;
                break;
            }
        const int t = d - previous - 1;
        s.DistancesEcart[g][t] += 1;
        s.DistancesEcartTirage[g][t] = static_cast<int16_t>(d);
        s.EcartDernierAtteint[g] = static_cast<int16_t>(d + 1);
    }
    return s;
}

// Compares field by field, so one call reports each mismatching field on its own.
void ExpectSame(const GapHistoryScan& e, const GapHistoryScan& s) {
    EXPECT_EQ(e.EcartDernierBris, s.EcartDernierBris);
    EXPECT_EQ(e.EcartDernierAtteint, s.EcartDernierAtteint);
    EXPECT_EQ(e.EcartRelatifCourant, s.EcartRelatifCourant);
    EXPECT_EQ(e.EcartsRelatifsBris, s.EcartsRelatifsBris);
    EXPECT_EQ(e.EcartsRelatifsBrisTirage, s.EcartsRelatifsBrisTirage);
    EXPECT_EQ(e.EcartsAbsolusBris, s.EcartsAbsolusBris);
    EXPECT_EQ(e.EcartsAbsolusBrisTirage, s.EcartsAbsolusBrisTirage);
    EXPECT_EQ(e.DistancesEcart, s.DistancesEcart);
    EXPECT_EQ(e.DistancesEcartTirage, s.DistancesEcartTirage);
    EXPECT_EQ(e.SuiteRelativeMax, s.SuiteRelativeMax);
    EXPECT_EQ(e.SuiteRelativeMaxTirage, s.SuiteRelativeMaxTirage);
    EXPECT_EQ(e.SuiteParfaiteMax, s.SuiteParfaiteMax);
    EXPECT_EQ(e.SuiteParfaiteMaxTirage, s.SuiteParfaiteMaxTirage);
    EXPECT_EQ(e.HistoEcart, s.HistoEcart);
    EXPECT_EQ(e.HistoRelatif, s.HistoRelatif);
    EXPECT_EQ(e.HistoSuiteRelative, s.HistoSuiteRelative);
    EXPECT_EQ(e.HistoSuiteParfaite, s.HistoSuiteParfaite);
    EXPECT_EQ(e.HistoRelatifBris, s.HistoRelatifBris);
    EXPECT_EQ(e.HistoMap4, s.HistoMap4);
    EXPECT_EQ(e.HistoLignesAbsents, s.HistoLignesAbsents);
    EXPECT_EQ(e.HistoLignesBrises, s.HistoLignesBrises);
    EXPECT_EQ(e.BrisesParEcart, s.BrisesParEcart);
    EXPECT_EQ(e.Draws, s.Draws);
}

// Compares every field, including those the worked cases leave unset.
TEST(GapHistoryScan, OracleAgreesOnTheWorkedExamples) {
    for (const WorkedCase& c : WorkedCases()) {
        SCOPED_TRACE(c.pattern);
        ExpectSame(Oracle(Outputs(c.pattern), 1, 10), ScanGapHistory(Outputs(c.pattern), 1, 10));
    }
}

TEST(GapHistoryScan, MatchesTheOracleOnRandomPatternsAndIntervals) {
    // The fixed seed replays the same 1500 patterns on each run, and the trace names any failing
    // one with its interval.
    std::mt19937 rng(7102);
    const int rows = 90;
    for (int trial = 0; trial < 1500; ++trial) {
        // From rare to near-constant outputs, so that long gaps and long runs both occur.
        const double density = std::uniform_real_distribution<double>(0.03, 0.97)(rng);
        std::string pattern;
        for (int r = 0; r < rows; ++r) pattern += std::bernoulli_distribution(density)(rng) ? 'x' : '.';
        const int inf = std::uniform_int_distribution<int>(1, rows)(rng);
        // Intervals hold 1 to 61 draws and never pass row 90.
        const int sup = std::uniform_int_distribution<int>(inf, std::min(rows, inf + 60))(rng);
        SCOPED_TRACE(pattern + " [" + std::to_string(inf) + "," + std::to_string(sup) + "]");
        const std::vector<int16_t> outputs = Outputs(pattern);
        ExpectSame(Oracle(outputs, inf, sup), ScanGapHistory(outputs, inf, sup));
        // Stops at the first failing trial so one fault does not flood the log.
        if (::testing::Test::HasFailure()) break;
    }
}

}  // namespace
