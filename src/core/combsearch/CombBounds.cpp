#include "combsearch/CombBounds.h"

#include "combsearch/SearchKernels.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <climits>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr int kNumbers = DrawRules::NumberCount;

struct BinomialTable {
    uint64_t c[kNumbers + 1][CombSizes::Max + 1] = {};
    constexpr BinomialTable() {
        for (int n = 0; n <= kNumbers; ++n) {
            c[n][0] = 1;
            for (int k = 1; k <= CombSizes::Max; ++k) c[n][k] = n == 0 ? 0 : c[n - 1][k - 1] + c[n - 1][k];
        }
    }
};
constexpr BinomialTable kBinomials;

constexpr uint64_t Binomial(int n, int k) {
    return (n < 0 || k < 0 || k > CombSizes::Max || n > kNumbers) ? 0 : kBinomials.c[n][k];
}

void AtomicMax(std::atomic<int>& target, int value) {
    int seen = target.load(std::memory_order_relaxed);
    while (value > seen && !target.compare_exchange_weak(seen, value, std::memory_order_relaxed)) {
    }
}

void AtomicMin(std::atomic<int>& target, int value) {
    int seen = target.load(std::memory_order_relaxed);
    while (value < seen && !target.compare_exchange_weak(seen, value, std::memory_order_relaxed)) {
    }
}

// The numbers whose index is above x (x = -1: all of them).
NumberMask IndexesAbove(int x) {
    constexpr uint64_t kHighSix = 0x3F;
    NumberMask m;
    if (x < 63) {
        m.Lo = ~uint64_t{0} << (x + 1);
        m.Hi = kHighSix;
    } else {
        m.Hi = x >= 69 ? 0 : kHighSix & (~uint64_t{0} << (x - 63));
    }
    return m;
}

int Words(int rows) { return (rows + 63) / 64; }

// Calls f(row) for the interval rows whose bits are set in `words`.
template <class F>
void ForEachBit(const uint64_t* words, int wordCount, F&& f) {
    for (int w = 0; w < wordCount; ++w)
        for (uint64_t bits = words[w]; bits; bits &= bits - 1) f(w * 64 + std::countr_zero(bits));
}

// ---------------------------------------------------------------------------------------------
// Counting prefix by prefix.

struct CountPlan {
    int k = 0;
    int tail = 0;    // numbers counted in the table: min(k - 1, 3)
    int prefix = 0;  // k - tail, at least 1
};

class PrefixCounter {
public:
    PrefixCounter(const CountPlan& plan, const IntervalRows& interval, const ParallelRun& run, bool stopAtZero,
                  std::atomic<int>& min, std::atomic<int>& max, std::atomic<bool>& cut)
        : m_plan(plan), m_interval(interval), m_run(run), m_stopAtZero(stopAtZero), m_min(min), m_max(max), m_cut(cut) {
        m_levels.resize(static_cast<size_t>(plan.prefix) + 1);
    }

    // The prefixes that start with `first` (and `second` when the prefix has two numbers or more).
    void Item(int first, int second) {
        if (Done()) return;
        const int w = m_interval.Words();
        const std::span<const uint64_t> a = m_interval.Column(first);
        const int last = second >= 0 ? second : first;
        const NumberMask above = IndexesAbove(last);
        std::vector<NumberMask>& rows = m_levels[0];
        rows.clear();
        if (second >= 0) {
            const std::span<const uint64_t> b = m_interval.Column(second);
            for (int i = 0; i < w; ++i)
                for (uint64_t bits = a[static_cast<size_t>(i)] & b[static_cast<size_t>(i)]; bits; bits &= bits - 1)
                    rows.push_back(m_interval.Mask(i * 64 + std::countr_zero(bits)) & above);
        } else {
            ForEachBit(a.data(), w, [&](int r) { rows.push_back(m_interval.Mask(r) & above); });
        }
        Extend(second >= 0 ? 2 : 1, last, 0);
        MergeLocal();
    }

private:
    bool Done() const {
        return m_cut.load(std::memory_order_relaxed) ||
               (m_stopAtZero && m_min.load(std::memory_order_relaxed) == 0);
    }

