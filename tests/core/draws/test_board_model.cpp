/*
 * Tests the board logic behind the draw viewer. It covers turning a typed draw number or a picked
 * date into a table row, counting, hiding and colouring the numbers on the board, and the
 * multiplier and joker texts. It also covers the mode label and its blink, the free choice with
 * its parsing, random picks and button layout. Each function takes a DrawTable or a BoardState
 * built by the helpers here and returns plain values that are compared directly. Rows are 0-based,
 * while draw numbers shown in the field are 1-based.
 */
#include "app/Services.h"
#include "draws/BoardHints.h"
#include "draws/BoardModel.h"
#include "draws/Contrast.h"
#include "../../support/DrawTestSupport.h"
#include "../../support/FakeServices.h"

#include <gtest/gtest.h>

using drawtest::MakeDraw;

namespace {
// Six draws: two on 1 March, a first only on 2 March, none on 3 March, a second only on 4 March
// (its first draw missing) and a second only on 5 March.
DrawTable Days() {
    // Rows 0 and 1 are the two draws of 1 March, row 2 the first of 2 March, and row 3 the second
    // of 4 March. Rows 4 and 5 are the first and second of 5 March, and 3 March has no row.
    DrawTable t;
    t.Append(MakeDraw(20220301, 1, {5, 7, 9}));
    t.Append(MakeDraw(20220301, 2, {7, 9, 70}));
    // Of row 2's twenty numbers, only 9 and 70 are among row 1's listed numbers; the Communs and
    // Counters tests rely on this.
    t.Append(MakeDraw(20220302, 1, {9, 70, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68}));
    t.Append(MakeDraw(20220304, 2, {}));
    t.Append(MakeDraw(20220305, 1, {}));
    t.Append(MakeDraw(20220305, 2, {}));
    return t;
}

// Copies the row's 20 numbers onto the board and clears AffichageInitial, so CountBoard and the
// hover checks treat a draw as shown.
BoardState Showing(const DrawTable& t, int row) {
    BoardState b;
    b.LigneAffichee = row;
    b.AffichageInitial = false;
    for (int j = 0; j < 20; ++j) b.NumerosAffiches[j] = t.Row(row).Numeros[j];
    return b;
}
}  // namespace

// RowFromDrawNumber(text, count, first) gives the 0-based row of draw text - 1, clamped to rows
// first..count - 1. It returns a FieldText only when the shown text must change. "150" with 100
// draws gives row 99 and field "100", while "00042" keeps its zeros and gives row 41 with no
// rewrite.
TEST(DrawNumberField, ClampsToTheDrawsAndLeavesAnEmptyFieldAlone) {
    struct Case { QString text; int row; std::optional<QString> field; } cases[] = {
        {"150", 99, QString("100")}, {"100", 99, std::nullopt}, {"101", 99, QString("100")},
        {"0", 0, QString("1")},      {"1", 0, std::nullopt},    {"00042", 41, std::nullopt},
        {"99999999999999999999", 99, QString("100")},
    };
    for (const auto& c : cases) {
        const auto r = RowFromDrawNumber(c.text, 100, 0);
        ASSERT_TRUE(r.has_value()) << c.text.toStdString();
        EXPECT_EQ(r->Row, c.row) << c.text.toStdString();
        EXPECT_EQ(r->FieldText, c.field) << c.text.toStdString();
    }
    // An empty field yields no value at all, not a clamped row.
    EXPECT_FALSE(RowFromDrawNumber("", 100, 0).has_value());
    // Draws older than the picker's earliest date cannot be chosen.
    const auto r = RowFromDrawNumber("1", 100, 3);
    EXPECT_EQ(r->Row, 3);
    EXPECT_EQ(r->FieldText, QString("4"));
}

TEST(DrawNumberField, DigitsOnly) {
    // Only a single digit passes; empty, multi-character and other characters are refused.
    for (const char* k : {"0", "5", "9"}) EXPECT_TRUE(IsDrawNumberKey(k)) << k;
    for (const char* k : {"", "a", "-", " ", "\b", "12", "\xc2\xb2"}) EXPECT_FALSE(IsDrawNumberKey(QString::fromUtf8(k))) << k;
}

