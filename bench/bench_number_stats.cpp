// Statistics of all 70 numbers over a full table (the 16,947 real draws, then random draws up to
// 29,500): NumberGapStats of every number plus the output and absence counts.
// Naive reference, run in the same process: for each number, walk the rows and look for the
// number among the 20 of each row, then compute the same statistics from the rows found.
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

const DrawTable& FullTable() {
    static const DrawTable table = [] {
        DrawCsvResult loaded = ReadDrawCsv(QStringLiteral(KENO_SOURCE_DIR "/data/keno-draws.csv"));
        if (!loaded.Ok()) {
            std::fprintf(stderr, "%s\n", loaded.Error.toUtf8().constData());
            std::abort();
        }
        DrawTable t = loaded.Table;
        std::mt19937 rng(29500);
        QDate day = QDate(2022, 11, 5);
        std::array<int, 70> pool;
        for (int i = 0; i < 70; ++i) pool[static_cast<size_t>(i)] = i + 1;
        for (int i = 0; t.Count() < DrawTable::Capacity(); ++i) {
            std::shuffle(pool.begin(), pool.end(), rng);
            std::array<int, 20> numbers;
            std::copy_n(pool.begin(), 20, numbers.begin());
            std::sort(numbers.begin(), numbers.end());
            DrawRecord r{};
            std::copy(numbers.begin(), numbers.end(), r.Numeros);
            r.Date = day.year() * 10000 + day.month() * 100 + day.day();
            r.AnneeJour = day.year() * 1000 + day.dayOfYear();
            r.TirageDuJour = i % 2 + 1;
            r.Joker = static_cast<int32_t>(rng() % 10000000);
            r.Multiplicateur = 2;
            t.Append(r);
            if (i % 2 == 1) day = day.addDays(1);
        }
        if (CheckDrawTable(t)) std::abort();
        return t;
    }();
    return table;
}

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