    // The prefix has `size` numbers, the greatest with index `last`; its draws are m_levels[level].
    void Extend(int size, int last, int level) {
        if (Done()) return;
        if (m_run.StopRequested()) {
            m_cut.store(true, std::memory_order_relaxed);
            return;
        }
        if (m_levels[static_cast<size_t>(level)].empty()) {
            // No draw holds the prefix: all its k-subsets (there are some) count 0.
            m_localMin = 0;
            if (m_stopAtZero) m_min.store(0, std::memory_order_relaxed);
            return;
        }
        if (size == m_plan.prefix) {
            CountTail(last, m_levels[static_cast<size_t>(level)]);
            return;
        }
        const std::vector<NumberMask>& rows = m_levels[static_cast<size_t>(level)];
        std::vector<NumberMask>& next = m_levels[static_cast<size_t>(level) + 1];
        const int still = m_plan.prefix - size - 1 + m_plan.tail;  // numbers needed after x
        for (int x = last + 1; kNumbers - 1 - x >= still; ++x) {
            const NumberMask above = IndexesAbove(x);
            next.clear();
            for (const NumberMask& row : rows)
                if (row.Has(x + 1)) next.push_back(row & above);
            Extend(size + 1, x, level + 1);
            if (Done()) return;
        }
    }

    // Counts the tail subsets of the numbers above `last` in the given draws.
    void CountTail(int last, const std::vector<NumberMask>& rows) {
        const int m = kNumbers - 1 - last;
        const int j = m_plan.tail;
        m_counts.assign(static_cast<size_t>(Binomial(m, j)), 0);
        uint16_t* counts = m_counts.data();
        int u[DrawRules::NumberCount];
        for (const NumberMask& row : rows) {
            int t = 0;
            row.ForEach([&](int index) { u[t++] = index - (last + 1); });
            if (j == 1) {
                for (int x = 0; x < t; ++x) ++counts[u[x]];
            } else if (j == 2) {
                for (int y = 1; y < t; ++y) {
                    uint16_t* base = counts + Binomial(u[y], 2);
                    for (int x = 0; x < y; ++x) ++base[u[x]];
                }
            } else {
                for (int z = 2; z < t; ++z) {
                    uint16_t* bz = counts + Binomial(u[z], 3);
                    for (int y = 1; y < z; ++y) {
                        uint16_t* by = bz + Binomial(u[y], 2);
                        for (int x = 0; x < y; ++x) ++by[u[x]];
                    }
                }
            }
        }
        const auto [lo, hi] = std::minmax_element(m_counts.begin(), m_counts.end());
        m_localMin = std::min(m_localMin, static_cast<int>(*lo));
        m_localMax = std::max(m_localMax, static_cast<int>(*hi));
        if (m_stopAtZero && *lo == 0) m_min.store(0, std::memory_order_relaxed);
    }

    void MergeLocal() {
        AtomicMin(m_min, m_localMin);
        AtomicMax(m_max, m_localMax);
        m_localMin = INT_MAX;
        m_localMax = 0;
    }

    const CountPlan& m_plan;
    const IntervalRows& m_interval;
    const ParallelRun& m_run;
    const bool m_stopAtZero;
    std::atomic<int>& m_min;
    std::atomic<int>& m_max;
    std::atomic<bool>& m_cut;
    std::vector<std::vector<NumberMask>> m_levels;
    std::vector<uint16_t> m_counts;
    int m_localMin = INT_MAX;
    int m_localMax = 0;
};

// ---------------------------------------------------------------------------------------------
// Depth-first search over the numbers.

// The draws of one node, numbered 0..n - 1, each reduced to the numbers that may still join,
// and for each of those numbers the bit set of the draws holding it (w words).
struct LocalDraws {
    int n = 0;
    int w = 0;
    std::vector<NumberMask> rows;
    std::vector<uint64_t> cols;
    std::vector<uint64_t> all;  // the n draws

    const uint64_t* Col(int index) const { return cols.data() + static_cast<size_t>(index) * static_cast<size_t>(w); }
};

class NumberSearch {
public:
    NumberSearch(int k, const IntervalRows& interval, const ParallelRun& run, std::atomic<int>& best,
                 std::atomic<bool>& cut)
        : m_k(k), m_interval(interval), m_run(run), m_best(best), m_cut(cut) {}

