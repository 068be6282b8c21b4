// Statistics of all 70 numbers over a full table (the 16,947 real draws, then random draws up to
// 29,500): NumberGapStats of every number plus the output and absence counts.
// Naive reference, run in the same process: for each number, walk the rows and look for the
// number among the 20 of each row, then compute the same statistics from the rows found.
#include "BenchDraws.h"
#include "draws/DrawCsv.h"
#include "draws/NumberStats.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

struct AllStats {
    std::array<NumberGapResult, 70> gaps;
    NumberCounts outputs{};
    NumberCounts absences{};
    bool operator==(const AllStats&) const = default;
};

const DrawTable& FullTable() { return FullDraws(); }

AllStats FastStats(const DrawTable& t) {
    const int n = t.Count();
    AllStats s;
    const NumberListSet base = BuildOutputLists(t, n);
    for (int i = 0; i < 70; ++i) s.gaps[static_cast<size_t>(i)] = NumberGapStats(base, i, 0, n - 1);
    s.outputs = CountIntervalOutputs(t, 1, n);
    s.absences = CountAbsences(t, 1, n);
    return s;
}

AllStats NaiveStats(const DrawTable& t) {
    const int n = t.Count();
    AllStats s;
    std::vector<int16_t> rows;
    for (int number = 1; number <= 70; ++number) {
        rows.clear();
        for (int r = 0; r < n; ++r) {
            const DrawRecord& d = t.Row(r);
            for (int k = 0; k < 20; ++k) {
                if (d.Numeros[k] == number) {
                    rows.push_back(static_cast<int16_t>(r));
                    break;
                }
            }
        }
        s.gaps[static_cast<size_t>(number - 1)] = NumberGapStats(rows, 0, n - 1);
        s.outputs[static_cast<size_t>(number - 1)] = static_cast<int16_t>(rows.size());
        s.absences[static_cast<size_t>(number - 1)] = static_cast<int16_t>(n - static_cast<int>(rows.size()));
    }
    return s;
}

void CheckSame() {
    static const bool same = FastStats(FullTable()) == NaiveStats(FullTable());
    if (!same) {
        std::fprintf(stderr, "fast and naive statistics differ\n");
        std::abort();
    }
}

void BM_NumberStats_Fast(benchmark::State& state) {
    CheckSame();
    const DrawTable& t = FullTable();
    for (auto _ : state) benchmark::DoNotOptimize(FastStats(t));
    state.counters["draws"] = t.Count();
}

void BM_NumberStats_NaiveScan(benchmark::State& state) {
    CheckSame();
    const DrawTable& t = FullTable();
    for (auto _ : state) benchmark::DoNotOptimize(NaiveStats(t));
    state.counters["draws"] = t.Count();
}

BENCHMARK(BM_NumberStats_Fast)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NumberStats_NaiveScan)->Unit(benchmark::kMicrosecond);

}  // namespace
