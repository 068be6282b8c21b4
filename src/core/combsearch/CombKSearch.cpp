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

// What the lanes of one listing share: its rules, its count against the cap, and whether a cut or
// a stop ended it.
struct Listing {
    int K;
    NumberMask Required;  // numbers every combination holds
    NumberMask Allowed;   // numbers a combination may hold
    const ParallelRun& Run;
    std::size_t Cap;
    std::atomic<std::size_t> Total{0};
    std::atomic<bool> Cut{false};
    std::atomic<bool> Stopped{false};
};

// What both depth-first listers do alike: the prefix in ascending order, the required numbers
// never skipped, the cap and the stop.
class ListerBase {
protected:
    explicit ListerBase(Listing& listing) : m_listing(listing) {
        for (int i = 0; i < kNumbers; ++i) m_above[std::size_t(i)] = IndexesAbove(i) & listing.Allowed;
    }

    // Starts the combinations whose smallest number has index `first`; false when none can.
    bool Begin(int first, std::vector<qint8>& out) {
        m_out = &out;
        if (Missed(-1, first) || !m_listing.Allowed.Has(first + 1)) return false;
        m_prefix[0] = qint8(first + 1);
        return true;
    }
    bool Done() const {
        return m_listing.Cut.load(std::memory_order_relaxed) || m_listing.Stopped.load(std::memory_order_relaxed);
    }
    // Done, or a stop asked for now (it ends every lane).
    bool Ending() {
        if (Done()) return true;
        if (!m_listing.Run.StopRequested()) return false;
        m_listing.Stopped.store(true, std::memory_order_relaxed);
        return true;
    }
    // A required number between last (excluded) and x (excluded) would be skipped by choosing x.
    bool Missed(int last, int x) const {
        for (int i = last + 1; i < x; ++i)
            if (m_listing.Required.Has(i + 1)) return true;
        return false;
    }
    // Required numbers above x.
    bool RequiredAbove(int x) const { return (m_listing.Required & m_above[std::size_t(x)]).Size() > 0; }
    // The prefix completed by number index x.
    void Emit(int size, int x) {
        m_prefix[std::size_t(size)] = qint8(x + 1);
        if (m_listing.Total.fetch_add(1, std::memory_order_relaxed) >= m_listing.Cap) {
            m_listing.Cut.store(true, std::memory_order_relaxed);
            return;
        }
        m_out->insert(m_out->end(), m_prefix.begin(), m_prefix.begin() + size + 1);
    }

    Listing& m_listing;
    std::array<NumberMask, kNumbers> m_above{};
    std::array<qint8, 10> m_prefix{};
    std::vector<qint8>* m_out = nullptr;
};

// Depth-first over the numbers in ascending order: the draws of a prefix, each reduced to the
// numbers above its greatest, narrow at every step; a prefix held by fewer than `low` draws ends
// its branch, and the last number is counted for all candidates at once.
class Lister : ListerBase {
public:
    Lister(Listing& listing, const IntervalRows& interval, int low, int high)
        : ListerBase(listing), m_interval(interval), m_low(std::max(low, 1)), m_high(high),
          m_levels(std::size_t(listing.K) + 1) {}

