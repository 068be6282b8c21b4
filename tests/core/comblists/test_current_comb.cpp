/*
 * Checks the statistics and helpers behind the current-combination panel. ComputeCombRankStats is
 * compared field by field, over random draws, with RefAcc, a rank accumulator written from the
 * definitions. CombStatsRows turns those statistics into the rows shown, and the caption and line
 * parsers must read back what is written. The rest covers grid sizes, searching the main list, the
 * position message, which row is shown and which cells are highlighted after a sort, double-click
 * actions, and the gain messages built from a pay table.
 */
#include "CombFixture.h"

#include "app/AppTexts.h"
#include "comblists/CombListsTexts.h"
#include "comblists/CurrentComb.h"
#include "draws/DrawDates.h"
#include "numbers/StatsDates.h"
#include "../../support/DrawTestSupport.h"

#include <gtest/gtest.h>

#include <random>

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

// The rank accumulator written from its definition: one output of the rank at row r of the
// interval that starts at draw `first`, then the end of the interval at draw `last`.
struct RefAcc {
    // last holds a 0-based row and stays -1 until the rank is first reached, while every ...Draw
    // field holds a 1-based draw number.
    int count = 0, last = -1, maxGap = 0, maxGapTies = 0, maxGapDraw = 0;
    int run = 0, maxRun = 0, maxRunTies = 0, maxRunDraw = 0, gap = 0;

    // Called in row order, once for each row that reaches this rank.
    void Step(int r, int first) {
        if (last == -1) {
            // The first gap counts the interval's draws before this one: with first 17 and row 20
            // (draw 21), it is 4.
            const int g = r - (first - 1);
            maxGap = g;
            maxGapTies += 1;
            maxGapDraw = r + 1;
            // The first output opens a run of 1 and sets both maxima, each with one tie dated at
            // this draw.
            run = 1;
            maxRun = 1;
            maxRunTies += 1;
            maxRunDraw = r + 1;
        } else {
            // Counts the draws strictly between the previous output and this one. A value of 0
            // means consecutive draws, which only lengthens the run.
            const int g = r - (last + 1);
            if (g == 0) {
                run += 1;
            } else {
                // A broken run is weighed against the longest. On a tie the recorded draw is where
                // this run ended (last + 1), except for runs of 1, which record the new output's
                // draw.
                if (maxRun < run) {
                    maxRun = run;
                    maxRunTies = 1;
                    maxRunDraw = last + 1;
                } else if (maxRun == run) {
                    maxRunTies += 1;
                    maxRunDraw = maxRun == 1 ? r + 1 : last + 1;
                }
                run = 1;
                // The gap is weighed the same way, and the latest draw wins a tie.
                if (g > maxGap) {
                    maxGap = g;
                    maxGapTies = 1;
                    maxGapDraw = r + 1;
                } else if (g == maxGap) {
                    maxGapTies += 1;
                    maxGapDraw = r + 1;
                }
            }
        }
        last = r;
        count += 1;
    }
    void Close(int first, int lastDraw) {
        // The trailing gap is the whole interval length when the rank is never reached, otherwise
        // the draws after the last output. For 51..100 with a last output at draw 97, that gives
        // 3.
        const int e = last == -1 ? lastDraw - first + 1 : lastDraw - (last + 1);
        gap = e;
        // An unbroken run at the end is dated at the interval's last draw.
        const int runDraw = e == 0 ? lastDraw : last + 1;
        if (run > maxRun) {
            maxRun = run;
            maxRunTies = 1;
            maxRunDraw = runDraw;
        } else if (run == maxRun) {
            // A tie with a maximum of 1 adds no tie. A never-reached rank has run and maxRun both
            // 0, so it gets one tie dated at draw 0.
            if (maxRun != 1) maxRunTies += 1;
            maxRunDraw = runDraw;
        }
        // With no trailing gap the run stays open, so Suite keeps its length and no gap is
        // weighed.
        if (e == 0) return;
        run = 0;
        if (e > maxGap) {
            maxGap = e;
            maxGapTies = 1;
            // A trailing gap is dated at last + 1, which is 0 for a never-reached rank. Over 5..10
            // with no output, that ends with EcartMax 6, one tie, draw 0.
            maxGapDraw = last + 1;
        } else if (e == maxGap) {
            maxGapTies += 1;
            maxGapDraw = last + 1;
        }
    }
};

