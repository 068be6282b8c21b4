// The rank computation of a full combination list beside the scans it replaces, run in the same
// process: 32,736 records of k numbers over 29,500 draws (the 16,947 real draws, then random
// ones), in storage mode 2 ("Tous les rangs", every match count has a block) and mode 1 (the
// winning ranks only).
//
// References: the row scan (each record reads every row's mask and takes its match count by
// popcount, as the fill did before it counted 64 rows at a time) on the whole list, on 8 threads
// and on 1; the jump scan over the forward distance table (the k distances of a row sorted, each
// block built with the step and close functions; in mode 1 the scan jumps to the row where the
// P-th nearest next output falls) on a slice of the records, scaled to the whole list. The word
// kernel runs on 8 threads and on 1, once checked equal to the row scan on the whole list and to
// the jump scan on the slice. The ratio lines compare the times.
#include "../tests/support/PayFixture.h"
#include "../tests/support/RankFillReference.h"
#include "../tests/support/RankRowScan.h"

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

// Seconds for the whole list: jump scan (scaled), row scan on 8 threads and on 1, word kernel on
// 8 threads and on 1.
enum Column { kJump, kRows8, kRows1, kWords8, kWords1, kColumns };
std::map<std::pair<int, int>, std::array<double, kColumns>> g_seconds;

double Seconds(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

RankFillPlan Plan(ModeStockage mode, int k) { return MakeRankFillPlan(Layout(mode, k), RankFillKind::Adaptation); }

// The row scan over every record, in chunks over the threads of `run` as the fill runs.
void RowScanAll(ModeStockage mode, int k, std::span<qint16> words, const ParallelRun& run) {
    const int size = Layout(mode, k).Size;
    const RankFillPlan plan = Plan(mode, k);
    constexpr int kChunk = 256;
    run.For((kRecords + kChunk - 1) / kChunk, [&](int c, int) {
        for (int i = c * kChunk; i < std::min(kRecords, (c + 1) * kChunk); ++i)
            rankref::RowScan(plan, FullRows(), words.subspan(std::size_t(i) * std::size_t(size), std::size_t(size)));
    });
}

struct Threads {
    QThreadPool pool;
    ParallelRun run;
    explicit Threads(int n) {
        pool.setMaxThreadCount(n);
        run = ParallelRun(n > 1 ? &pool : nullptr, nullptr);
    }
};

// The row scan's result over the whole list, the word kernel's check.
const std::vector<qint16>& RowScanResult(ModeStockage mode, int k) {
    static std::map<std::pair<int, int>, std::vector<qint16>> results;
    std::vector<qint16>& words = results[{int(mode), k}];
    if (words.empty()) {
        words = Records(mode, k);
        const Threads threads(8);
        RowScanAll(mode, k, words, threads.run);
    }
    return words;
}

std::vector<qint16> ReferenceSlice(ModeStockage mode, int k) {
    const CombLayout& layout = Layout(mode, k);
    const RankFillPlan plan = Plan(mode, k);
    std::vector<qint16> words(Records(mode, k).begin(), Records(mode, k).begin() + std::ptrdiff_t(kSlice * layout.Size));
    for (int i = 0; i < kSlice; ++i)
        rankref::JumpScan(layout, plan, Gaps(), 1, FullTable().Count(),
                          std::span<qint16>(words).subspan(std::size_t(i * layout.Size), std::size_t(layout.Size)));
    return words;
}

void BM_JumpScan(benchmark::State& state) {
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
    g_seconds[{int(mode), k}][kJump] = seconds;
    state.counters["whole_list_s"] = seconds;
}

void BM_RowScan(benchmark::State& state) {
    const ModeStockage mode = ModeStockage(state.range(0));
    const int k = int(state.range(1));
    const int n = int(state.range(2));
    const Threads threads(n);
    (void)FullRows();
    std::vector<qint16> words;
    double seconds = 0;
    for (auto _ : state) {
        words = Records(mode, k);
        const auto start = std::chrono::steady_clock::now();
        RowScanAll(mode, k, words, threads.run);
        seconds = Seconds(start);
        benchmark::DoNotOptimize(words.data());
    }
    g_seconds[{int(mode), k}][n > 1 ? kRows8 : kRows1] = seconds;
    state.counters["whole_list_s"] = seconds;
}

void BM_WordKernel(benchmark::State& state) {
    const ModeStockage mode = ModeStockage(state.range(0));
    const int k = int(state.range(1));
    const int n = int(state.range(2));
    const CombLayout& layout = Layout(mode, k);
    const RankFillPlan plan = Plan(mode, k);
    const Threads threads(n);
    (void)FullRows();

    std::vector<qint16> words = Records(mode, k);
    RunRankFill(plan, RankFillKind::Adaptation, FullRows(), words, layout.Size, threads.run);
    const std::vector<qint16> reference = ReferenceSlice(mode, k);
    if (words != RowScanResult(mode, k) || !std::equal(reference.begin(), reference.end(), words.begin())) {
        std::fprintf(stderr, "word kernel and scans differ (mode %d, k %d)\n", int(mode), k);
        std::abort();
    }
    double seconds = 0;
    for (auto _ : state) {
        words = Records(mode, k);
        const auto start = std::chrono::steady_clock::now();
        RunRankFill(plan, RankFillKind::Adaptation, FullRows(), words, layout.Size, threads.run);
        seconds = Seconds(start);
        benchmark::DoNotOptimize(words.data());
    }
    g_seconds[{int(mode), k}][n > 1 ? kWords8 : kWords1] = seconds;
    state.counters["whole_list_s"] = seconds;
}

void BM_Ratios(benchmark::State& state) {
    for (auto _ : state) {
    }
    for (const auto& [key, s] : g_seconds) {
        std::printf("mode %d, k %2d: jump scan %.2f s, row scan 8 threads %.3f s, 1 thread %.2f s; "
                    "word kernel 8 threads %.3f s (1/%.1f of the row scan), 1 thread %.3f s (1/%.1f)\n",
                    key.first, key.second, s[kJump], s[kRows8], s[kRows1], s[kWords8], s[kRows8] / s[kWords8],
                    s[kWords1], s[kRows1] / s[kWords1]);
    }
}

}  // namespace

// Arguments: storage mode, k, threads. Sizes 2 and 10 are the smallest and largest records.
BENCHMARK(BM_JumpScan)->Args({2, 2})->Args({2, 5})->Args({2, 10})->Args({1, 10})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RowScan)->Args({2, 2, 8})->Args({2, 5, 8})->Args({2, 10, 8})->Args({1, 10, 8})->Iterations(3)
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RowScan)->Args({2, 2, 1})->Args({2, 5, 1})->Args({2, 10, 1})->Args({1, 10, 1})->Iterations(1)
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WordKernel)->Args({2, 2, 8})->Args({2, 5, 8})->Args({2, 10, 8})->Args({1, 10, 8})->Iterations(3)
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WordKernel)->Args({2, 2, 1})->Args({2, 5, 1})->Args({2, 10, 1})->Args({1, 10, 1})->Iterations(1)
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Ratios)->Iterations(1);