    // The combinations whose two smallest numbers have indexes a < b.
    void Item(int a, int b) {
        if (m_cut.load(std::memory_order_relaxed)) return;
        const int W = m_interval.Words();
        const std::span<const uint64_t> ca = m_interval.Column(a);
        const std::span<const uint64_t> cb = m_interval.Column(b);
        m_pair.resize(static_cast<size_t>(W));
        int count = 0;
        for (int i = 0; i < W; ++i) {
            m_pair[static_cast<size_t>(i)] = ca[static_cast<size_t>(i)] & cb[static_cast<size_t>(i)];
            count += std::popcount(m_pair[static_cast<size_t>(i)]);
        }
        if (m_k == 2) {
            AtomicMax(m_best, count);
            return;
        }
        if (count <= m_best.load(std::memory_order_relaxed)) return;
        uint8_t cands[kNumbers];
        int nc = 0;
        for (int x = b + 1; x < kNumbers; ++x) cands[nc++] = static_cast<uint8_t>(x);
        LocalDraws& db = m_levels[1];
        Build(db, [&](int r) { return m_interval.Mask(r); }, m_pair.data(), W, cands, nc);
        Node(2, db, db.all.data(), count, cands, nc);
    }

private:
    template <class RowOf>
    static void Build(LocalDraws& out, RowOf&& rowOf, const uint64_t* mask, int maskWords, const uint8_t* cands, int nc) {
        NumberMask keep;
        for (int i = 0; i < nc; ++i) keep.Set(cands[i] + 1);
        out.rows.clear();
        ForEachBit(mask, maskWords, [&](int r) { out.rows.push_back(rowOf(r) & keep); });
        out.n = static_cast<int>(out.rows.size());
        out.w = Words(out.n);
        const size_t w = static_cast<size_t>(out.w);
        if (out.cols.size() < static_cast<size_t>(kNumbers) * w) out.cols.resize(static_cast<size_t>(kNumbers) * w);
        for (int i = 0; i < nc; ++i) std::fill_n(out.cols.begin() + static_cast<std::ptrdiff_t>(cands[i] * w), w, 0);
        for (int r = 0; r < out.n; ++r) {
            const uint64_t bit = uint64_t{1} << (r & 63);
            const size_t word = static_cast<size_t>(r >> 6);
            out.rows[static_cast<size_t>(r)].ForEach([&](int index) { out.cols[static_cast<size_t>(index) * w + word] |= bit; });
        }
        out.all.assign(w, ~uint64_t{0});
        if (out.n & 63) out.all[w - 1] = (uint64_t{1} << (out.n & 63)) - 1;
    }

    static int PopcountAnd(const uint64_t* a, const uint64_t* b, int w) {
        int n = 0;
        for (int i = 0; i < w; ++i) n += std::popcount(a[i] & b[i]);
        return n;
    }

    // S has s numbers and `count` draws (the bits of `mask` in db); cands ascend, all above S.
    void Node(int s, const LocalDraws& db, const uint64_t* mask, int count, const uint8_t* cands, int nc) {
        if ((++m_nodes & 1023) == 0 && m_run.StopRequested()) m_cut.store(true, std::memory_order_relaxed);
        if (m_cut.load(std::memory_order_relaxed)) return;
        const int r = m_k - s;
        const int best = m_best.load(std::memory_order_relaxed);
        if (count <= best) return;
        uint8_t next[kNumbers];
        int counts[kNumbers];
        int m = 0;
        for (int i = 0; i < nc; ++i) {
            const int c = PopcountAnd(mask, db.Col(cands[i]), db.w);
            if (c > best) {
                next[m] = cands[i];
                counts[m] = c;
                ++m;
            }
        }
        if (m < r) return;
        if (r == 1) {
            AtomicMax(m_best, *std::max_element(counts, counts + m));
            return;
        }
        // No r of the candidates are together in more draws than the r-th largest count.
        {
            int sorted[kNumbers];
            std::copy(counts, counts + m, sorted);
            std::nth_element(sorted, sorted + (r - 1), sorted + m, std::greater<int>());
            if (sorted[r - 1] <= best) return;
        }
        // Fewer draws: renumber them, so that the deeper nodes read fewer words.
        const LocalDraws* here = &db;
        const uint64_t* hereMask = mask;
        if (Words(count) * 2 <= db.w) {
            LocalDraws& fresh = m_levels[static_cast<size_t>(s)];
            Build(fresh, [&](int row) { return db.rows[static_cast<size_t>(row)]; }, mask, db.w, next, m);
            here = &fresh;
            hereMask = fresh.all.data();
        }
        std::vector<uint64_t>& child = m_masks[static_cast<size_t>(s) + 1];
        child.resize(static_cast<size_t>(here->w));
        for (int i = 0; i + r <= m; ++i) {
            if (counts[i] <= m_best.load(std::memory_order_relaxed)) continue;
            const uint64_t* col = here->Col(next[i]);
            for (int q = 0; q < here->w; ++q) child[static_cast<size_t>(q)] = hereMask[q] & col[q];
            Node(s + 1, *here, child.data(), counts[i], next + i + 1, m - i - 1);
            if (m_cut.load(std::memory_order_relaxed)) return;
        }
    }