TEST(CombRankStats, EveryMatchCountFollowsItsDefinitionOverRandomDraws) {
    std::mt19937 rng(20240611);
    const DrawTable table = drawtest::RandomTable(160, rng);
    struct Interval {
        int Inf, Sup;
    };
    // The intervals cover the whole table, a middle part, a single draw and the last two draws.
    for (const Interval iv : {Interval{1, 160}, Interval{17, 121}, Interval{60, 60}, Interval{159, 160}}) {
        const NumberListSet sorties = BuildIntervalOutputLists(table, iv.Inf, iv.Sup);
        for (int k = 2; k <= 10; ++k) {
            std::vector<int> pool(70);
            std::iota(pool.begin(), pool.end(), 1);
            std::shuffle(pool.begin(), pool.end(), rng);
            std::vector<int> numbers(pool.begin(), pool.begin() + k);
            std::sort(numbers.begin(), numbers.end());

            std::array<RefAcc, 11> ref{};
            // Rows are 0-based, so draw Inf is row Inf - 1. d counts how many of the k numbers the
            // row holds, which is the rank the row reaches.
            for (int r = iv.Inf - 1; r <= iv.Sup - 1; ++r) {
                int d = 0;
                for (int n : numbers)
                    for (int slot = 0; slot < 20; ++slot) d += table.Row(r).Numeros[slot] == n;
                // Each row reaches exactly one rank, so it steps exactly one of the eleven
                // accumulators.
                ref[std::size_t(d)].Step(r, iv.Inf);
            }
            // All eleven accumulators are closed, including ranks above k that can never be
            // reached.
            for (RefAcc& a : ref) a.Close(iv.Inf, iv.Sup);

            const CombRankStats stats = ComputeCombRankStats(sorties, iv.Inf, iv.Sup, numbers);
            for (int d = 0; d <= 10; ++d) {
                const GapRunState& s = stats[std::size_t(d)];
                const RefAcc& a = ref[std::size_t(d)];
                SCOPED_TRACE(testing::Message() << "interval " << iv.Inf << ".." << iv.Sup << ", k " << k << ", d " << d);
                EXPECT_EQ(s.NbSorties, a.count);
                EXPECT_EQ(s.Dernier, a.last);
                EXPECT_EQ(s.Ecart, a.gap);
                EXPECT_EQ(s.EcartMax, a.maxGap);
                EXPECT_EQ(s.NbEcartMax, a.maxGapTies);
                EXPECT_EQ(s.TirageEcartMax, a.maxGapDraw);
                EXPECT_EQ(s.Suite, a.run);
                EXPECT_EQ(s.SuiteMax, a.maxRun);
                EXPECT_EQ(s.NbSuiteMax, a.maxRunTies);
                EXPECT_EQ(s.TirageSuiteMax, a.maxRunDraw);
            }
        }
    }
}

// Draws 1..12; the pair 3-9 comes out in every draw of 5..10, so over that interval rank 2 is
// always reached and ranks 0 and 1 never.
DrawTable PairEveryDraw() {
    DrawTable table;
    for (int d = 1; d <= 12; ++d) {
        std::vector<int> numbers = {3, 9};
        if (d < 5 || d > 10) numbers = {4, 10};
        table.Append(drawtest::MakeDraw(20200500 + d, 1, numbers));
    }
    return table;
}

