// Sorts and duplicate removal of a main list of 2,000,000 combinations of 5 numbers stored with
// every rank (mode 2), their statistics taken over the last 100 real draws; then a list of every
// 5-number combination (12,103,014 records) and its first 32,736 list-box lines.
// References, on the same records in the same run: the list as one heap record per entry behind
// a list of pointers, sorted by a comparator that reads the sort parameters from globals and
// works out the layout, the words and (for gains) each record's gain at every comparison; and
// duplicates erased one by one from the list of pointers (on slices, scaled: it grows as n^2).
#include "BenchDraws.h"
#include "comblists/CombLines.h"
#include "comblists/CombList.h"
#include "comblists/CombRecord.h"
#include "comblists/CombSort.h"
#include "draws/DrawCsv.h"
#include "grids/PayTable.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

namespace {

constexpr int kK = 5;
constexpr int kRecords = 2000000;
constexpr int kInterval = 100;

// One unit's prizes; 5 numbers pay from 3 of 5.
PayTable MakeTable() {
    // Indexed [numbers played][numbers matched]; row 0 is unused and entries left out are zero.
    static constexpr int prizes[11][11] = {
        {},
        {0, 2},
        {0, 0, 6},
        {0, 0, 1, 16},
        {0, 0, 1, 2, 60},
        {0, 0, 0, 2, 20, 200},
        {0, 0, 0, 1, 6, 50, 1000},
        {0, 0, 0, 1, 2, 15, 100, 2500},
        {0, 0, 0, 0, 2, 6, 40, 500, 10000},
        {2, 0, 0, 0, 1, 3, 15, 100, 2000, 100000},
        {3, 0, 0, 0, 0, 2, 5, 20, 500, 10000, 200000},
    };
    return PayTable::Load(
        [](const QString& section, const QString& key) -> std::optional<QString> {
            // The number after the section's first five characters picks the row, and the number
            // after the key's first character picks the column.
            return QString::number(prizes[section.mid(5).toInt()][key.mid(1).toInt()]);
        },
        {1, 2, 3, 5, 10});
}

struct Data {
    PayTable Table;
    CombRankTable Ranks;
    std::vector<NumberMask> Draws;  // the interval
    CombList List;                  // random combinations, in the order of a search
    CombList Sorted;                // with duplicates, sorted by numbers
};

// The statistics of every rank of one combination over the draws.
void FillRanks(std::span<qint16> record, const CombLayout& layout, const NumberMask& mask,
               const std::vector<NumberMask>& draws) {
    // These are tracked per match count m: occurrences, the index of the last draw with m, the
    // longest gap, the current run of consecutive draws with m, and the longest run. last starts
    // at -1 for never seen.
    std::array<int, kK + 1> count{}, last{}, maxGap{}, run{}, maxRun{};
    last.fill(-1);
    const int n = int(draws.size());
    for (int t = 0; t < n; ++t) {
        const int m = MatchCount(mask, draws[std::size_t(t)]);
        ++count[std::size_t(m)];
        // Draws since the previous one with this count, counting from before the first draw; a
        // first occurrence at t=3 gives 3.
        const int gap = t - last[std::size_t(m)] - 1;
        maxGap[std::size_t(m)] = std::max(maxGap[std::size_t(m)], gap);
        // The run grows only when the previous draw had the same count; otherwise it restarts at
        // 1.
        run[std::size_t(m)] = gap == 0 && last[std::size_t(m)] >= 0 ? run[std::size_t(m)] + 1 : 1;
        maxRun[std::size_t(m)] = std::max(maxRun[std::size_t(m)], run[std::size_t(m)]);
        // Any other count whose run reached the previous draw has now been broken, so its run
        // drops to 0.
        for (int r = 0; r <= kK; ++r)
            if (r != m && last[std::size_t(r)] == t - 1)
                run[std::size_t(r)] = 0;
        last[std::size_t(m)] = t;
    }
    for (int m = 0; m <= kK; ++m) {
        // Draws since the last occurrence: with 100 draws and last 97 it is 2, and a count never
        // seen gives 100. The stored maximum gap includes this open gap, and the run is kept only
        // when the final draw had this count.
        const int ecart = n - 1 - last[std::size_t(m)];
        SetBlock(record, layout.BlockOfRank[std::size_t(m)],
                 CombRank{qint16(count[std::size_t(m)]), qint16(ecart), qint16(std::max(maxGap[std::size_t(m)], ecart)),
                          qint16(last[std::size_t(m)] == n - 1 ? run[std::size_t(m)] : 0), qint16(maxRun[std::size_t(m)])});
    }
}

// Draws again until a number not yet taken comes up, so the kK numbers in 1..70 are distinct, then
// sorts them.
void RandomCombination(std::mt19937& rng, std::array<int, kK>& numbers) {
    NumberMask taken;
    for (int i = 0; i < kK; ++i) {
        int n;
        do
            n = 1 + int(rng() % 70);
        while (taken.Has(n));
        taken.Set(n);
        numbers[std::size_t(i)] = n;
    }
    std::sort(numbers.begin(), numbers.end());
}

const Data& TheData() {
    static const Data data = [] {
        Data d{MakeTable(), CombRankTable(), {}, {}, {}};
        d.Ranks = CombRankTable(d.Table);
        const DrawTable& real = RealDraws();
        const int last = real.Count();
        // These are zero-based rows last-kInterval..last-1, the same draws as the one-based
        // Intervalle given to Reset below; with 1000 draws that is rows 900..999 and interval
        // 901..1000.
        for (int row = last - kInterval; row < last; ++row)
            d.Draws.push_back(real.Mask(row));

        const CombLayout& layout = d.Ranks.Layout(ModeStockage::TousLesRangs, kK);
        std::mt19937 rng(2000000);
        std::array<int, kK> numbers;
        // When duplicateEvery is positive, every duplicateEvery-th index from 1 on copies a random
        // earlier record instead of drawing a new combination; with 4, indices 4, 8, 12 and so on
        // are copies.
        auto build = [&](CombList& list, int count, int duplicateEvery) {
            list.Reset(layout, Intervalle{last - kInterval + 1, last});
            list.Reserve(count);
            std::vector<qint16> record;
            for (int i = 0; i < count; ++i) {
                if (duplicateEvery > 0 && i > 0 && i % duplicateEvery == 0) {
                    // The index is below i, so it names a record already appended; the i > 0 test
                    // above keeps the modulo off zero.
                    const std::span<const qint16> earlier = list.Record(qsizetype(rng() % unsigned(i)));
                    record.assign(earlier.begin(), earlier.end());
                } else {
                    RandomCombination(rng, numbers);
                    record = NewCombRecord(layout, numbers, CombRank{});
                    NumberMask mask;
                    for (int n : numbers)
                        mask.Set(n);
                    FillRanks(record, layout, mask, d.Draws);
                }
                list.Append(record, true);
            }
        };
        build(d.List, kRecords, 0);
        build(d.Sorted, kRecords, 4);  // a quarter more copies of earlier entries
        // Sorting by numbers puts equal combinations next to each other, which
        // RemoveAdjacentDuplicates and the naive erase loop rely on.
        SortList(d.Sorted, SortKind::Numeros, MakeSortContext(layout, d.Ranks, 0, true, 0));
        return d;
    }();
    return data;
}

// ---- The reference: one heap record per entry, comparators on globals ----

struct NaiveGlobals {
    // Read by every naive comparator, and assigned by each naive benchmark before it sorts or
    // compares.
    const PayTable* Table = nullptr;
    int Mode = 2, K = kK, Critere = 0, RangDebut = kK;
    bool Croissant = true;
} g;

// Word offset of the block the criterion is read from, at five words per block: mode 2 with K 5
// gives 25, the block of rank 5.
int NaiveMainBlock() {
    switch (g.Mode) {
    case 0:
        return 0;
    case 1:
        return 5 * g.Table->NbRangsGain()[std::size_t(g.K)] - 5;
    default:
        return 5 * g.K;
    }
}
// The numbers follow the blocks; mode 2 with K 5 keeps K+1 blocks of five words, so the numbers
// start at word 30.
int NaiveNumbersStart() {
    switch (g.Mode) {
    case 0:
        return 5;
    case 1:
        return 5 * g.Table->NbRangsGain()[std::size_t(g.K)];
    default:
        return 5 * g.K + 5;
    }
}
// Reduces a difference to -1, 0 or 1, reversed when descending: d=3 with Croissant false gives -1.
int Signed(int d) { return d == 0 ? 0 : ((d > 0) == g.Croissant ? 1 : -1); }

int NaiveCompareNumeros(const qint16* a, const qint16* b) {
    const int s = NaiveNumbersStart();
    for (int i = s; i < s + g.K; ++i)
        if (a[i] != b[i])
            return Signed(a[i] - b[i]);
    return 0;
}
int NaiveCompareCritere(const qint16* a, const qint16* b) {
    const int w = NaiveMainBlock() + g.Critere;
    return Signed(a[w] - b[w]);
}
// Compares the chosen field rank by rank from RangDebut down to 0, taking block r at word 5r as in
// mode 2; the first difference decides.
int NaiveCompareProfondeur(const qint16* a, const qint16* b) {
    for (int r = g.RangDebut; r >= 0; --r) {
        const int w = 5 * r + g.Critere;
        if (a[w] != b[w])
            return Signed(a[w] - b[w]);
    }
    return 0;
}
// Sums each paying rank's occurrence count, the first word of its block, times that rank's prize
// at multiplier 1. This is recomputed for both records at every comparison: counts 4 and 1 at
// ranks 3 and 4 give 4×Prize(5,3,1)+1×Prize(5,4,1).
double NaiveGain(const qint16* record) {
    const int p = g.Table->PremierRangGain()[std::size_t(g.K)];
    double gain = 0;
    for (int m = p; m <= g.K; ++m)
        gain += record[5 * m] * g.Table->Prize(g.K, m, 1);
    return gain;
}
int NaiveCompareGains(const qint16* a, const qint16* b) {
    const double ga = NaiveGain(a), gb = NaiveGain(b);
    return Signed(ga > gb ? 1 : ga < gb ? -1 : 0);
}

// Storage owns one heap block per record. Entries holds raw pointers into those blocks; the naive
// sort reorders Entries and the naive removal erases from it, while Storage keeps owning the
// blocks.
struct NaiveList {
    std::vector<std::unique_ptr<qint16[]>> Storage;
    std::vector<qint16*> Entries;
};

std::unique_ptr<NaiveList> MakeNaive(const CombList& list, qsizetype count) {
    auto naive = std::make_unique<NaiveList>();
    for (qsizetype i = 0; i < count; ++i) {
        // Each of the first count records of the list is copied into its own allocation of Stride
        // words.
        naive->Storage.emplace_back(new qint16[std::size_t(list.Stride())]);
        std::copy(list.Record(i).begin(), list.Record(i).end(), naive->Storage.back().get());
        naive->Entries.push_back(naive->Storage.back().get());
    }
    return naive;
}

const NaiveList& NaiveUnsorted() {
    // Built once from the unsorted list; each naive sort iteration copies only the pointer vector.
    static const std::unique_ptr<NaiveList> naive = MakeNaive(TheData().List, TheData().List.Count());
    return *naive;
}

// Sort kinds: 0..4 criteria, 5 depth, 6 gains, 7 numbers.
SortKind KindOf(int which) {
    return which < 5 ? SortKind::Critere : which == 5 ? SortKind::Profondeur : which == 6 ? SortKind::Gains : SortKind::Numeros;
}
const char* NameOf(int which) {
    static const char* names[] = {"NbFois", "Ecart", "EcartMax", "Suite", "SuiteMax", "Profondeur", "Gains", "Numeros"};
    return names[which];
}

void BM_Sort(benchmark::State& state) {
    const int which = int(state.range(0));
    const Data& d = TheData();
    const SortContext context =
        MakeSortContext(d.List.Layout(), d.Ranks, which < 5 ? which : 1, which % 2 == 0, kK);
    SortScratch scratch;  // as the list state keeps it between sorts
    {
        CombList warm = d.List;
        SortList(warm, KindOf(which), context, &scratch);
    }
    for (auto _ : state) {
        // Copying the list in and freeing it afterwards are left out of the timing.
        state.PauseTiming();
        CombList list = d.List;
        state.ResumeTiming();
        SortList(list, KindOf(which), context, &scratch);
        benchmark::DoNotOptimize(list.Slots().data());
        state.PauseTiming();
        list = CombList();
        state.ResumeTiming();
    }
    state.SetLabel(NameOf(which));
}

void BM_SortNaive(benchmark::State& state) {
    const int which = int(state.range(0));
    const Data& d = TheData();
    g = NaiveGlobals{&d.Table, 2, kK, which < 5 ? which : 1, kK, which % 2 == 0};
    int (*compare)(const qint16*, const qint16*) = which < 5    ? NaiveCompareCritere
                                                   : which == 5 ? NaiveCompareProfondeur
                                                   : which == 6 ? NaiveCompareGains
                                                                : NaiveCompareNumeros;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<qint16*> entries = NaiveUnsorted().Entries;
        state.ResumeTiming();
        std::sort(entries.begin(), entries.end(), [compare](const qint16* a, const qint16* b) { return compare(a, b) < 0; });
        benchmark::DoNotOptimize(entries.data());
    }
    state.SetLabel(NameOf(which));
}

