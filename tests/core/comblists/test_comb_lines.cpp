/*
 * Tests the text lines of the combination list box. A line is each number on two digits, then the
 * main count in parentheses. A box holds at most 32736 lines, and the progress bar of a fill
 * counts either lines or hundredths. A line's colour comes from the cached bounds of its size, or
 * red when it is marked N.
 */
#include "CombFixture.h"

#include "comblists/CombLines.h"

#include <gtest/gtest.h>

namespace {

// The count has at least two digits; the parenthesis follows the n numbers and two spaces, e.g. 2
// numbers put it at position 8 counting from 1.
TEST(FormatCombLine, NumbersAndCountAsTwoDigits) {
    struct Case {
        std::vector<qint16> Numbers;
        int Count;
        const char* Line;
    };
    const std::vector<Case> cases = {
        {{5, 12}, 7, "05 12  (07)"},
        {{5, 12}, 123, "05 12  (123)"},
        {{1, 70}, 0, "01 70  (00)"},
        {{3, 14, 15, 26, 35, 47, 58, 61, 69, 70}, 2, "03 14 15 26 35 47 58 61 69 70  (02)"},
    };
    for (const Case& c : cases) {
        const QString line = FormatCombLine(c.Numbers, c.Count);
        EXPECT_EQ(line, QString::fromUtf8(c.Line));
        EXPECT_EQ(line.indexOf(u'(') + 1, 3 * int(c.Numbers.size()) + 2);
    }
}

// The count comes from the main block of rank 3 (9), never from the rank-2 block (77), whatever
// the mode.
TEST(FormatCombLine, ReadsTheNumbersAndTheMainCountWhereTheModePutsThem) {
    for (int mode = 0; mode < 3; ++mode) {
        const CombLayout& layout = StandardRanks().Layout(ModeStockage(mode), 3);
        const CombList list = MakeList(layout, {Record(layout, {5, 12, 44}, {{3, CombRank{9, 1, 2, 3, 4}}, {2, CombRank{77, 0, 0, 0, 0}}})});
        EXPECT_EQ(FormatCombLine(list, 0), QStringLiteral("05 12 44  (09)")) << mode;
    }
}

// 40000 records give 32736 lines, the last being record 32735; the shown count says 32736 while
// the memory count still says 40000, and zero gives empty texts.
TEST(CombListLines, AListBoxShowsAtMostCapaciteListeLines) {
    const CombLayout& layout = StandardRanks().Layout(ModeStockage::PremierRang, 5);
    CombList list;
    list.Reset(layout, Intervalle{1, 100});
    for (int i = 0; i < 40000; ++i)
        list.Append(Record(layout, {1, 2, 3, 4, 5 + i % 60}, {{5, CombRank{qint16(i % 100), 0, 0, 0, 0}}}));
    const QStringList lines = CombListLines(list);
    ASSERT_EQ(lines.size(), 32736);
    EXPECT_EQ(lines.front(), QStringLiteral("01 02 03 04 05  (00)"));
    EXPECT_EQ(lines.back(), FormatCombLine(list, 32735));
    EXPECT_EQ(CountInListText(ShownLineCount(list.Count())), QStringLiteral("32736"));
    EXPECT_EQ(CountInMemoryText(list.Count(), list.NbNumeros()), QStringLiteral("40000 à 5 numéros"));
    EXPECT_EQ(CountInMemoryText(0, 5), QString());
    EXPECT_EQ(CountInListText(0), QString());
}

// Under 100 lines each line is one step; from 100 on, the maximum is 100 and a step is lines / 100
// lines. For 32736 that is 327 lines a step: 32699 / 327 gives 99, 32700 gives 100. The position
// never passes the maximum: 150 lines at one per step stop at 100.
TEST(FillProgress, StepsPerLineBelowAHundredThenByHundredths) {
    struct Case {
        int Lines;
        int Maximum, Step;
        std::vector<std::pair<int, int>> Positions;  // lines written -> position
    };
    const std::vector<Case> cases = {
        {0, 0, 1, {{0, 0}}},
        {99, 99, 1, {{1, 1}, {50, 50}, {99, 99}}},
        {200, 100, 2, {{1, 0}, {2, 1}, {3, 1}, {199, 99}, {200, 100}}},
        {150, 100, 1, {{100, 100}, {150, 100}}},  // one step a line would pass the maximum
        {32736, 100, 327, {{327, 1}, {32699, 99}, {32700, 100}, {32736, 100}}},
    };
    for (const Case& c : cases) {
        const FillProgress progress = FillProgressFor(c.Lines);
        EXPECT_EQ(progress.Maximum, c.Maximum) << c.Lines;
        EXPECT_EQ(progress.LinesPerStep, c.Step) << c.Lines;
        for (const auto& [written, position] : c.Positions)
            EXPECT_EQ(progress.PositionAfter(written), position) << c.Lines << " after " << written;
    }
}

// The size comes from how many numbers the line has. A line marked N anywhere is red; otherwise a
// count equal to its size's upper bound is blue, and one equal to the lower bound is green. Size 4
// has equal bounds 1 and 1, and count 1 is blue, so the upper bound is checked first. Lines that
// cannot be read, or of size 11, stay black.
TEST(CombLineColour, NewLinesRedThenUpperBoundBlueThenLowerBoundGreen) {
    BorneCacheState bornes;
    bornes.Set(2, 100, {3, 12});
    bornes.Set(3, 100, {0, 4});
    bornes.Set(4, -10, {1, 1});  // equal bounds, whatever interval they were computed for
    struct Case {
        const char* Line;
        LineColour Colour;
    };
    const std::vector<Case> cases = {
        {"05 12  (12)", LineColour::Bleu},
        {"05 12  (03)", LineColour::Vert},
        {"05 12  (07)", LineColour::Noir},
        {"05 12  (12) N", LineColour::Rouge},
        {"N 05 12  (07)", LineColour::Rouge},
        {"05 12 44  (04)", LineColour::Bleu},
        {"05 12 44  (00)", LineColour::Vert},
        {"01 02 03 04  (01)", LineColour::Bleu},
        {"05 12", LineColour::Noir},          // no count
        {"(12)", LineColour::Noir},           // no size
        {"05 12  (x)", LineColour::Noir},     // no number
        {"05 12  (12", LineColour::Noir},     // no closing parenthesis
        {"01 02 03 04 05 06 07 08 09 10 11  (00)", LineColour::Noir},  // size 11
    };
    for (const Case& c : cases)
        EXPECT_EQ(CombLineColour(QString::fromUtf8(c.Line), bornes), c.Colour) << c.Line;
}

}  // namespace
