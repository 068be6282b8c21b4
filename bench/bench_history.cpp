// The history study of one number over the whole table (the 16,947 real draws, then random draws
// up to 29,500): the gap scan, the rows of the Historiques table with the text of every cell, and
// the finish.
// Naive reference, run in the same process: each row is worked out again from the first draw of
// the interval (gap, gap before, run, reach count of its gap, whether that gap breaks on the next
// draw), then its cells are written the same way.
#include "BenchDraws.h"
#include "draws/DrawCsv.h"
#include "draws/DrawData.h"
#include "history/HistoryStudy.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

constexpr int kNumber = 1;

const DrawData& FullData() {
    static const DrawData data = [] {
        DrawData d;
        d.DrawTable = FullDraws();
        d.GapMatrix = BuildGapMatrix(d.DrawTable, 1, d.DrawTable.Count());
        d.SortiesBase = BuildOutputLists(d.DrawTable, d.DrawTable.Count());
        return d;
    }();
    return data;
}

HistoryStudyRequest Request(int draws) {
    HistoryStudyRequest r;
    r.ItemCode = kNumber;
    r.IntervalFirst = 1;
    r.IntervalLast = draws;
    return r;
}

// Every cell's text, as the table asks for them.
qsizetype WriteCells(const std::vector<HistoryRow>& rows) {
    qsizetype length = 0;
    for (const HistoryRow& row : rows)
        for (int c = 0; c < HistoryColumnCount; ++c) length += HistoryCellText(row, c).size();
    return length;
}

std::vector<HistoryRow> NaiveRows(const DrawData& data, int inf, int sup) {
    const DrawTable& t = data.DrawTable;
    std::vector<char> out(static_cast<size_t>(sup) + 1, 0);
    for (const int16_t r : data.SortiesBase.List(kNumber - 1))
        if (r < sup) out[static_cast<size_t>(r)] = 1;
    std::vector<int> reaches(static_cast<size_t>(sup - inf + 3));
    std::vector<HistoryRow> rows;
    for (int d = inf - 1; d <= sup - 1; ++d) {
        // The state at row d, from the first draw of the interval.
        std::fill(reaches.begin(), reaches.end(), 0);
        int gap = 0, before = 0, run = 0;
        bool leading = true;
        for (int j = inf - 1; j <= d; ++j) {
            if (out[static_cast<size_t>(j)]) {
                before = gap;
                run = gap == 0 ? run + 1 : 1;
                if (!leading) {
                    if (gap > 0) {
                        ++reaches[0];
                        reaches[static_cast<size_t>(gap)] = 0;
                    } else {
                        reaches[0] = 1;
                    }
                }
                gap = 0;
            } else {
                leading = false;
                before = gap;
                ++gap;
                ++reaches[static_cast<size_t>(gap)];
            }
        }
        const bool breaksNext = d + 1 <= sup - 1 && out[static_cast<size_t>(d + 1)] && !leading;
        const DrawRecord& record = t.Row(d);
        HistoryRow row;
        row.Tirage = d + 1;
        row.Date = record.Date;
        row.TirageDuJour = record.TirageDuJour;
        int sum = 0;
        for (int k = 0; k < 20; ++k) {
            row.Numeros[static_cast<size_t>(k)] = static_cast<int16_t>(record.Numeros[k]);
            sum += record.Numeros[k];
        }
        row.Somme = static_cast<int16_t>(sum);
        row.Multiplicateur = static_cast<int16_t>(record.Multiplicateur);
        const bool sortie = out[static_cast<size_t>(d)];
        row.EcartPrec = static_cast<int16_t>(sortie ? before : gap - 1);
        row.Ecart = static_cast<int16_t>(gap);
        row.Relatif = static_cast<int16_t>(leading || breaksNext ? 0 : reaches[static_cast<size_t>(gap)]);
        row.EnSuspens = d == sup - 1;
        row.N = static_cast<int16_t>(sortie ? kNumber : 0);
        row.S = static_cast<int16_t>(sortie ? run : 0);
        rows.push_back(row);
    }
    return rows;
}

void CheckSame(int draws) {
    static std::array<bool, 2> checked{};
    bool& done = checked[draws == DrawTable::Capacity() ? 1 : 0];
    if (done) return;
    HistoryStudy study;
    FillHistoryStudy(study, FullData(), FullData().SortiesBase, Request(draws));
    if (study.Rows != NaiveRows(FullData(), 1, draws)) {
        std::fprintf(stderr, "the study and the naive rows differ over %d draws\n", draws);
        std::abort();
    }
    done = true;
}

void BM_HistoryStudy_Fill(benchmark::State& state) {
    const int draws = static_cast<int>(state.range(0));
    CheckSame(draws);
    const DrawData& data = FullData();
    for (auto _ : state) {
        HistoryStudy study;
        const HistoryStudyView view = FillHistoryStudy(study, data, data.SortiesBase, Request(draws));
        benchmark::DoNotOptimize(WriteCells(study.Rows));
        benchmark::DoNotOptimize(view.BrisesCaption);
    }
    state.counters["draws"] = draws;
}

void BM_HistoryStudy_NaiveRescanPerRow(benchmark::State& state) {
    const int draws = static_cast<int>(state.range(0));
    CheckSame(draws);
    const DrawData& data = FullData();
    for (auto _ : state) benchmark::DoNotOptimize(WriteCells(NaiveRows(data, 1, draws)));
    state.counters["draws"] = draws;
}

BENCHMARK(BM_HistoryStudy_Fill)->Arg(16947)->Arg(DrawTable::Capacity())->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistoryStudy_NaiveRescanPerRow)->Arg(16947)->Arg(DrawTable::Capacity())->Unit(benchmark::kMillisecond);

}  // namespace
