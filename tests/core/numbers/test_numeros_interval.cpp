/*
 * Drives the NumerosInterval model the way the two spin boxes, the Enter key and the mode combo
 * would, and checks the interval in force, the spin texts and the Effect each call returns. Each
 * Script starts the model at an interval in a mode, replays text changes and Enter, then compares
 * L, U, both texts and whether the last step applied. The other tests cover the starting state,
 * the interval each mode remembers across ChangeMode, InverseClicked, ClampSpinText, the controls
 * shown per mode and the numbering of multiplier rows.
 */
#include "numbers/NumbersTexts.h"
#include "numbers/NumerosInterval.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Bound = NumerosInterval::Bound;

// One event of a script: a spin's whole text after a keystroke or a paste, or Enter in U.
struct Step {
    // The kind picks the model call that replays the step: TextChanged with bound and text, or
    // EnterOnUpper, which uses neither.
    enum Kind { Text, Enter } kind = Text;
    Bound bound = Bound::Upper;
    const char* text = "";
};
Step Upper(const char* t) { return {Step::Text, Bound::Upper, t}; }
Step Lower(const char* t) { return {Step::Text, Bound::Lower, t}; }
Step EnterU() { return {Step::Enter, Bound::Upper, ""}; }

// One parameter of the Keystrokes suite: where the model starts, what is typed, and what must hold
// once the typing is done.
struct Script {
    const char* name;
    NumbersMode mode;
    bool multi;
    int startL, startU;
    std::vector<Step> steps;
    // After the last step:
    int L, U;                 // the interval in force (label and table)
    const char* lowerText;    // what the spins show
    const char* upperText;
    bool applied;             // the last step rewrote the label and asked for a recompute
};

// A model at startL..startU in `mode`, reached as the user would.
NumerosInterval Start(const Script& s) {
    // The table has 100 draws, so 100 is the largest value either bound can take, which is why the
    // "150" and "huge" scripts expect 100.
    NumerosInterval m(100);
    // Multi stays off while the start is typed, so the guard seen in the "multi guard" scripts
    // cannot hold back a start value; the script's own setting is applied only at the end.
    m.SetMulti(false);
    m.TextChanged(Bound::Lower, QString::number(s.startL));
    m.TextChanged(Bound::Upper, QString::number(s.startU));
    // The combo is entered before the mode changes, the order the other tests follow whenever text
    // was typed first.
    m.EnterModeCombo();
    m.ChangeMode(s.mode);
    // First visit of a mode brings back the whole table: set the interval again inside it.
    m.TextChanged(Bound::Lower, QString::number(s.startL));
    m.TextChanged(Bound::Upper, QString::number(s.startU));
    m.SetMulti(s.multi);
    return m;
}

// Lets gtest print a failing parameter as its script name instead of the struct's bytes.
void PrintTo(const Script& c, std::ostream* os) { *os << c.name; }

class Keystrokes : public ::testing::TestWithParam<Script> {};

TEST_P(Keystrokes, Script) {
    const Script& s = GetParam();
    NumerosInterval m = Start(s);
    ASSERT_EQ(m.L(), s.startL);
    ASSERT_EQ(m.U(), s.startU);
    // Every step overwrites last, so applied describes only the final step; in "5 then 0 over U,
    // second key" it speaks of "50", not "5".
    NumerosInterval::Effect last;
    for (const Step& step : s.steps)
        last = step.kind == Step::Enter ? m.EnterOnUpper() : m.TextChanged(step.bound, QString::fromUtf8(step.text));
    EXPECT_EQ(m.L(), s.L) << s.name;
    EXPECT_EQ(m.U(), s.U) << s.name;
    EXPECT_EQ(m.Text(Bound::Lower), QString(s.lowerText)) << s.name;
    EXPECT_EQ(m.Text(Bound::Upper), QString(s.upperText)) << s.name;
    // Label and Recompute are both checked against the single applied flag, so each script expects
    // both or neither.
    EXPECT_EQ(last.Label, s.applied) << s.name;
    EXPECT_EQ(last.Recompute, s.applied) << s.name;
}