TEST(CombStatsRows, RanksAlwaysAndNeverReachedWithBothRatios) {
    const DrawTable table = PairEveryDraw();
    const NumberListSet sorties = BuildIntervalOutputLists(table, 5, 10);
    const std::vector<int> pair = {3, 9};
    const CombRankStats stats = ComputeCombRankStats(sorties, 5, 10, pair);
    const PayTable pay = MakePayTable(kStandardPrizes);
    // The date cell of a reached rank shows the long French date of its last output, draw 10 here.
    const QString lastDate = FrenchLongDate(*IntToDate(20200510));

    // With rangs on, each of a pair's three ranks gets a row. The cells are rank, outputs, ratio,
    // last date, gap, longest gap with ties and draw, current run, and longest run with ties and
    // draw.
    const auto bars = CombStatsRows(stats, pay, pair, true, RatioDisplay::Graphique, table, 5, 10);
    ASSERT_EQ(bars.size(), 3u);
    // For a rank never reached, the gap and longest gap are the interval length 6 with one tie at
    // draw 0, and the longest run is 0 with one tie at draw 0, exactly as RefAcc::Close yields.
    const QStringList never = {"0", "0", "0", U(CombListsTexts::JamaisSorti), "6", "6  (1 0)", "0", "0  (1 0)"};
    // Rank 2 is reached in every draw: six outputs, gap 0, longest gap 0 with one tie at draw 5
    // (the first output), and a run of 6 still open at draw 10.
    const QStringList always = {"2", "6", "10000", lastDate, "0", "0  (1 5)", "6", "6  (1 10)"};
    EXPECT_EQ(bars[0].Cells, never);
    EXPECT_EQ(bars[1].Cells[0], "1");
    EXPECT_EQ(bars[2].Cells, always);
    // In graphic mode the ratio is a progress value out of 10000, as the ratio cell shows. In text
    // mode the cell holds a percentage with two decimals, and Progress is -1.
    EXPECT_EQ(bars[0].Progress, 0);
    EXPECT_EQ(bars[2].Progress, 10000);
    // LastDraw is 0 for a rank never reached, otherwise the draw of its last output.
    EXPECT_EQ(bars[0].LastDraw, 0);
    EXPECT_EQ(bars[2].LastDraw, 10);

    const auto texts = CombStatsRows(stats, pay, pair, true, RatioDisplay::Simple, table, 5, 10);
    EXPECT_EQ(texts[0].Cells[2], U("00,00% "));
    EXPECT_EQ(texts[2].Cells[2], U("100,00% "));
    EXPECT_EQ(texts[2].Progress, -1);
}

TEST(CombStatsRows, WhichRanksShowWithAndWithoutRangs) {
    struct Case {
        const char* Name;
        PrizeScale Prizes;
        int K;
        bool Rangs;
        std::vector<int> Ranks;
    };
    // Without rangs only some ranks appear, for example 0 and 5 to 10 for ten numbers and rank 2
    // alone for pairs. With rangs every rank 0..k appears, in increasing order.
    const std::vector<Case> cases = {
        {"10 numbers, rank 0 pays", kStandardPrizes, 10, false, {0, 5, 6, 7, 8, 9, 10}},
        {"10 numbers, rangs", kStandardPrizes, 10, true, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"9 numbers", kStandardPrizes, 9, false, {0, 4, 5, 6, 7, 8, 9}},
        {"pairs", kStandardPrizes, 2, false, {2}},
        {"pairs, rangs", kStandardPrizes, 2, true, {0, 1, 2}},
        {"8 numbers with a hole", HolePrizes(), 8, false, {4, 5, 7, 8}},
    };
    const DrawTable table = PairEveryDraw();
    const NumberListSet sorties = BuildIntervalOutputLists(table, 1, 12);
    for (const Case& c : cases) {
        std::vector<int> numbers(std::size_t(c.K));
        std::iota(numbers.begin(), numbers.end(), 1);
        const CombRankStats stats = ComputeCombRankStats(sorties, 1, 12, numbers);
        std::vector<int> ranks;
        for (const CombStatsRow& row : CombStatsRows(stats, MakePayTable(c.Prizes), numbers, c.Rangs,
                                                     RatioDisplay::Graphique, table, 1, 12))
            ranks.push_back(row.Rang);
        EXPECT_EQ(ranks, c.Ranks) << c.Name;
    }
}