void BM_RemoveDuplicates(benchmark::State& state) {
    const Data& d = TheData();
    qsizetype removed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CombList list = d.Sorted;
        state.ResumeTiming();
        removed = RemoveAdjacentDuplicates(list);
        benchmark::DoNotOptimize(list.Slots().data());
        state.PauseTiming();
        list = CombList();
        state.ResumeTiming();
    }
    state.counters["records"] = double(d.Sorted.Count());
    state.counters["removed"] = double(removed);
}

// Erase-in-loop on the first `slice` entries of the same sorted list; the time scaled to the
// whole list by the square of the ratio is reported beside it.
void BM_RemoveDuplicatesNaive(benchmark::State& state) {
    const Data& d = TheData();
    const qsizetype slice = state.range(0);
    // Mode 2 with K 5, so NaiveCompareNumeros reads the five numbers from word 30 and returns 0
    // for equal combinations.
    g = NaiveGlobals{&d.Table, 2, kK, 0, kK, true};
    double seconds = 0;
    qsizetype removed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<NaiveList> naive = MakeNaive(d.Sorted, slice);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        std::vector<qint16*>& entries = naive->Entries;
        removed = 0;
        // The size is cast before subtracting, so an empty vector gives -1 and the loop does not
        // run; the bound is read again after each erase.
        for (qsizetype i = 0; i < qsizetype(entries.size()) - 1; ++i) {
            if (NaiveCompareNumeros(entries[std::size_t(i)], entries[std::size_t(i + 1)]) == 0) {
                // The record is freed with the list below; the erase is what costs.
                entries.erase(entries.begin() + i);
                // Each erase shifts the tail left, so the same position is compared again with its
                // new neighbour; three equal entries in a row lose two.
                --i;
                ++removed;
            }
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(entries.data());
        state.PauseTiming();
        naive.reset();
        state.ResumeTiming();
    }
    // The erase loop grows as the square of the length, so a list 100 times the slice multiplies
    // the time by 10,000.
    const double ratio = double(d.Sorted.Count()) / double(slice);
    state.counters["removed"] = double(removed);
    state.counters["scaled_to_list_s"] = seconds / double(state.iterations()) * ratio * ratio;
}

