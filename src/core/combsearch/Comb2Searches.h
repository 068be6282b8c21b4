#pragma once

#include "comblists/CombEngine.h"
#include "comblists/CombRecord.h"
#include "combsearch/IntervalRows.h"
#include "combsearch/ParallelRun.h"
#include "combsearch/SearchKernels.h"

#include <QStringList>
#include <span>
#include <vector>

class CombList;

// The searches over pairs of numbers (COMB 2) and around a number selection. Each works on an
// IntervalRows copy of the interval and returns what it found; nothing here touches shared state.

// The most and least drawn pairs: every pair (1 <= i < j <= 70) or the consecutive pairs (i, i + 1);
// records (TComb2Search, TComb2SuccSearch) or only the lines of the maxima (the MaxOnly searches).
enum class Comb2Kind { Comb2Search, Comb2SuccSearch, Comb2MaxOnlySearch, Comb2SuccMaxOnlySearch };

bool Comb2Consecutive(Comb2Kind kind);
bool Comb2MaxOnly(Comb2Kind kind);

struct Comb2MostLeast {
    // A pair each time its count reached the running maximum or fell to the running minimum, in
    // scan order (the record searches).
    std::vector<Comb2Record> Records;
    // "03 17  (05)" each time a count reached the running maximum (the MaxOnly searches).
    QStringList Lines;
    // The smallest and the largest pair count (the MaxOnly searches too, though they list only
    // the maxima).
    BornePair Bornes;
    bool Completed = false;
};

// The running maximum starts at 0 and the minimum at 1000000, so a pair's record or line follows
// from the interval alone. Progress: the first number of the pass (1..69). The stop is tested
// after each first number; a stopped search keeps what it found so far.
Comb2MostLeast Comb2MostLeastSearch(Comb2Kind kind, const IntervalRows& interval, const ParallelRun& run = {});

// "03 17  (05)": two-digit numbers, two blanks, the count on two digits at least.
QString Comb2Line(int first, int second, int count);

// A record of the combination `numbers` (ascending) in `layout`: the full-match block holds the
// count and the gap and run statistics of `rows` over draws tirageInf..tirageSup, the other
// blocks are pre-set {0, -1, 0, 0, 0}.
std::vector<qint16> CountRecord(const CombLayout& layout, std::span<const int> numbers, std::span<const int16_t> rows,
                                int tirageInf, int tirageSup);
// A record whose every block is pre-set (the gap-rule searches; the rank fill computes them).
std::vector<qint16> PresetRecord(const CombLayout& layout, std::span<const int> numbers);

// The records a search produced, in order, Stride words each.
struct RecordBatch {
    std::vector<qint16> Words;
    int Stride = 0;
    int Count = 0;
    bool Completed = false;
    void Append(std::span<const qint16> record);
    // Appends the records to the end of `list` when they are of its shape (same stride).
    void AppendTo(CombList& list) const;
};

// The gap rule: over the backward distance table (rows 0 .. at least tirageSup - 1), the last row
// of the interval holding exactly b of the numbers (0 <= b <= their count). Selected when that row
// is at least a rows before the interval's last row, or when no row of the interval has exactly b.
bool GapRuleSelects(std::span<const int> numbers, int a, int b, const DistanceTable& backward, int tirageInf,
                    int tirageSup);

// The pairs (all, or the consecutive ones) whose count lies in low..high, with their statistics.
// Progress: the first number. The stop is tested between first numbers; the batch then holds the
// records of the first numbers done.
RecordBatch Comb2BornesSearch(bool consecutive, const IntervalRows& interval, const CombLayout& layout, int low,
                              int high, const ParallelRun& run = {});
// Every pair that the gap rule with threshold a and rank b selects, as pre-set records.
RecordBatch Comb2EcartsSearch(const DistanceTable& backward, int tirageInf, int tirageSup, const CombLayout& layout,
                              int a, int b, const ParallelRun& run = {});

// The searches around a selection of numbers with absolute priority (ascending).
enum class SelectionKind {
    Select1,                // the selection plus each other number
    Select1Complementaire,  // the selection plus each secondary number
    Combinaison2,           // the pairs inside the selection
};
struct SelectionSearchInput {
    SelectionKind Kind = SelectionKind::Select1;
    std::vector<int> Absolue;      // ascending
    std::vector<int> Secondaire;   // ascending, none of them in Absolue
    bool Ecarts = false;           // the gap rule (a, b) instead of the count bounds (low, high)
    int Low = 0;
    int High = 0;
};
// The combinations the search examines, in its order (each ascending).
std::vector<std::vector<int>> SelectionCombinations(const SelectionSearchInput& input);
// The size of the records: Absolue + 1, or 2 for the inner pairs.
int SelectionRecordSize(const SelectionSearchInput& input);
// Progress: the index of the extra number, or the first position of the pair.
RecordBatch SelectionSearch(const SelectionSearchInput& input, const IntervalRows& interval,
                            const DistanceTable& backward, const CombLayout& layout, const ParallelRun& run = {});

// The full-match block of `numbers` over the whole interval: the count, the current gap, the
// longest gap, the current run and the longest run of the draws holding all of them (the values
// GapRunStats gives), straight from the interval's bit sets.
CombRank CombinationBlock(const IntervalRows& interval, std::span<const int> numbers);

// The draws of the interval holding every number of `numbers`, as rows.
std::vector<int16_t> CombinationRows(const IntervalRows& interval, std::span<const int> numbers);
