// Moves and parity filters of a list of 32,736 combinations, and the removal of multiple
// occurrences from a list of 1,000,000, as the list menus run them (one pass, order kept).
// References, in the same run on the same records: the list as one heap record per entry behind
// a list of pointers, each entry moved or removed by erasing it from that list where it stands
// (the walk "at position r - moved" and "at the same position after a removal"); the removal of
// occurrences on a slice of the sorted list, scaled to the whole (it grows as n^2).
// The combinations are pairs and 5-number combinations taken from the real draws.
#include "BenchDraws.h"
#include "comblists/CombList.h"
#include "comblists/CombLists.h"
#include "comblists/CombRecord.h"
#include "comblists/CombSort.h"
#include "comblists/ListTransfers.h"
#include "comblists/ParityFilters.h"
#include "grids/PayTable.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int kListSize = CapaciteListe;
constexpr int kDedupSize = 1000000;

const CombRankTable& Ranks() {
    static const CombRankTable ranks(PayTable::Load(
        [](const QString& section, const QString& key) -> std::optional<QString> {
            const int n = section.mid(5).toInt();
            const int m = key.mid(1).toInt();
            return QString::number(m == n ? 10 * n : 0);
        },
        {1, 2, 3, 5, 10}));
    return ranks;
}

// `count` combinations of k numbers: the first k numbers of random real draws, shuffled among
// the draw's 20 so that the same combination comes back now and then.
CombList MakeList(int k, int count, ModeStockage mode, unsigned seed) {
    const DrawTable& draws = RealDraws();
    const CombLayout& layout = Ranks().Layout(mode, k);
    std::mt19937 rng(seed);
    CombList list;
    list.Reset(layout, Intervalle{1, 100});
    list.Reserve(count);
    std::vector<int> numbers(static_cast<std::size_t>(k));
    for (int i = 0; i < count; ++i) {
        const DrawRecord& d = draws.Row(int(rng() % 64));  // few draws: many equal combinations
        std::array<int, 20> pool;
        std::copy_n(d.Numeros, 20, pool.begin());
        for (int j = 0; j < k; ++j) std::swap(pool[std::size_t(j)], pool[std::size_t(j + int(rng() % (20 - j)))]);
        std::copy_n(pool.begin(), k, numbers.begin());
        std::sort(numbers.begin(), numbers.end());
        list.Append(NewCombRecord(layout, numbers, CombRank{qint16(i % 100), 0, 0, 0, 0}));
    }
    return list;
}

// The reference's list: one heap record per entry.
using NaiveList = std::vector<qint16*>;
NaiveList ToNaive(const CombList& list) {
    NaiveList naive;
    naive.reserve(std::size_t(list.Count()));
    for (qsizetype i = 0; i < list.Count(); ++i) {
        auto* r = new qint16[std::size_t(list.Stride())];
        std::copy(list.Record(i).begin(), list.Record(i).end(), r);
        naive.push_back(r);
    }
    return naive;
}
void Free(NaiveList& list) {
    for (qint16* r : list) delete[] r;
    list.clear();
}

// Every other row selected.
std::vector<int> EveryOtherRow(int count) {
    std::vector<int> rows;
    for (int r = 0; r < count; r += 2) rows.push_back(r);
    return rows;
}

void BM_Move(benchmark::State& state) {
    const CombList source = MakeList(5, kListSize, ModeStockage::TousLesRangs, 1);
    const std::vector<int> rows = EveryOtherRow(kListSize);
    const ListParams params{5, ModeStockage::TousLesRangs, {1, 100}};
    for (auto _ : state) {
        state.PauseTiming();
        CombList from = source;
        CombList to;
        state.ResumeTiming();
        const TransferCount done = MoveRows(from, params, rows, to, params, CapaciteListe);
        benchmark::DoNotOptimize(done);
    }
    state.counters["moved"] = double(rows.size());
}

void BM_MoveNaive(benchmark::State& state) {
    const CombList source = MakeList(5, kListSize, ModeStockage::TousLesRangs, 1);
    const std::vector<int> rows = EveryOtherRow(kListSize);
    for (auto _ : state) {
        state.PauseTiming();
        NaiveList from = ToNaive(source);
        NaiveList to;
        state.ResumeTiming();
        int moved = 0;
        for (const int r : rows) {
            to.push_back(from[std::size_t(r - moved)]);
            from.erase(from.begin() + (r - moved));
            ++moved;
        }
        benchmark::DoNotOptimize(to.data());
        state.PauseTiming();
        Free(from);
        Free(to);
        state.ResumeTiming();
    }
    state.counters["moved"] = double(rows.size());
}