TEST(CombCaption, WrittenAndReadBack) {
    EXPECT_EQ(CombCaption(std::vector<int>{5, 12, 33}), U("Comb à 3 N:  5 12 33"));
    // The round trips for k 2..10 use the numbers 1, 8, 15 and so on, reaching 64 for k = 10.
    for (int k = 2; k <= 10; ++k) {
        std::vector<int> numbers;
        for (int j = 0; j < k; ++j) numbers.push_back(7 * j + 1);
        EXPECT_EQ(ParseCombLabel(CombCaption(numbers)), numbers) << "k " << k;
    }
    // Rejected: an empty or cut text, a count that is not a number or does not match the numbers
    // given, a number above 70, more than ten numbers, and a missing colon.
    for (const char* bad : {"", "Comb à", "Comb à x N:  1 2", "Comb à 3 N:  5 12", "Comb à 2 N:  5 71",
                            "Comb à 2 N:  5 12 14", "Comb à 11 N:  1 2 3 4 5 6 7 8 9 10 11", "Comb à 2 N  5 12"})
        EXPECT_EQ(ParseCombLabel(U(bad)), std::nullopt) << bad;
}

TEST(CombLine, NumbersBeforeTheCount) {
    // A line holds the two-digit numbers, then two spaces and the count in parentheses. Only the
    // numbers are returned.
    EXPECT_EQ(ParseCombLine(QStringLiteral("05 12  (07)")), (std::vector<int>{5, 12}));
    EXPECT_EQ(ParseCombLine(QStringLiteral("01 02 03 04 05 06 07 08 09 70  (123)")),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 70}));
    // Rejected: a single number, a missing count, 71, eleven numbers and an empty line.
    for (const char* bad : {"05  (3)", "05 12", "05 71  (2)", "01 02 03 04 05 06 07 08 09 10 11  (1)", ""})
        EXPECT_EQ(ParseCombLine(QString::fromLatin1(bad)), std::nullopt) << bad;
}

