// The search engine's heavy kernels beside their naive references, run in the same process.
//
// Pairs: the draws of all 2,415 pairs over 29,500 draws (the 16,947 real draws, then random
// ones). Naive reference: the counting of the pair searches, one first number at a time, walking
// each of its output rows from its own slot onward (the position table and the interval's output
// lists are built beforehand, as they are when a search starts).
//
// Bounds of k = 4..7 over a real slice of 1,000 draws. Naive reference: every k-subset that came
// out is enumerated by extending subsets with larger numbers while a draw still holds them, and
// its draws counted; the subsets never met (fewer than C(70, k)) make the lower bound 0.
//
// All sizes at 29,500 draws on 8 threads (and on 1), beside the prototype's 12.1 s (87 s on one
// thread), and each size at 100 draws. These pools run at normal priority; the engine's run in
// the idle class, so on a busy machine it takes longer.
#include "BenchDraws.h"
#include "combsearch/CombBounds.h"
#include "combsearch/SearchKernels.h"
#include "draws/DrawCsv.h"
#include "draws/NumberStats.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QThreadPool>
#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>

namespace {

const DrawTable& RealTable() { return RealDraws(); }

const DrawTable& FullTable() { return FullDraws(); }

// ---- Pairs ----

using AllPairs = std::array<PaireCounts, 70>;

struct PartInputs {
    NumberListSet outputs;
    PositionTable positions;
};

const PartInputs& PairInputs() {
    static const PartInputs inputs{BuildIntervalOutputLists(FullTable(), 1, FullTable().Count()),
                                   BuildOutputPositionTable(FullTable(), FullTable().Count())};
    return inputs;
}

const IntervalRows& FullRows() {
    static const IntervalRows rows(FullTable(), 1, FullTable().Count());
    return rows;
}

AllPairs PairsFast(const IntervalRows& rows) {
    AllPairs all{};
    for (int i = 0; i < 69; ++i) CountPairsWith(rows, i, all[static_cast<size_t>(i)]);
    return all;
}

AllPairs PairsNaive(const DrawTable& t, const PartInputs& in) {
    AllPairs all{};
    for (int i = 0; i < 69; ++i) {
        PaireCounts& counts = all[static_cast<size_t>(i)];
        counts.fill(0);
        for (int16_t r : in.outputs.List(i)) {
            const DrawRecord& d = t.Row(r);
            for (int s = in.positions.At(r, i) + 1; s < 20; ++s) ++counts[static_cast<size_t>(d.Numeros[s] - 1)];
        }
    }
    return all;
}

void CheckPairs() {
    static const bool same = PairsFast(FullRows()) == PairsNaive(FullTable(), PairInputs());
    if (!same) {
        std::fprintf(stderr, "fast and naive pair counts differ\n");
        std::abort();
    }
}

void BM_Pairs29500_Fast(benchmark::State& state) {
    CheckPairs();
    for (auto _ : state) benchmark::DoNotOptimize(PairsFast(FullRows()));
    state.counters["draws"] = FullRows().Count();
}

void BM_Pairs29500_PartCounting(benchmark::State& state) {
    CheckPairs();
    for (auto _ : state) benchmark::DoNotOptimize(PairsNaive(FullTable(), PairInputs()));
    state.counters["draws"] = FullRows().Count();
}

// What a search copies when it starts: the snapshot of the interval.
void BM_Snapshot29500(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(IntervalRows(FullTable(), 1, FullTable().Count()));
}

BENCHMARK(BM_Pairs29500_Fast)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Pairs29500_PartCounting)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Snapshot29500)->Unit(benchmark::kMicrosecond);

// ---- Bounds ----

const IntervalRows& Slice() {
    static const IntervalRows rows(RealTable(), 9001, 10000);
    return rows;
}

constexpr uint64_t Binomial(int n, int k) {
    uint64_t r = 1;
    for (int i = 1; i <= k; ++i) r = r * static_cast<uint64_t>(n - k + i) / static_cast<uint64_t>(i);
    return r;
}

