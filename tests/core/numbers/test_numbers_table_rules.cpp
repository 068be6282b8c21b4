/*
 * Checks the rules behind the numbers and multipliers tables: header and cell hints, which cells
 * react, a number's state on the board, cell gradients and font colours, the ratio balloon,
 * double-click actions, the history study request, the Enter key's scroll target and column width
 * fitting. Most tests run a table of cases through one function that takes plain arguments. The
 * action and history tests first compute rows on the hand table, so the stats they read come from
 * ComputeNumbersMode.
 */
#include "../../support/NumbersFixture.h"

#include "numbers/NumbersTableRules.h"
#include "numbers/NumbersTexts.h"

#include <gtest/gtest.h>

#include <array>

using namespace numberstest;

namespace {

// Expected texts hold accented letters, so literals are read as UTF-8.
QString U8(const char* s) { return QString::fromUtf8(s); }

// Packs a colour with red in the low byte and blue in bits 16..23, so cases are written in r, g, b
// order and compared with the packed values the functions return; Bgr(255, 0, 0) is 0x0000FF.
constexpr uint32_t Bgr(uint32_t r, uint32_t g, uint32_t b) { return b << 16 | g << 8 | r; }

TEST(NumbersHints, Headers) {
    EXPECT_EQ(HeaderHint(NumbersTable::Numbers, 0), U8("Position du numéro dans le tri en cours"));
    EXPECT_EQ(HeaderHint(NumbersTable::Multipliers, 0), U8("Position du multiplicateur dans le tri en cours"));
    EXPECT_EQ(HeaderHint(NumbersTable::Numbers, 1), U8("Numéro"));
    EXPECT_EQ(HeaderHint(NumbersTable::Multipliers, 1), U8("Multiplicateur"));
    EXPECT_EQ(HeaderHint(NumbersTable::Multipliers, 2), U8("Nombre de sorties"));
    EXPECT_EQ(HeaderHint(NumbersTable::Multipliers, 3), U8("Ratio d'apparition du multiplicateur"));
    EXPECT_EQ(HeaderHint(NumbersTable::Multipliers, 9), U8("Écart médian (intermédiaire)"));
    EXPECT_EQ(HeaderHint(NumbersTable::Numbers, 12), U8("Suite maximum"));
    EXPECT_EQ(HeaderHint(NumbersTable::Numbers, 13), QString());
}

TEST(NumbersHints, Cells) {
    // A default NumberOnBoard carries no board flags; the column-0 hint that depends on them is
    // tested on its own below.
    const NumberOnBoard none;
    struct Case {
        NumbersTable table;
        int column;
        const char* hint;
        bool reacts;
    } cases[] = {
        {NumbersTable::Numbers, 1, "Double-clic ou clic puis H (clavier)= Historique du numéro 7", true},
        {NumbersTable::Multipliers, 1, "Double-clic ou clic puis H (clavier)= Historique du multiplicateur 7", true},
        {NumbersTable::Numbers, 4, "Double-clic= Accéder au dernier tirage d'apparition du numéro 7", true},
        {NumbersTable::Multipliers, 5, "Double-clic= Accéder au dernier tirage d'apparition du multiplicateur 7", true},
        {NumbersTable::Numbers, 10, "Double-clic= Accéder au dernier tirage suivant l'écart max du numéro 7", true},
        {NumbersTable::Multipliers, 12, "Double-clic= Accéder au dernier tirage de la suite max du multiplicateur 7", true},
        {NumbersTable::Multipliers, 0, "", false},
        {NumbersTable::Numbers, 2, "", false},
        {NumbersTable::Numbers, 3, "", false},
        {NumbersTable::Numbers, 11, "", false},
    };
    // Hints name the item, here 7, and each case with a hint also reacts; column 0 of the numbers
    // table is left out of the cases, yet it reacts.
    for (const Case& c : cases) {
        EXPECT_EQ(CellHint(c.table, c.column, 7, true, none), U8(c.hint)) << c.column;
        EXPECT_EQ(CellReacts(c.table, c.column), c.reacts) << c.column;
    }
    EXPECT_TRUE(CellReacts(NumbersTable::Numbers, 0));
}

TEST(NumbersHints, PosColumnFollowsTheBoard) {
    struct Case {
        bool normal, drawn, pressed, common;
        const char* hint;
    } cases[] = {
        {false, true, true, true, "Clic= Choix Libre (Revenez d'abord au Mode Normal dans l'onglet Résultats...)"},
        {true, false, false, false, "Numéro 9 [Non Sorti]; Clic= Ajouter au Choix Libre"},
        {true, false, true, false, "Numéro 9 [Choix Libre, Non Sorti]; Clic= Retirer du Choix Libre"},
        {true, true, false, false, "Numéro 9 [Sorti]; Clic= Ajouter au Choix Libre"},
        {true, true, false, true, "Numéro 9 [Sorti, Commun]; Clic= Ajouter au Choix Libre"},
        {true, true, true, false, "Numéro 9 [Choix Libre, Sorti]; Clic= Retirer du Choix Libre"},
        {true, true, true, true, "Numéro 9 [Choix Libre, Sorti, Commun]; Clic= Retirer du Choix Libre"},
    };
    // In normal mode the bracket lists Choix Libre, then Sorti or Non Sorti, then Commun, and the
    // click adds or removes according to the pressed flag; outside normal mode one message stands
    // whatever the flags.
    for (const Case& c : cases)
        EXPECT_EQ(CellHint(NumbersTable::Numbers, 0, 9, c.normal, {c.drawn, c.pressed, c.common}), U8(c.hint));
}

TEST(NumbersBoard, DrawnAndCommon) {
    const DrawTable t = HandTable();
    // 70 is in draws 5, 6 and 8; 66 in draws 4 and 6.
    EXPECT_TRUE(NumberOnBoardAt(t, 6, 70, false, true).Common);
    EXPECT_FALSE(NumberOnBoardAt(t, 6, 70, false, false).Common);
    EXPECT_FALSE(NumberOnBoardAt(t, 6, 66, false, true).Common);
    EXPECT_FALSE(NumberOnBoardAt(t, 1, 1, false, true).Common);  // U = 1 has no previous draw
    EXPECT_TRUE(NumberOnBoardAt(t, 1, 1, false, true).Drawn);
    // The fourth argument comes back as Pressed, even for a number not drawn at draw 8.
    EXPECT_FALSE(NumberOnBoardAt(t, 8, 61, true, true).Drawn);
    EXPECT_TRUE(NumberOnBoardAt(t, 8, 61, true, true).Pressed);
}

TEST(NumbersColours, GradientsAndFonts) {
    using drawtest::MakeDraw;
    // The two draws of one 2020 day differ only by their index in the day; the 2003 draw gets its
    // own gradient in column 4.
    const DrawRecord first = MakeDraw(20200105, 1), second = MakeDraw(20200105, 2), old = MakeDraw(20030831, 1);
    struct Case {
        const char* name;
        NumbersTable table;
        int column;
        RowFacts facts;
        std::optional<CellGradient> gradient;
        std::optional<uint32_t> font;
    } cases[] = {
        {"drawn pressed", NumbersTable::Numbers, 0, {{true, true, false}}, CellGradient{Bgr(255, 191, 128), Bgr(255, 217, 179)}, Bgr(0, 0, 0)},
        {"drawn", NumbersTable::Numbers, 1, {{true, false, false}}, CellGradient{Bgr(0, 0, 128), Bgr(53, 53, 255)}, Bgr(255, 255, 255)},
        {"drawn common", NumbersTable::Numbers, 1, {{true, false, true}}, CellGradient{Bgr(0, 0, 128), Bgr(53, 53, 255)}, Bgr(255, 0, 255)},
        {"pressed", NumbersTable::Numbers, 1, {{false, true, false}}, CellGradient{Bgr(33, 33, 33), Bgr(59, 59, 59)}, Bgr(0, 255, 255)},
        {"plain", NumbersTable::Numbers, 0, {{false, false, false}}, CellGradient{Bgr(77, 166, 255), Bgr(223, 239, 255)}, Bgr(0, 0, 0)},
        {"current multiplier", NumbersTable::Multipliers, 1, {{}, true}, CellGradient{Bgr(0, 0, 128), Bgr(53, 53, 255)}, Bgr(255, 255, 255)},
        {"other multiplier", NumbersTable::Multipliers, 0, {{true, true, true}, false}, CellGradient{Bgr(77, 166, 255), Bgr(223, 239, 255)}, Bgr(0, 0, 0)},
        {"first of day", NumbersTable::Numbers, 4, {{}, false, &first}, CellGradient{Bgr(255, 255, 66), Bgr(255, 255, 204)}, Bgr(0, 0, 0)},
        {"second of day", NumbersTable::Multipliers, 4, {{}, false, &second}, CellGradient{Bgr(255, 160, 66), Bgr(255, 230, 204)}, Bgr(0, 0, 0)},
        {"before two draws a day", NumbersTable::Numbers, 4, {{}, false, &old}, CellGradient{Bgr(209, 163, 255), Bgr(235, 214, 255)}, Bgr(0, 0, 0)},
        {"never counted", NumbersTable::Numbers, 4, {{true, true, true}}, std::nullopt, std::nullopt},
        {"other column", NumbersTable::Numbers, 5, {{true, true, true}, true, &first}, std::nullopt, std::nullopt},
    };
    // Column 4 colours by the draw given in RowFacts and has no colour without one, and column 5
    // never gets one; the multipliers table ignores the board flags and colours its cells by the
    // current flag alone.
    for (const Case& c : cases) {
        EXPECT_EQ(CellGradientOf(c.table, c.column, c.facts), c.gradient) << c.name;
        EXPECT_EQ(CellFontColor(c.table, c.column, c.facts), c.font) << c.name;
    }
}

TEST(NumbersBalloon, OnlyOverTheGraphicRatio) {
    // A balloon appears only over column 3 in the Graphique display, and it shows the hundredths
    // in the simple ratio form: 2857 gives 28,57%.
    const std::optional<Balloon> b = RatioBalloon(RatioDisplay::Graphique, 3, 2857);
    ASSERT_TRUE(b.has_value());
    EXPECT_EQ(b->Title, U8("ratio précis"));
    EXPECT_EQ(b->Text, U8("28,57% "));
    EXPECT_EQ(RatioBalloon(RatioDisplay::Graphique, 3, 10000)->Text, U8("100,00% "));
    EXPECT_FALSE(RatioBalloon(RatioDisplay::Simple, 3, 2857).has_value());
    EXPECT_FALSE(RatioBalloon(RatioDisplay::Graphique, 2, 2857).has_value());
}

TEST(NumbersActions, DoubleClicks) {
    const DrawData data = MakeData(HandTable());
    // Over draws 1..6: 65 at draws 2, 3, 4, then a current gap of 2, the longest; its run of 3
    // ends at draw 4. 30 is never drawn.
    const std::vector<NumbersRow> rows = NumbersRows(ComputeNumbersMode(data, NumbersMode::Numeros, {}, 1, 6), 1, 6);
    const NumbersRow& n65 = rows[64];
    const NumbersRow& n30 = rows[29];
    // The cases rely on this current gap being also the longest, so the date, gap and max-run
    // columns all lead to draw 4.
    ASSERT_EQ(n65.Stats.Ecart, 2);
    using A = CellAction;
    struct Case {
        const char* name;
        const NumbersRow* row;
        int column;
        bool normal;
        CellAction want;
    } cases[] = {
        {"history", &n65, 1, true, {A::History, {}, 0}},
        {"history outside normal mode", &n65, 1, false, {A::History, {}, 0}},
        {"history never out", &n30, 1, true, {A::Message, U8("Numéro non sorti sur la période..."), 0}},
        {"date", &n65, 4, true, {A::ShowDraw, {}, 4}},
        {"gap", &n65, 5, true, {A::ShowDraw, {}, 4}},
        {"max gap", &n65, 10, true, {A::ShowDraw, {}, n65.Stats.TirageEcartMax}},
        {"max run", &n65, 12, true, {A::ShowDraw, {}, 4}},
        {"date outside normal mode", &n65, 4, false, {A::Message, U8("Revenez d'abord au Mode Normal dans l'onglet Résultats..."), 0}},
        {"date never out", &n30, 4, true, {}},
        {"max gap never out", &n30, 10, false, {}},
        {"count", &n65, 2, true, {}},
    };
    // Columns 4, 5, 10 and 12 lead to a draw only in normal mode and otherwise give a message;
    // history on column 1 works in both modes; a never-drawn number gets a message for history and
    // no action elsewhere; the count column has no action.
    for (const Case& c : cases) EXPECT_EQ(DoubleClickAction(NumbersTable::Numbers, c.column, *c.row, c.normal), c.want) << c.name;

    // The multiplier table: value 4 never came out; its history is refused with its own message.
    const std::vector<NumbersRow> multis =
        NumbersRows(ComputeNumbersMode(data, NumbersMode::Multiplicateurs, {}, 1, 8), 1, 8);
    // Multiplier value 4 has a count of 0 over 1..8, so history gets the multiplier message and
    // column 12 gets no action, while value 2 leads from column 12 to draw 6.
    EXPECT_EQ(DoubleClickAction(NumbersTable::Multipliers, 1, multis[3], true),
              (CellAction{A::Message, U8("Multiplicateur non sorti sur la période..."), 0}));
    EXPECT_EQ(DoubleClickAction(NumbersTable::Multipliers, 12, multis[3], true), CellAction{});
    EXPECT_EQ(DoubleClickAction(NumbersTable::Multipliers, 12, multis[1], true), (CellAction{A::ShowDraw, {}, 6}));

    // Only column 0 of the numbers table, in normal mode, toggles the free choice.
    EXPECT_TRUE(ClickTogglesFreeChoice(NumbersTable::Numbers, 0, true));
    EXPECT_FALSE(ClickTogglesFreeChoice(NumbersTable::Numbers, 0, false));
    EXPECT_FALSE(ClickTogglesFreeChoice(NumbersTable::Numbers, 1, true));
    EXPECT_FALSE(ClickTogglesFreeChoice(NumbersTable::Multipliers, 0, true));
}

TEST(NumbersActions, HistoryRequest) {
    const DrawData data = MakeData(HandTable());
    const std::vector<NumbersRow> rows = NumbersRows(ComputeNumbersMode(data, NumbersMode::Numeros, {}, 1, 8), 1, 8);
    // 65 over draws 1..8: 4 outputs, gap 0, longest gap 3 ended at draw 8, run 1, longest run 3.
    const HistoryStudyRequest example = HistoryRequestOf(rows[64], true, NumbersMode::Numeros, {}, 1, 8);
    // The example flag gives ItemCode 165 for number 65 and IsExample true, while Item() still
    // reads 65; the stats come straight from the row.
    EXPECT_EQ(example.ItemCode, 165);
    EXPECT_TRUE(example.IsExample());
    EXPECT_EQ(example.Item(), 65);
    EXPECT_EQ((std::array{example.NbS, example.Ecart, example.EcartMax, example.EcartMaxTirage, example.Suite,
                          example.SuiteMax}),
              (std::array{4, 0, 3, 8, 1, 3}));

    // A study the user asks for names the item itself and carries what the table counted.
    NumbersOptions options;
    options.Annonciateur = false;
    options.Numero = 61;
    options.Ecart = 2;
    // Without the flag ItemCode is the number itself, and the mode, options and interval passed in
    // are kept as given, apart from the ones the row was computed with.
    const HistoryStudyRequest asked = HistoryRequestOf(rows[64], false, NumbersMode::Annonces, options, 3, 7);
    EXPECT_EQ(asked.ItemCode, 65);
    EXPECT_FALSE(asked.IsExample());
    EXPECT_EQ(asked.Mode, NumbersMode::Annonces);
    EXPECT_EQ((std::array{asked.IntervalFirst, asked.IntervalLast, asked.Options.Numero, asked.Options.Ecart}),
              (std::array{3, 7, 61, 2}));
    EXPECT_FALSE(asked.Options.Annonciateur);
}

TEST(NumbersKeys, EnterBringsTheRowNearTheTop) {
    // 71 rows, about 17 visible (19 row heights less 2).
    EXPECT_EQ(EnterTopRow(418, 22, 71, 10), 9);
    EXPECT_EQ(EnterTopRow(418, 22, 71, 1), 1);
    EXPECT_EQ(EnterTopRow(418, 22, 71, 54), 53);
    EXPECT_EQ(EnterTopRow(418, 22, 71, 55), std::nullopt);
    EXPECT_EQ(EnterTopRow(418, 22, 71, 68), std::nullopt);
}

}  // namespace