TEST(CombGrid, RowHeightsFontsAndOuterSize) {
    struct Case {
        bool Rangs;
        int K;
        double Ecran, Fonte;
        CombGridMetrics Expected;
    };
    // At scale 1.0 the first value follows the number of rank rows. It is 15 for eleven rows
    // (rangs, ten numbers), and 21 for seven rows, whether from six numbers with rangs or ten
    // without.
    const std::vector<Case> cases = {
        {true, 10, 1.0, 1.0, {15, 8, 8}},   {true, 9, 1.0, 1.0, {16, 9, 8}},  {true, 8, 1.0, 1.0, {17, 9, 8}},
        {true, 7, 1.0, 1.0, {17, 9, 8}},    {true, 6, 1.0, 1.0, {21, 10, 8}}, {false, 10, 1.0, 1.0, {21, 10, 8}},
        {true, 10, 1.5, 1.25, {23, 15, 15}}, {false, 2, 1.5, 1.25, {32, 19, 15}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CombGridMetricsFor(c.Rangs, c.K, c.Ecran, c.Fonte), c.Expected) << c.Rangs << " k " << c.K;
    // Header and three ranks of 21 pixels with 1-pixel lines.
    EXPECT_EQ(CombGridHeight(21, 3, 1), 21 + 3 * 22 + 5 - 4);
    std::array<int, 8> widths = CombGridDesignWidths;
    // Column 3 takes the date width before the total is computed.
    widths[3] = CombGridDateWidth;
    EXPECT_EQ(CombGridWidth(widths, 1), 756 + 8 - 3);
}

// A list of the first `count` combinations of k numbers in lexicographic order, all distinct.
CombList Consecutive(ModeStockage mode, int k, int count) {
    CombList list;
    const CombLayout& layout = StandardRanks().Layout(mode, k);
    list.Reset(layout, Intervalle{1, 100});
    list.Reserve(count);
    std::vector<int> numbers(static_cast<std::size_t>(k), 0);
    std::iota(numbers.begin(), numbers.end(), 1);
    for (int i = 0; i < count; ++i) {
        // Each record starts with an empty CombRank and is marked as having its ranks filled.
        list.Append(NewCombRecord(layout, numbers, CombRank{}), true);
        // Steps to the next combination in lexicographic order. The last position not yet at its
        // maximum 70 - (k - 1 - j) is raised, and the positions after it follow consecutively, so
        // for k = 4 {1, 2, 3, 70} is followed by {1, 2, 4, 5}.
        int j = k - 1;
        while (j >= 0 && numbers[std::size_t(j)] == 70 - (k - 1 - j)) --j;
        // After {67, 68, 69, 70} for k = 4 no combination is left, and the list stops short of
        // count.
        if (j < 0) break;
        ++numbers[std::size_t(j)];
        for (int t = j + 1; t < k; ++t) numbers[std::size_t(t)] = numbers[std::size_t(t - 1)] + 1;
    }
    return list;
}

std::vector<int> NumbersOf(const CombList& list, qsizetype i) { return CombNumbersAt(list, i); }

TEST(MainListSearch, FindsTheFirstEntryWhateverTheStorageMode) {
    for (ModeStockage mode : {ModeStockage::PremierRang, ModeStockage::RangsDeGain, ModeStockage::TousLesRangs}) {
        const CombList list = Consecutive(mode, 4, 200);
        SCOPED_TRACE(int(mode));
        // The entries are distinct, so the first match is the entry itself, at 0 and at 137.
        EXPECT_EQ(FindCombInList(list, NumbersOf(list, 0)), 0);
        EXPECT_EQ(FindCombInList(list, NumbersOf(list, 137)), 137);
        // A descending set matches no stored entry, and a set of another size never matches.
        EXPECT_EQ(FindCombInList(list, std::vector<int>{70, 69, 68, 67}), -1);
        EXPECT_EQ(FindCombInList(list, std::vector<int>{1, 2, 3}), -1);  // another size
    }
    EXPECT_EQ(FindCombInList(CombList{}, std::vector<int>{1, 2}), -1);
}

TEST(MainListSearch, PositionMessageAndTheLineShown) {
    const QString caption = U("Comb à 4 N:  1 2 3 4");
    // With an empty list the answer is the not-in-memory message and no line to show.
    const PositionAnswer empty = PositionInMainList(CombList{}, std::vector<int>{1, 2}, caption, 0);
    EXPECT_EQ(empty.Message, (DialogMessage{U(CombListsTexts::PasEnMemoire), U(AppTexts::MessageTitle), QString()}));
    EXPECT_FALSE(empty.Line.has_value());

    const CombList list = Consecutive(ModeStockage::TousLesRangs, 4, 40000);
    // The number of entries shown is the list capacity here.
    const int shown = CapaciteListe;
    struct Case {
        qsizetype Index;
        std::optional<int> Line, Neighbour;
    };
    // Entries below CapaciteListe map to the same line, with the next line as neighbour. The last
    // shown line takes the line before it as neighbour instead, and entries beyond the capacity
    // get no line.
    for (const Case c : {Case{0, 0, 1}, Case{10, 10, 11}, Case{CapaciteListe - 1, CapaciteListe - 1, CapaciteListe - 2},
                         Case{32740, std::nullopt, std::nullopt}, Case{39999, std::nullopt, std::nullopt}}) {
        const std::vector<int> numbers = NumbersOf(list, c.Index);
        ASSERT_EQ(FindCombInList(list, numbers), c.Index);
        const PositionAnswer a = PositionInMainList(list, numbers, caption, shown);
        // The instruction is the caption, then "   !!" and 61 spaces. The content gives the
        // 1-based index, so entry 0 reads 1.
        EXPECT_EQ(a.Message.Instruction, caption + QStringLiteral("   !!") + QString(61, u' '));
        EXPECT_EQ(a.Message.Content, U("Position dans la liste en mémoire :\n\nIndice :    ") + QString::number(c.Index + 1));
        EXPECT_EQ(a.Line, c.Line) << c.Index;
        EXPECT_EQ(a.Neighbour, c.Neighbour) << c.Index;
    }
}

TEST(AutoShow, RowOfTheComparedRank) {
    struct Case {
        const char* Name;
        SortState Tri;
        bool StatsDeListe;
        std::vector<int> Ranks;
        std::optional<int> Row;
    };
    // SortState: criterion, ascending, start rank, type, start rank used, storage mode.
    const std::vector<Case> cases = {
        {"criterion sort: rank k", SortState{0, true, 0, 0, -1, 2}, true, {0, 1, 2, 3, 4}, 4},
        {"depth sort: its start rank", SortState{0, true, 3, 1, 3, 2}, true, {0, 1, 2, 3, 4}, 3},
        {"depth start rank not shown", SortState{0, true, 1, 1, 1, 1}, true, {0, 4, 5, 6}, std::nullopt},
        {"not a list entry", SortState{0, true, 3, 1, 3, 2}, false, {0, 1, 2, 3, 4}, 4},
        {"gains sort", SortState{0, true, 3, 2, -1, 2}, true, {2, 3, 4}, 2},
        {"unsorted", SortState{}, true, {3, 4}, 1},
    };
    // For a list entry under a depth sort, the row returned is that of the start rank among the
    // ranks shown, or nothing when that rank is not shown. Every other case gives the row of rank
    // k (4 here), for example row 2 of {2, 3, 4} under a gains sort.
    for (const Case& c : cases) EXPECT_EQ(AutoShowRow(c.Tri, c.StatsDeListe, 4, c.Ranks), c.Row) << c.Name;
}

TEST(CombHighlight, OnlyTheComparedCellsOfAListEntryInTheBoundKinds) {
    struct Case {
        const char* Name;
        StudyKind Kind;
        bool StatsDeListe;
        int K;
        SortState Tri;
        int Column;
        std::vector<int> Principal, Secondary;
    };
    // SortState: criterion, ascending, start rank, type, start rank used, storage mode.
    const SortState depth2From5{1, true, 5, 1, 5, 2};
    // Cells are marked only in the SelonLesBornes and ManipulationDeListes kinds, only for a list
    // entry, and only in the column of the sort criterion (4 for Ecart, 7 for SuiteMax). The ranks
    // marked then follow SortHighlight, so a criterion sort marks rank k and a gains sort marks
    // nothing.
    const std::vector<Case> cases = {
        {"mode 2 from 5, Ecart", StudyKind::SelonLesBornes, true, 7, depth2From5, 4, {5}, {0, 1, 2, 3, 4}},
        {"the same in the manipulation kind", StudyKind::ManipulationDeListes, true, 7, depth2From5, 4, {5}, {0, 1, 2, 3, 4}},
        {"another column", StudyKind::SelonLesBornes, true, 7, depth2From5, 1, {}, {}},
        {"most and least drawn kind", StudyKind::PlusOuMoinsSorties, true, 7, depth2From5, 4, {}, {}},
        {"not a list entry", StudyKind::SelonLesBornes, false, 7, depth2From5, 4, {}, {}},
        {"mode 1, 9 numbers from 6", StudyKind::SelonLesBornes, true, 9, SortState{1, true, 6, 1, 6, 1}, 4, {6}, {4, 5}},
        {"mode 1, 10 numbers from 6", StudyKind::SelonLesBornes, true, 10, SortState{1, true, 6, 1, 6, 1}, 4, {6}, {5}},
        {"gains sort", StudyKind::SelonLesBornes, true, 7, SortState{1, true, 5, 2, -1, 2}, 4, {}, {}},
        {"criterion sort, SuiteMax", StudyKind::SelonLesBornes, true, 5, SortState{4, true, 0, 0, -1, 0}, 7, {5}, {}},
    };
    for (const Case& c : cases) {
        for (int v = -1; v <= 10; ++v) {
            const bool principal = std::find(c.Principal.begin(), c.Principal.end(), v) != c.Principal.end();
            const bool secondary = std::find(c.Secondary.begin(), c.Secondary.end(), v) != c.Secondary.end();
            const RankHighlight expected = principal   ? RankHighlight::Principal
                                           : secondary ? RankHighlight::Secondaire
                                                       : RankHighlight::Aucun;
            EXPECT_EQ(CombCellHighlight(c.Kind, c.StatsDeListe, c.Tri, StandardRanks(), c.K, v, c.Column), expected)
                << c.Name << ", rank " << v;
        }
    }
}

TEST(CombDateTint, ByDateAndDrawOfTheDay) {
    // The tint depends on the draw's number within its day and on its date: draw 1 gives
    // PremierTirage on one date but TirageUnique on an earlier one.
    EXPECT_EQ(DateTintOf(drawtest::MakeDraw(20030901, 1)), DateTint::PremierTirage);
    EXPECT_EQ(DateTintOf(drawtest::MakeDraw(20200505, 2)), DateTint::SecondTirage);
    EXPECT_EQ(DateTintOf(drawtest::MakeDraw(20030831, 1)), DateTint::TirageUnique);
}

TEST(CombDoubleClick, GainsAndJumpsByCell) {
    // Interval 51..100 (L = 50); the rank came out last at draw 97 (gap 3).
    const QStringList drawn = {"3", "12", "2400", "mardi 5 mai 2020", "3", "12  (2 57)", "1", "4  (1 88)"};
    const QStringList never = {"4", "0", "0", U(CombListsTexts::JamaisSorti), "50", "50  (1 0)", "0", "0  (1 0)"};
    struct Case {
        int Row, Column;
        const QStringList* Cells;
        CombCellAction Expected;
    };
    // Row 0 column 1 opens the gains of every rank, and row 1 column 1 those of one rank, even a
    // rank never reached. On a rank row, the date and gap cells jump to draw 100 - 3 = 97, and the
    // longest-gap and longest-run cells to their recorded draws 57 and 88. A never-reached rank,
    // the other columns and row 0 give no action.
    const std::vector<Case> cases = {
        {0, 1, &drawn, {CombCellAction::GainsTousRangs, 0}}, {1, 1, &drawn, {CombCellAction::GainsRang, 0}},
        {1, 1, &never, {CombCellAction::GainsRang, 0}},      {2, 3, &drawn, {CombCellAction::Tirage, 97}},
        {2, 4, &drawn, {CombCellAction::Tirage, 97}},        {2, 5, &drawn, {CombCellAction::Tirage, 57}},
        {2, 7, &drawn, {CombCellAction::Tirage, 88}},        {2, 3, &never, {}},
        {2, 7, &never, {}},                                  {2, 2, &drawn, {}},
        {2, 6, &drawn, {}},                                  {2, 0, &drawn, {}},
        {0, 3, &drawn, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CombDoubleClick(c.Row, c.Column, *c.Cells, 51, 100), c.Expected) << c.Row << ", " << c.Column;
}

TEST(CombGains, EveryStakeInEurosWithTheirFrancs) {
    const PayTable pay = MakePayTable(kStandardPrizes);  // stakes 1, 2, 3, 5, 10; 2 of 2 pays 6
    const QString caption = U("Comb à 2 N:  5 12");
    const QString euro = U("€");
    const double rate = 6.55957;
    // Without "rangs" only rank 2 is shown; with it ranks 0 and 1 add nothing.
    const std::vector<RankCount> winning = {{2, 7}};
    const std::vector<RankCount> all = {{0, 50}, {1, 43}, {2, 7}};
    // Seven outputs of 2 of 2 at 6 each make 42 per unit stake, multiplied by the stakes 1, 2, 3,
    // 5 and 10.
    EXPECT_EQ(GainTotals(pay, 2, winning), (std::vector<double>{42, 84, 126, 210, 420}));
    EXPECT_EQ(GainTotals(pay, 2, all), GainTotals(pay, 2, winning));
    // Francs amounts above a thousand use a non-breaking space as the thousands separator: 210 x
    // 6.55957 gives 1377.51.
    const QString nbsp(QChar(0x00A0));
    const QString expected = caption + U("   !! \n\nTous les rangs de gain  :\n\n") +
                             U("Gain global pour une mise de 1 € :    42,00 €   (275,50 FRF)\n") +
                             U("Gain global pour une mise de 2 € :    84,00 €   (551,00 FRF)\n") +
                             U("Gain global pour une mise de 3 € :    126,00 €   (826,51 FRF)\n") +
                             U("Gain global pour une mise de 5 € :    210,00 €   (1") + nbsp + U("377,51 FRF)\n") +
                             U("Gain global pour une mise de 10 € :    420,00 €   (2") + nbsp + U("755,02 FRF)\n");
    EXPECT_EQ(AllRanksGainsMessage(pay, 2, all, caption, euro, rate), expected);

    // One rank that never came out: every amount is zero.
    const QString rank = RankGainsMessage(pay, 2, RankCount{2, 0}, caption, euro, rate);
    EXPECT_TRUE(rank.startsWith(caption + U("   !! \n\n2 numéros sur 2  :\n\n")));
    EXPECT_EQ(rank.count(U("    0,00 €   (0,00 FRF)\n")), 5);
}

TEST(CombGains, AnotherCurrencyHasNoFrancs) {
    // Stakes are 1 and 2.5, so three outputs at 6 give 18 and 45.
    const PayTable pay = MakePayTable(kStandardPrizes, {1, 2.5});
    const QString caption = U("Comb à 2 N:  5 12");
    // A currency other than the euro sign prints no francs, and a fractional stake prints with a
    // comma.
    EXPECT_EQ(AllRanksGainsMessage(pay, 2, std::vector<RankCount>{{2, 3}}, caption, QStringLiteral("F"), 6.55957),
              caption + U("   !! \n\nTous les rangs de gain  :\n\n") +
                  U("Gain global pour une mise de 1 F :    18,00 F\n") +
                  U("Gain global pour une mise de 2,5 F :    45,00 F\n"));
    // Rank 1 of 2 pays nothing here, so both lines are zero.
    EXPECT_EQ(RankGainsMessage(pay, 2, RankCount{1, 9}, caption, QStringLiteral("F"), 1),
              caption + U("   !! \n\n1 numéros sur 2  :\n\n") + U("Gain global pour une mise de 1 F :    0,00 F\n") +
                  U("Gain global pour une mise de 2,5 F :    0,00 F\n"));
}

TEST(CombCourante, AGridIsAListEntryWhateverItsStake) {
    CombLists lists;
    lists.ListeComb = Consecutive(ModeStockage::RangsDeGain, 3, 30);
    CombCourante courante(lists);
    GrilleRecord grille;
    grille.StakeCode = 12;  // the stake plays no part
    grille.Count = 3;
    grille.Numbers = {1, 2, 7};
    // Holds compares only the numbers, and {1, 2, 7} is the fifth entry.
    EXPECT_TRUE(courante.Holds(grille));
    grille.Numbers = {1, 2, 40};  // the list ends at {1, 2, 32}
    EXPECT_FALSE(courante.Holds(grille));
    EXPECT_TRUE(courante.InMainList(std::vector<int>{1, 2, 3}));
    // A set of another size is never in the list.
    EXPECT_FALSE(courante.InMainList(std::vector<int>{1, 2}));
}

}  // namespace
