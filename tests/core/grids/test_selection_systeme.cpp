/*
 * Exercises the 70-number selection grid used to build systems. Each number cycles through
 * unmarked, grey and green, and at most eight numbers can be green at once. The grid is filled
 * from clicks, random draws, a twenty-number draw, a free choice, a selection text, a values array
 * and a loaded system. Each test starts from a fresh grid and reads it back through the counters
 * label, the per-number state and the ascending grey and green lists. Refused inputs are checked
 * to leave the grid as it was.
 */
#include "../../support/SystemeTestSupport.h"
#include "../../support/FakeServices.h"
#include "numbers/SelectionFile.h"
#include "grids/SelectionSysteme.h"

#include <gtest/gtest.h>

namespace {

TEST(SelectionSysteme, ClickCyclesThroughGreyAndGreen) {
    SelectionSysteme grid;
    EXPECT_EQ(grid.CountersLabel(), QString::fromUtf8("Sélection: 0     Base: 0"));
    // Each click on 33 advances one step: unmarked to grey counts it in the selection only, grey
    // to green also counts it in the base, and green back to unmarked removes it from both.
    const struct {
        Coche state;
        int selection, base;
    } steps[] = {{Coche::Grise, 1, 0}, {Coche::Verte, 1, 1}, {Coche::Aucune, 0, 0}};
    for (const auto& step : steps) {
        EXPECT_TRUE(grid.Click(33));
        EXPECT_EQ(grid.State(33), step.state);
        EXPECT_EQ(grid.CochesSelection(), step.selection);
        EXPECT_EQ(grid.CochesBase(), step.base);
    }
    // This leaves 1 grey and 70 green, so the label reads two selected, one of them base.
    grid.Click(1);
    grid.Click(70);
    grid.Click(70);
    EXPECT_EQ(grid.CountersLabel(), QString::fromUtf8("Sélection: 2     Base: 1"));
    EXPECT_EQ(grid.NumerosGris(), std::vector<int>{1});
    EXPECT_EQ(grid.NumerosVerts(), std::vector<int>{70});
}

TEST(SelectionSysteme, NinthBaseNumberStaysGreyWithCountersUnchanged) {
    SelectionSysteme grid;
    // Eight green numbers fill the base; MarquerVerte returns true while room remains.
    for (int n = 1; n <= 8; ++n) ASSERT_TRUE(grid.MarquerVerte(n));
    grid.Click(20);
    EXPECT_EQ(grid.CountersLabel(), QString::fromUtf8("Sélection: 9     Base: 8"));
    // A grey number that would become the ninth green one stays grey. Click returns false and
    // neither counter moves, so the cycle stalls at grey rather than skipping to unmarked.
    EXPECT_FALSE(grid.Click(20));
    EXPECT_EQ(grid.State(20), Coche::Grise);
    EXPECT_EQ(grid.CountersLabel(), QString::fromUtf8("Sélection: 9     Base: 8"));
    // With the base full, MarquerVerte on an unmarked number still marks it grey, which is why the
    // selection grows to 10 while the base stays at 8.
    EXPECT_FALSE(grid.MarquerVerte(21));
    EXPECT_EQ(grid.State(21), Coche::Grise);
    EXPECT_EQ(grid.CochesSelection(), 10);
    // A green one cleared makes room again.
    grid.Click(1);
    // Clearing 1 dropped the base to 7, so the grey 20 can now take the eighth green place.
    EXPECT_TRUE(grid.Click(20));
    EXPECT_EQ(grid.State(20), Coche::Verte);
}

TEST(SelectionSysteme, DecocherClearsEveryState) {
    SelectionSysteme grid;
    // This marks every third number grey, then tries to green 1 to 10. Only eight can turn green;
    // the others stay or become grey.
    for (int n = 1; n <= 70; n += 3) grid.Click(n);
    for (int n = 1; n <= 10; ++n) grid.MarquerVerte(n);
    grid.Decocher();
    EXPECT_EQ(grid.CountersLabel(), QString::fromUtf8("Sélection: 0     Base: 0"));
    for (int n = 1; n <= 70; ++n) EXPECT_EQ(grid.State(n), Coche::Aucune);
}

TEST(SelectionSysteme, AleatoireMarksNDistinctNumbersWithBGreen) {
    StdRandomSource random;
    random.Seed(7);
    SelectionSysteme grid;
    grid.Click(44);
    // Each call replaces the previous marks, including the grey 44. Afterwards the grid holds
    // exactly n marked numbers, b of them green, up to all 70 and the eight-green cap.
    for (const auto& [n, b] : {std::pair{5, 0}, std::pair{12, 3}, std::pair{70, 8}, std::pair{8, 8}}) {
        ASSERT_TRUE(grid.Aleatoire(n, b, random).ok());
        EXPECT_EQ(grid.CochesSelection(), n);
        EXPECT_EQ(grid.CochesBase(), b);
        EXPECT_EQ(int(grid.NumerosVerts().size()), b);
        EXPECT_EQ(int(grid.NumerosGris().size()), n - b);
    }
    // Draws that hit a marked number are drawn again: rand() mod 70 gives 3, 3, 73 -> 4, 3, 4, 9.
    ScriptedRandom scripted;
    // Values are consumed in order. The first 3 gives number 4; the repeated 3s and 73 (3 modulo
    // 70) are redrawn; then 4 and 9 give 5 and 10. The first number kept, 4, is the green one.
    scripted.values = {3, 3, 73, 3, 4, 9};
    ASSERT_TRUE(grid.Aleatoire(3, 1, scripted).ok());
    EXPECT_EQ(grid.NumerosVerts(), std::vector<int>{4});
    EXPECT_EQ(grid.NumerosGris(), (std::vector<int>{5, 10}));
}

TEST(SelectionSysteme, AleatoireRefusesImpossibleCountsAndChangesNothing) {
    ScriptedRandom random;
    SelectionSysteme grid;
    grid.Click(9);
    // Each pair breaks one limit: more than 70 numbers, nine green, more green than numbers, or a
    // negative count. Every refusal must keep the grey 9.
    for (const auto& [n, b] : {std::pair{71, 0}, std::pair{10, 9}, std::pair{3, 4}, std::pair{-1, 0}, std::pair{5, -1}}) {
        const Outcome refused = grid.Aleatoire(n, b, random);
        EXPECT_FALSE(refused.ok());
        EXPECT_EQ(grid.NumerosGris(), std::vector<int>{9});
    }
}

TEST(SelectionSysteme, DrawAndFreeChoiceBecomeGrey) {
    SelectionSysteme grid;
    grid.MarquerVerte(60);
    const std::uint8_t draw[20] = {1, 4, 7, 9, 12, 15, 18, 22, 25, 31, 33, 40, 42, 47, 51, 55, 60, 63, 66, 70};
    // Tirage marks all twenty drawn numbers grey and replaces earlier marks, so the green 60 turns
    // grey and the base count falls to zero.
    grid.Tirage(draw);
    EXPECT_EQ(grid.CochesSelection(), 20);
    EXPECT_EQ(grid.CochesBase(), 0);
    EXPECT_EQ(grid.State(60), Coche::Grise);

    NumberMask pressed;
    for (int n : {2, 64, 70}) pressed.Set(n);
    // ChoixLibre likewise replaces the grid with the pressed numbers, all grey.
    grid.ChoixLibre(pressed);
    EXPECT_EQ(grid.NumerosGris(), (std::vector<int>{2, 64, 70}));
}

TEST(SelectionSysteme, SelectionTextIsReadAcrossItsLineBreak) {
    // 30 numbers: the 29th follows a line break; a random selection ends with its tag.
    QString text = "30 N:";
    std::vector<int> expected;
    for (int i = 0; i < 30; ++i) {
        const int n = 2 * i + 3;
        expected.push_back(n);
        // The separator before index 28, the 29th number 59, holds a CR LF, so the parser must
        // treat a line break like a blank.
        text += (i == 28 ? " \r\n" : " ") + QString::number(n);
    }
    text += " \r\n[Sel Aléatoire]";
    SelectionSysteme grid;
    grid.MarquerVerte(1);
    // A good text replaces the grid: the earlier green 1 is gone and all thirty numbers are grey.
    ASSERT_TRUE(grid.Selection(text).ok());
    EXPECT_EQ(grid.NumerosGris(), expected);
    EXPECT_TRUE(grid.NumerosVerts().empty());

    const struct {
        const char* text;
        const char* reason;
    } bad[] = {
        {"", "le nombre de numéros est absent"},
        {"3 4 5 6", "le nombre de numéros est absent"},
        {"x N: 4 5", "« x » n'est pas un nombre de numéros"},
        {"56 N: 1", "« 56 » n'est pas un nombre de numéros"},
        {"3 N: 4 5", "3 numéros annoncés, 2 trouvés"},
        {"3 N: 4 71 5", "« 71 » n'est pas un numéro"},
        {"2 N: 4 [Sel", "« [Sel » n'est pas un numéro"},
    };
    // Each failing text must report its reason and leave the thirty numbers from the good parse in
    // place.
    for (const auto& c : bad) {
        SCOPED_TRACE(c.text);
        const Outcome refused = grid.Selection(QString::fromUtf8(c.text));
        ASSERT_FALSE(refused.ok());
        EXPECT_TRUE(refused.message().contains(QString::fromUtf8(c.reason))) << refused.message().toStdString();
        EXPECT_EQ(grid.NumerosGris(), expected);  // unchanged
    }
}

TEST(SelectionSysteme, SltValuesBothWays) {
    SelectionSysteme grid;
    grid.Click(5);
    grid.Click(12);
    grid.MarquerVerte(70);
    const SelectionSysteme::Values values = grid.ToValues();
    QByteArray expected = "3 ";
    // Format writes 3, the count of marked numbers, then one value per number 1 to 70 (2 for grey,
    // 1 for green, 0 for unmarked), each followed by a blank.
    for (int n = 1; n <= 70; ++n) expected += (n == 5 || n == 12 ? "2 " : n == 70 ? "1 " : "0 ");
    EXPECT_EQ(SelectionFile::Format(values, SelectionFile::Layout::BlankAfterEach), expected);

    SelectionSysteme back;
    back.Click(40);
    // FromValues replaces the grey 40 and returns 0 because every green value found a place; the
    // round trip gives identical values.
    EXPECT_EQ(back.FromValues(values), 0);
    EXPECT_EQ(back.ToValues(), values);
    EXPECT_EQ(back.CountersLabel(), QString::fromUtf8("Sélection: 3     Base: 1"));
}

TEST(SelectionSysteme, MoreThanEightBaseValuesKeepTheFirstEightGreen) {
    SelectionSysteme::Values values{};
    for (int n = 1; n <= 11; ++n) values[std::size_t(n * 6 - 1)] = 1;  // 6, 12, ..., 66
    values[0] = 2;
    values[1] = 7;  // neither 1 nor 2: unmarked
    SelectionSysteme grid;
    // Of the eleven green values, only the first eight in number order stay green. The other three
    // become grey and make up the returned 3, while the value 7 for number 2 is ignored and not
    // counted.
    EXPECT_EQ(grid.FromValues(values), 3);
    EXPECT_EQ(grid.NumerosVerts(), (std::vector<int>{6, 12, 18, 24, 30, 36, 42, 48}));
    EXPECT_EQ(grid.NumerosGris(), (std::vector<int>{1, 54, 60, 66}));
}

TEST(SelectionSysteme, OpenedSystemMarksItsNumbers) {
    SelectionSysteme grid;
    grid.Click(69);
    // FromSysteme marks the system's base numbers green and its other selection numbers grey,
    // clearing the grey 69.
    EXPECT_EQ(grid.FromSysteme(SystemeBase3()), 0);
    EXPECT_EQ(grid.NumerosGris(), (std::vector<int>{2, 15, 40, 70}));
    EXPECT_EQ(grid.NumerosVerts(), (std::vector<int>{1, 8, 33}));

    // A system with nine base numbers: the ninth stays grey; the system keeps it.
    Systeme nine;
    // Grids of ten from a selection of ten with nine base numbers and a single grid. Base numbers
    // go from index 70 of SystemeNumeros, and the one other selection number goes at index 0.
    nine.SystemeCharge = SystemeParams{10, 10, 9, 10, 10, 1};
    for (int i = 0; i < 9; ++i) nine.SystemeNumeros[std::size_t(70 + i)] = std::int16_t(i + 1);
    nine.SystemeNumeros[0] = 10;
    for (int i = 1; i <= 10; ++i) nine.SystemeGrilles.push_back(std::uint8_t(i));
    ASSERT_EQ(SystemeProblem(nine), QString());
    // Only eight base numbers fit on the grid, so 9 is marked grey, and FromSysteme returns 1 for
    // the base number it could not make green.
    EXPECT_EQ(grid.FromSysteme(nine), 1);
    EXPECT_EQ(grid.CountersLabel(), QString::fromUtf8("Sélection: 10     Base: 8"));
    EXPECT_EQ(grid.State(9), Coche::Grise);
}

}  // namespace