// Three columns of design widths 10, 20 and the last one needing 15; the first two ask 6 and 2
// pixels more for their headers.
TEST(NumbersColumns, TheLastColumnTakesTheRestAndTheOthersKeepTheirHeadersWhole) {
    const std::vector<int> design = {10, 20, 1};
    const std::vector<int> fit = {16, 22, 15};
    struct Case {
        int available;
        std::vector<int> widths;
    };
    // The needed width is 16 + 22 + 15 = 53. With 100 the last column gets 100 - 38 = 62; below 53
    // no column drops under its fit, so the widths stay 16, 22 and 15.
    const std::vector<Case> cases = {
        {100, {16, 22, 62}},  // room for every header: the last column has the rest
        {53, {16, 22, 15}},   // just enough
        {49, {16, 22, 15}},   // 4 pixels short: the headers whole, the view scrolls
        {20, {16, 22, 15}},
    };
    for (const Case& c : cases) EXPECT_EQ(FitColumnWidths(design, fit, c.available), c.widths) << c.available;
}

// The first column is 10 pixels wider by design than its texts need: it gives way, as far as the
// second one and the last one lack room for their headers.
TEST(NumbersColumns, ColumnsWiderThanTheirTextsGiveWay) {
    const std::vector<int> design = {30, 10, 1};
    const std::vector<int> fit = {20, 18, 15};
    struct Case {
        int available;
        std::vector<int> widths;
    };
    // The needs add up to 20 + 18 + 15 = 53 against 30 + 18 + 15 = 63 by design. With 60 the first
    // column gives 3 pixels and with 55 it gives 8; with 52 it can give only its 10 spare pixels,
    // stopping at its fit of 20.
    const std::vector<Case> cases = {
        {100, {30, 18, 52}},  // room for every header: nothing given
        {60, {27, 18, 15}},   // 3 pixels given, and the second column fits
        {55, {22, 18, 15}},   // all 8 given, and the last column whole
        {52, {20, 18, 15}},   // all 10 given for the last column as well, the view scrolls
        {30, {20, 18, 15}},
    };
    for (const Case& c : cases) EXPECT_EQ(FitColumnWidths(design, fit, c.available), c.widths) << c.available;
}