    const int m_k;
    const IntervalRows& m_interval;
    const ParallelRun& m_run;
    std::atomic<int>& m_best;
    std::atomic<bool>& m_cut;
    std::vector<uint64_t> m_pair;
    std::array<LocalDraws, CombSizes::Max + 1> m_levels;
    std::array<std::vector<uint64_t>, CombSizes::Max + 2> m_masks;
    uint64_t m_nodes = 0;
};

// A k-subset found by taking, each time, the number that keeps the most draws: its count is a
// bound the search only has to beat.
int GreedyCount(int k, const IntervalRows& interval) {
    const int W = interval.Words();
    std::vector<uint64_t> rows(static_cast<size_t>(W), ~uint64_t{0});
    if (interval.Count() & 63) rows[static_cast<size_t>(W) - 1] = (uint64_t{1} << (interval.Count() & 63)) - 1;
    NumberMask chosen;
    int count = interval.Count();
    for (int s = 0; s < k; ++s) {
        int bestIndex = -1;
        int bestCount = -1;
        for (int x = 0; x < kNumbers; ++x) {
            if (chosen.Has(x + 1)) continue;
            const std::span<const uint64_t> col = interval.Column(x);
            int c = 0;
            for (int i = 0; i < W; ++i) c += std::popcount(rows[static_cast<size_t>(i)] & col[static_cast<size_t>(i)]);
            if (c > bestCount) {
                bestCount = c;
                bestIndex = x;
            }
        }
        chosen.Set(bestIndex + 1);
        const std::span<const uint64_t> col = interval.Column(bestIndex);
        for (int i = 0; i < W; ++i) rows[static_cast<size_t>(i)] &= col[static_cast<size_t>(i)];
        count = bestCount;
    }
    return count;
}

// ---------------------------------------------------------------------------------------------
// Pairs of draws.

// Colex rank among the k-subsets of 20 places, from the two halves of a 20-bit slot mask.
struct SlotRanks {
    uint32_t low[1024];
    uint32_t high[11][1024];
    SlotRanks() {
        for (int m = 0; m < 1024; ++m) {
            uint32_t r = 0;
            int i = 0;
            for (int p = 0; p < 10; ++p)
                if (m >> p & 1) r += static_cast<uint32_t>(Binomial(p, ++i));
            low[m] = r;
        }
        for (int a = 0; a <= 10; ++a)
            for (int m = 0; m < 1024; ++m) {
                uint32_t r = 0;
                int i = a;
                for (int p = 0; p < 10; ++p)
                    if (m >> p & 1) r += static_cast<uint32_t>(Binomial(10 + p, ++i));
                high[a][m] = r;
            }
    }
    uint32_t Rank(uint32_t places) const {
        const uint32_t lo = places & 1023;
        return low[lo] + high[std::popcount(lo)][places >> 10];
    }
};

const SlotRanks& Ranks() {
    static const SlotRanks ranks;
    return ranks;
}

class PairCounter {
public:
    PairCounter(int k, const IntervalRows& interval, const ParallelRun& run) : m_k(k), m_interval(interval), m_run(run) {
        m_table.assign(static_cast<size_t>(Binomial(DrawRules::NumbersPerDraw, k)), 0);
    }