TEST(DrawNumberField, FirstSelectableRowSkipsDrawsBeforeTheEarliestDate) {
    DrawTable t;
    t.Append(MakeDraw(19930901, 1));
    t.Append(MakeDraw(19930920, 1));
    // Row 0 falls before the earliest selectable date and row 1 does not. In Days() every row
    // qualifies.
    EXPECT_EQ(FirstSelectableRow(t, 2), 1);
    EXPECT_EQ(FirstSelectableRow(Days(), 6), 0);
}

TEST(DateRow, PremierAndSecond) {
    const DrawTable t = Days();
    // Row is -1 when the date has no draw, and Previous is then the last row before that date, or
    // -1 before the table. ComboTo is set only when the draw shown forces the Premier/Second
    // choice to change.
    struct Case { int32_t date; DrawOfDay choice; int row; int previous; std::optional<DrawOfDay> comboTo; } cases[] = {
        {20220301, DrawOfDay::Premier, 0, -1, std::nullopt},
        {20220301, DrawOfDay::Second, 1, -1, std::nullopt},
        // Only a first draw: it is shown and the choice goes back to "Premier".
        {20220302, DrawOfDay::Second, 2, -1, DrawOfDay::Premier},
        {20220303, DrawOfDay::Premier, -1, 2, std::nullopt},
        {20220228, DrawOfDay::Premier, -1, -1, std::nullopt},
        {20220310, DrawOfDay::Second, -1, 5, std::nullopt},
        // The first draw of the day is missing: its second draw, never the day before.
        {20220304, DrawOfDay::Premier, 3, -1, DrawOfDay::Second},
        {20220304, DrawOfDay::Second, 3, -1, std::nullopt},
        {20220305, DrawOfDay::Second, 5, -1, std::nullopt},
    };
    for (const auto& c : cases) {
        const DateRow d = RowFromDate(t, 6, c.date, c.choice);
        EXPECT_EQ(d.Row, c.row) << c.date;
        if (c.row < 0) {
            EXPECT_EQ(d.Previous, c.previous) << c.date;
        }
        EXPECT_EQ(d.ComboTo, c.comboTo) << c.date;
    }
    // The latest draw is a first draw: "Second" shows it and goes back to "Premier".
    DrawTable last;
    last.Append(MakeDraw(20221104, 1));
    const DateRow d = RowFromDate(last, 1, 20221104, DrawOfDay::Second);
    EXPECT_EQ(d.Row, 0);
    EXPECT_EQ(d.ComboTo, DrawOfDay::Premier);
    // Before two draws a day, TirageDuJour means nothing.
    EXPECT_FALSE(IsSecondDraw(MakeDraw(20030831, 2)));
    EXPECT_TRUE(IsSecondDraw(MakeDraw(20030901, 2)));
}

