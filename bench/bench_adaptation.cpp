// The adaptation that ends an import of grids into the combination statistics: 30,000 grids of
// ten numbers, imported in storage mode 1 ("Les rangs de gain"), then every rank block computed
// over 29,500 draws (the 16,947 real draws, then random ones).
//
// Reference: the scan of the rows of the interval over the forward distance table that the
// adaptation of the import replaces (the k distances of a row sorted, the scan jumping to the row
// where the P-th nearest next output falls, each block built with the step and close
// functions). It runs on a slice of the records and is scaled to the whole import. The import
// plus the fast adaptation run on 8 threads; the slice is checked equal first. Target: at most
// 1/30 of the reference's time.
#include "../tests/support/PayFixture.h"
#include "../tests/support/RankFillReference.h"

#include "BenchDraws.h"
#include "comblists/CombRecord.h"
#include "combsearch/ImportStats.h"
#include "combsearch/RankFill.h"
#include "combsearch/SearchKernels.h"
#include "grids/GrilleList.h"

#include <benchmark/benchmark.h>

#include <QThreadPool>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

constexpr int kGrilles = 30000;
constexpr int kK = 10;
constexpr int kSlice = 600;

const DrawTable& Table() { return FullDraws(); }

const IntervalRows& Rows() {
    static const IntervalRows rows(Table(), 1, Table().Count());
    return rows;
}

const DistanceTable& Gaps() {
    static const DistanceTable gaps = BuildWindowGaps(Table(), Table().Count());
    return gaps;
}

const CombRankTable& Ranks() {
    static const CombRankTable ranks(StandardTable());
    return ranks;
}

const GrilleList& Grilles() {
    static const GrilleList grilles = [] {
        GrilleList list;
        std::mt19937 rng(2026);
        std::array<int, 70> pool{};
        for (int i = 0; i < 70; ++i) pool[std::size_t(i)] = i + 1;
        while (list.Count() < kGrilles) {
            std::shuffle(pool.begin(), pool.end(), rng);
            GrilleRecord g;
            g.StakeCode = 1;
            g.Count = kK;
            std::array<int, kK> n{};
            std::copy_n(pool.begin(), kK, n.begin());
            std::sort(n.begin(), n.end());
            for (int i = 0; i < kK; ++i) g.Numbers[std::size_t(i)] = std::uint8_t(n[std::size_t(i)]);
            list.Append(g);
        }
        return list;
    }();
    return grilles;
}

BorneCacheState AllComputed() {
    BorneCacheState b;
    for (int k = 2; k <= 10; ++k) b.Set(k, Table().Count(), {0, 1});
    return b;
}

ImportPlan Import() {
    return PlanGrillesImport(Grilles(), kK, false, AllComputed(), Table().Count(), Ranks(), ModeStockage::RangsDeGain);
}

double g_reference = 0;
double g_fast = 0;
double g_single = 0;

double Seconds(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

std::vector<qint16> ReferenceSlice(const ImportPlan& plan) {
    const CombLayout& layout = plan.Layout;
    const RankFillPlan fill = MakeRankFillPlan(layout, RankFillKind::Adaptation);
    std::vector<qint16> words(plan.Words.begin(), plan.Words.begin() + std::ptrdiff_t(kSlice * layout.Size));
    for (int i = 0; i < kSlice; ++i)
        rankref::JumpScan(layout, fill, Gaps(), 1, Table().Count(),
                          std::span<qint16>(words).subspan(std::size_t(i * layout.Size), std::size_t(layout.Size)));
    return words;
}

void BM_ReferenceAdaptation(benchmark::State& state) {
    const ImportPlan plan = Import();
    (void)Gaps();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ReferenceSlice(plan));
        g_reference = Seconds(start) * kGrilles / kSlice;
    }
    state.counters["whole_import_s"] = g_reference;
}

void BM_ImportAndAdaptation(benchmark::State& state) {
    const int threads = int(state.range(0));
    QThreadPool pool;
    pool.setMaxThreadCount(threads);
    const ParallelRun run(threads > 1 ? &pool : nullptr, nullptr);
    (void)Rows();
    {
        ImportPlan plan = Import();
        const RankFillPlan fill = MakeRankFillPlan(plan.Layout, RankFillKind::Adaptation);
        RunRankFill(fill, RankFillKind::Adaptation, Rows(), plan.Words, plan.Layout.Size, run);
        const std::vector<qint16> reference = ReferenceSlice(Import());
        if (!std::equal(reference.begin(), reference.end(), plan.Words.begin())) {
            std::fprintf(stderr, "the adaptation and the reference scan differ\n");
            std::abort();
        }
    }
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        ImportPlan plan = Import();
        CombList list;
        ApplyImport(plan, list);
        const RankFillPlan fill = MakeRankFillPlan(plan.Layout, RankFillKind::Adaptation);
        RunRankFill(fill, RankFillKind::Adaptation, Rows(), plan.Words, plan.Layout.Size, run);
        (threads > 1 ? g_fast : g_single) = Seconds(start);
        benchmark::DoNotOptimize(plan.Words.data());
    }
    state.counters["whole_import_s"] = threads > 1 ? g_fast : g_single;
}

void BM_Ratio(benchmark::State& state) {
    for (auto _ : state) {
    }
    std::printf("import of %d grids of %d numbers, mode 1, %d draws: reference %.2f s, import and adaptation on "
                "8 threads %.3f s (1/%.0f, target 1/30: %s)\n",
                kGrilles, kK, Table().Count(), g_reference, g_fast, g_reference / g_fast,
                g_reference / g_fast >= 30 ? "met" : "NOT met");
    std::printf("the same on 1 thread: %.3f s (1/%.1f of the reference)\n", g_single, g_reference / g_single);
}

}  // namespace

BENCHMARK(BM_ReferenceAdaptation)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportAndAdaptation)->Arg(8)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ImportAndAdaptation)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Ratio)->Iterations(1);
