#pragma once

#include "numbers/NumbersModes.h"

#include <QString>
#include <array>
#include <optional>
#include <span>

// The interval of the Numéros tab as its two bound spins RxSpinEditStats (lower, L) and
// RxSpinEditStats2 (upper, U) drive it, the mode of ComboBoxMulti and one remembered interval
// per mode. The screen hands every text change of a spin to TextChanged, writes Text(Lower) and
// Text(Upper) back into the spins, and acts on the effect: rewrite the label, recompute the table.
class NumerosInterval {
public:
    enum Bound { Lower = 0, Upper = 1 };
    struct Interval {
        int Inf = 1;
        int Sup = 1;
        bool operator==(const Interval&) const = default;
    };
    struct Effect {
        bool Recompute = false;  // the table of the current mode, over L()..U()
        bool Label = false;      // RxLabelStats1 from L()..U()
    };

    // Both spins run 1..drawCount; the interval and every remembered one start as the whole table.
    explicit NumerosInterval(int drawCount);

    const QString& Text(Bound b) const { return m_text[b]; }
    // A spin's value: its text as an integer brought into 1..Maximum(); 1 when empty or unreadable.
    int Value(Bound b) const;
    static constexpr int Minimum() { return 1; }
    int Maximum() const { return m_max; }

    // The interval in force: the one the label and the table show. A text left unapplied (empty,
    // unreadable, or held back by the "Multi" guard) never changes it.
    int L() const { return m_applied.Inf; }
    int U() const { return m_applied.Sup; }

    NumbersMode Mode() const { return m_mode; }
    bool Multi() const { return m_multi; }
    void SetMulti(bool checked) { m_multi = checked; }  // CheckBox7: the guard of mode 1 only
    Interval Remembered(NumbersMode mode) const { return m_slots[static_cast<size_t>(mode)]; }

    // OnChange of a bound spin whose text is now `text`.
    Effect TextChanged(Bound b, const QString& text);
    // Enter released in the upper spin: the lower bound is applied again from its text.
    Effect EnterOnUpper();
    // ComboBoxMulti gets the focus: the current mode remembers the interval in force.
    void EnterModeCombo();
    // ComboBoxMulti changes to `mode`: its remembered interval comes back, or the table is
    // recomputed when it is already in force.
    Effect ChangeMode(NumbersMode mode);
    // An "Inverse" box of the current mode was clicked: the mode keeps the interval in force and
    // its table is recomputed with the box's new state.
    Effect InverseClicked();

private:
    void Apply(Bound own, Effect& effect, int depth);
    void SetText(Bound b, const QString& text, Effect& effect, int depth);

    int m_max;
    std::array<QString, 2> m_text;
    Interval m_applied;
    NumbersMode m_mode = NumbersMode::Numeros;
    bool m_multi = true;
    std::array<Interval, NumbersModeCount> m_slots;
};

// The text of a whole-number spin as a value: digits only, nothing when empty or unreadable.
// A value too large for an int reads as INT_MAX.
std::optional<int> ReadSpinText(const QString& text);

// The number spin (b, 1..70) and the gap spin (g, 0..99) of modes 2 to 4: an empty or unreadable
// text does nothing; a value out of range is brought to the nearest end and written back.
struct ClampedSpin {
    std::optional<int> Value;  // nothing: ignore the change
    bool Rewrite = false;      // write Text back into the spin
    QString Text;
};
ClampedSpin ClampSpinText(const QString& text, int min, int max);

// Which controls of the tab each mode shows.
struct NumbersModeControls {
    bool InverseNumeros = false;     // CheckBoxInvNu
    bool InverseMultis = false;      // CheckBoxInvTu
    bool InverseAffinites = false;   // CheckBoxInvAf
    bool MultiBoxes = false;         // CheckBox7 "Multi" and CheckBox9 "1, 4 et 10"
    bool NumberSpin = false;         // RxSpinEditAnnonce, LabelNbAnnonce
    bool Annonciateur = false;       // CheckBoxAnnonciateur
    bool GapControls = false;        // RxSpinEditEcart, LabelChoixEcart, CheckBoxBrises
    bool ResetCL = false;
    int NotebookPage = 0;            // Notebook4: 1 "Multi" in mode 1, else 0 "Défaut"
    bool operator==(const NumbersModeControls&) const = default;
};
NumbersModeControls ControlsOfMode(NumbersMode mode);

// The hints that "Multi" and "1, 4 et 10" take after a click.
QString MultiHint(bool checked);
QString OldMultipliersHint(bool checked);

// The multiplier table under "1, 4 et 10": the rows of the values 1, 4 and 10 are hidden while it
// is checked, the others numbered 1, 2, 3 from the top; unchecked, all six rows show, numbered
// 1..6. The row of the remembered multiplier (the current row's value before a refill, 1 when
// none) is selected again; when it is hidden, the first visible row is.
struct MultiplierRowsLayout {
    std::array<bool, 6> Hidden{};
    std::array<int, 6> Pos{};  // 0 on a hidden row
    int SelectedRow = 0;       // display row 0..5
};
MultiplierRowsLayout LayOutMultiplierRows(std::span<const int, 6> valuesInDisplayOrder, bool hideOld,
                                          int rememberedMultiplier);
