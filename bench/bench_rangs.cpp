// The rank computation of a full combination list beside the jump scan it replaces, run in the
// same process: 32,736 records of k numbers over 29,500 draws (the 16,947 real draws, then random
// ones), in storage mode 2 ("Tous les rangs", every row visited) and mode 1 (rows reached by
// jumps).
//
// Reference: for each record the rows of the interval are visited over the forward distance table
// (the k distances of a row sorted, each block built with the step and close functions); in mode
// 1 the scan jumps to the row where the P-th nearest next output falls. It runs on a slice of the
// records and is scaled to the whole list. The fast fill runs on 8 threads and on 1; the ratio
// lines compare them with the scaled reference. Both are checked equal on the slice first.
#include "../tests/support/PayFixture.h"
#include "../tests/support/RankFillReference.h"

#include "BenchDraws.h"
#include "comblists/CombRecord.h"
#include "combsearch/RankFill.h"
#include "combsearch/SearchKernels.h"
#include "draws/DrawCsv.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QThreadPool>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>

namespace {

constexpr int kRecords = 32736;
constexpr int kSlice = 1024;

const DrawTable& FullTable() { return FullDraws(); }

const IntervalRows& FullRows() {
    static const IntervalRows rows(FullTable(), 1, FullTable().Count());
    return rows;
}

const DistanceTable& Gaps() {
    static const DistanceTable gaps = BuildWindowGaps(FullTable(), FullTable().Count());
    return gaps;
}

const CombLayout& Layout(ModeStockage mode, int k) {
    static const CombRankTable ranks(StandardTable());
    return ranks.Layout(mode, k);
}

// The records of the list, flat, as the searches leave them (lower blocks not computed).
const std::vector<qint16>& Records(ModeStockage mode, int k) {
    static std::map<std::pair<int, int>, std::vector<qint16>> lists;
    std::vector<qint16>& words = lists[{int(mode), k}];
    if (words.empty()) {
        std::mt19937 rng(unsigned(k * 10 + int(mode)));
        std::array<int, 70> pool;
        for (int i = 0; i < 70; ++i) pool[std::size_t(i)] = i + 1;
        for (int i = 0; i < kRecords; ++i) {
            std::shuffle(pool.begin(), pool.end(), rng);
            std::vector<int> numbers(pool.begin(), pool.begin() + k);
            std::sort(numbers.begin(), numbers.end());
            const std::vector<qint16> r = NewCombRecord(Layout(mode, k), numbers, CombRank{});
            words.insert(words.end(), r.begin(), r.end());
        }
    }
    return words;
}

// Seconds for the whole list: reference (scaled), fast on 8 threads, fast on 1.
std::map<std::pair<int, int>, std::array<double, 3>> g_seconds;

double Seconds(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

std::vector<qint16> ReferenceSlice(ModeStockage mode, int k) {
    const CombLayout& layout = Layout(mode, k);
    const RankFillPlan plan = MakeRankFillPlan(layout, RankFillKind::Adaptation);
    std::vector<qint16> words(Records(mode, k).begin(), Records(mode, k).begin() + std::ptrdiff_t(kSlice * layout.Size));
    for (int i = 0; i < kSlice; ++i)
        rankref::JumpScan(layout, plan, Gaps(), 1, FullTable().Count(),
                          std::span<qint16>(words).subspan(std::size_t(i * layout.Size), std::size_t(layout.Size)));
    return words;
}

void BM_Reference(benchmark::State& state) {
    const ModeStockage mode = ModeStockage(state.range(0));
    const int k = int(state.range(1));
    (void)Gaps();
    (void)Records(mode, k);
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ReferenceSlice(mode, k));
        seconds = Seconds(start) * kRecords / kSlice;
    }
    g_seconds[{int(mode), k}][0] = seconds;
    state.counters["whole_list_s"] = seconds;
}

void BM_Fast(benchmark::State& state) {
    const ModeStockage mode = ModeStockage(state.range(0));
    const int k = int(state.range(1));
    const int threads = int(state.range(2));
    const CombLayout& layout = Layout(mode, k);
    const RankFillPlan plan = MakeRankFillPlan(layout, RankFillKind::Adaptation);
    QThreadPool pool;
    pool.setMaxThreadCount(threads);
    const ParallelRun run(threads > 1 ? &pool : nullptr, nullptr);
    (void)FullRows();

    std::vector<qint16> words = Records(mode, k);
    RunRankFill(plan, RankFillKind::Adaptation, FullRows(), words, layout.Size, run);
    const std::vector<qint16> reference = ReferenceSlice(mode, k);
    if (!std::equal(reference.begin(), reference.end(), words.begin())) {
        std::fprintf(stderr, "fast fill and jump scan differ (mode %d, k %d)\n", int(mode), k);
        std::abort();
    }
    double seconds = 0;
    for (auto _ : state) {
        words = Records(mode, k);
        const auto start = std::chrono::steady_clock::now();
        RunRankFill(plan, RankFillKind::Adaptation, FullRows(), words, layout.Size, run);
        seconds = Seconds(start);
        benchmark::DoNotOptimize(words.data());
    }
    g_seconds[{int(mode), k}][threads > 1 ? 1 : 2] = seconds;
    state.counters["whole_list_s"] = seconds;
}

void BM_Ratios(benchmark::State& state) {
    for (auto _ : state) {
    }
    for (const auto& [key, s] : g_seconds) {
        std::printf("mode %d, k %d: reference %.2f s, 8 threads %.3f s (1/%.0f), 1 thread %.2f s (1/%.1f)\n",
                    key.first, key.second, s[0], s[1], s[0] / s[1], s[2], s[0] / s[2]);
    }
}

}  // namespace

BENCHMARK(BM_Reference)->Args({2, 5})->Args({2, 10})->Args({1, 10})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fast)->Args({2, 5, 8})->Args({2, 10, 8})->Args({1, 10, 8})->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Fast)->Args({2, 5, 1})->Args({2, 10, 1})->Args({1, 10, 1})->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Ratios)->Iterations(1);
