// The rank statistics of a selection over 29,500 draws: the draw masks with one step per run of
// a rank, beside the number-by-number scan (a cursor per number in the interval's output lists,
// one step per draw) in the same run. Sizes: a 55-number selection and a 10-number combination.

#include "../tests/support/SelectionStatsReference.h"

#include "BenchDraws.h"
#include "draws/NumberStats.h"
#include "numbers/SelectionStats.h"

#include <benchmark/benchmark.h>

namespace {

const NumberListSet& Lists() {
    static const NumberListSet lists = BuildIntervalOutputLists(FullDraws(), 1, FullDraws().Count());
    return lists;
}

std::vector<int> Selection(int size) {
    std::vector<int> numbers;
    for (int i = 0; i < size; ++i) numbers.push_back(1 + (i * 37) % 70);
    return numbers;
}

void BM_SelectionStats(benchmark::State& state) {
    const std::vector<int> numbers = Selection(int(state.range(0)));
    const DrawTable& table = FullDraws();
    for (auto _ : state) benchmark::DoNotOptimize(ComputeSelectionStats(table, numbers, 1, table.Count()));
    state.counters["draws"] = table.Count();
}

void BM_SelectionStatsByNumbers(benchmark::State& state) {
    const std::vector<int> numbers = Selection(int(state.range(0)));
    const DrawTable& table = FullDraws();
    const NumberListSet& lists = Lists();
    if (!(selref::ScanByNumbers(lists, numbers, 1, table.Count()).Ranks ==
          ComputeSelectionStats(table, numbers, 1, table.Count()).Ranks))
        state.SkipWithError("the two computations differ");
    for (auto _ : state) benchmark::DoNotOptimize(selref::ScanByNumbers(lists, numbers, 1, table.Count()));
    state.counters["draws"] = table.Count();
}

}  // namespace

BENCHMARK(BM_SelectionStats)->Arg(55)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SelectionStatsByNumbers)->Arg(55)->Arg(10)->Unit(benchmark::kMicrosecond);
