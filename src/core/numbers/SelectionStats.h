#pragma once

#include "draws/DrawTable.h"
#include "draws/NumberStats.h"
#include "numbers/NumbersModes.h"

#include <QString>
#include <QStringList>
#include <array>
#include <span>

// The statistics of a selection of numbers (or of a combination) over draws TirageInf..TirageSup:
// for each rank m = 0..20, the draws in which exactly m of its numbers came out, with their gaps
// and runs. A number listed twice counts once.
struct SelectionStats {
    static constexpr int RankCount = 21;
    std::array<GapRunState, RankCount> Ranks{};
    int TirageInf = 1;
    int TirageSup = 0;
    int Size = 0;  // the numbers given, duplicates included: the ranks shown are 0..min(Size, 20)

    int N() const { return TirageSup - TirageInf + 1; }
    int ShownRanks() const { return std::min(Size, 20) + 1; }
};

// Numbers outside 1..70 are left out; the interval must lie in the table's draws.
SelectionStats ComputeSelectionStats(const DrawTable& table, std::span<const int> numbers, int tirageInf,
                                     int tirageSup);

// AdvStringGrid5's columns.
inline constexpr int SelectionColumnCount = 8;
inline constexpr int SelRankColumn = 0;
inline constexpr int SelCountColumn = 1;
inline constexpr int SelRatioColumn = 2;
inline constexpr int SelDateColumn = 3;
inline constexpr int SelGapColumn = 4;
inline constexpr int SelMaxGapColumn = 5;
inline constexpr int SelRunColumn = 6;
inline constexpr int SelMaxRunColumn = 7;

// The 8 texts of rank m and, in "Ratio Graphique", the progress value of the ratio (-1 otherwise).
NumbersRowTexts SelectionRowTexts(const SelectionStats& stats, int m, RatioDisplay ratio, const DrawTable& table);

// RxLabel21: the interval in words.
QString SelectionIntervalCaption(const DrawTable& table, int tirageInf, int tirageSup);

// The draw a double-click on a data cell shows: the rank's latest draw for the date and gap
// columns, the draw in the parentheses for the maxima; nothing elsewhere or for a rank that
// never came out (gap = N).
std::optional<int> SelectionJumpDraw(const QStringList& cells, int column, int tirageSup, int n);

// Colours of the date cell of a data row; nothing keeps the table's teal and white.
struct SelectionDateLook {
    uint32_t From = 0;  // 0xRRGGBB
    uint32_t To = 0;
};
std::optional<SelectionDateLook> SelectionDateColors(const DrawTable& table, int gap, int tirageSup, int n);

// Hints: of a header (column 0..7), and of a data cell followed by its rank (empty for none).
QString SelectionHeaderHint(int column);
QString SelectionCellHint(int column, const QString& rank);
