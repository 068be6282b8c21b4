#pragma once

#include "combsearch/IntervalRows.h"
#include "draws/DrawTable.h"
#include "draws/NumberStats.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// The kernels that the searches share. Numbers 1..70 are indexes 0..69; rows are 0-based rows of
// the draw table (draw d is row d - 1); lists of rows ascend.

// Counts by number index (or, for the selection kernels, by position in the selection).
using PaireCounts = std::array<int16_t, DrawRules::NumberCount>;
// Rows by number index (or position in the selection).
using PairLists = std::array<std::vector<int16_t>, DrawRules::NumberCount>;

// The gap and run statistics over draws low..high of an event that occurred at the given rows
// (all inside the interval): NbSorties, Ecart (draws after the last occurrence), EcartMax
// (counting the gap before the first occurrence and the current one), Suite (the run ending at
// high, 0 when the event is absent there) and SuiteMax. The other fields come from the same
// step and close functions as the per-number statistics.
GapRunResult GapRunStats(std::span<const int16_t> rows, int low, int high);

// counts[j - 1] = the draws of the interval holding both number i and number j, for every j > i;
// 0 for j <= i. Number i is given by its index i - 1.
void CountPairsWith(const IntervalRows& interval, int index, PaireCounts& counts);
// The same, and pairLists[j - 1] = those draws' rows for every j > i (empty for j <= i).
void CollectPairDraws(const IntervalRows& interval, int index, PaireCounts& counts, PairLists& pairLists);
// The draws of the interval holding both numbers (indexes a and b), and their rows.
int PairCount(const IntervalRows& interval, int a, int b);
std::vector<int16_t> PairRows(const IntervalRows& interval, int a, int b);

// Number index sits at slot pos of `draw`, draw d of the table. For each slot s = pos + 1..19,
// counts[s] = the draws among draws 1..d holding both that number and the number at slot s of
// `draw`; the other slots get 0. `whole` holds the table from draw 1 on (at least up to d).
void CountCommonWithDraw(const IntervalRows& whole, const DrawRecord& draw, int index, int pos, int d,
                         std::array<int16_t, DrawRules::NumbersPerDraw>& counts);

// selection: numbers ascending. For each position m after pos, outLists[m] = the rows of the
// interval holding both selection[pos] and selection[m], counts[m] their number; the other
// entries are emptied and set to 0.
void ListCommonWithDraw(const IntervalRows& interval, std::span<const int> selection, int pos, PairLists& outLists,
                        PaireCounts& counts);

// A distance table over rows 0..Rows() - 1: for row r and number index, +v when the number came
// out in row r, -v otherwise; v >= 1 always. Kept apart from the positions, which stay as they are.
class DistanceTable {
public:
    explicit DistanceTable(int rows = 0);
    int Rows() const { return m_rows; }
    int16_t At(int row, int index) const {
        return m_cells[static_cast<size_t>(row) * DrawRules::NumberCount + static_cast<size_t>(index)];
    }
    void Set(int row, int index, int16_t value) {
        m_cells[static_cast<size_t>(row) * DrawRules::NumberCount + static_cast<size_t>(index)] = value;
    }

private:
    int m_rows = 0;
    std::vector<int16_t> m_cells;
};

// Forward distances over rows 0..rowCount - 1: v = rows from r to the number's next output
// after r, or rowCount - r when it does not come out again.
DistanceTable BuildWindowGaps(const DrawTable& table, int rowCount);
// Backward distances: v = rows from the number's last output before r to r, or r + 1 when it did
// not come out before r.
DistanceTable BuildNextOccurrenceTable(const DrawTable& table, int rowCount);
