#include "combsearch/CombKSearch.h"

#include "combsearch/CombBounds.h"
#include "draws/DrawTable.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>

namespace {

constexpr int kNumbers = DrawRules::NumberCount;

// The numbers whose index is above x (x = -1: all of them).
NumberMask IndexesAbove(int x) {
    NumberMask m;
    for (int i = x + 1; i < kNumbers; ++i) m.Set(i + 1);
    return m;
}

// Depth-first over the numbers in ascending order: the draws of a prefix, each reduced to the
// numbers above its greatest, narrow at every step; a prefix held by fewer than `low` draws ends
// its branch, and the last number is counted for all candidates at once.
class Lister {
public:
    Lister(int k, const IntervalRows& interval, NumberMask required, NumberMask allowed, int low, int high,
           const ParallelRun& run, std::atomic<std::size_t>& total, std::size_t cap, std::atomic<bool>& cut,
           std::atomic<bool>& stopped)
        : m_k(k), m_interval(interval), m_required(required), m_allowed(allowed), m_low(std::max(low, 1)), m_high(high), m_run(run),
          m_total(total), m_cap(cap), m_cut(cut), m_stopped(stopped), m_levels(std::size_t(k) + 1) {
        for (int i = 0; i < kNumbers; ++i) m_above[std::size_t(i)] = IndexesAbove(i) & allowed;
    }

    // The combinations whose smallest number has index `first`, into out.
    void Item(int first, std::vector<qint8>& out) {
        m_out = &out;
        if (Missed(-1, first) || !m_allowed.Has(first + 1)) return;
        std::vector<NumberMask>& rows = m_levels[0];
        rows.clear();
        const std::span<const uint64_t> col = m_interval.Column(first);
        for (int w = 0; w < m_interval.Words(); ++w)
            for (uint64_t bits = col[std::size_t(w)]; bits; bits &= bits - 1)
                rows.push_back(m_interval.Mask(w * 64 + std::countr_zero(bits)) & m_above[std::size_t(first)]);
        m_prefix[0] = qint8(first + 1);
        Extend(1, first, 0);
    }

private:
    bool Done() const { return m_cut.load(std::memory_order_relaxed) || m_stopped.load(std::memory_order_relaxed); }

    // A required number between last (excluded) and x (excluded) would be skipped by choosing x.
    bool Missed(int last, int x) const {
        for (int i = last + 1; i < x; ++i)
            if (m_required.Has(i + 1)) return true;
        return false;
    }
    // Required numbers above x.
    bool RequiredAbove(int x) const { return (m_required & m_above[std::size_t(x)]).Size() > 0; }

    void Emit(int size) {
        if (m_total.fetch_add(1, std::memory_order_relaxed) >= m_cap) {
            m_cut.store(true, std::memory_order_relaxed);
            return;
        }
        m_out->insert(m_out->end(), m_prefix.begin(), m_prefix.begin() + size);
    }

    void Extend(int size, int last, int level) {
        if (Done()) return;
        if (m_run.StopRequested()) {
            m_stopped.store(true, std::memory_order_relaxed);
            return;
        }
        const std::vector<NumberMask>& rows = m_levels[std::size_t(level)];
        if (int(rows.size()) < m_low) return;
        if (size == m_k - 1) {
            std::array<int, kNumbers> counts{};
            for (const NumberMask& row : rows) row.ForEach([&](int index) { ++counts[std::size_t(index)]; });
            for (int x = last + 1; x < kNumbers && !Done(); ++x) {
                if (Missed(last, x)) break;
                if (RequiredAbove(x)) continue;
                const int c = counts[std::size_t(x)];
                if (c < m_low || c > m_high) continue;
                m_prefix[std::size_t(size)] = qint8(x + 1);
                Emit(size + 1);
            }
            return;
        }
        std::vector<NumberMask>& next = m_levels[std::size_t(level) + 1];
        for (int x = last + 1; kNumbers - 1 - x >= m_k - size - 1; ++x) {
            if (Missed(last, x)) break;
            if (!m_allowed.Has(x + 1)) continue;
            next.clear();
            for (const NumberMask& row : rows)
                if (row.Has(x + 1)) next.push_back(row & m_above[std::size_t(x)]);
            m_prefix[std::size_t(size)] = qint8(x + 1);
            Extend(size + 1, x, level + 1);
            if (Done()) return;
        }
    }

