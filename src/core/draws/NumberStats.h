#pragma once

#include "draws/DrawTable.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// Per-number statistics over the draw table. Rows are 0-based; draws are 1-based (draw d is
// row d - 1); every kernel says which its bounds are. Bounds are clipped to the rows that exist.

using NumberCounts = std::array<int16_t, DrawRules::NumberCount>;

// For each number 1..70 (index n - 1), or each multiplier slot (values 1, 2, 3, 4, 5, 10 in
// slotCount 0..5), the ascending rows concerned. Count(i) is always List(i).size(), except the
// marker -1 that a multiplier-absence set carries in its seventh count.
class NumberListSet {
public:
    NumberListSet() : NumberListSet(DrawRules::NumberCount) {}
    explicit NumberListSet(int slotCount);
    explicit NumberListSet(std::vector<std::vector<int16_t>> lists);

    int Slots() const { return static_cast<int>(m_lists.size()); }
    int16_t Count(int index) const { return m_count[static_cast<size_t>(index)]; }
    const NumberCounts& Counts() const { return m_count; }
    std::span<const int16_t> List(int index) const { return m_lists[static_cast<size_t>(index)]; }

    static constexpr int MultiplierSlots = 6;
    bool IsMultiplierAbsenceSet() const { return m_count[MultiplierSlots] == -1 && Slots() == MultiplierSlots; }
    void MarkMultiplierAbsences() { m_count[MultiplierSlots] = -1; }

    bool operator==(const NumberListSet&) const = default;

private:
    NumberCounts m_count{};
    std::vector<std::vector<int16_t>> m_lists;
};

// Multiplier value -> slot (10 -> 5); -1 for 0 (no multiplier) or any other value.
int MultiplierSlot(int32_t value);

// One int16 per (row, number) pair: row r, number n at At(r, n - 1).
class NumberRowTable {
public:
    explicit NumberRowTable(int rows = 0, int16_t fill = 0);
    int Rows() const { return m_rows; }
    int16_t At(int row, int index) const { return m_cells[static_cast<size_t>(row) * DrawRules::NumberCount + index]; }
    void Set(int row, int index, int16_t value) { m_cells[static_cast<size_t>(row) * DrawRules::NumberCount + index] = value; }

private:
    int m_rows = 0;
    std::vector<int16_t> m_cells;
};

// PositionTable[r][n - 1]: the slot 0..19 of n among the numbers of row r, or -1.
using PositionTable = NumberRowTable;

// GapMatrix[d - 1][n - 1]: 0 when n was drawn in draw d, else the value of draw d - 1 plus 1
// (1 at the first draw built). Holds one row per draw up to the last built; rows before the
// first built draw stay 0.
using GapMatrix = NumberRowTable;

PositionTable BuildOutputPositionTable(const DrawTable& table, int rowCount);
GapMatrix BuildGapMatrix(const DrawTable& table, int first, int last);

// The slot 0..19 of number in the row, or -1.
int FindNumberInDraw(const DrawTable& table, int row, int number);

// Outputs over rows 0..rowCount - 1. sortiesBaseConstruites, when given, is set to 1 when every
// number has at least one output there, else 0.
NumberCounts CountOutputs(const DrawTable& table, int rowCount);
NumberListSet BuildOutputLists(const DrawTable& table, int rowCount, uint8_t* sortiesBaseConstruites = nullptr);

// Outputs and absences over draws lo..hi.
NumberCounts CountIntervalOutputs(const DrawTable& table, int lo, int hi);
NumberListSet BuildIntervalOutputLists(const DrawTable& table, int lo, int hi);
NumberCounts CountAbsences(const DrawTable& table, int lo, int hi);
NumberListSet BuildAbsenceLists(const DrawTable& table, int lo, int hi);

// Rows of draws lo..hi at which the gap matrix holds gap for the number.
NumberCounts CountGapCouples(const GapMatrix& gaps, int lo, int hi, int gap);
NumberListSet BuildGapCoupleLists(const GapMatrix& gaps, int lo, int hi, int gap);

// Rows of draws lo..hi at which the number had gap g and came out at the next draw of the
// interval; for g = 0 also every draw of the run of outputs that opens the interval.
NumberCounts CountBrokenGapCouples(const GapMatrix& gaps, const PositionTable& positions, int lo, int hi, int gap);
NumberListSet BuildBrokenGapCoupleLists(const GapMatrix& gaps, const PositionTable& positions, int lo, int hi, int gap);

// Six slotCount. Multipliers over rows 0..rowCount - 1; multiplier absences over draws lo..hi
// (rows with a multiplier other than the slot's; the set carries the -1 marker).
std::array<int16_t, 6> CountMultipliers(const DrawTable& table, int rowCount);
NumberListSet BuildMultiplierLists(const DrawTable& table, int rowCount);
NumberCounts CountMultiplierAbsences(const DrawTable& table, int lo, int hi);
NumberListSet BuildMultiplierAbsenceLists(const DrawTable& table, int lo, int hi);

// Numbers drawn at a distance offset from each output of m (sortiesBase: the outputs of the
// whole table), both draws in lo..hi; offset -100: the draws of lo..hi without m.
NumberCounts CountFollowers(const DrawTable& table, int lo, int hi, const NumberListSet& sortiesBase, int m, int offset);
NumberListSet BuildFollowerLists(const DrawTable& table, int lo, int hi, const NumberListSet& sortiesBase, int m,
                                 int offset);

// {gap value, occurrences}.
struct GapCount {
    int16_t Gap = 0;
    int16_t Count = 0;
};
bool ByCountThenGapDesc(const GapCount& a, const GapCount& b);
bool ByCountThenGapAsc(const GapCount& a, const GapCount& b);

// Gap and run statistics; Tirage* fields are 1-based draws (0 = none).
struct GapRunResult {
    int16_t Ecart = 0;
    int16_t EcartMax = 0;
    int16_t NbEcartMax = 0;
    int16_t TirageEcartMax = 0;
    int16_t Suite = 0;
    int16_t SuiteMax = 0;
    int16_t NbSuiteMax = 0;
    int16_t TirageSuiteMax = 0;
    int16_t EcartPrec = 0;
    int16_t SuitePrec = 0;
    int16_t NbSorties = 0;
    bool operator==(const GapRunResult&) const = default;
};

struct NumberGapResult : GapRunResult {
    int32_t SommeEcarts = 0;  // mean gap = SommeEcarts / NbSorties
    int16_t EcartPlus = 0;
    int16_t EcartMoins = 0;
    double EcartMedian = 0;
    bool operator==(const NumberGapResult&) const = default;
};

// The statistics of one item over rows loRow..hiRow, its outputs being the ascending rows given.
NumberGapResult NumberGapStats(std::span<const int16_t> outputs, int loRow, int hiRow);
NumberGapResult NumberGapStats(const NumberListSet& lists, int index, int loRow, int hiRow);
// The same over rows 0..limitRow, without the sum, median and favourable gaps.
GapRunResult GapRunStatsFull(const NumberListSet& lists, int index, int limitRow);

// Incremental form for items fed draw by draw (combinations: one state per match count): the
// statistics so far and the row of the last output. Ecart is set by GapRunClose.
struct GapRunState : GapRunResult {
    int16_t Dernier = -1;
    bool operator==(const GapRunState&) const = default;
};
// An output at row (0-based) of the interval that starts at draw lo; rows must ascend.
void GapRunStep(GapRunState& state, int row, int lo);
// Ends the interval of draws lo..hi.
void GapRunClose(GapRunState& state, int hi, int lo);