class NaiveBounds {
public:
    NaiveBounds(const IntervalRows& rows, int k) : m_rows(rows), m_k(k) {
        m_draws.resize(static_cast<size_t>(k) + 1);
        for (int i = 0; i < rows.Count(); ++i) m_draws[0].push_back(i);
        Visit(0, -1);
    }
    BornePair Bounds() const {
        if (m_occurring == 0) return {0, 0};
        return {m_occurring < Binomial(70, m_k) ? 0 : m_fewest, m_most};
    }

private:
    void Visit(int size, int last) {
        const std::vector<int>& draws = m_draws[static_cast<size_t>(size)];
        if (size == m_k) {
            ++m_occurring;
            m_fewest = std::min(m_fewest, static_cast<int>(draws.size()));
            m_most = std::max(m_most, static_cast<int>(draws.size()));
            return;
        }
        NumberMask present;
        for (int d : draws) {
            present.Lo |= m_rows.Mask(d).Lo;
            present.Hi |= m_rows.Mask(d).Hi;
        }
        std::vector<int>& next = m_draws[static_cast<size_t>(size) + 1];
        for (int x = last + 1; x < 70; ++x) {
            if (!present.Has(x + 1)) continue;
            next.clear();
            for (int d : draws)
                if (m_rows.Mask(d).Has(x + 1)) next.push_back(d);
            Visit(size + 1, x);
        }
    }

    const IntervalRows& m_rows;
    const int m_k;
    std::vector<std::vector<int>> m_draws;
    uint64_t m_occurring = 0;
    int m_fewest = INT_MAX;
    int m_most = 0;
};

QThreadPool& Pool(int threads) {
    static QThreadPool one, eight;
    QThreadPool& pool = threads == 1 ? one : eight;
    pool.setMaxThreadCount(threads);
    return pool;
}

void BM_BoundsSlice_Fast(benchmark::State& state) {
    const int k = static_cast<int>(state.range(0));
    const ParallelRun run(&Pool(8), nullptr);
    std::optional<BornePair> b;
    for (auto _ : state) benchmark::DoNotOptimize(b = ComputeBounds(k, Slice(), run));
    const BornePair naive = NaiveBounds(Slice(), k).Bounds();
    if (!b || *b != naive) {
        std::fprintf(stderr, "k = %d: fast and naive bounds differ\n", k);
        std::abort();
    }
    state.counters["inf"] = b->Inf;
    state.counters["sup"] = b->Sup;
}

void BM_BoundsSlice_NaiveEnumeration(benchmark::State& state) {
    const int k = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(NaiveBounds(Slice(), k).Bounds());
}

BENCHMARK(BM_BoundsSlice_Fast)->DenseRange(4, 7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoundsSlice_NaiveEnumeration)->DenseRange(4, 7)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_BoundsAllSizes29500(benchmark::State& state) {
    const int threads = static_cast<int>(state.range(0));
    const ParallelRun run(&Pool(threads), nullptr);
    for (auto _ : state)
        for (int k = 2; k <= 10; ++k) benchmark::DoNotOptimize(ComputeBounds(k, FullRows(), run));
    state.counters["threads"] = threads;
    state.counters["prototype_s"] = threads == 1 ? 87.0 : 12.1;
}

BENCHMARK(BM_BoundsAllSizes29500)->Arg(8)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_BoundsOneSize29500(benchmark::State& state) {
    const int k = static_cast<int>(state.range(0));
    const ParallelRun run(&Pool(8), nullptr);
    std::optional<BornePair> b;
    for (auto _ : state) benchmark::DoNotOptimize(b = ComputeBounds(k, FullRows(), run));
    state.counters["inf"] = b ? b->Inf : -1;
    state.counters["sup"] = b ? b->Sup : -1;
}

BENCHMARK(BM_BoundsOneSize29500)->DenseRange(2, 10)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

const IntervalRows& Last100() {
    static const IntervalRows rows(RealTable(), RealTable().Count() - 99, RealTable().Count());
    return rows;
}

void BM_Bounds100(benchmark::State& state) {
    const int k = static_cast<int>(state.range(0));
    const ParallelRun run(&Pool(8), nullptr);
    for (auto _ : state) benchmark::DoNotOptimize(ComputeBounds(k, Last100(), run));
}

BENCHMARK(BM_Bounds100)->DenseRange(2, 10)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