// Every combination of 5 numbers out of 70 in one list; the first 32,736 lines of the list box.
void BM_AllCombinationsLines(benchmark::State& state) {
    const ModeStockage mode = ModeStockage(state.range(0));
    const Data& d = TheData();
    const CombLayout& layout = d.Ranks.Layout(mode, kK);
    CombList list;
    list.Reset(layout, Intervalle{1, kInterval});
    list.Reserve(12103014);
    std::array<int, kK> numbers{};
    std::vector<qint16> record;
    std::uint32_t seed = 1;
    // Nested ascending loops enumerate each 5-number combination of 1..70 once, in order. The
    // upper bounds 66..70 leave room for the larger numbers, giving C(70,5) = 12,103,014 records,
    // as reserved.
    for (numbers[0] = 1; numbers[0] <= 66; ++numbers[0])
        for (numbers[1] = numbers[0] + 1; numbers[1] <= 67; ++numbers[1])
            for (numbers[2] = numbers[1] + 1; numbers[2] <= 68; ++numbers[2])
                for (numbers[3] = numbers[2] + 1; numbers[3] <= 69; ++numbers[3])
                    for (numbers[4] = numbers[3] + 1; numbers[4] <= 70; ++numbers[4]) {
                        // A linear congruential step gives each record a repeatable first
                        // statistic of 0, 1 or 2, taken from bits 16 and up.
                        seed = seed * 1103515245u + 12345u;
                        record = NewCombRecord(layout, numbers, CombRank{qint16((seed >> 16) % 3), 40, 120, 0, 1});
                        list.Append(record);
                    }
    QStringList lines;
    for (auto _ : state) {
        lines = CombListLines(list);
        benchmark::DoNotOptimize(lines.data());
    }
    state.counters["records"] = double(list.Count());
    state.counters["lines"] = double(lines.size());
    state.counters["bytes_per_record"] = double(list.Stride()) * double(sizeof(qint16)) + double(sizeof(quint32));
    state.counters["list_MB"] = double(list.MemoryBytes()) / 1e6;
}

}  // namespace

// Args 0..7 cover every sort kind that KindOf maps, and the naive sorts run only 2 iterations.
BENCHMARK(BM_Sort)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortNaive)->DenseRange(0, 7)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RemoveDuplicates)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RemoveDuplicatesNaive)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllCombinationsLines)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);
