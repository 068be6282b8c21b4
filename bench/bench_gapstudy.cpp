// The gap table of one item over the whole table (the 16,947 real draws, then random draws up to
// 29,500): special gaps, reach counts and the text of every cell, marks, row lists and hints.
// Naive reference, run in the same process: the same table with the reach count TE of every row
// recounted by rescanning the item's draws of the interval (how often its absence reached the
// gap), as the definition reads; and a lighter one that rescans the breaks by gap for each row.
// Items: number 1 (a table of some 50 rows) and a rare synthetic item (a table of ~2,000 rows).
#include "BenchDraws.h"
#include "draws/DrawCsv.h"
#include "draws/DrawTable.h"
#include "gapstudy/GapTable.h"
#include "history/GapHistoryScan.h"
#include "history/HistoryStudy.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

const DrawTable& FullTable() { return FullDraws(); }

// One study: the item's draws (true when it came out) and what the history study hands over.
struct Item {
    std::vector<bool> Occurs;
    GapHistoryScan Scan;
    GapStudyInput Input;

    explicit Item(std::vector<bool> occurs) : Occurs(std::move(occurs)) {
        std::vector<int16_t> rows;
        for (size_t i = 0; i < Occurs.size(); ++i)
            if (Occurs[i]) rows.push_back(static_cast<int16_t>(i));
        const int sup = static_cast<int>(Occurs.size());
        Scan = ScanGapHistory(rows, 1, sup);
        Input.NbS = static_cast<int>(rows.size());
        Input.Ecart = rows.empty() ? sup : sup - 1 - rows.back();
        Input.BrisesParEcart = Scan.BrisesParEcart;
    }
    GapTable Build(RatioMode ratio = RatioMode::G) const {
        return BuildGapTable(Input, GapTableSource{Scan, 1, static_cast<int>(Occurs.size()), false}, FullTable(),
                             ratio);
    }
};

const Item& ItemOf(int which, int draws) {
    static std::array<std::array<std::unique_ptr<Item>, 2>, 2> items;
    std::unique_ptr<Item>& slot = items[static_cast<size_t>(which)][draws == DrawTable::Capacity() ? 1 : 0];
    if (!slot) {
        std::vector<bool> occurs(static_cast<size_t>(draws));
        if (which == 0) {
            for (int d = 0; d < draws; ++d) {
                const DrawRecord& r = FullTable().Row(d);
                occurs[static_cast<size_t>(d)] = std::find(r.Numeros, r.Numeros + 20, 1) != r.Numeros + 20;
            }
        } else {
            std::mt19937 rng(4);
            for (size_t d = 0; d < occurs.size(); ++d) occurs[d] = std::bernoulli_distribution(0.004)(rng);
        }
        slot = std::make_unique<Item>(std::move(occurs));
    }
    return *slot;
}

// How often the absence of the item reached g draws: outputs for g = 0.
int RecountReaches(const std::vector<bool>& occurs, int g) {
    int count = 0;
    int absence = 0;
    for (const bool out : occurs) {
        if (out) {
            if (g == 0) ++count;
            absence = 0;
        } else if (++absence == g) {
            ++count;
        }
    }
    return count;
}

qsizetype Touch(const GapTable& t) {
    qsizetype length = 0;
    for (const GapTableRow& r : t.Rows)
        for (const QString& c : r.Cells) length += c.size();
    return length + t.HintAll.size();
}

void CheckSame(const Item& item) {
    const GapTable t = item.Build();
    for (const GapTableRow& r : t.Rows)
        if (r.TE != RecountReaches(item.Occurs, r.Ecart) ||
            r.TE != ReachCount(item.Input.BrisesParEcart, item.Input.Ecart, r.Ecart)) {
            std::fprintf(stderr, "TE of gap %d differs\n", r.Ecart);
            std::abort();
        }
}

void Args(benchmark::internal::Benchmark* b) {
    for (int which : {0, 1})
        for (int draws : {16947, DrawTable::Capacity()}) b->Args({which, draws});
    b->ArgNames({"rare", "draws"})->Unit(benchmark::kMillisecond);
}

void BM_GapTable_Build(benchmark::State& state) {
    const Item& item = ItemOf(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    CheckSame(item);
    for (auto _ : state) benchmark::DoNotOptimize(Touch(item.Build()));
    state.counters["rows"] = static_cast<double>(item.Build().Rows.size());
}

void BM_GapTable_NaiveRescanDrawsPerRow(benchmark::State& state) {
    const Item& item = ItemOf(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        GapTable t = item.Build();
        // The least favourable gap needs TE of every unbroken gap, the rows TE of every gap.
        for (GapTableRow& r : t.Rows) {
            if (!r.Brise) benchmark::DoNotOptimize(RecountReaches(item.Occurs, r.Ecart));
            r.TE = RecountReaches(item.Occurs, r.Ecart);
        }
        benchmark::DoNotOptimize(Touch(t));
    }
}

void BM_GapTable_NaiveRescanBreaksPerRow(benchmark::State& state) {
    const Item& item = ItemOf(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        GapTable t = item.Build();
        for (GapTableRow& r : t.Rows) {
            if (!r.Brise) benchmark::DoNotOptimize(ReachCount(item.Input.BrisesParEcart, item.Input.Ecart, r.Ecart));
            r.TE = ReachCount(item.Input.BrisesParEcart, item.Input.Ecart, r.Ecart);
        }
        benchmark::DoNotOptimize(Touch(t));
    }
}

BENCHMARK(BM_GapTable_Build)->Apply(Args);
BENCHMARK(BM_GapTable_NaiveRescanDrawsPerRow)->Apply(Args);
BENCHMARK(BM_GapTable_NaiveRescanBreaksPerRow)->Apply(Args);

}  // namespace