// Worked example, "150 typed in U": "1" applies at once and pulls L down to 1, "15" applies, and
// "150" is clamped to 100 and written back, leaving 1..100. Pasting "150" in one step skips the
// "1", so L stays 20. In mode 1 with Multi on, "0" in L keeps its text and applies nothing,
// whereas mode 0 rewrites it to 1.
const Script kScripts[] = {
    // The lower bound follows the upper one down, then stays.
    {"5 then 0 over U", NumbersMode::Numeros, true, 20, 60, {Upper("5")}, 5, 5, "5", "5", true},
    {"5 then 0 over U, second key", NumbersMode::Numeros, true, 20, 60, {Upper("5"), Upper("50")}, 5, 50, "5", "50", true},
    // Mode 1 with "Multi": a value below L waits; Enter applies L again and raises U to it.
    {"multi guard", NumbersMode::Multiplicateurs, true, 20, 60, {Upper("5")}, 20, 60, "20", "5", false},
    {"multi guard then Enter", NumbersMode::Multiplicateurs, true, 20, 60, {Upper("5"), EnterU()}, 20, 20, "20", "20",
     true},
    {"multi off in mode 1", NumbersMode::Multiplicateurs, false, 20, 60, {Upper("5")}, 5, 5, "5", "5", true},
    // Past the maximum: clamped and written back, typed key by key or pasted at once.
    {"150 typed in U", NumbersMode::Numeros, true, 20, 60, {Upper("1"), Upper("15"), Upper("150")}, 1, 100, "1", "100",
     true},
    {"150 pasted in U", NumbersMode::Numeros, true, 20, 60, {Upper("150")}, 20, 100, "20", "100", true},
    {"150 pasted in L", NumbersMode::Numeros, true, 20, 60, {Lower("150")}, 100, 100, "100", "100", true},
    {"150 in U, mode 1 multi", NumbersMode::Multiplicateurs, true, 20, 60, {Upper("150")}, 20, 100, "20", "100", true},
    // Below the minimum.
    {"0 in L", NumbersMode::Numeros, true, 20, 60, {Lower("0")}, 1, 60, "1", "60", true},
    {"0 in L, mode 1 multi", NumbersMode::Multiplicateurs, true, 20, 60, {Lower("0")}, 20, 60, "0", "60", false},
    {"0 in U", NumbersMode::Numeros, true, 20, 60, {Upper("0")}, 1, 1, "1", "1", true},
    // Leading zeros are rewritten.
    {"007 in L", NumbersMode::Numeros, true, 20, 60, {Lower("007")}, 7, 60, "7", "60", true},
    // L above U pushes U.
    {"L over U", NumbersMode::Numeros, true, 20, 60, {Lower("70")}, 70, 70, "70", "70", true},
    // Empty and unreadable texts change nothing; the spin keeps what the user typed.
    {"empty U", NumbersMode::Numeros, true, 20, 60, {Upper("")}, 20, 60, "20", "", false},
    {"abc pasted", NumbersMode::Numeros, true, 20, 60, {Upper("abc")}, 20, 60, "20", "abc", false},
    {"-5 pasted", NumbersMode::Numeros, true, 20, 60, {Lower("-5")}, 20, 60, "-5", "60", false},
    {"empty then Enter", NumbersMode::Numeros, true, 20, 60, {Upper(""), EnterU()}, 20, 20, "20", "20", true},
    {"huge", NumbersMode::Numeros, true, 20, 60, {Upper("99999999999")}, 20, 100, "20", "100", true},
};

// Each entry of kScripts becomes its own case of Keystrokes.
INSTANTIATE_TEST_SUITE_P(Numeros, Keystrokes, ::testing::ValuesIn(kScripts));

// A new model spans the whole table, 1..16947, in mode Numeros with Multi on, and every mode
// remembers that same interval.
TEST(NumerosInterval, StartsOnTheWholeTable) {
    const NumerosInterval m(16947);
    EXPECT_EQ(m.L(), 1);
    EXPECT_EQ(m.U(), 16947);
    EXPECT_EQ(m.Text(Bound::Lower), QString("1"));
    EXPECT_EQ(m.Text(Bound::Upper), QString("16947"));
    EXPECT_EQ(m.Mode(), NumbersMode::Numeros);
    EXPECT_TRUE(m.Multi());
    // Casting 0..NumbersModeCount-1 reaches every mode, which requires the enum values to be
    // consecutive from 0.
    for (int i = 0; i < NumbersModeCount; ++i)
        EXPECT_EQ(m.Remembered(static_cast<NumbersMode>(i)), (NumerosInterval::Interval{1, 16947}));
}

// Value reads an empty Lower text as the minimum 1, while L, the interval in force, keeps the last
// applied 30.
TEST(NumerosInterval, EmptyTextReadsAsTheMinimum) {
    NumerosInterval m(100);
    m.TextChanged(Bound::Lower, "30");
    m.TextChanged(Bound::Lower, "");
    EXPECT_EQ(m.Value(Bound::Lower), 1);
    EXPECT_EQ(m.L(), 30);
}