    const int m_k;
    const IntervalRows& m_interval;
    const NumberMask m_required;
    const NumberMask m_allowed;
    const int m_low;
    const int m_high;
    const ParallelRun& m_run;
    std::atomic<std::size_t>& m_total;
    const std::size_t m_cap;
    std::atomic<bool>& m_cut;
    std::atomic<bool>& m_stopped;
    std::vector<std::vector<NumberMask>> m_levels;
    std::array<NumberMask, kNumbers> m_above{};
    std::array<qint8, 10> m_prefix{};
    std::vector<qint8>* m_out = nullptr;
};

CombinationsFound Find(int k, const IntervalRows& interval, NumberMask required, NumberMask allowed, int low,
                       int high, std::size_t cap, const ParallelRun& run) {
    CombinationsFound found;
    if (k < 2 || k > CombSizes::Max || high < std::max(low, 1) || interval.Count() == 0) {
        found.Completed = true;
        return found;
    }
    std::atomic<std::size_t> total{0};
    std::atomic<bool> cut{false};
    std::atomic<bool> stopped{false};
    const int items = kNumbers - k + 1;  // the smallest number
    std::vector<std::vector<qint8>> parts(static_cast<std::size_t>(items));
    std::vector<std::unique_ptr<Lister>> lanes(std::size_t(run.Lanes()));
    const bool all = run.For(items, [&](int item, int lane) {
        std::unique_ptr<Lister>& lister = lanes[std::size_t(lane)];
        if (!lister) lister = std::make_unique<Lister>(k, interval, required, allowed, low, high, run, total, cap, cut,
                                                                    stopped);
        lister->Item(item, parts[std::size_t(item)]);
    });
    found.Completed = all && !stopped.load();
    found.Cut = cut.load();
    for (const std::vector<qint8>& part : parts) found.Numbers.insert(found.Numbers.end(), part.begin(), part.end());
    // The lanes reach the cap in no set order: a cut list holds `cap` of the combinations.
    if (found.Cut) found.Numbers.resize(std::min(found.Numbers.size(), cap * std::size_t(k)));
    return found;
}

// Depth-first like Lister, for the gap rule: a combination is selected when none of the window's
// draws (the interval's last `a`) holds exactly `b` of its numbers. Each level keeps only the draws
// that can still end at b; a draw forced to end at b ends the branch, and the last number is
// chosen for all candidates at once.
class GapLister {
public:
    GapLister(int k, std::span<const NumberMask> window, NumberMask required, NumberMask allowed, int b,
              const ParallelRun& run, std::atomic<std::size_t>& total, std::size_t cap, std::atomic<bool>& cut,
              std::atomic<bool>& stopped)
        : m_k(k), m_window(window), m_required(required), m_allowed(allowed), m_b(b), m_run(run), m_total(total),
          m_cap(cap), m_cut(cut), m_stopped(stopped), m_levels(std::size_t(k) + 1) {
        for (int i = 0; i < kNumbers; ++i) m_above[std::size_t(i)] = IndexesAbove(i) & allowed;
    }

    void Item(int first, std::vector<qint8>& out) {
        m_out = &out;
        if (Missed(-1, first) || !m_allowed.Has(first + 1)) return;
        std::vector<Open>& rows = m_levels[0];
        rows.clear();
        for (int r = 0; r < int(m_window.size()); ++r)
            rows.push_back({r, m_window[std::size_t(r)].Has(first + 1) ? 1 : 0});
        m_prefix[0] = qint8(first + 1);
        Extend(1, first, 0);
    }

private:
    struct Open {
        int row;
        int hits;
    };

    bool Done() const { return m_cut.load(std::memory_order_relaxed) || m_stopped.load(std::memory_order_relaxed); }
    bool Missed(int last, int x) const {
        for (int i = last + 1; i < x; ++i)
            if (m_required.Has(i + 1)) return true;
        return false;
    }
    bool RequiredAbove(int x) const { return (m_required & m_above[std::size_t(x)]).Size() > 0; }

