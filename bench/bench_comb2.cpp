// The COMB 2 searches over 29,500 draws (the real draws, then random ones) beside the algorithms
// they replace, run in the same process.
//
// Reference: the interval's rows of each number and the slot of each number in each draw; the
// pair counts of a first number i come from walking i's rows from i's slot onward (one step per
// pair drawn together), and the bounded search also stores each such row in the pair's occurrence
// list, then computes the statistics of the retained pairs from those lists. The searches here
// count pairs by popcount over per-number bit sets and build rows only for retained pairs; the
// bounded search runs over the engine's threads (8 and 1). Both give the same results (checked
// before timing). The bounded search with bounds 0..29,500 retains the 2,415 pairs, handed over
// as one batch (the "batches" counter).
#include "../tests/support/PayFixture.h"

#include "BenchDraws.h"
#include "comblists/CombRecord.h"
#include "combsearch/Comb2Searches.h"

#include <benchmark/benchmark.h>

#include <QThreadPool>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

const DrawTable& Table() { return FullDraws(); }

const IntervalRows& Rows() {
    static const IntervalRows rows(Table(), 1, Table().Count());
    return rows;
}

const CombLayout& Layout() {
    static const CombRankTable ranks(StandardTable());
    return ranks.Layout(ModeStockage::PremierRang, 2);
}

// SortiesIntervalle and the position table of the reference.
struct Reference {
    std::array<std::vector<int16_t>, 70> lists;
    std::vector<std::array<int8_t, 70>> slot;
    Reference() {
        const DrawTable& t = Table();
        slot.resize(size_t(t.Count()));
        for (int r = 0; r < t.Count(); ++r) {
            slot[size_t(r)].fill(-1);
            for (int s = 0; s < 20; ++s) {
                const int n = t.Row(r).Numeros[s];
                slot[size_t(r)][size_t(n - 1)] = int8_t(s);
                lists[size_t(n - 1)].push_back(int16_t(r));
            }
        }
    }
};
const Reference& Ref() {
    static const Reference ref;
    return ref;
}

void CountPairsWithRef(int i, std::array<int16_t, 70>& counts) {
    const Reference& ref = Ref();
    const DrawTable& t = Table();
    counts.fill(0);
    for (int16_t r : ref.lists[size_t(i - 1)])
        for (int s = ref.slot[size_t(r)][size_t(i - 1)] + 1; s < 20; ++s) ++counts[size_t(t.Row(r).Numeros[s] - 1)];
}

std::vector<Comb2Record> MostLeastRef() {
    std::vector<Comb2Record> out;
    std::array<int16_t, 70> counts;
    int max = 0, min = 1000000;
    for (int i = 1; i < 70; ++i) {
        CountPairsWithRef(i, counts);
        for (int j = i + 1; j <= 70; ++j) {
            const int c = counts[size_t(j - 1)];
            if (c >= max) {
                max = c;
                out.push_back({int16_t(c), int16_t(i), int16_t(j)});
            }
            if (c <= min) {
                min = c;
                out.push_back({int16_t(c), int16_t(i), int16_t(j)});
            }
        }
    }
    return out;
}

// CollectPairDraws into lists with room for the interval, then the statistics of retained pairs.
RecordBatch BornesRef(int low, int high) {
    const Reference& ref = Ref();
    const DrawTable& t = Table();
    const int count = t.Count();
    std::array<int16_t, 70> counts;
    std::vector<int16_t> pairLists(size_t(70) * size_t(count));
    RecordBatch out;
    out.Stride = Layout().Size;
    for (int i = 1; i < 70; ++i) {
        counts.fill(0);
        for (int16_t r : ref.lists[size_t(i - 1)])
            for (int s = ref.slot[size_t(r)][size_t(i - 1)] + 1; s < 20; ++s) {
                const int m = t.Row(r).Numeros[s] - 1;
                pairLists[size_t(m) * size_t(count) + size_t(counts[size_t(m)]++)] = r;
            }
        for (int j = i + 1; j <= 70; ++j) {
            const int c = counts[size_t(j - 1)];
            if (c < low || c > high) continue;
            const std::array<int, 2> pair{i, j};
            const std::span<const int16_t> rows(pairLists.data() + size_t(j - 1) * size_t(count), size_t(c));
            out.Append(CountRecord(Layout(), pair, rows, 1, count));
        }
    }
    out.Completed = true;
    return out;
}

// The bounds of the whole table, for the bounded searches near the top of the counts.
BornePair Bounds() {
    static const BornePair b = Comb2MostLeastSearch(Comb2Kind::Comb2Search, Rows()).Bornes;
    return b;
}

void CheckSame() {
    static const bool checked = [] {
        std::vector<Comb2Record> fast = Comb2MostLeastSearch(Comb2Kind::Comb2Search, Rows()).Records;
        if (fast != MostLeastRef()) {
            std::fprintf(stderr, "most and least records differ from the reference\n");
            std::abort();
        }
        for (const auto& [low, high] : {std::pair{0, 29500}, std::pair{Bounds().Sup - 40, Bounds().Sup}}) {
            if (Comb2BornesSearch(false, Rows(), Layout(), low, high).Words != BornesRef(low, high).Words) {
                std::fprintf(stderr, "bounded records differ from the reference\n");
                std::abort();
            }
        }
        return true;
    }();
    (void)checked;
}

void BM_MostLeast_Reference(benchmark::State& state) {
    CheckSame();
    for (auto _ : state) benchmark::DoNotOptimize(MostLeastRef());
}
BENCHMARK(BM_MostLeast_Reference)->Unit(benchmark::kMillisecond);

void BM_MostLeast(benchmark::State& state) {
    CheckSame();
    for (auto _ : state) benchmark::DoNotOptimize(Comb2MostLeastSearch(Comb2Kind::Comb2Search, Rows()));
}
BENCHMARK(BM_MostLeast)->Unit(benchmark::kMillisecond);

// Arg 0: bounds 0..29,500 (every pair); arg 1: the 40 counts below the upper bound.
std::pair<int, int> BoundsArg(int64_t arg) {
    return arg == 0 ? std::pair{0, 29500} : std::pair{Bounds().Sup - 40, Bounds().Sup};
}

void BM_Bornes_Reference(benchmark::State& state) {
    CheckSame();
    const auto [low, high] = BoundsArg(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(BornesRef(low, high));
}
BENCHMARK(BM_Bornes_Reference)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Args: bounds, threads.
void BM_Bornes(benchmark::State& state) {
    CheckSame();
    const auto [low, high] = BoundsArg(state.range(0));
    QThreadPool pool;
    pool.setMaxThreadCount(int(state.range(1)));
    std::atomic<bool> stop{false};
    const ParallelRun run(&pool, &stop);
    int records = 0;
    for (auto _ : state) {
        const RecordBatch batch = Comb2BornesSearch(false, Rows(), Layout(), low, high, run);
        records = batch.Count;
        benchmark::DoNotOptimize(batch);
    }
    state.counters["records"] = records;
    state.counters["batches"] = 1;
}
BENCHMARK(BM_Bornes)->Args({0, 8})->Args({0, 1})->Args({1, 8})->Args({1, 1})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
