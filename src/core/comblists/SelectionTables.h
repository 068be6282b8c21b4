#pragma once

#include "app/Outcome.h"
#include "draws/DrawTable.h"
#include "draws/NumberStats.h"

#include <QObject>
#include <array>
#include <vector>

class RandomSource;

// The check states of the numbers 1..70 at n - 1: 0 unchecked, 1 checked (green, absolute
// priority), 2 grayed (grey, secondary).
using NumberStates = std::array<qint16, 70>;
namespace NumberState {
inline constexpr qint16 None = 0;
inline constexpr qint16 Green = 1;
inline constexpr qint16 Grey = 2;
}  // namespace NumberState

// The check list of the numbers: ten a column, 1 to 10 in the first, 61 to 70 in the seventh.
namespace NumberCheckGrid {
inline constexpr int Rows = 10;
inline constexpr int Columns = 7;
enum class Step { Up, Down, Left, Right };
// The number an arrow makes current: up and down go along the list, left and right by a column;
// where the list ends, the current number stays.
int Moved(int number, Step step);
// What a click or Space makes of a number's state: unchecked, grayed, checked, unchecked again.
qint16 NextState(qint16 state);
}  // namespace NumberCheckGrid

// A count at [0] and one value per number n at [n].
using SelectionRecord = std::array<qint16, 71>;

// The ticks as stored before a validation: [0] the count, [n] = 1 for a ticked n.
struct SelectionTicks {
    SelectionRecord Verte{};
    SelectionRecord Grise{};
    bool operator==(const SelectionTicks&) const = default;
};
SelectionTicks TicksOf(const NumberStates& states);

// SameSelection: the 71 values of both records equal one by one.
bool SameSelection(const SelectionRecord& a, const SelectionRecord& b);

// Draws (0-based rows) in which the single absolute number came out with another number, by slot.
struct CompanionTable {
    std::array<std::vector<int16_t>, 69> Rows;
    std::array<int16_t, 70> Counts{};
    bool operator==(const CompanionTable&) const = default;
};

// What a validation of the number selection gives the searches, built whole or not at all.
struct SelectionTables {
    // Slot maps: SelectionVerte[n] is -1 for an absolute n, else the place of n in
    // SelectionAutres; SelectionGrise[n] the place of a grey n in SelectionSecondaire, else -1.
    // [0] keeps the green and grey counts.
    SelectionRecord SelectionVerte{};
    SelectionRecord SelectionGrise{};
    // [0] the count, then the numbers ascending.
    SelectionRecord SelectionAbsolue{};
    SelectionRecord SelectionAutres{};
    SelectionRecord SelectionSecondaire{};
    // The draws of the interval in which every absolute number came out, for 2..10 absolute
    // numbers (else 0). SelectionAbsolue[70] carries it as well for those sizes, where it holds no
    // number.
    int TiragesAbsolus = 0;
    // [n]: 0 absolute, 1 secondary, -1 not selected; [0] belongs to the charts.
    std::array<qint32, 71> EtatNumeros{};
    // With one absolute number: its draws with each other number (slot SelectionVerte[m]) and
    // with each grey number (slot SelectionGrise[m]).
    CompanionTable Compagnons;
    CompanionTable CompagnonsGris;

    int Absolus() const { return SelectionAbsolue[0]; }
    int Secondaires() const { return SelectionSecondaire[0]; }
    SelectionTables();
};

// FindCombinationDraws: the rows 0..rows - 1 present in the lists in which every number of the
// selection (SelectionAbsolue layout, k at [0]) came out. With the interval's lists the count
// covers the interval only.
int FindCombinationDraws(const NumberListSet& lists, const SelectionRecord& selection, int rows);

// CollectCompanionDraws and CollectCompanionDrawsMapped: the rows of the output list of a (the
// interval's lists) with each number m of the draw filed under slotMap[m]; m = a and numbers
// whose slot is -1 are left out.
CompanionTable CollectCompanionDraws(const DrawTable& table, const NumberListSet& lists, int a,
                                     const SelectionRecord& slotMap);

// The validation of the number selection: no tick at all is an empty selection; grey ticks
// without a green one are refused with the message's instruction and content.
struct SelectionRefusal {
    QString Instruction;
    QString Content;
};
struct SelectionValidation {
    bool Ok = false;
    SelectionRefusal Refusal;
    SelectionTables Tables;
};
SelectionValidation ValidateSelection(const NumberStates& states, const DrawTable& table,
                                      const NumberListSet& sortiesIntervalle);

// "Aléatoire": greens then greys drawn uniformly among the numbers still free.
NumberStates RandomStates(RandomSource& random, int greens, int greys);

// Edit27 and Edit28 kept consistent: the green count 1..70 (0 counting as 1) and the grey count
// 0..69, their sum at most 70. Each returns the value its edit takes given the other's.
int ClampGreenCount(int value, int greys);
int ClampGreyCount(int value, int greens);

// The number selection as the searches and the other tabs read it: the tables of the last
// validation, the selection last saved to or opened from a ".slt" file, and StatsARefaire.
class NumberSelectionState : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const SelectionTables& Tables() const { return m_tables; }
    // Replaces the tables at once; Validated follows.
    void Commit(SelectionTables tables);

    // SelectionSauvee: Verte with the file's first value as its count and 1 for green numbers;
    // Grise with the grey count and 1 for grey numbers.
    SelectionTicks Sauvee;
    bool StatsARefaire = false;

signals:
    void Validated();

private:
    SelectionTables m_tables;
};
