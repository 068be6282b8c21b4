#pragma once

#include "comblists/CombEngine.h"
#include "comblists/CombList.h"
#include "comblists/CombRecord.h"
#include "combsearch/IntervalRows.h"
#include "combsearch/ParallelRun.h"
#include "draws/NumberMask.h"

#include <array>
#include <optional>
#include <span>

class SearchEngine;
class DrawTable;
struct DrawData;

// The two rank computations over the records of a combination list: the fill of the lower ranks
// ("&Rangs") and the adaptation of every block to a new interval (after an interval change, an
// import or a gap-sort search).
enum class RankFillKind { Remplir, Adaptation };

// Which match counts a record's computation adds up, and the block of each.
struct RankFillPlan {
    static constexpr int NoBlock = MaxCombNumbers + 1;  // the hits that count for no block

    int K = 0;
    int Blocks = 0;  // blocks of the record's layout
    // BlockOfHits[h]: the block that the rows with h matched numbers go to, NoBlock when none.
    std::array<qint8, MaxCombNumbers + 1> BlockOfHits{};
    // False when the computation changes no record: the fill in storage mode 0, or a layout with
    // no block to compute (mode 1 where only the full match has a block).
    bool Computes = false;
    // False when the fill ends at once and examines nothing (storage mode 0).
    bool Examines = false;

    bool Counts(int hits) const { return BlockOfHits[std::size_t(hits)] != NoBlock; }
};

// The plan of one kind of computation over records of the layout. The layout maps a pay table's
// winning ranks to blocks by their position among the winning ones, so a pay table with a hole
// in its ranks, or without any prize for the size (only the full-match block), needs no guard here.
RankFillPlan MakeRankFillPlan(const CombLayout& layout, RankFillKind kind);

// The fill processes a record whose first block was never computed and skips the others.
bool NeedsRankFill(std::span<const qint16> record);

// Computes the planned blocks of one record over the rows of the interval, in place: each block
// is the count, the current gap, the longest gap, the current run and the longest run of the
// interval's draws holding exactly its number of the record's numbers. The other words stay.
void ComputeRecordRanks(const RankFillPlan& plan, const IntervalRows& rows, std::span<qint16> record);

// The 70-bit mask of a record's numbers.
NumberMask RecordMask(const RankFillPlan& plan, std::span<const qint16> record, int numbersStart);

// The progress a fill of `count` records shows once the first `done` of them are through: one
// step per record under 100 records, else one step each count / 100 records (so 125 for 250
// records, which a bar of 0..100 shows full). ProgressMax is the bar's range.
int RankFillProgress(int count, int done);
int RankFillProgressMax(int count);

// What a fill computed: the records in the list's order (Stride words each) of which the first
// Done ones went through (examined, computed or skipped); the others were not reached.
struct RankFillResult {
    std::vector<qint16> Words;
    int Count = 0;
    int Done = 0;
};

// Runs the computation of the plan over the records (entry order, stride words each) of `words`,
// in place, in chunks over the threads of `run`, stopping at its stop flag. Returns how many
// records from the first one on went through; the records after them may be half written, so
// the caller applies only that prefix. Progress goes to `progress` with the thresholds above.
int RunRankFill(const RankFillPlan& plan, RankFillKind kind, const IntervalRows& rows, std::span<qint16> words,
                int stride, const ParallelRun& run, TaskProgress* progress = nullptr);

// Writes the first result.Done records of a fill back into the list (the list must still hold
// the same records). False, and nothing written, when the list no longer matches.
bool ApplyRankFill(CombList& list, const RankFillResult& result);

// Starts the fill of the lower ranks (kind Remplir) or the adaptation of every block (kind
// Adaptation) of `list` over draws tirageInf..tirageSup as a task of the engine. The task works on
// a copy of the records, so the list can be read meanwhile. The fill's completion writes back the
// records it went through and sets the list's RangsRemplis when it went through every record (a
// stop clears it; in storage mode 0 it is left as it was), then emits RangsFinished. The
// adaptation's completion writes every record and gives the list the interval only when it went
// through every record. A stopped adaptation changes no record, and a list that names no interval
// (its records have no statistics yet: imported, or found by the gap rule) is emptied, so that
// it is never shown with figures it does not have. It ends with AdaptationFinished. The list must
// not be changed until the engine is idle. False when the engine refused (busy) or the list has
// no layout.
bool StartRankFill(SearchEngine& engine, CombList& list, RankFillKind kind, const DrawTable& table, int tirageInf,
                   int tirageSup);

// The program's interval and the bounds before a change of interval.
struct IntervalBefore {
    Intervalle Interval;
    BorneCacheState Bornes;
};

// The adaptation of `list` to the program's interval (draws.TirageInf..TirageSup), as above. When
// it follows a change of interval (`before` given) and is stopped, the change is undone as a
// whole: the program's interval, the per-number lists of the interval and the bounds of every
// size go back to `before`, the interval the list's figures are of.
bool StartAdaptation(SearchEngine& engine, CombList& list, DrawData& draws,
                     std::optional<IntervalBefore> before = std::nullopt);

// Puts the program's interval, its per-number lists and the bounds back as `before` holds them.
void RestoreInterval(SearchEngine& engine, DrawData& draws, const IntervalBefore& before);