TEST(NumerosInterval, EachModeKeepsItsInterval) {
    NumerosInterval m(100);
    m.TextChanged(Bound::Lower, "10");
    m.TextChanged(Bound::Upper, "50");
    m.EnterModeCombo();
    // Multiplicateurs has not been visited yet, so it opens on the whole table and the returned
    // Effect both relabels and recomputes.
    NumerosInterval::Effect e = m.ChangeMode(NumbersMode::Multiplicateurs);  // first visit
    EXPECT_EQ(m.L(), 1);
    EXPECT_EQ(m.U(), 100);
    EXPECT_TRUE(e.Label);
    EXPECT_TRUE(e.Recompute);
    m.TextChanged(Bound::Upper, "80");
    m.EnterModeCombo();
    m.ChangeMode(NumbersMode::Numeros);
    EXPECT_EQ(m.L(), 10);
    EXPECT_EQ(m.U(), 50);
    EXPECT_EQ(m.Text(Bound::Lower), QString("10"));
    EXPECT_EQ(m.Text(Bound::Upper), QString("50"));
    m.TextChanged(Bound::Lower, "30");
    m.TextChanged(Bound::Upper, "40");
    m.EnterModeCombo();
    // Affinites has never been visited either, so it too opens on 1..100.
    m.ChangeMode(NumbersMode::Affinites);
    EXPECT_EQ(m.L(), 1);
    EXPECT_EQ(m.U(), 100);
    m.EnterModeCombo();
    // Multiplicateurs comes back with the "80" typed during its earlier visit, above the L of 1 it
    // had then.
    m.ChangeMode(NumbersMode::Multiplicateurs);
    EXPECT_EQ(m.L(), 1);
    EXPECT_EQ(m.U(), 80);
    m.EnterModeCombo();
    e = m.ChangeMode(NumbersMode::Numeros);
    EXPECT_EQ(m.L(), 30);
    EXPECT_EQ(m.U(), 40);
    // Coming back to the interval in force recomputes without a new label.
    m.EnterModeCombo();
    e = m.ChangeMode(NumbersMode::Numeros);
    EXPECT_TRUE(e.Recompute);
    EXPECT_FALSE(e.Label);
}

TEST(NumerosInterval, ModeOneRestoresAnIntervalBelowTheCurrentOne) {
    // The "Multi" guard holds back U = 50 while L is still 60; L = 10 then applies both.
    NumerosInterval m(100);
    m.ChangeMode(NumbersMode::Multiplicateurs);
    m.TextChanged(Bound::Lower, "10");
    m.TextChanged(Bound::Upper, "50");
    m.EnterModeCombo();
    m.ChangeMode(NumbersMode::Numeros);
    // U is raised to 80 before L is set to 60; typed the other way round, 60 would rise above U =
    // 50 and push it up, as the "L over U" script shows.
    m.TextChanged(Bound::Upper, "80");
    m.TextChanged(Bound::Lower, "60");
    m.EnterModeCombo();
    m.ChangeMode(NumbersMode::Multiplicateurs);
    EXPECT_EQ(m.L(), 10);
    EXPECT_EQ(m.U(), 50);
}

TEST(NumerosInterval, UnappliedTextIsNotRemembered) {
    NumerosInterval m(100);
    m.ChangeMode(NumbersMode::Multiplicateurs);
    m.TextChanged(Bound::Lower, "20");
    m.TextChanged(Bound::Upper, "60");
    m.TextChanged(Bound::Upper, "5");  // held back by "Multi"
    const NumerosInterval::Effect e = m.InverseClicked();
    EXPECT_TRUE(e.Recompute);
    EXPECT_EQ(m.L(), 20);
    EXPECT_EQ(m.U(), 60);
    EXPECT_EQ(m.Remembered(NumbersMode::Multiplicateurs), (NumerosInterval::Interval{20, 60}));
}

// Inverse recomputes without a new label, keeps 10..50 and stores it only for the current mode;
// Affinites still holds the whole table.
TEST(NumerosInterval, InverseKeepsTheInterval) {
    NumerosInterval m(100);
    m.TextChanged(Bound::Lower, "10");
    m.TextChanged(Bound::Upper, "50");
    const NumerosInterval::Effect e = m.InverseClicked();
    EXPECT_TRUE(e.Recompute);
    EXPECT_FALSE(e.Label);
    EXPECT_EQ(m.L(), 10);
    EXPECT_EQ(m.U(), 50);
    EXPECT_EQ(m.Remembered(NumbersMode::Numeros), (NumerosInterval::Interval{10, 50}));
    EXPECT_EQ(m.Remembered(NumbersMode::Affinites), (NumerosInterval::Interval{1, 100}));
}

