/*
 * Checks the hover hints of the draw board on a four-row table where 60, 61 and 69 have known
 * histories. NumberStatsAtRow computes a number's statistics from the output lists up to a row,
 * and StatsText renders them in one of three forms. TagText builds the bracketed tag.
 * NumberButtonHint and DrawBoxHint wrap these into the button and box texts, which
 * BuildNumberHints assembles for every number and box of the board.
 */
#include "draws/BoardHints.h"
#include "draws/BoardModel.h"
#include "../../support/DrawTestSupport.h"

#include <gtest/gtest.h>

using drawtest::MakeDraw;

namespace {
// 60 first comes out at row 3; 61 at rows 0, 2 and 3; 69 never.
struct HintFixture {
    DrawTable table;
    NumberListSet sorties;
    HintFixture() {
        table.Append(MakeDraw(20220301, 1, {61}));
        table.Append(MakeDraw(20220301, 2, {}));
        table.Append(MakeDraw(20220302, 1, {61}));
        table.Append(MakeDraw(20220302, 2, {60, 61}));
        // The output lists cover all four rows; NumberStatsAtRow is told where to stop.
        sorties = BuildOutputLists(table, table.Count());
    }
    // Builds a board showing one row. AffichageInitial false marks that a draw is on the board,
    // which BuildNumberHints needs to give any text.
    BoardState Showing(int row) const {
        BoardState b;
        b.LigneAffichee = row;
        b.AffichageInitial = false;
        for (int j = 0; j < 20; ++j) b.NumerosAffiches[j] = table.Row(row).Numeros[j];
        return b;
    }
};
}  // namespace

TEST(NumberHints, StatisticsOfTheThreeForms) {
    const HintFixture f;
    // The drawn flag and the run pick the form. A drawn number with a one-draw run shows Ecartprec
    // and Suiteprec. One with a longer run shows Suite and Ecartprec. An absent number shows Ecart
    // and Suiteprec.
    struct Case { int n; int row; bool drawn; const char* stats; } cases[] = {
        // First output at row 3: C = 1, PG = 3, PR = 0.
        {60, 3, true, "Sorties: 1, Ecartprec: 3, Suiteprec: 0"},
        // Drawn at rows 2 and 3, not at 1: the run form with R = 2.
        {61, 3, true, "Sorties: 3, Suite: 2, Ecartprec: 1"},
        // Never out in rows 0..3: C = 0, G = 4.
        {69, 3, false, "Sorties: 0, Ecart: 4, Suiteprec: 0"},
        // Out at row 0 then absent: gap 1, previous run 1.
        {61, 1, false, "Sorties: 1, Ecart: 1, Suiteprec: 1"},
        // Statistics stop at the row shown.
        {60, 2, false, "Sorties: 0, Ecart: 3, Suiteprec: 0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StatsText(NumberStatsAtRow(f.sorties, c.n, c.row), c.drawn), QString::fromUtf8(c.stats))
            << c.n << " @" << c.row;
}

TEST(NumberHints, TheSixTags) {
    // Tags follow the order Choix Libre, then Sorti or Non Sorti, then Commun. Commun appears only
    // for a drawn number, even when the common flag is set on an absent one.
    struct Case { bool drawn, pressed, common; const char* tag; } cases[] = {
        {true, false, false, " [Sorti]"},
        {true, false, true, " [Sorti, Commun]"},
        {true, true, false, " [Choix Libre, Sorti]"},
        {true, true, true, " [Choix Libre, Sorti, Commun]"},
        {false, true, true, " [Choix Libre, Non Sorti]"},
        {false, false, true, " [Non Sorti]"},
    };
    for (const auto& c : cases) EXPECT_EQ(TagText(c.drawn, c.pressed, c.common), QString::fromUtf8(c.tag)) << c.tag;
}

TEST(NumberHints, ButtonAndBoxOfTheWorkedExample) {
    // The button hint repeats the stats text before and after the tag. The box hint puts the
    // 1-based box after the number, then appends the button hint and the box number again.
    const NumberStatsAt s{30, 0, 1, 2, 1};
    const QString button = NumberButtonHint(7, s, true, false, false);
    EXPECT_EQ(button, QString::fromUtf8(
                          "Sorties: 30, Ecartprec: 2, Suiteprec: 1|N°7 [Sorti]; Sorties: 30, Ecartprec: 2, Suiteprec: 1"));
    EXPECT_EQ(DrawBoxHint(7, 3, button),
              QString::fromUtf8("N°7 (Case 3); Sorties: 30, Ecartprec: 2, Suiteprec: 1|N°7 [Sorti]; Sorties: 30, "
                                "Ecartprec: 2, Suiteprec: 1 (C. 3)"));
}

TEST(NumberHints, WholeBoardForTheDrawShown) {
    const HintFixture f;
    BoardState b = f.Showing(3);
    b.CommunsEnfonce = true;
    b.Communs = CommonNumbers(f.table, 3);
    PressNumber(b, 60, true);
    PressNumber(b, 69, true);
    // Buttons is indexed by number - 1 and Boxes by box - 1.
    const BoardHintTexts h = BuildNumberHints(f.sorties, b);
    // 60 is the 19th number of the draw (1..17, 18, then 60, 61).
    EXPECT_EQ(h.Buttons[59], QString::fromUtf8(
                                 "Sorties: 1, Ecartprec: 3, Suiteprec: 0|N°60 [Choix Libre, Sorti]; Sorties: 1, "
                                 "Ecartprec: 3, Suiteprec: 0"));
    EXPECT_EQ(h.Boxes[18], DrawBoxHint(60, 19, h.Buttons[59]));
    EXPECT_TRUE(h.Buttons[60].contains(QString::fromUtf8("|N°61 [Sorti, Commun]; ")));
    EXPECT_TRUE(h.Buttons[68].contains(QString::fromUtf8("|N°69 [Choix Libre, Non Sorti]; ")));
    // 70 is neither pressed nor drawn, so its tag holds only Non Sorti.
    EXPECT_TRUE(h.Buttons[69].contains(QString::fromUtf8("|N°70 [Non Sorti]; ")));
    for (const QString& box : h.Boxes) EXPECT_FALSE(box.isEmpty());

    // No draw on the board: every hint is empty.
    b.LigneAffichee = -1;
    b.AffichageInitial = true;
    const BoardHintTexts none = BuildNumberHints(f.sorties, b);
    for (const QString& s : none.Buttons) EXPECT_TRUE(s.isEmpty());
    for (const QString& s : none.Boxes) EXPECT_TRUE(s.isEmpty());
}
