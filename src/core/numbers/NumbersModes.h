#pragma once

#include "draws/DrawData.h"
#include "draws/NumberStats.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// The five modes of the Numéros tab over an interval [L, U] of draws (counted from 1) of its own,
// and the rows of its two tables. Everything is passed as values: no widget state is read here.

enum class NumbersMode { Numeros = 0, Multiplicateurs = 1, Annonces = 2, Affinites = 3, EcartsNums = 4 };
inline constexpr int NumbersModeCount = 5;

struct NumbersOptions {
    bool InverseNumeros = false;    // CheckBoxInvNu, mode 0: the draws without each number
    bool InverseMultis = false;     // CheckBoxInvTu, mode 1: the draws with another multiplier
    bool InverseAffinites = false;  // CheckBoxInvAf, mode 3: the draws without b
    bool Annonciateur = true;       // CheckBoxAnnonciateur, mode 2: the draw after (else before)
    bool EcartsBrises = false;      // CheckBoxBrises, mode 4: gaps that broke at the next draw
    int Numero = 1;                 // b of modes 2 and 3 (RxSpinEditAnnonce), 1..70
    int Ecart = 0;                  // g of mode 4 (RxSpinEditEcart), 0..99
};

// The follower offset of modes 2 and 3: +1 / -1 by "Annonciateur", 0 / -100 by "Inverse".
int FollowerOffset(NumbersMode mode, const NumbersOptions& options);

// What a mode counts: for each item (70 numbers, or the 6 multiplier values 1, 2, 3, 4, 5, 10)
// its ascending rows. Plain modes 0 and 1 lend the whole-table sets of DrawData (only the rows of
// the interval count in the rows below); the other modes own a set built for the interval.
class NumbersModeSet {
public:
    static NumbersModeSet Lend(const NumberListSet& whole, int items) { return NumbersModeSet(&whole, {}, items); }
    static NumbersModeSet Lend(NumberListSet&&, int) = delete;
    static NumbersModeSet Own(NumberListSet own, int items) { return NumbersModeSet(nullptr, std::move(own), items); }

    const NumberListSet& Lists() const { return m_whole ? *m_whole : m_own; }
    bool LendsWholeTable() const { return m_whole != nullptr; }
    int Items() const { return m_items; }

private:
    NumbersModeSet(const NumberListSet* whole, NumberListSet own, int items)
        : m_whole(whole), m_own(std::move(own)), m_items(items) {}
    const NumberListSet* m_whole = nullptr;
    NumberListSet m_own;
    int m_items = 0;
};

// The lists of mode over draws L..U (1 <= L <= U <= the number of draws). Mode 4 counts the gaps
// from draw L (as if every number had come out just before it) on its own, from the output lists:
// the whole-table GapMatrix of DrawData is neither read nor rewritten. data's SortiesBase and
// MultiplicateursBase must cover the whole table.
NumbersModeSet ComputeNumbersMode(const DrawData& data, NumbersMode mode, const NumbersOptions& options, int L, int U);

// The item values of the multiplier table, rows 1..6.
inline constexpr std::array<int, 6> MultiplierValues = {1, 2, 3, 4, 5, 10};

// One table row: the item and its gap statistics over rows firstRow..lastRow.
struct NumbersRow {
    int Item = 0;   // slot 0..69 or 0..5
    int Value = 0;  // the number 1..70, or the multiplier value
    int N = 0;      // interval length in draws
    int LastRow = 0;  // row of the interval's last draw
    NumberGapResult Stats;

    bool Counted() const { return Stats.Ecart != N; }
    // The draw (from 1) of the last count; 0 when the item never counted.
    int LastCountedDraw() const { return Counted() ? LastRow - Stats.Ecart + 1 : 0; }
};

// Rows of every item of the set, in item order, over draws L..U (none for an empty interval).
std::vector<NumbersRow> NumbersRows(const NumbersModeSet& set, int L, int U);

enum class RatioDisplay { Simple = 0, Graphique = 1 };  // ComboBoxRatio

// The texts of columns 0..12 of a row (column 0, "Pos", is the table's own and left empty) and,
// in "Ratio Graphique", the progress value 0..10000 of column 3 (-1 in "Ratio Simple").
struct NumbersRowTexts {
    QStringList Cells;
    int Progress = -1;
};
inline constexpr int NumbersColumnCount = 13;
NumbersRowTexts FormatNumbersRow(const NumbersRow& row, RatioDisplay ratio, const DrawTable& table);

// The percentage times 100 rounded half up, computed exactly: 2857 for 20 in 70.
int RatioHundredths(int count, int n);

// Display order of modes 2 to 4: the highest count first, equal counts by ascending value.
// Returns indexes into rows.
std::vector<int> OrderByCountThenValue(const std::vector<NumbersRow>& rows);

// RxLabelStats1: the interval L..U in words.
QString NumerosIntervalLabel(const DrawTable& table, int L, int U);
