#pragma once

#include "draws/BoardColors.h"
#include "draws/BoardState.h"
#include "draws/DrawTable.h"

#include <QDate>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <vector>

class RandomSource;

// The rules of the Résultats board, apart from its widgets.
namespace BoardRules {
inline constexpr int32_t PremiereDateSelectionnable = 19930916;  // earliest date of the picker
inline constexpr int32_t MultiplicateurCinqDes = 20181112;
inline constexpr int32_t MultiplicateurQuatreDes = 20201019;
inline constexpr int LongueurNumeroTirage = 5;  // characters of EditTirGlob
inline constexpr int LimiteSaisieGrille = 10;   // numbers of a grid being entered
inline constexpr int ClignotementsMode = 5;     // toggles of the mode label
inline constexpr int IntervalleClignotementMs = 500;
inline constexpr int SelectionMin = 2;
inline constexpr int SelectionMax = 55;
}  // namespace BoardRules

// A draw counts as the second of its day only from the date two draws a day began.
bool IsSecondDraw(const DrawRecord& draw);

// The first row dated on or after the picker's earliest date (count when none).
int FirstSelectableRow(const DrawTable& table, int count);

// EditTirGlob accepts digits only.
bool IsDrawNumberKey(const QString& keyText);

// The row that the number field asks for: nothing for an empty field (the board stays as it is);
// otherwise the value clamped into firstRow + 1 .. count, fieldText set when the field must change.
struct DrawNumberRow {
    int Row = -1;
    std::optional<QString> FieldText;
};
std::optional<DrawNumberRow> RowFromDrawNumber(const QString& text, int count, int firstRow);

// ComboBox3 ("Premier"/"Second" next to EditTirGlob).
enum class DrawOfDay { Premier = 0, Second = 1 };

// The row shown for a date and the "Premier"/"Second" choice. row -1: no draw that day
// (previous: the last row before it). comboTo: the choice to show when the wanted draw of the
// day does not exist and the other one is shown.
struct DateRow {
    int Row = -1;
    int32_t Previous = -1;
    std::optional<DrawOfDay> ComboTo;
};
DateRow RowFromDate(const DrawTable& table, int count, int32_t dateKey, DrawOfDay choice);

// ComboBox3 changed: the row of the same day that RowFromDate gives, the day being that of the
// draw in EditTirGlob (its own date) or, when the field is empty, the date picker's.
struct DrawChoiceChange {
    std::optional<QString> DrawNumberText;  // the new text of EditTirGlob; nothing = unchanged
    std::optional<DrawOfDay> ComboTo;       // the choice ComboBox3 shows instead of the one made
    int32_t TiragePrecedent = -1;           // TiragePrecedent after the change
};
// The caller writes the field; its change handler then shows the draw.
DrawChoiceChange DrawOfDayChange(const DrawTable& table, int32_t drawCount, const QString& editTirGlob,
                                 DrawOfDay choice, const QDate& pickerDate, int32_t tiragePrecedent);

// Going from the numbers shown to those of the next draw: which buttons lose or gain a draw.
enum class NumberChange { Removed, Added, Kept };
struct NumberTransition {
    int Number = 0;
    NumberChange Change = NumberChange::Kept;
    int Position = -1;  // 0..19 in the new draw, -1 when removed
};
// shown is empty when no draw is on the board (everything is added).
std::vector<NumberTransition> MergeDrawNumbers(std::span<const int32_t> shown, std::span<const int32_t> next);

// Numbers of the row also drawn in the row before; empty for row 0.
NumberMask CommonNumbers(const DrawTable& table, int row);

struct BoardCounters {
    int Nsel = 0;  // numbers pressed
    int Tsel = 0;  // pressed and drawn
    int Tcom = 0;  // drawn and in the previous draw
};
BoardCounters CountBoard(const BoardState& board);

// The number in drawn box p (1..20), 0 while the board is empty.
int BoxNumber(const BoardState& board, int p);

// While a counter is hovered only what it counts stays visible: the free choice (Nsel), its
// drawn numbers (Tsel, the boxes too) or the numbers in common with the previous draw (Tcom).
enum class CounterHover { None, Nsel, Tsel, Tcom };
bool NumberVisibleOnHover(const BoardState& board, CounterHover hover, int n);
bool BoxVisibleOnHover(const BoardState& board, CounterHover hover, int p);

// RxCheckListBox13: three forms of the multiplier list by the draw's date.
enum class MultiplierForm { Sept = 7, Cinq = 5, Quatre = 4 };
MultiplierForm MultiplierFormFor(int32_t date);
QStringList MultiplierItems(MultiplierForm form);
// The item checked for the draw's multiplier, -1 when the form has no item for it.
int MultiplierItemIndex(MultiplierForm form, int32_t multiplicateur);

// MaskEdit2: "d.d.d.d.d.d.d", empty when the number is unknown.
QString JokerText(int32_t joker);

// RxLabelMode.
QString ModeLabelText(const BoardState& board);

// The blinking of the mode label (or of LabelGrillesVides when it is shown), one step per tick
// of Timer2.
class ModeLabelBlink {
public:
    enum class Target { Mode, GrillesVides };
    struct Step {
        Target Label = Target::Mode;  // the label that blinks
        bool Visible = true;         // the blinking label's state after the tick
        bool RestoreMode = false;    // RxLabelMode takes its colours back first
        bool Stop = false;           // the timer stops
    };
    void Start();
    // modeVisible: whether RxLabelMode currently shows its colours.
    Step Tick(bool grillesVidesShown, bool labelVisible, bool modeVisible);
    int ClignotementCompteur() const { return m_counter; }

private:
    int m_counter = 0;
};

// Pressing or releasing number n (its button already toggled). Refused: the eleventh number of
// a grid being entered; the button must go back up.
enum class PressResult { Done, Refused };
PressResult PressNumber(BoardState& board, int n, bool down);

// The free choice as a line of the selections list: "03 17 45  (3 N°)".
QString SelectionLine(const NumberMask& numbers);
// The message refusing the free choice as a selection ({instruction, content}), or nothing.
struct InfoMessage {
    QString Instruction;
    QString Content;
};
std::optional<InfoMessage> SelectionLineProblem(int count);

// count distinct numbers 1..70 (value mod 70 + 1, drawn again when taken).
std::vector<int> RandomNumbers(int count, RandomSource& random);

// EditCL brought into 1..70.
int CorrectCount(const QString& text);

// The numbers of the Sélections tab's selection text: "<count> ...: n n n ...". Any white space
// separates them; values outside 1..70 are skipped; at most count numbers are read.
std::vector<int> ParseSelectionText(const QString& text);

// Place of number button n in one of the two layouts of the ticket, scaled.
QPoint NumberButtonPosition(int n, bool nouvelle, double echelleEcran);

// How a number button or a drawn box looks for the board state.
struct ButtonLook {
    uint32_t Color = 0;
    uint32_t ColorTo = 0;
    uint32_t Border = 0;
    uint32_t Font = 0;
    bool Flat = false;
    bool Enabled = false;
};
ButtonLook NumberButtonLook(const BoardState& board, int n);
ButtonLook DrawBoxLook(const BoardState& board, int n);  // n 0: an empty box
uint32_t PressedFontColor(const BoardState& board);
// The font of a grid number on its dark ground (LabelComb1..10, the count drawn): the colour
// asked when it reads there, else white.
uint32_t NumberLabelFont(uint32_t color);