    void Emit(int size) {
        if (m_total.fetch_add(1, std::memory_order_relaxed) >= m_cap) {
            m_cut.store(true, std::memory_order_relaxed);
            return;
        }
        m_out->insert(m_out->end(), m_prefix.begin(), m_prefix.begin() + size);
    }

    // Keeps the draws that may still end at b with `left` numbers to come from `pool`; false when
    // one of them must end at b whatever is chosen.
    bool Filter(std::vector<Open>& rows, int left, const NumberMask& pool) const {
        const int room = pool.Size();
        std::size_t kept = 0;
        for (const Open& o : rows) {
            if (o.hits > m_b || o.hits + left < m_b) continue;  // can no longer end at b
            const int in = MatchCount(m_window[std::size_t(o.row)], pool);
            const int lo = std::max(0, left - (room - in)), hi = std::min(left, in);
            if (lo == hi && o.hits + lo == m_b) return false;
            rows[kept++] = o;
        }
        rows.resize(kept);
        return true;
    }

    void Extend(int size, int last, int level) {
        if (Done()) return;
        if (m_run.StopRequested()) {
            m_stopped.store(true, std::memory_order_relaxed);
            return;
        }
        std::vector<Open>& rows = m_levels[std::size_t(level)];
        const NumberMask& pool = m_above[std::size_t(last)];
        if (!Filter(rows, m_k - size, pool)) return;
        if (size == m_k - 1) {
            // A draw at b needs the last number in it; one at b - 1 needs it outside.
            NumberMask candidates = pool;
            for (const Open& o : rows) {
                const NumberMask& d = m_window[std::size_t(o.row)];
                if (o.hits == m_b) candidates = candidates & d;
                else if (o.hits == m_b - 1) candidates = candidates & NumberMask{~d.Lo, ~d.Hi};
            }
            candidates.ForEach([&](int x) {
                if (Done() || Missed(last, x) || RequiredAbove(x)) return;
                m_prefix[std::size_t(size)] = qint8(x + 1);
                Emit(size + 1);
            });
            return;
        }
        std::vector<Open>& next = m_levels[std::size_t(level) + 1];
        for (int x = last + 1; kNumbers - 1 - x >= m_k - size - 1; ++x) {
            if (Missed(last, x)) break;
            if (!m_allowed.Has(x + 1)) continue;
            next.clear();
            for (const Open& o : rows) next.push_back({o.row, o.hits + (m_window[std::size_t(o.row)].Has(x + 1) ? 1 : 0)});
            m_prefix[std::size_t(size)] = qint8(x + 1);
            Extend(size + 1, x, level + 1);
            if (Done()) return;
        }
    }

    const int m_k;
    const std::span<const NumberMask> m_window;
    const NumberMask m_required;
    const NumberMask m_allowed;
    const int m_b;
    const ParallelRun& m_run;
    std::atomic<std::size_t>& m_total;
    const std::size_t m_cap;
    std::atomic<bool>& m_cut;
    std::atomic<bool>& m_stopped;
    std::vector<std::vector<Open>> m_levels;
    std::array<NumberMask, kNumbers> m_above{};
    std::array<qint8, 10> m_prefix{};
    std::vector<qint8>* m_out = nullptr;
};

CombinationsFound FindByGapRule(int k, const IntervalRows& interval, NumberMask required, NumberMask allowed, int a,
                                int b, std::size_t cap, const ParallelRun& run) {
    CombinationsFound found;
    if (k < 2 || k > CombSizes::Max) {
        found.Completed = true;
        return found;
    }
    b = std::clamp(b, 0, k);
    const int w = std::clamp(a, 0, interval.Count());
    const std::span<const NumberMask> window = interval.Masks().subspan(std::size_t(interval.Count() - w));
    std::atomic<std::size_t> total{0};
    std::atomic<bool> cut{false};
    std::atomic<bool> stopped{false};
    const int items = kNumbers - k + 1;
    run.SetProgressMax(items);
    std::vector<std::vector<qint8>> parts(static_cast<std::size_t>(items));
    std::vector<std::unique_ptr<GapLister>> lanes(std::size_t(run.Lanes()));
    const bool all = run.For(items, [&](int item, int lane) {
        std::unique_ptr<GapLister>& lister = lanes[std::size_t(lane)];
        if (!lister)
            lister = std::make_unique<GapLister>(k, window, required, allowed, b, run, total, cap, cut, stopped);
        lister->Item(item, parts[std::size_t(item)]);
    });
    found.Completed = all && !stopped.load();
    found.Cut = cut.load();
    for (const std::vector<qint8>& part : parts) found.Numbers.insert(found.Numbers.end(), part.begin(), part.end());
    if (found.Cut) found.Numbers.resize(std::min(found.Numbers.size(), cap * std::size_t(k)));
    return found;
}

// Appends a record for every combination found.
void AppendRecords(RecordBatch& batch, const CombinationsFound& found, int k, const IntervalRows& interval,
                   const CombLayout& layout) {
    std::vector<int> numbers(static_cast<std::size_t>(k));
    for (std::size_t c = 0; c < found.Count(k); ++c) {
        for (int i = 0; i < k; ++i) numbers[std::size_t(i)] = found.Numbers[c * std::size_t(k) + std::size_t(i)];
        const std::vector<int16_t> rows = CombinationRows(interval, numbers);
        batch.Append(CountRecord(layout, numbers, rows, interval.FirstDraw(), interval.LastDraw()));
    }
}

}  // namespace

