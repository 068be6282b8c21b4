// The balance report's counting: 30,000 grids over a 29,500-draw interval (the real draws of
// data/keno-draws.csv followed by synthetic ones).
// Reference, in the same run: AccumulateBilan draw by draw, comparing number by number (GrilleGain),
// on a slice of the interval (it is too slow for all of it); its counts are checked equal first.
// Fast: AccumulateBilanFast, masks and popcounts, one count per matched count and multiplier.
#include "BenchDraws.h"
#include "draws/DrawCsv.h"
#include "grids/Rapports.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <random>
#include <vector>

namespace {

constexpr int kGrilles = 30000;
constexpr int kDraws = 29500;

struct Data {
    PayTable Table;
    GrilleList Grilles;
    DrawTable Draws;
};

const Data& TheData() {
    static const Data data = [] {
        Data d;
        d.Table = PayTable::Load(
            [](const QString& section, const QString& key) -> std::optional<QString> {
                const int n = section.mid(5).toInt();
                const int m = key.mid(1).toInt();
                const int prize = m < 2 ? (n >= 9 && m == 0 ? 2 : 0) : m * m * (m == n ? 100 : 1);
                return QString::number(prize);
            },
            {1, 2, 3, 5, 10});
        d.Draws = FullDraws();
        std::mt19937 rng(2024);
        std::vector<int> all(70);
        std::iota(all.begin(), all.end(), 1);
        const double codes[] = {1, 2, 3, 5, 10, 11, 12, 13, 15, 20, 101, 102, 103, 105, 110};
        for (int i = 0; i < kGrilles; ++i) {
            std::shuffle(all.begin(), all.end(), rng);
            GrilleRecord g;
            g.StakeCode = codes[rng() % 15];
            g.Count = 2 + int(rng() % 9);
            std::sort(all.begin(), all.begin() + g.Count);
            for (int j = 0; j < g.Count; ++j)
                g.Numbers[std::size_t(j)] = std::uint8_t(all[std::size_t(j)]);
            d.Grilles.Append(g);
        }
        return d;
    }();
    return data;
}

// The interval 1..nbDraws.
std::vector<BilanGrille> Naive(int nbDraws) {
    const Data& d = TheData();
    std::vector<BilanGrille> counters(kGrilles);
    for (int draw = 1; draw <= nbDraws; ++draw)
        AccumulateBilan(d.Draws, d.Grilles, d.Table, draw, counters);
    return counters;
}

std::vector<BilanGrille> Fast(int nbDraws) {
    const Data& d = TheData();
    std::vector<BilanGrille> counters(kGrilles);
    AccumulateBilanFast(BilanDraws::Of(d.Draws, 1, nbDraws), d.Grilles, d.Table, 0, kGrilles, counters);
    return counters;
}

void CheckSameCounts() {
    static const bool checked = [] {
        if (Naive(295) != Fast(295)) {
            std::fprintf(stderr, "bench_bilan: the two versions disagree\n");
            std::abort();
        }
        return true;
    }();
    (void)checked;
}

void BM_BilanNaive(benchmark::State& state) {
    CheckSameCounts();
    const int nbDraws = int(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(Naive(nbDraws));
    state.SetItemsProcessed(state.iterations() * int64_t(nbDraws) * kGrilles);
}

void BM_BilanFast(benchmark::State& state) {
    CheckSameCounts();
    const int nbDraws = int(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(Fast(nbDraws));
    state.SetItemsProcessed(state.iterations() * int64_t(nbDraws) * kGrilles);
}

}  // namespace

// The naive counting on a hundredth of the interval; the fast one on the same slice and on all of it.
BENCHMARK(BM_BilanNaive)->Arg(295)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BilanFast)->Arg(295)->Arg(kDraws)->Unit(benchmark::kMillisecond);
