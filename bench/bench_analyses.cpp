// The whole Analyses report of the last 100 draws and of 29,500 draws (the 16,947 real draws,
// then random draws up to the table's capacity): one statistics pass, then every section.
// Naive reference, run in the same process: the same document, but each section and subsection
// (8 sections, 20 boxes, the number grid, 70 numbers) re-reads the interval's draws for its own
// values before it is written.
#include "analyses/AnalysisPass.h"
#include "analyses/ReportBuilder.h"
#include "BenchDraws.h"
#include "draws/DrawCsv.h"
#include "draws/DrawTable.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

const DrawTable& FullTable() { return FullDraws(); }

int32_t LowerRow(const benchmark::State& state) {
    return static_cast<int32_t>(FullTable().Count() - state.range(0));
}

void BM_Report(benchmark::State& state) {
    const DrawTable& t = FullTable();
    const int32_t lower = LowerRow(state);
    for (auto _ : state) {
        ReportDocument doc = BuildAnalysesReport(t, lower, t.Count() - 1);
        benchmark::DoNotOptimize(doc.Items.data());
    }
}

void BM_NaiveReport(benchmark::State& state) {
    const DrawTable& t = FullTable();
    const int32_t lower = LowerRow(state);
    constexpr int kSections = 8 + 1 + 20 + 1 + 70;
    for (auto _ : state) {
        for (int s = 0; s < kSections; ++s) {
            AnalysisStats st = RunAnalysisPass(t, lower, t.Count() - 1);
            benchmark::DoNotOptimize(&st);
        }
        ReportDocument doc = BuildAnalysesReport(t, lower, t.Count() - 1);
        benchmark::DoNotOptimize(doc.Items.data());
    }
}

}  // namespace

BENCHMARK(BM_Report)->Arg(100)->Arg(29500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NaiveReport)->Arg(100)->Arg(29500)->Unit(benchmark::kMillisecond);
