// The five modes of the Numéros tab over the whole table (the 16,947 real draws, then random draws
// up to 29,500): the lists of the mode and the gap statistics of every row, as one recomputation.
// Arguments: mode 0..4, then its option off or on ("Inverse", "Annonciateur" off, "Écarts brisés").
// Naive reference, run in the same process: for each item, a row-by-row scan of the interval that
// tests the mode's definition by looking for the numbers among the 20 of each row, then the same
// statistics from the rows found.
#include "BenchDraws.h"
#include "draws/DrawCsv.h"
#include "numbers/NumbersModes.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

// Built once and shared. Positions and gaps come first, then the interval is set to the whole
// table, then the number lists are built.
const DrawData& FullData() {
    static const DrawData data = [] {
        DrawData d;
        d.DrawTable = FullDraws();
        d.BuildPositionsAndGaps();
        d.SetWholeInterval();
        d.BuildNumberLists();
        return d;
    }();
    return data;
}

// Every mode uses number 7 and gap 2. For Annonces the flag is inverted, so option on means
// Annonciateur off.
NumbersOptions OptionsOf(NumbersMode mode, bool option) {
    NumbersOptions o;
    o.Numero = 7;
    o.Ecart = 2;
    if (mode == NumbersMode::Numeros) o.InverseNumeros = option;
    if (mode == NumbersMode::Multiplicateurs) o.InverseMultis = option;
    if (mode == NumbersMode::Annonces) o.Annonciateur = !option;
    if (mode == NumbersMode::Affinites) o.InverseAffinites = option;
    if (mode == NumbersMode::EcartsNums) o.EcartsBrises = option;
    return o;
}

// Keeps only each row's gap statistics, the part the naive scan also produces, so the two vectors
// can be compared directly.
std::vector<NumberGapResult> Fast(const DrawData& d, NumbersMode mode, const NumbersOptions& o, int L, int U) {
    const std::vector<NumbersRow> rows = NumbersRows(ComputeNumbersMode(d, mode, o, L, U), L, U);
    std::vector<NumberGapResult> out;
    out.reserve(rows.size());
    for (const NumbersRow& r : rows) out.push_back(r.Stats);
    return out;
}

// Looks for n among the 20 numbers of the row, one by one.
bool Drawn(const DrawTable& t, int row, int n) {
    const DrawRecord& d = t.Row(row);
    for (int k = 0; k < 20; ++k)
        if (d.Numeros[k] == n) return true;
    return false;
}

// L and U are 1-based draws, turned here into the 0-based rows first..last. The Multiplicateurs
// mode has 6 items, indexed into MultiplierValues, and every other mode has 70 numbers.
std::vector<NumberGapResult> Naive(const DrawData& d, NumbersMode mode, const NumbersOptions& o, int L, int U) {
    const DrawTable& t = d.DrawTable;
    const int first = L - 1, last = U - 1;
    const int items = mode == NumbersMode::Multiplicateurs ? 6 : 70;
    std::vector<NumberGapResult> out;
    std::vector<int16_t> rows;
    for (int item = 0; item < items; ++item) {
        rows.clear();
        const int n = item + 1;
        int gap = 0;  // mode 4: gaps counted from draw L
        for (int r = first; r <= last; ++r) {
            bool counts = false;
            switch (mode) {
            case NumbersMode::Numeros:
                // With the inverse set, != turns the test into "n was not drawn".
                counts = Drawn(t, r, n) != o.InverseNumeros;
                break;
            case NumbersMode::Multiplicateurs: {
                const int m = t.Row(r).Multiplicateur;
                // The inverse counts rows whose multiplier is non-zero and differs from the item's
                // value, so rows with multiplier 0 never count in either setting.
                counts = o.InverseMultis ? m != 0 && m != MultiplierValues[static_cast<size_t>(item)]
                                         : m == MultiplierValues[static_cast<size_t>(item)];
                break;
            }
            case NumbersMode::Annonces: {
                // The announcing draw is the row before when Annonciateur is set, otherwise the
                // row after. It must lie inside the interval, so the interval's first row (or its
                // last) never counts.
                const int from = o.Annonciateur ? r - 1 : r + 1;
                counts = from >= first && from <= last && Drawn(t, from, o.Numero) && Drawn(t, r, n);
                break;
            }
            case NumbersMode::Affinites:
                counts = Drawn(t, r, o.Numero) != o.InverseAffinites && Drawn(t, r, n);
                break;
            case NumbersMode::EcartsNums: {
                const bool drawn = Drawn(t, r, n);
                // The gap is the number of draws since n was last drawn. For example, drawn,
                // absent, absent gives 0, 1, 2, so with Ecart 2 only the second absent row counts.
                gap = drawn ? 0 : gap + 1;
                if (!o.EcartsBrises) {
                    counts = gap == o.Ecart;
                } else {
                    // A broken gap counts when the gap equals Ecart and n is drawn on the next
                    // row. The check r < last keeps that next row inside the interval.
                    const bool nextDrawn = r < last && Drawn(t, r + 1, n);
                    // For Ecart 0, a drawn row also counts when every row from first up to it was
                    // drawn, i.e. inside the opening run of outputs.
                    bool opening = o.Ecart == 0 && drawn;
                    for (int q = first; opening && q < r; ++q) opening = Drawn(t, q, n);
                    counts = opening || (gap == o.Ecart && nextDrawn);
                }
                break;
            }
            }
            if (counts) rows.push_back(static_cast<int16_t>(r));
        }
        // Statistics are taken over the same first..last range as the fast path.
        out.push_back(NumberGapStats(rows, first, last));
    }
    return out;
}