void BM_Filter(benchmark::State& state) {
    const CombList source = MakeList(2, kListSize, ModeStockage::TousLesRangs, 2);
    qsizetype removed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CombList list = source;
        state.ResumeTiming();
        removed = ApplyParityFilter(list, ParityFilter::GarderPairesEtImpaires);
        benchmark::DoNotOptimize(removed);
    }
    state.counters["removed"] = double(removed);
}

void BM_FilterNaive(benchmark::State& state) {
    const CombList source = MakeList(2, kListSize, ModeStockage::TousLesRangs, 2);
    const CombLayout layout = source.Layout();
    qsizetype removed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        NaiveList list = ToNaive(source);
        state.ResumeTiming();
        removed = 0;
        std::size_t pos = 0;
        while (pos < list.size()) {
            const std::span<const qint16> r(list[pos], std::size_t(layout.Size));
            if (ParityRemoves(ParityFilter::GarderPairesEtImpaires, EstPaire(layout, r), EstImpaire(layout, r))) {
                delete[] list[pos];
                list.erase(list.begin() + std::ptrdiff_t(pos));
                ++removed;
            } else {
                ++pos;
            }
        }
        state.PauseTiming();
        Free(list);
        state.ResumeTiming();
    }
    state.counters["removed"] = double(removed);
}

const CombList& DedupSource() {
    static const CombList list = MakeList(5, kDedupSize, ModeStockage::PremierRang, 3);
    return list;
}

void BM_RemoveOccurrences(benchmark::State& state) {
    qsizetype removed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CombLists lists;
        lists.ListeTampon[0] = DedupSource();
        state.ResumeTiming();
        removed = RemoveMultipleOccurrences(lists, ListeId::Tampon1);
        benchmark::DoNotOptimize(removed);
    }
    state.counters["records"] = double(kDedupSize);
    state.counters["removed"] = double(removed);
}

// The sort of the whole list by a pointer comparator, then the erase loop on the first `slice`
// sorted entries, its time scaled by (n / slice)^2.
void BM_RemoveOccurrencesNaive(benchmark::State& state) {
    const qsizetype slice = state.range(0);
    const CombLayout layout = DedupSource().Layout();
    const auto less = [&layout](const qint16* a, const qint16* b) {
        return std::lexicographical_compare(a + layout.NumbersStart, a + layout.Size, b + layout.NumbersStart,
                                            b + layout.Size);
    };
    double sortSeconds = 0;
    double eraseSeconds = 0;
    qsizetype removed = 0;
    for (auto _ : state) {
        NaiveList list = ToNaive(DedupSource());
        const auto t0 = std::chrono::steady_clock::now();
        std::sort(list.begin(), list.end(), less);
        const auto t1 = std::chrono::steady_clock::now();
        NaiveList part(list.begin(), list.begin() + slice);
        removed = 0;
        for (std::ptrdiff_t i = 0; i < std::ptrdiff_t(part.size()) - 1; ++i) {
            if (std::equal(part[std::size_t(i)] + layout.NumbersStart, part[std::size_t(i)] + layout.Size,
                           part[std::size_t(i + 1)] + layout.NumbersStart)) {
                part.erase(part.begin() + i);
                --i;
                ++removed;
            }
        }
        const auto t2 = std::chrono::steady_clock::now();
        sortSeconds += std::chrono::duration<double>(t1 - t0).count();
        eraseSeconds += std::chrono::duration<double>(t2 - t1).count();
        Free(list);
    }
    const double ratio = double(kDedupSize) / double(slice);
    const double n = double(state.iterations());
    state.counters["removed_in_slice"] = double(removed);
    state.counters["sort_s"] = sortSeconds / n;
    state.counters["scaled_to_list_s"] = sortSeconds / n + eraseSeconds / n * ratio * ratio;
}

}  // namespace

BENCHMARK(BM_Move)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoveNaive)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Filter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterNaive)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RemoveOccurrences)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RemoveOccurrencesNaive)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