// DrawOfDayChange returns the 1-based draw-number text to show after the choice changes, or
// nullopt when the draw shown already fits or the field holds no usable number. With an empty
// field it works from the picker's day; otherwise it works from the day of the draw in the field.
// The last argument comes back as TiragePrecedent, except when the picker's day has no draw. It
// then becomes the last earlier row: 2 for 7 January.
TEST(DateRow, DrawOfDayChangeKeepsToTheDayOfTheDrawShown) {
    // Draws 1..6: 5 Jan (1st, 2nd), 6 Jan (1st only), 9 Jan (1st, 2nd), 10 Jan (1st).
    DrawTable table;
    for (const auto& [date, tirage] : {std::pair{20240105, 1}, {20240105, 2}, {20240106, 1}, {20240109, 1},
                                       {20240109, 2}, {20240110, 1}})
        table.Append(MakeDraw(date, tirage));
    const int count = table.Count();
    struct Case {
        const char* name;
        const char* field;
        DrawOfDay choice;
        QDate picker;
        std::optional<QString> result;
        std::optional<DrawOfDay> comboTo;
        int32_t previous;
    };
    const Case cases[] = {
        // An empty field: the picker's day, as the picker's own change shows it.
        {"empty, second of a two-draw day", "", DrawOfDay::Second, QDate(2024, 1, 5), QStringLiteral("2"), std::nullopt, 7},
        {"empty, first of a two-draw day", "", DrawOfDay::Premier, QDate(2024, 1, 9), QStringLiteral("4"), std::nullopt, 7},
        {"empty, second wanted on a first", "", DrawOfDay::Second, QDate(2024, 1, 6), QStringLiteral("3"), DrawOfDay::Premier, 7},
        {"empty, no draw that day", "", DrawOfDay::Second, QDate(2024, 1, 7), std::nullopt, std::nullopt, 2},
        {"second of a shown first", "1", DrawOfDay::Second, QDate(2024, 1, 5), QStringLiteral("2"), std::nullopt, 7},
        {"second already shown", "2", DrawOfDay::Second, QDate(2024, 1, 5), std::nullopt, std::nullopt, 7},
        {"day with no second draw", "3", DrawOfDay::Second, QDate(2024, 1, 6), std::nullopt, DrawOfDay::Premier, 7},
        {"latest draw is a first", "6", DrawOfDay::Second, QDate(2024, 1, 10), std::nullopt, DrawOfDay::Premier, 7},
        {"first of a shown second", "5", DrawOfDay::Premier, QDate(2024, 1, 9), QStringLiteral("4"), std::nullopt, 7},
        {"first already shown", "4", DrawOfDay::Premier, QDate(2024, 1, 9), std::nullopt, std::nullopt, 7},
        {"not a draw number", "abc", DrawOfDay::Premier, QDate(2024, 1, 9), std::nullopt, std::nullopt, 7},
        {"beyond the table", "9", DrawOfDay::Second, QDate(2024, 1, 9), std::nullopt, std::nullopt, 7},
    };
    for (const Case& c : cases) {
        const DrawChoiceChange change =
            DrawOfDayChange(table, count, QString::fromUtf8(c.field), c.choice, c.picker, 7);
        EXPECT_EQ(change.DrawNumberText, c.result) << c.name;
        EXPECT_EQ(change.ComboTo, c.comboTo) << c.name;
        EXPECT_EQ(change.TiragePrecedent, c.previous) << c.name;
    }
    // 4 March has only its second draw: "Premier" keeps it, never 2 March's draw; the picker
    // (still on another day) does not count while a draw is shown.
    const DrawChoiceChange missingFirst = DrawOfDayChange(Days(), 6, "4", DrawOfDay::Premier, QDate(2022, 3, 2), -1);
    EXPECT_EQ(missingFirst.DrawNumberText, std::nullopt);
    EXPECT_EQ(missingFirst.ComboTo, DrawOfDay::Second);
}

// Hovering a counter hides what it does not count. None keeps all numbers, Nsel and Tsel keep the
// pressed ones, and Tcom keeps the common ones. Boxes differ: under Nsel each tested box stays,
// and under Tsel only boxes holding a pressed number stay.
TEST(CounterHover, KeepsVisibleWhatTheCounterCounts) {
    // Row 1 draws 1..19 and 70; 1..19 were also in row 0. Pressed: 3 (drawn, common), 40 (not
    // drawn), 70 (drawn, not common).
    const DrawTable t = Days();
    BoardState b = Showing(t, 1);
    for (int n : {3, 40, 70}) b.Enfonces.Set(n);
    b.CommunsEnfonce = true;
    b.Communs = CommonNumbers(t, 1);
    const CounterHover hovers[] = {CounterHover::None, CounterHover::Nsel, CounterHover::Tsel, CounterHover::Tcom};
    struct Case { int n; bool visible[4]; } numbers[] = {
        {3, {true, true, true, true}},   {40, {true, true, true, false}}, {70, {true, true, true, false}},
        {5, {true, false, false, true}}, {50, {true, false, false, false}},
    };
    for (const auto& c : numbers)
        for (int h = 0; h < 4; ++h) EXPECT_EQ(NumberVisibleOnHover(b, hovers[h], c.n), c.visible[h]) << c.n << " " << h;
    // Boxes 3, 5 and 20 hold 3, 5 and 70.
    struct BoxCase { int p; int n; bool visible[4]; } boxes[] = {
        {3, 3, {true, true, true, true}}, {20, 70, {true, true, true, false}}, {5, 5, {true, true, false, true}},
    };
    for (const auto& c : boxes) {
        EXPECT_EQ(BoxNumber(b, c.p), c.n);
        for (int h = 0; h < 4; ++h) EXPECT_EQ(BoxVisibleOnHover(b, hovers[h], c.p), c.visible[h]) << c.p << " " << h;
    }
    // "Communs" up: nothing is common any more.
    b.CommunsEnfonce = false;
    EXPECT_FALSE(NumberVisibleOnHover(b, CounterHover::Tcom, 3));
    EXPECT_FALSE(BoxVisibleOnHover(b, CounterHover::Tcom, 3));
    // An empty board: its boxes hold nothing, so only Tsel and Tcom hide them.
    BoardState empty;
    empty.Enfonces.Set(3);
    EXPECT_EQ(BoxNumber(empty, 3), 0);
    // A default BoardState shows no draw, so its boxes hold 0 and nothing is common.
    const bool emptyBox[4] = {true, true, false, false};
    for (int h = 0; h < 4; ++h) EXPECT_EQ(BoxVisibleOnHover(empty, hovers[h], 3), emptyBox[h]) << h;
    EXPECT_FALSE(NumberVisibleOnHover(empty, CounterHover::Tcom, 3));
}