// Compares over the whole table with exact equality and aborts on any difference. It runs on every
// call, not once.
void CheckSame(NumbersMode mode, bool option) {
    const DrawData& d = FullData();
    const NumbersOptions o = OptionsOf(mode, option);
    if (Fast(d, mode, o, 1, d.NbTirages()) != Naive(d, mode, o, 1, d.NbTirages())) {
        std::fprintf(stderr, "mode %d option %d: fast and naive rows differ\n", static_cast<int>(mode), option);
        std::abort();
    }
}

void BM_Numbers_Fast(benchmark::State& state) {
    const auto mode = static_cast<NumbersMode>(state.range(0));
    // The second argument is 0 or 1, the option off or on.
    const bool option = state.range(1) != 0;
    CheckSame(mode, option);
    const DrawData& d = FullData();
    const NumbersOptions o = OptionsOf(mode, option);
    for (auto _ : state) benchmark::DoNotOptimize(Fast(d, mode, o, 1, d.NbTirages()));
    state.counters["draws"] = d.NbTirages();
}

void BM_Numbers_NaiveScan(benchmark::State& state) {
    const auto mode = static_cast<NumbersMode>(state.range(0));
    const bool option = state.range(1) != 0;
    const DrawData& d = FullData();
    const NumbersOptions o = OptionsOf(mode, option);
    for (auto _ : state) benchmark::DoNotOptimize(Naive(d, mode, o, 1, d.NbTirages()));
    state.counters["draws"] = d.NbTirages();
}

// All ten in one pass: what the tab costs over the whole table, mode by mode and option by option.
void BM_Numbers_AllModes_Fast(benchmark::State& state) {
    const DrawData& d = FullData();
    for (auto _ : state)
        for (int m = 0; m < NumbersModeCount; ++m)
            for (bool option : {false, true}) {
                const auto mode = static_cast<NumbersMode>(m);
                benchmark::DoNotOptimize(Fast(d, mode, OptionsOf(mode, option), 1, d.NbTirages()));
            }
}

void BM_Numbers_AllModes_NaiveScan(benchmark::State& state) {
    const DrawData& d = FullData();
    for (auto _ : state)
        for (int m = 0; m < NumbersModeCount; ++m)
            for (bool option : {false, true}) {
                const auto mode = static_cast<NumbersMode>(m);
                benchmark::DoNotOptimize(Naive(d, mode, OptionsOf(mode, option), 1, d.NbTirages()));
            }
}

// The product gives the five modes, each with its option off and on.
BENCHMARK(BM_Numbers_Fast)->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Numbers_NaiveScan)->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Numbers_AllModes_Fast)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Numbers_AllModes_NaiveScan)->Unit(benchmark::kMillisecond);

}  // namespace
