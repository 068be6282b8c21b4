#pragma once

#include "numbers/HistoryStudyRequest.h"
#include "numbers/NumbersModes.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// How the two tables of the Numéros tab answer the pointer, the keys and the double-clicks, as
// plain decisions on a row's typed values; the screen only applies them. The item of a row is its
// value (number or multiplier), so every rule follows its row through any sort.

enum class NumbersTable { Numbers, Multipliers };  // AdvStringGrid1, AdvStringGrid4

inline constexpr int PosColumn = 0;
inline constexpr int ValueColumn = 1;
inline constexpr int CountColumn = 2;
inline constexpr int RatioColumn = 3;
inline constexpr int DateColumn = 4;
inline constexpr int GapColumn = 5;
inline constexpr int MaxGapColumn = 10;
inline constexpr int MaxRunColumn = 12;

// The hint of a column header.
QString HeaderHint(NumbersTable table, int column);

// The widths of the table's columns in a viewport `available` pixels wide: each column before the
// last its design width, widened to the width its header and texts need (`fit`); columns wider by
// design than their texts need give way, in proportion to what they can give, as far as the others
// lack room; the last column its header's width, and the viewport's rest when the others leave
// some. No column is narrower than its texts: when the viewport lacks room, the view scrolls.
std::vector<int> FitColumnWidths(const std::vector<int>& design, const std::vector<int>& fit, int available);

// What the board says of number n at the last draw U of the interval.
struct NumberOnBoard {
    bool Drawn = false;    // n is among the numbers of draw U
    bool Pressed = false;  // its board button is down
    bool Common = false;   // "Communs" is down and n was drawn in draw U - 1 as well (never for U = 1)
};
NumberOnBoard NumberOnBoardAt(const DrawTable& table, int U, int number, bool pressed, bool communsDown);

// The hint of a data cell, empty when it has none; normalMode is the board's normal mode (not
// gains, not grid selection), read only by column 0 of the numbers table.
QString CellHint(NumbersTable table, int column, int value, bool normalMode, const NumberOnBoard& board);
// Cells that react to a click or a double-click show the program's hand cursor.
bool CellReacts(NumbersTable table, int column);

// The balloon over the ratio in "Ratio Graphique": title and text, or nothing.
struct Balloon {
    QString Title;
    QString Text;
};
std::optional<Balloon> RatioBalloon(RatioDisplay ratio, int column, int progress);

// Colours as 0xBBGGRR.
struct CellGradient {
    uint32_t From = 0;
    uint32_t To = 0;
    bool operator==(const CellGradient&) const = default;
};
// What the colours of a row depend on besides its texts.
struct RowFacts {
    NumberOnBoard Board;             // numbers table
    bool CurrentMultiplier = false;  // multiplier table: the value is the multiplier of draw U
    const DrawRecord* LastCounted = nullptr;  // the draw of the last count; null when never counted
};
std::optional<CellGradient> CellGradientOf(NumbersTable table, int column, const RowFacts& facts);
// The font colour of a data cell; nothing keeps the table's own (white).
std::optional<uint32_t> CellFontColor(NumbersTable table, int column, const RowFacts& facts);

// What a double-click (or "H" on column 1) on a data cell asks for.
struct CellAction {
    enum Kind { None, History, Message, ShowDraw };
    Kind Type = None;
    QString Instruction;  // Message: the instruction of the information dialog
    int Draw = 0;     // ShowDraw: the draw (from 1) to show on the Résultats board
    bool operator==(const CellAction&) const = default;
};
CellAction DoubleClickAction(NumbersTable table, int column, const NumbersRow& row, bool normalMode);
// A single click on column 0 of the numbers table toggles the number in the board's free choice,
// in normal mode only; every other click only selects the row.
bool ClickTogglesFreeChoice(NumbersTable table, int column, bool normalMode);

// The history study of a row's item over the tab's interval L..U, with the mode and options that
// say what the row counted. The start-up example marks the number with 100 added to it; a study
// the user asks for names the item itself (a number, or a multiplier value in mode 1).
HistoryStudyRequest HistoryRequestOf(const NumbersRow& row, bool example, NumbersMode mode,
                                     const NumbersOptions& options, int L, int U);

// Enter on the numbers table brings the current row near the top: the new top row, or nothing
// when the table must scroll to its end instead. Rows count from 1 below the header.
std::optional<int> EnterTopRow(int tableHeight, int defaultRowHeight, int rowCount, int currentRow);