    // The combinations whose smallest number has index `first`, into out.
    void Item(int first, std::vector<qint8>& out) {
        if (!Begin(first, out)) return;
        std::vector<NumberMask>& rows = m_levels[0];
        rows.clear();
        const std::span<const uint64_t> col = m_interval.Column(first);
        for (int w = 0; w < m_interval.Words(); ++w)
            for (uint64_t bits = col[std::size_t(w)]; bits; bits &= bits - 1)
                rows.push_back(m_interval.Mask(w * 64 + std::countr_zero(bits)) & m_above[std::size_t(first)]);
        Extend(1, first, 0);
    }

private:
    void Extend(int size, int last, int level) {
        if (Ending()) return;
        const int k = m_listing.K;
        const std::vector<NumberMask>& rows = m_levels[std::size_t(level)];
        if (int(rows.size()) < m_low) return;
        if (size == k - 1) {
            std::array<int, kNumbers> counts{};
            for (const NumberMask& row : rows) row.ForEach([&](int index) { ++counts[std::size_t(index)]; });
            for (int x = last + 1; x < kNumbers && !Done(); ++x) {
                if (Missed(last, x)) break;
                if (RequiredAbove(x)) continue;
                const int c = counts[std::size_t(x)];
                if (c >= m_low && c <= m_high) Emit(size, x);
            }
            return;
        }
        std::vector<NumberMask>& next = m_levels[std::size_t(level) + 1];
        for (int x = last + 1; kNumbers - 1 - x >= k - size - 1; ++x) {
            if (Missed(last, x)) break;
            if (!m_listing.Allowed.Has(x + 1)) continue;
            next.clear();
            for (const NumberMask& row : rows)
                if (row.Has(x + 1)) next.push_back(row & m_above[std::size_t(x)]);
            m_prefix[std::size_t(size)] = qint8(x + 1);
            Extend(size + 1, x, level + 1);
            if (Done()) return;
        }
    }

    const IntervalRows& m_interval;
    const int m_low;
    const int m_high;
    std::vector<std::vector<NumberMask>> m_levels;
};

// Depth-first like Lister, for the gap rule: a combination is selected when none of the window's
// draws (the interval's last `a`) holds exactly `b` of its numbers. Each level keeps only the draws
// that can still end at b; a draw forced to end at b ends the branch, and the last number is
// chosen for all candidates at once.
class GapLister : ListerBase {
public:
    GapLister(Listing& listing, std::span<const NumberMask> window, int b)
        : ListerBase(listing), m_window(window), m_b(b), m_levels(std::size_t(listing.K) + 1) {}

    void Item(int first, std::vector<qint8>& out) {
        if (!Begin(first, out)) return;
        std::vector<Open>& rows = m_levels[0];
        rows.clear();
        for (int r = 0; r < int(m_window.size()); ++r)
            rows.push_back({r, m_window[std::size_t(r)].Has(first + 1) ? 1 : 0});
        Extend(1, first, 0);
    }

private:
    struct Open {
        int row;
        int hits;
    };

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
        if (Ending()) return;
        const int k = m_listing.K;
        std::vector<Open>& rows = m_levels[std::size_t(level)];
        const NumberMask& pool = m_above[std::size_t(last)];
        if (!Filter(rows, k - size, pool)) return;
        if (size == k - 1) {
            // A draw at b needs the last number in it; one at b - 1 needs it outside.
            NumberMask candidates = pool;
            for (const Open& o : rows) {
                const NumberMask& d = m_window[std::size_t(o.row)];
                if (o.hits == m_b) candidates = candidates & d;
                else if (o.hits == m_b - 1) candidates = candidates & NumberMask{~d.Lo, ~d.Hi};
            }
            candidates.ForEach([&](int x) {
                if (!Done() && !Missed(last, x) && !RequiredAbove(x)) Emit(size, x);
            });
            return;
        }
        std::vector<Open>& next = m_levels[std::size_t(level) + 1];
        for (int x = last + 1; kNumbers - 1 - x >= k - size - 1; ++x) {
            if (Missed(last, x)) break;
            if (!m_listing.Allowed.Has(x + 1)) continue;
            next.clear();
            for (const Open& o : rows) next.push_back({o.row, o.hits + (m_window[std::size_t(o.row)].Has(x + 1) ? 1 : 0)});
            m_prefix[std::size_t(size)] = qint8(x + 1);
            Extend(size + 1, x, level + 1);
            if (Done()) return;
        }
    }

    const std::span<const NumberMask> m_window;
    const int m_b;
    std::vector<std::vector<Open>> m_levels;
};

