#pragma once

#include "comblists/CombRecord.h"
#include "combsearch/Comb2Searches.h"
#include "combsearch/IntervalRows.h"
#include "combsearch/ParallelRun.h"
#include "combsearch/SearchEngineState.h"

#include <cstddef>
#include <vector>

// The searches of the COMB 3 to COMB 10 buttons: the combinations of k numbers (2..10) over the
// interval, found from the draws, never by going through all C(70, k) of them.

// The k-combinations counted from low to high times over the interval, numbers 1..70 ascending,
// k numbers per combination one after the other, in increasing order of the combinations; a low
// of 0 lists the combinations never drawn too. At most `cap` combinations, the first ones in that
// order whatever the threads: Cut tells that more were left out. Completed is false when a stop
// cut the work short. Progress: each prefix of two numbers by its share of the combinations.
struct CombinationsFound {
    std::vector<qint8> Numbers;
    bool Cut = false;
    bool Completed = false;
    std::size_t Count(int k) const { return k > 0 ? Numbers.size() / std::size_t(k) : 0; }
};
CombinationsFound CombinationsCounted(int k, const IntervalRows& interval, int low, int high, std::size_t cap,
                                      const ParallelRun& run = {});

// The most combinations a COMB k list takes.
inline constexpr std::size_t CombKListCap = 200000;

// The bar of a COMB k search goes to CombKSearchSteps; the records of the combinations found are
// built from CombKRecordsStep on (CombKMostLeastRecordsStep for the most and least search).
inline constexpr int CombKSearchSteps = 1000;
inline constexpr int CombKRecordsStep = 850;
inline constexpr int CombKMostLeastRecordsStep = 900;

// COMB k of "Combinaisons les plus ou moins sorties": the exact bounds of size k, then the
// k-combinations at the upper bound and, when it is above 0, those at the lower bound, as records
// of `layout` whose full-match block holds the count and the statistics over the interval. The
// list is cut at CombKListCap: the upper bound's first, then the lower bound's, each in increasing
// order. Every phase tests the stop and moves the bar, which the phases share.
struct CombKMostLeast {
    BornePair Bornes;
    RecordBatch Records;
    bool Cut = false;
    bool Completed = false;
};
CombKMostLeast CombKMostLeastSearch(int k, const IntervalRows& interval, const CombLayout& layout,
                                    const ParallelRun& run = {});

// COMB k of "Combinaisons selon les bornes": the k-combinations counted low..high times (a low of
// 0 takes those never drawn too) that hold every number of `required` and, unless `inside` is
// empty, only numbers of `inside`, as records of `layout`, the first CombKListCap in increasing
// order.
struct CombKBornes {
    RecordBatch Records;
    bool Cut = false;
    bool Completed = false;
};
CombKBornes CombKBornesSearch(int k, const std::vector<int>& required, const std::vector<int>& inside,
                              const IntervalRows& interval, const CombLayout& layout, int low, int high,
                              const ParallelRun& run = {});

// The same with the gap rule of size k on: the k-combinations that the gap rule with threshold a
// and rank b (clamped to 0..k) selects over the interval, whether they came out or not.
CombKBornes CombKEcartsSearch(int k, const std::vector<int>& required, const std::vector<int>& inside,
                              const IntervalRows& interval, const CombLayout& layout, int a, int b,
                              const ParallelRun& run = {});