    // 1 + the most later draws sharing one k-subset with draw d1 (1 when none shares k numbers);
    // nothing when stopped.
    std::optional<int> Best(int d1) {
        if (++m_stamp == 0x10000) {
            std::fill(m_table.begin(), m_table.end(), 0);
            m_stamp = 1;
        }
        const NumberMask first = m_interval.Mask(d1);
        uint8_t slot[kNumbers];
        int n = 0;
        first.ForEach([&](int index) { slot[index] = static_cast<uint8_t>(n++); });
        const SlotRanks& ranks = Ranks();
        const uint32_t stamp = m_stamp << 16;
        int most = 0;
        auto bump = [&](uint32_t subset) {
            uint32_t& cell = m_table[ranks.Rank(subset)];
            cell = (cell & 0xFFFF0000u) == stamp ? cell + 1 : stamp | 1u;
            most = std::max(most, static_cast<int>(cell & 0xFFFF));
        };
        const int L = m_interval.Count();
        for (int d = d1 + 1; d < L; ++d) {
            // Draws much alike share many subsets: a stop must not wait for the whole row.
            if ((d & 1023) == 0 && m_run.StopRequested()) return std::nullopt;
            const NumberMask shared = first & m_interval.Mask(d);
            const int t = shared.Size();
            if (t < m_k) continue;
            uint32_t places = 0;
            shared.ForEach([&](int index) { places |= 1u << slot[index]; });
            if (t == m_k) {
                bump(places);
                continue;
            }
            // Every k of the t shared places: leave out t - k of them.
            int bits[DrawRules::NumbersPerDraw];
            int nb = 0;
            for (uint32_t b = places; b; b &= b - 1) bits[nb++] = std::countr_zero(b);
            const int drop = t - m_k;
            int left[DrawRules::NumbersPerDraw];
            for (int i = 0; i < drop; ++i) left[i] = i;
            for (;;) {
                uint32_t subset = places;
                for (int i = 0; i < drop; ++i) subset &= ~(1u << bits[left[i]]);
                bump(subset);
                int i = drop - 1;
                while (i >= 0 && left[i] == nb - drop + i) --i;
                if (i < 0) break;
                ++left[i];
                for (int q = i + 1; q < drop; ++q) left[q] = left[q - 1] + 1;
            }
        }
        return 1 + most;
    }

private:
    const int m_k;
    const IntervalRows& m_interval;
    const ParallelRun& m_run;
    std::vector<uint32_t> m_table;  // stamp << 16 | count
    uint32_t m_stamp = 0;
};

int DepthFirstItems(int k, std::vector<std::pair<int, int>>& items) {
    items.clear();
    for (int a = 0; a < kNumbers; ++a)
        for (int b = a + 1; b < kNumbers; ++b)
            if (kNumbers - 1 - b >= k - 2) items.emplace_back(a, b);
    return static_cast<int>(items.size());
}

constexpr int kDrawsPerItem = 32;

int DrawPairItems(const IntervalRows& interval) { return (interval.Count() + kDrawsPerItem - 1) / kDrawsPerItem; }

std::vector<std::pair<int, int>> CountItems(const CountPlan& plan) {
    std::vector<std::pair<int, int>> items;
    for (int a = 0; a < kNumbers; ++a) {
        if (plan.prefix == 1) {
            if (kNumbers - 1 - a >= plan.tail) items.emplace_back(a, -1);
            continue;
        }
        for (int b = a + 1; b < kNumbers; ++b)
            if (kNumbers - 1 - b >= plan.prefix - 2 + plan.tail) items.emplace_back(a, b);
    }
    return items;
}

CountPlan PlanFor(int k) {
    CountPlan plan;
    plan.k = k;
    plan.tail = std::min(k - 1, 3);
    plan.prefix = k - plan.tail;
    return plan;
}

bool AtMostTwentyNumbers(const IntervalRows& interval) {
    for (const NumberMask& m : interval.Masks())
        if (m.Size() > DrawRules::NumbersPerDraw) return false;
    return true;
}

}  // namespace

