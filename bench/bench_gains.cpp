// Gains of 30,000 grids against the draws of a 29,500-draw table (synthetic draws).
// References, on the same draws in the same run: GrilleGain per grid and draw, comparing number
// by number; and the prepared prizes with only the matches counted number by number.
// Fast: grids and draws as 70-bit masks, matches by popcount, prizes by direct indexing (SumGains).
#include "grids/PayTable.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <random>
#include <vector>

namespace {

// Every grid is scored against every draw taken, so one pass over all draws means 30,000 × 29,500
// grid-draw pairs.
constexpr int kGrilles = 30000;
constexpr int kDraws = 29500;

// A draw as the references see it: 20 distinct numbers in shuffle order, not sorted, plus the
// multiplier it was drawn with.
struct LocalDraw {
    std::array<int, 20> Numbers;
    int Multiplier;
};

struct Data {
    PayTable Table;
    std::vector<GrilleRecord> Grids;
    std::vector<LocalDraw> Draws;
};

const Data& TheData() {
    // Built once on first use and shared by every benchmark and the check, so all versions score
    // the same grids against the same draws.
    static const Data data = [] {
        Data d;
        // The prize callback reads n from the section name after its first five characters and m
        // from the key after its first character. It returns m² for 2 or more matches, times 100
        // when all n numbers match, and 2 for zero matches on grids of 9 or more. For example, n =
        // 5 gives 9 at m = 3 and 2500 at m = 5.
        d.Table = PayTable::Load(
            [](const QString& section, const QString& key) -> std::optional<QString> {
                const int n = section.mid(5).toInt();
                const int m = key.mid(1).toInt();
                const int prize = m < 2 ? (n >= 9 && m == 0 ? 2 : 0) : m * m * (m == n ? 100 : 1);
                return QString::number(prize);
            },
            {1, 2, 3, 5, 10});
        // A fixed seed makes the grids and draws the same on every run, so timings and the check
        // can be repeated.
        std::mt19937 rng(2024);
        std::vector<int> all(70);
        std::iota(all.begin(), all.end(), 1);
        const double codes[] = {1, 2, 3, 5, 10, 11, 12, 13, 15, 20, 101, 102, 103, 105, 110};
        for (int i = 0; i < kGrilles; ++i) {
            std::shuffle(all.begin(), all.end(), rng);
            GrilleRecord g;
            // Picks one of the 15 stake codes above.
            g.StakeCode = codes[rng() % 15];
            // The grid size is 2 to 10 numbers.
            g.Count = 2 + int(rng() % 9);
            // Sorting only the first Count shuffled values gives distinct numbers in ascending
            // order.
            std::sort(all.begin(), all.begin() + g.Count);
            for (int j = 0; j < g.Count; ++j)
                g.Numbers[std::size_t(j)] = std::uint8_t(all[std::size_t(j)]);
            d.Grids.push_back(g);
        }
        // Zero is among the multipliers, so some draws are scored with a multiplier of 0.
        const int multipliers[] = {0, 1, 2, 3, 4, 5, 10};
        for (int i = 0; i < kDraws; ++i) {
            std::shuffle(all.begin(), all.end(), rng);
            LocalDraw draw;
            // The first 20 of a fresh shuffle give 20 distinct numbers per draw.
            std::copy(all.begin(), all.begin() + 20, draw.Numbers.begin());
            draw.Multiplier = multipliers[rng() % 7];
            d.Draws.push_back(draw);
        }
        return d;
    }();
    return data;
}

// Calls GrilleGain once for each grid and draw, so its cost grows with draws × grids and includes
// each call's own matching.
std::vector<double> NaiveTotals(const Data& d, int nbDraws) {
    std::vector<double> totals(d.Grids.size(), 0.0);
    for (int t = 0; t < nbDraws; ++t) {
        const LocalDraw& draw = d.Draws[std::size_t(t)];
        for (std::size_t g = 0; g < d.Grids.size(); ++g)
            totals[g] += GrilleGain(d.Table, d.Grids[g], draw.Numbers, draw.Multiplier)->Gain;
    }
    return totals;
}

// The grids are prepared inside the call, so the timed cost includes preparation as well as
// SumGains.
std::vector<double> MaskTotals(const Data& d, int nbDraws) {
    std::vector<PreparedGrille> prepared;
    prepared.reserve(d.Grids.size());
    for (const GrilleRecord& g : d.Grids)
        prepared.push_back(*PrepareGrille(d.Table, g));
    std::vector<NumberMask> masks;
    std::vector<int> multipliers;
    masks.reserve(std::size_t(nbDraws));
    multipliers.reserve(std::size_t(nbDraws));
    for (int t = 0; t < nbDraws; ++t) {
        // Each draw becomes a number mask, built once per draw rather than once per grid.
        masks.push_back(MaskOfNumbers<int>(d.Draws[std::size_t(t)].Numbers));
        multipliers.push_back(d.Draws[std::size_t(t)].Multiplier);
    }
    std::vector<double> totals(d.Grids.size(), 0.0);
    // SumGains adds each grid's gain over all the draws into totals.
    SumGains(d.Table, prepared, masks, multipliers, totals);
    return totals;
}

// Same prepared prizes as the fast version; only the matches are counted number by number.
std::vector<double> NumberLoopTotals(const Data& d, int nbDraws) {
    std::vector<PreparedGrille> prepared;
    prepared.reserve(d.Grids.size());
    for (const GrilleRecord& g : d.Grids)
        prepared.push_back(*PrepareGrille(d.Table, g));
    // Prizes form one flat array, and a grid's prize for m matches sits at its RowOffset + m.
    const double* prizes = d.Table.Prizes().data();
    std::vector<double> totals(d.Grids.size(), 0.0);
    for (int t = 0; t < nbDraws; ++t) {
        const LocalDraw& draw = d.Draws[std::size_t(t)];
        for (std::size_t g = 0; g < d.Grids.size(); ++g) {
            int matched = 0;
            // Each grid number is looked for among the 20 drawn. The break stops at the first hit,
            // which is enough because the drawn numbers are distinct.
            for (std::uint8_t number : d.Grids[g].NumberSpan())
                for (int drawn : draw.Numbers)
                    if (drawn == number) {
                        ++matched;
                        break;
                    }
            // Both the prize lookup and the multiplier factor come from the prepared grid, so this
            // loop differs from the mask version only in how it counts matches.
            totals[g] += prizes[prepared[g].RowOffset + matched] * GainFactor(prepared[g].Option, draw.Multiplier);
        }
    }
    return totals;
}

// Runs once, through a static initialiser. It compares all three versions over the first 300 draws
// with exact double equality and aborts on any difference, before any timing is trusted.
void CheckSameTotals() {
    static const bool checked = [] {
        const std::vector<double> expected = NaiveTotals(TheData(), 300);
        if (expected != MaskTotals(TheData(), 300) || expected != NumberLoopTotals(TheData(), 300)) {
            std::fprintf(stderr, "bench_gains: the two versions disagree\n");
            std::abort();
        }
        return true;
    }();
    (void)checked;
}

void BM_GainsNaive(benchmark::State& state) {
    CheckSameTotals();
    const int nbDraws = int(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(NaiveTotals(TheData(), nbDraws));
    // Counts one item per grid-draw pair.
    state.SetItemsProcessed(state.iterations() * int64_t(nbDraws) * kGrilles);
}

void BM_GainsNumberLoop(benchmark::State& state) {
    CheckSameTotals();
    const int nbDraws = int(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(NumberLoopTotals(TheData(), nbDraws));
    state.SetItemsProcessed(state.iterations() * int64_t(nbDraws) * kGrilles);
}

void BM_GainsMask(benchmark::State& state) {
    CheckSameTotals();
    const int nbDraws = int(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(MaskTotals(TheData(), nbDraws));
    state.SetItemsProcessed(state.iterations() * int64_t(nbDraws) * kGrilles);
}

}  // namespace

// 2,950 draws (a tenth of the table) for both; the mask version also over the whole table.
BENCHMARK(BM_GainsNaive)->Arg(2950)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GainsNumberLoop)->Arg(2950)->Unit(benchmark::kMillisecond);
// The mask version also runs over all 29,500 draws, which the slower versions skip.
BENCHMARK(BM_GainsMask)->Arg(2950)->Arg(kDraws)->Unit(benchmark::kMillisecond);