// MergeDrawNumbers merges both sorted lists into one ascending list. Position is the index in the
// new list for Added and Kept numbers and -1 for Removed ones.
TEST(MergeDrawNumbers, TouchesOnlyTheNumbersThatChange) {
    const std::vector<int32_t> old = {1, 3, 5};
    const std::vector<int32_t> next = {2, 3, 6};
    const auto m = MergeDrawNumbers(old, next);
    const std::vector<std::tuple<int, NumberChange, int>> expected = {
        {1, NumberChange::Removed, -1}, {2, NumberChange::Added, 0}, {3, NumberChange::Kept, 1},
        {5, NumberChange::Removed, -1}, {6, NumberChange::Added, 2}};
    ASSERT_EQ(m.size(), expected.size());
    for (size_t i = 0; i < m.size(); ++i) {
        EXPECT_EQ(m[i].Number, std::get<0>(expected[i]));
        EXPECT_EQ(m[i].Change, std::get<1>(expected[i]));
        EXPECT_EQ(m[i].Position, std::get<2>(expected[i]));
    }
    // With no previous draw every new number is Added.
    const auto first = MergeDrawNumbers({}, next);
    ASSERT_EQ(first.size(), 3u);
    for (const auto& t : first) EXPECT_EQ(t.Change, NumberChange::Added);
}

// CommonNumbers(t, row) holds the numbers of the row also drawn in row - 1. Row 0 has no
// predecessor, so its set is empty.
TEST(Communs, NumbersAlsoInThePreviousDraw) {
    const DrawTable t = Days();
    EXPECT_EQ(CommonNumbers(t, 0).Size(), 0);
    const NumberMask c = CommonNumbers(t, 2);
    EXPECT_TRUE(c.Has(9) && c.Has(70));
    EXPECT_FALSE(c.Has(5));
    EXPECT_EQ(c.Size(), 2);
}

// On row 2, pressing 9, 70 and 45 gives Nsel 3 (pressed), Tsel 2 (pressed and drawn: 9, 70) and
// Tcom 2 (pressed and common). Tcom drops to 0 once the Communs button is up.
TEST(Counters, PressedDrawnAndCommon) {
    const DrawTable t = Days();
    BoardState b = Showing(t, 2);
    for (int n : {9, 70, 45}) PressNumber(b, n, true);
    b.CommunsEnfonce = true;
    b.Communs = CommonNumbers(t, 2);
    BoardCounters c = CountBoard(b);
    EXPECT_EQ(c.Nsel, 3);
    EXPECT_EQ(c.Tsel, 2);
    EXPECT_EQ(c.Tcom, 2);
    b.CommunsEnfonce = false;
    EXPECT_EQ(CountBoard(b).Tcom, 0);
    // No draw on the board: only the pressed numbers count.
    b.AffichageInitial = true;
    c = CountBoard(b);
    EXPECT_EQ(c.Nsel, 3);
    EXPECT_EQ(c.Tsel, 0);
}

