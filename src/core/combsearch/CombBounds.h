#pragma once

#include "combsearch/IntervalRows.h"
#include "combsearch/ParallelRun.h"
#include "combsearch/SearchEngineState.h"

#include <optional>

// The bounds of size k (2..10) over the interval: the lowest and the highest number of its draws
// that hold one k-subset of 1..70, over all C(70, k) subsets, the ones that never came out
// included. Nothing when the run was stopped first, or when k is out of range.
std::optional<BornePair> ComputeBounds(int k, const IntervalRows& interval, const ParallelRun& run = {});

// The bounds the fields of size 2 show in the Séries mode: the fewest and the most draws of the
// interval that hold one pair of consecutive numbers (n, n + 1).
BornePair ConsecutivePairBounds(const IntervalRows& interval);
// The bounds of size k as the mode names them: in the Séries mode those of size 2 are the
// consecutive pairs'.
std::optional<BornePair> ComputeBoundsFor(int k, bool series, const IntervalRows& interval, const ParallelRun& run = {});

// The parts ComputeBounds chooses from, each exact on its own (tests check every one).
namespace BoundsParts {

// True when the draws hold fewer (draw, k-subset) pairs than there are k-subsets: some k-subset
// never came out and the lower bound is 0.
bool SomeSubsetNeverOut(int k, const IntervalRows& interval);

struct Counted {
    int inf = 0;
    int sup = 0;
    bool supKnown = false;  // false when the count stopped at the first k-subset never out
    bool complete = true;   // false when a stop cut it short
};
// Counts every k-subset, prefix by prefix: the k - 3 smallest numbers (at least 1) pick the draws,
// then the last numbers are counted in a table of the subsets that the prefix allows. With
// stopAtZero, ends as soon as one subset was never out.
Counted CountSubsets(int k, const IntervalRows& interval, const ParallelRun& run, bool stopAtZero);

// The upper bound by a depth-first search over the numbers: a combination never comes out more
// often than any of its sub-combinations, so a branch ends once it cannot beat the best count
// known. Nothing when stopped.
std::optional<int> SupByNumbers(int k, const IntervalRows& interval, const ParallelRun& run);

// The upper bound from pairs of draws: a k-subset out c >= 2 times is shared by its first draw
// and each of the c - 1 later ones, so counting, for each draw, the k-subsets it shares with
// later draws gives c - 1 at that first draw. Every draw must hold at most 20 numbers (nothing
// otherwise). Cheap when few pairs of draws share k numbers, that is for large k.
std::optional<int> SupByDrawPairs(int k, const IntervalRows& interval, const ParallelRun& run);

}  // namespace BoundsParts