namespace BoundsParts {

bool SomeSubsetNeverOut(int k, const IntervalRows& interval) {
    uint64_t held = 0;  // (draw, k-subset of it) pairs
    for (const NumberMask& m : interval.Masks()) held += Binomial(m.Size(), k);
    return held < Binomial(kNumbers, k);
}

Counted CountSubsets(int k, const IntervalRows& interval, const ParallelRun& run, bool stopAtZero) {
    const CountPlan plan = PlanFor(k);
    const std::vector<std::pair<int, int>> items = CountItems(plan);
    std::atomic<int> min{INT_MAX};
    std::atomic<int> max{0};
    std::atomic<bool> cut{false};
    std::vector<std::unique_ptr<PrefixCounter>> lanes(static_cast<size_t>(run.Lanes()));
    const bool all = run.For(static_cast<int>(items.size()), [&](int item, int lane) {
        std::unique_ptr<PrefixCounter>& counter = lanes[static_cast<size_t>(lane)];
        if (!counter) counter = std::make_unique<PrefixCounter>(plan, interval, run, stopAtZero, min, max, cut);
        counter->Item(items[static_cast<size_t>(item)].first, items[static_cast<size_t>(item)].second);
    });
    Counted out;
    const int fewest = min.load();
    const bool foundZero = stopAtZero && fewest == 0;
    out.inf = fewest == INT_MAX ? 0 : fewest;
    out.sup = max.load();
    out.supKnown = !foundZero;
    out.complete = foundZero || (all && !cut.load());
    return out;
}

std::optional<int> SupByNumbers(int k, const IntervalRows& interval, const ParallelRun& run) {
    if (interval.Count() == 0) return 0;
    std::vector<std::pair<int, int>> items;
    DepthFirstItems(k, items);
    std::atomic<int> best{GreedyCount(k, interval)};
    std::atomic<bool> cut{false};
    std::vector<std::unique_ptr<NumberSearch>> lanes(static_cast<size_t>(run.Lanes()));
    const bool all = run.For(static_cast<int>(items.size()), [&](int item, int lane) {
        std::unique_ptr<NumberSearch>& search = lanes[static_cast<size_t>(lane)];
        if (!search) search = std::make_unique<NumberSearch>(k, interval, run, best, cut);
        search->Item(items[static_cast<size_t>(item)].first, items[static_cast<size_t>(item)].second);
    });
    if (!all || cut.load()) return std::nullopt;
    return best.load();
}

std::optional<int> SupByDrawPairs(int k, const IntervalRows& interval, const ParallelRun& run) {
    if (!AtMostTwentyNumbers(interval)) return std::nullopt;
    const int L = interval.Count();
    if (L == 0) return 0;
    std::atomic<int> best{0};
    std::atomic<bool> cut{false};
    std::vector<std::unique_ptr<PairCounter>> lanes(static_cast<size_t>(run.Lanes()));
    const bool all = run.For(DrawPairItems(interval), [&](int item, int lane) {
        std::unique_ptr<PairCounter>& counter = lanes[static_cast<size_t>(lane)];
        if (!counter) counter = std::make_unique<PairCounter>(k, interval, run);
        const int end = std::min(L, (item + 1) * kDrawsPerItem);
        int most = 0;
        for (int d1 = item * kDrawsPerItem; d1 < end; ++d1) {
            if (run.StopRequested()) {
                cut.store(true, std::memory_order_relaxed);
                return;
            }
            // A draw with fewer than k numbers holds no k-subset.
            if (interval.Mask(d1).Size() < k) continue;
            const std::optional<int> best = counter->Best(d1);
            if (!best) {
                cut.store(true, std::memory_order_relaxed);
                return;
            }
            most = std::max(most, *best);
        }
        AtomicMax(best, most);
    });
    if (!all || cut.load()) return std::nullopt;
    return best.load();
}

}  // namespace BoundsParts

std::optional<BornePair> ComputeBounds(int k, const IntervalRows& interval, const ParallelRun& run) {
    using namespace BoundsParts;
    if (k < CombSizes::Min || k > CombSizes::Max) return std::nullopt;
    if (interval.Count() == 0) return BornePair{0, 0};
    const bool zero = SomeSubsetNeverOut(k, interval);
    // Pairs of draws pay off once few of them share k numbers; they need draws of 20 numbers.
    const bool byDrawPairs = k >= 9 && AtMostTwentyNumbers(interval);
    std::vector<std::pair<int, int>> scratch;
    const int countItems = zero ? 0 : static_cast<int>(CountItems(PlanFor(k)).size());
    const int supItems = byDrawPairs ? DrawPairItems(interval) : DepthFirstItems(k, scratch);
    const bool countOnly = !zero && k <= 5;
    run.SetProgressMax(countOnly ? countItems : countItems + supItems);

    BornePair out;
    if (!zero) {
        // Up to 5 numbers the table of counts is small enough to hold both bounds at once.
        const Counted counted = CountSubsets(k, interval, run, !countOnly);
        if (!counted.complete) return std::nullopt;
        out.Inf = counted.inf;
        if (counted.supKnown) {
            out.Sup = counted.sup;
            return out;
        }
    }
    const std::optional<int> sup = byDrawPairs ? SupByDrawPairs(k, interval, run) : SupByNumbers(k, interval, run);
    if (!sup) return std::nullopt;
    out.Sup = *sup;
    return out;
}

BornePair ConsecutivePairBounds(const IntervalRows& interval) {
    BornePair out{INT_MAX, 0};
    for (int i = 0; i + 1 < kNumbers; ++i) {
        const int c = PairCount(interval, i, i + 1);
        out.Inf = std::min(out.Inf, c);
        out.Sup = std::max(out.Sup, c);
    }
    return out;
}

std::optional<BornePair> ComputeBoundsFor(int k, bool series, const IntervalRows& interval, const ParallelRun& run) {
    if (series && k == CombSizes::Min) return ConsecutivePairBounds(interval);
    return ComputeBounds(k, interval, run);
}