// MultiplierFormFor switches form at two date boundaries, each tested on its last and its first
// day. MultiplierItems gives the combo texts of each form.
TEST(Multiplier, FormsByDate) {
    struct Case { int32_t date; MultiplierForm form; QStringList items; } cases[] = {
        {20170615, MultiplierForm::Sept, {"1", "2", "3", "4", "5", "10"}},
        {20181111, MultiplierForm::Sept, {"1", "2", "3", "4", "5", "10"}},
        {20181112, MultiplierForm::Cinq, {"2", "3", "5", "10"}},
        {20201018, MultiplierForm::Cinq, {"2", "3", "5", "10"}},
        {20201019, MultiplierForm::Quatre, {"2", "3", "5"}},
        {20221104, MultiplierForm::Quatre, {"2", "3", "5"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MultiplierFormFor(c.date), c.form) << c.date;
        EXPECT_EQ(MultiplierItems(c.form), c.items) << c.date;
    }
}

// MultiplierItemIndex maps a multiplier to a combo index, or to -1 for no item. In the Sept form
// both 0 and 1 check "1", and in the Cinq form 0 checks "2".
TEST(Multiplier, CheckedItem) {
    using F = MultiplierForm;
    // {form, multiplier, item text or "" for no check}
    struct Case { F form; int m; QString item; } cases[] = {
        {F::Sept, 0, "1"},   {F::Sept, 1, "1"},   {F::Sept, 4, "4"},  {F::Sept, 10, "10"}, {F::Sept, 7, ""},
        {F::Cinq, 0, "2"},   {F::Cinq, 2, "2"},   {F::Cinq, 3, "3"},  {F::Cinq, 4, "5"},   {F::Cinq, 10, "10"},
        {F::Quatre, 2, "2"}, {F::Quatre, 5, "5"},
        // A value the form lacks checks nothing rather than keeping the previous draw's.
        {F::Quatre, 10, ""}, {F::Cinq, -3, ""},
    };
    for (const auto& c : cases) {
        const int i = MultiplierItemIndex(c.form, c.m);
        EXPECT_EQ(i < 0 ? QString() : MultiplierItems(c.form).at(i), c.item) << int(c.form) << " " << c.m;
    }
}

TEST(Joker, SevenDigitsWithDots) {
    // The joker is seven digits, zero-padded on the left and dot-separated. -1 and 10000000, just
    // outside 0..9999999, give an empty text.
    EXPECT_EQ(JokerText(1234567), QString("1.2.3.4.5.6.7"));
    EXPECT_EQ(JokerText(42), QString("0.0.0.0.0.4.2"));
    EXPECT_EQ(JokerText(-1), QString());
    EXPECT_EQ(JokerText(10000000), QString());
}

TEST(ModeLabel, TextByFlags) {
    BoardState b;
    // A default board shows the normal label. With ModeNormal off, ModeGains takes precedence over
    // the selection label.
    EXPECT_EQ(ModeLabelText(b), QString("Mode Normal"));
    b.ModeNormal = false;
    EXPECT_EQ(ModeLabelText(b), QString("Mode Sélection"));
    b.ModeGains = true;
    EXPECT_EQ(ModeLabelText(b), QString("Mode Gains"));
}

// Each Tick returns what to show. Five ticks toggle the label starting from visible, and the sixth
// stops the blink, leaving the label visible and the counter at 5. Passing true as the first Tick
// argument makes LabelGrillesVides the target. RestoreMode is returned when the third argument is
// false, as the two calls below show.
TEST(ModeLabelBlink, FiveTogglesThenRestoredAndStopped) {
    ModeLabelBlink blink;
    blink.Start();
    bool visible = true;
    const bool expected[] = {false, true, false, true, false};
    for (bool e : expected) {
        const auto s = blink.Tick(false, visible, visible);
        EXPECT_FALSE(s.Stop);
        EXPECT_EQ(s.Label, ModeLabelBlink::Target::Mode);
        EXPECT_EQ(s.Visible, e);
        // Feeding back the returned visibility keeps the toggle going.
        visible = s.Visible;
    }
    const auto last = blink.Tick(false, visible, visible);
    EXPECT_TRUE(last.Stop);
    EXPECT_TRUE(last.Visible);
    EXPECT_EQ(blink.ClignotementCompteur(), 5);
    // LabelGrillesVides blinks instead and the mode label, left hidden, shows again first.
    blink.Start();
    const auto s = blink.Tick(true, true, false);
    EXPECT_EQ(s.Label, ModeLabelBlink::Target::GrillesVides);
    EXPECT_TRUE(s.RestoreMode);
    EXPECT_FALSE(blink.Tick(true, false, true).RestoreMode);
}

TEST(FreeChoice, PressAndReleaseAndTheGridEntryLimit) {
    BoardState b;
    // Pressing a number already down changes nothing, so NbNumerosCoches stays 1. 71 is outside
    // 1..70 and refused.
    EXPECT_EQ(PressNumber(b, 12, true), PressResult::Done);
    EXPECT_EQ(PressNumber(b, 12, true), PressResult::Done);  // already down: counted once
    EXPECT_EQ(b.NbNumerosCoches, 1);
    EXPECT_EQ(PressNumber(b, 12, false), PressResult::Done);
    EXPECT_EQ(b.NbNumerosCoches, 0);
    EXPECT_EQ(PressNumber(b, 71, true), PressResult::Refused);
    // No limit in the free choice.
    for (int n = 1; n <= 70; ++n) PressNumber(b, n, true);
    EXPECT_EQ(b.NbNumerosCoches, 70);
    // Grid entry: the eleventh number is refused.
    BoardState g;
    g.ModeNormal = false;
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(PressNumber(g, n, true), PressResult::Done);
    EXPECT_EQ(PressNumber(g, 11, true), PressResult::Refused);
    EXPECT_FALSE(g.Enfonces.Has(11));
    EXPECT_EQ(g.NbNumerosCoches, 10);
}

TEST(FreeChoice, SelectionLineAndItsLimits) {
    NumberMask m;
    for (int n : {3, 17, 45}) m.Set(n);
    // Numbers are zero-padded to two digits, followed by two spaces and the count.
    EXPECT_EQ(SelectionLine(m), QString("03 17 45  (3 N°)"));
    // SelectionLineProblem accepts 2 to 55 numbers; below or above that, its Instruction explains
    // the problem.
    struct Case { int count; const char* instruction; } cases[] = {
        {0, "Aucun numéro choisi..."},
        {1, "Le choix libre actuel contient moins de 2 numéros..."},
        {2, nullptr}, {55, nullptr},
        {56, "Le choix libre actuel contient plus de 55 numéros..."},
    };
    for (const auto& c : cases) {
        const auto p = SelectionLineProblem(c.count);
        if (!c.instruction) EXPECT_FALSE(p.has_value()) << c.count;
        else EXPECT_EQ(p->Instruction, QString::fromUtf8(c.instruction)) << c.count;
    }
}

TEST(FreeChoice, RandomNumbersAreDistinct) {
    // ScriptedRandom replays its values in order. Five values give three distinct numbers, so the
    // repeated 4 adds nothing.
    ScriptedRandom r;
    r.values = {4, 4, 74, 69, 0};
    EXPECT_EQ(RandomNumbers(3, r), (std::vector<int>{5, 70, 1}));
    // Asking for all 70 numbers must return a permutation of 1..70.
    StdRandomSource all;
    std::vector<int> v = RandomNumbers(70, all);
    std::sort(v.begin(), v.end());
    for (int i = 0; i < 70; ++i) EXPECT_EQ(v[static_cast<size_t>(i)], i + 1);
    // CorrectCount clamps the typed count into 1..70, reading empty text as 1.
    struct Case { const char* text; int value; } cases[] = {{"0", 1}, {"", 1}, {"70", 70}, {"99", 70}, {"12", 12}};
    for (const auto& c : cases) EXPECT_EQ(CorrectCount(c.text), c.value) << c.text;
}

TEST(FreeChoice, SelectionTextToleratesAnyWhiteSpace) {
    // The count before the colon limits how many numbers are read, so 99 and 33 are dropped. Text
    // without a count yields nothing.
    struct Case { QString text; std::vector<int> numbers; } cases[] = {
        {"3 numéros : 05 12 70", {5, 12, 70}},
        {"3 N° :\r\n05\r\n12  70 99", {5, 12, 70}},
        {"2 N°: 5 12 33", {5, 12}},
        {"", {}},
        {"sans compte: 1 2", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseSelectionText(c.text), c.numbers) << c.text.toStdString();
    // Beyond the 28th number the numbers go on being read in order.
    QString longText = "30 N° :";
    for (int n = 1; n <= 30; ++n) longText += (n == 29 ? "\r\n" : " ") + QString::number(n);
    EXPECT_EQ(ParseSelectionText(longText).back(), 30);
}

TEST(Layout, TheTwoTicketsAtScaleOne) {
    // At scale 1 buttons step 40 pixels from (9, 9). The new ticket fills 7 columns of 10 from top
    // to bottom, so 10 sits at (9, 369). The old ticket fills 10 rows of 7 from left to right, so
    // 7 sits at (249, 9).
    struct Case { int n; bool nouvelle; QPoint at; } cases[] = {
        {70, true, {249, 369}}, {11, true, {49, 9}},  {1, true, {9, 9}},    {10, true, {9, 369}},
        {8, false, {9, 49}},    {70, false, {249, 369}}, {7, false, {249, 9}}, {1, false, {9, 9}},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberButtonPosition(c.n, c.nouvelle, 1.0), c.at) << c.n;
    EXPECT_EQ(NumberButtonPosition(70, true, 1.5), QPoint(374, 554));  // 373.5 and 553.5 rounded up
}

TEST(Looks, FromTheBoardState) {
    const DrawTable t = Days();
    BoardState b = Showing(t, 2);
    b.CommunsEnfonce = true;
    b.Communs = CommonNumbers(t, 2);
    PressNumber(b, 70, true);  // drawn and common
    PressNumber(b, 50, true);  // not drawn
    // On the light grounds the common and the chosen colours take a darker shade of themselves.
    const uint32_t communClair = ReadableFont(ReadableFont(BoardColors::Fuchsia, BoardColors::PressedBox), BoardColors::PressedBoxTo);
    const uint32_t tirageClair = ReadableFont(BoardColors::CouleurTirage, BoardColors::ButtonFace);
    EXPECT_NE(communClair, BoardColors::Fuchsia);
    // 9 is drawn and common but not pressed, 70 is pressed, drawn and common, 50 is pressed but
    // not drawn, and 45 is neither. Outside the free choice only drawn numbers are enabled.
    struct Case { int n; bool enabled; bool flat; uint32_t font; uint32_t border; } cases[] = {
        {9, true, true, BoardColors::Fuchsia, BoardColors::White},
        {70, true, false, communClair, BoardColors::Black},
        {50, false, true, tirageClair, BoardColors::CouleurTirage},
        {45, false, false, BoardColors::DisabledText, BoardColors::ButtonFace},
    };
    for (const auto& c : cases) {
        const ButtonLook l = NumberButtonLook(b, c.n);
        EXPECT_EQ(l.Enabled, c.enabled) << c.n;
        EXPECT_EQ(l.Flat, c.flat) << c.n;
        EXPECT_EQ(l.Font, c.font) << c.n;
        EXPECT_EQ(l.Border, c.border) << c.n;
    }
    // The free-choice mode opens every number.
    b.ChoixLibreOuvert = true;
    EXPECT_TRUE(NumberButtonLook(b, 45).Enabled);
    // A pressed number's box takes PressedBox. Number 0, which BoxNumber gives for an empty box,
    // takes Navy.
    EXPECT_EQ(DrawBoxLook(b, 70).Color, BoardColors::PressedBox);
    EXPECT_EQ(DrawBoxLook(b, 0).Color, BoardColors::Navy);
}