// Runs one lister per lane over the smallest numbers, then joins their lists in order.
template <class L, class Make>
CombinationsFound RunListers(int k, NumberMask required, NumberMask allowed, std::size_t cap, const ParallelRun& run,
                             Make&& make) {
    Listing listing{k, required, allowed, run, cap};
    const int items = kNumbers - k + 1;  // the smallest number
    run.SetProgressMax(items);
    std::vector<std::vector<qint8>> parts(static_cast<std::size_t>(items));
    std::vector<std::unique_ptr<L>> lanes(std::size_t(run.Lanes()));
    const bool all = run.For(items, [&](int item, int lane) {
        std::unique_ptr<L>& lister = lanes[std::size_t(lane)];
        if (!lister) lister = make(listing);
        lister->Item(item, parts[std::size_t(item)]);
    });
    CombinationsFound found;
    found.Completed = all && !listing.Stopped.load();
    found.Cut = listing.Cut.load();
    for (const std::vector<qint8>& part : parts) found.Numbers.insert(found.Numbers.end(), part.begin(), part.end());
    // The lanes reach the cap in no set order: a cut list holds `cap` of the combinations.
    if (found.Cut) found.Numbers.resize(std::min(found.Numbers.size(), cap * std::size_t(k)));
    return found;
}

CombinationsFound Find(int k, const IntervalRows& interval, NumberMask required, NumberMask allowed, int low,
                       int high, std::size_t cap, const ParallelRun& run) {
    if (k < 2 || k > CombSizes::Max || high < std::max(low, 1) || interval.Count() == 0)
        return CombinationsFound{{}, false, true};
    return RunListers<Lister>(k, required, allowed, cap, run, [&](Listing& listing) {
        return std::make_unique<Lister>(listing, interval, low, high);
    });
}

CombinationsFound FindByGapRule(int k, const IntervalRows& interval, NumberMask required, NumberMask allowed, int a,
                                int b, std::size_t cap, const ParallelRun& run) {
    if (k < 2 || k > CombSizes::Max) return CombinationsFound{{}, false, true};
    const int w = std::clamp(a, 0, interval.Count());
    const std::span<const NumberMask> window = interval.Masks().subspan(std::size_t(interval.Count() - w));
    return RunListers<GapLister>(k, required, allowed, cap, run, [&](Listing& listing) {
        return std::make_unique<GapLister>(listing, window, std::clamp(b, 0, k));
    });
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

namespace {

// A COMB k list around the validated selection: `required` held by every combination, `inside`
// (unless empty) the only numbers allowed; `find` lists them under those two masks.
template <class FindIn>
CombKBornes SelectionList(int k, const std::vector<int>& required, const std::vector<int>& inside,
                          const IntervalRows& interval, const CombLayout& layout, FindIn&& find) {
    CombKBornes out;
    out.Records.Stride = layout.Size;
    NumberMask mask;
    for (const int n : required) mask.Set(n);
    NumberMask allowed = inside.empty() ? IndexesAbove(-1) : NumberMask{};
    for (const int n : inside) allowed.Set(n);
    const CombinationsFound found = find(mask, allowed);
    if (!found.Completed) return out;
    out.Cut = found.Cut;
    AppendRecords(out.Records, found, k, interval, layout);
    out.Completed = true;
    return out;
}

}  // namespace

CombKBornes CombKBornesSearch(int k, const std::vector<int>& required, const std::vector<int>& inside,
                              const IntervalRows& interval, const CombLayout& layout, int low, int high,
                              const ParallelRun& run) {
    return SelectionList(k, required, inside, interval, layout, [&](NumberMask mask, NumberMask allowed) {
        return Find(k, interval, mask, allowed, low, high, CombKListCap, run);
    });
}

CombKBornes CombKEcartsSearch(int k, const std::vector<int>& required, const std::vector<int>& inside,
                              const IntervalRows& interval, const CombLayout& layout, int a, int b,
                              const ParallelRun& run) {
    return SelectionList(k, required, inside, interval, layout, [&](NumberMask mask, NumberMask allowed) {
        return FindByGapRule(k, interval, mask, allowed, a, b, CombKListCap, run);
    });
}