// ClampSpinText returns no value for empty or unreadable text and asks for a rewrite only when the
// number lies outside min..max; "07" reads as 7 with no rewrite, and Text stays empty whenever no
// rewrite is asked.
TEST(ClampSpinText, NumberAndGapSpins) {
    struct Case {
        const char* text;
        int min, max;
        std::optional<int> value;
        bool rewrite;
        const char* written;
    } cases[] = {
        {"80", 1, 70, 70, true, "70"}, {"0", 1, 70, 1, true, "1"},   {"35", 1, 70, 35, false, ""},
        {"07", 1, 70, 7, false, ""},   {"", 1, 70, std::nullopt, false, ""}, {"x", 0, 99, std::nullopt, false, ""},
        {"0", 0, 99, 0, false, ""},    {"150", 0, 99, 99, true, "99"},
    };
    for (const Case& c : cases) {
        const ClampedSpin s = ClampSpinText(c.text, c.min, c.max);
        EXPECT_EQ(s.Value, c.value) << c.text;
        EXPECT_EQ(s.Rewrite, c.rewrite) << c.text;
        EXPECT_EQ(s.Text, QString(c.written)) << c.text;
    }
}

// Each mode is compared with a default NumbersModeControls in which only the listed controls are
// switched on; mode 1 alone sets NotebookPage, to 1.
TEST(NumbersModeControls, ShownByMode) {
    NumbersModeControls zero;
    zero.InverseNumeros = zero.ResetCL = true;
    EXPECT_EQ(ControlsOfMode(NumbersMode::Numeros), zero);
    NumbersModeControls one;
    one.InverseMultis = one.MultiBoxes = true;
    one.NotebookPage = 1;
    EXPECT_EQ(ControlsOfMode(NumbersMode::Multiplicateurs), one);
    NumbersModeControls two;
    two.NumberSpin = two.Annonciateur = two.ResetCL = true;
    EXPECT_EQ(ControlsOfMode(NumbersMode::Annonces), two);
    NumbersModeControls three;
    three.InverseAffinites = three.NumberSpin = three.ResetCL = true;
    EXPECT_EQ(ControlsOfMode(NumbersMode::Affinites), three);
    NumbersModeControls four;
    four.GapControls = four.ResetCL = true;
    EXPECT_EQ(ControlsOfMode(NumbersMode::EcartsNums), four);
    EXPECT_EQ(MultiHint(false), QString::fromUtf8(NumbersTexts::MultiSince2020));
    EXPECT_EQ(OldMultipliersHint(true), QString::fromUtf8(NumbersTexts::ShowOldMultipliers));
}

// Per the expectations, with hiding on, the rows holding 1, 4 and 10 are hidden and get Pos 0,
// while the visible rows are numbered 1, 2, 3 in screen order. SelectedRow is the index of the row
// holding the remembered multiplier: 10 sits in row 5 when all rows show, 3 in row 2.
TEST(MultiplierRows, HideOldMultipliersAndKeepTheSelection) {
    const std::array<int, 6> itemOrder = {1, 2, 3, 4, 5, 10};
    MultiplierRowsLayout shown = LayOutMultiplierRows(itemOrder, false, 10);
    EXPECT_EQ(shown.Hidden, (std::array<bool, 6>{}));
    EXPECT_EQ(shown.Pos, (std::array<int, 6>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(shown.SelectedRow, 5);

    MultiplierRowsLayout hidden = LayOutMultiplierRows(itemOrder, true, 3);
    EXPECT_EQ(hidden.Hidden, (std::array<bool, 6>{true, false, false, true, false, true}));
    EXPECT_EQ(hidden.Pos, (std::array<int, 6>{0, 1, 2, 0, 3, 0}));
    EXPECT_EQ(hidden.SelectedRow, 2);
    // The remembered multiplier is hidden: the first row left is selected.
    EXPECT_EQ(LayOutMultiplierRows(itemOrder, true, 10).SelectedRow, 1);

    // After a header sort the numbering follows the order on screen.
    const std::array<int, 6> sorted = {10, 5, 4, 3, 2, 1};
    // Sorted as {10, 5, 4, 3, 2, 1}, the visible rows hold 5, 3 and 2 and are numbered 1, 2, 3, so
    // the multiplier 2 is selected in row 4.
    hidden = LayOutMultiplierRows(sorted, true, 2);
    EXPECT_EQ(hidden.Pos, (std::array<int, 6>{0, 1, 0, 2, 3, 0}));
    EXPECT_EQ(hidden.SelectedRow, 4);
}

}  // namespace