CombinationsFound CombinationsCounted(int k, const IntervalRows& interval, int low, int high, std::size_t cap,
                                      const ParallelRun& run) {
    return Find(k, interval, NumberMask{}, IndexesAbove(-1), low, high, cap, run);
}

CombKMostLeast CombKMostLeastSearch(int k, const IntervalRows& interval, const CombLayout& layout,
                                    const ParallelRun& run) {
    CombKMostLeast out;
    out.Records.Stride = layout.Size;
    const std::optional<BornePair> bornes = ComputeBounds(k, interval, run);
    if (!bornes) return out;
    out.Bornes = *bornes;
    const ParallelRun quiet = run.WithoutProgress();
    std::size_t room = CombKListCap;
    for (const int count : {bornes->Sup, bornes->Inf}) {
        if (count <= 0 || (count == bornes->Inf && bornes->Inf == bornes->Sup)) continue;
        const CombinationsFound found = CombinationsCounted(k, interval, count, count, room, quiet);
        if (!found.Completed) return out;
        out.Cut = out.Cut || found.Cut;
        room -= std::min(room, found.Count(k));
        AppendRecords(out.Records, found, k, interval, layout);
    }
    out.Completed = true;
    return out;
}

CombKBornes CombKBornesSearch(int k, const std::vector<int>& required, const std::vector<int>& inside,
                              const IntervalRows& interval, const CombLayout& layout, int low, int high,
                              const ParallelRun& run) {
    CombKBornes out;
    out.Records.Stride = layout.Size;
    NumberMask mask;
    for (const int n : required) mask.Set(n);
    NumberMask allowed = inside.empty() ? IndexesAbove(-1) : NumberMask{};
    for (const int n : inside) allowed.Set(n);
    const CombinationsFound found = Find(k, interval, mask, allowed, low, high, CombKListCap, run);
    if (!found.Completed) return out;
    out.Cut = found.Cut;
    AppendRecords(out.Records, found, k, interval, layout);
    out.Completed = true;
    return out;
}

CombKBornes CombKEcartsSearch(int k, const std::vector<int>& required, const std::vector<int>& inside,
                              const IntervalRows& interval, const CombLayout& layout, int a, int b,
                              const ParallelRun& run) {
    CombKBornes out;
    out.Records.Stride = layout.Size;
    NumberMask mask;
    for (const int n : required) mask.Set(n);
    NumberMask allowed = inside.empty() ? IndexesAbove(-1) : NumberMask{};
    for (const int n : inside) allowed.Set(n);
    const CombinationsFound found = FindByGapRule(k, interval, mask, allowed, a, b, CombKListCap, run);
    if (!found.Completed) return out;
    out.Cut = found.Cut;
    AppendRecords(out.Records, found, k, interval, layout);
    out.Completed = true;
    return out;
}
