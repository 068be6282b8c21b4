#include "combsearch/CombKSearch.h"

#include "combsearch/CombBounds.h"
#include "draws/DrawTable.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <memory>
#include <mutex>

namespace {

constexpr int kNumbers = DrawRules::NumberCount;

// The numbers whose index is above x (x = -1: all of them).
NumberMask IndexesAbove(int x) {
    NumberMask m;
    for (int i = x + 1; i < kNumbers; ++i) m.Set(i + 1);
    return m;
}

// Each lane takes the combinations that start with one prefix: their two smallest numbers (the
// smallest alone for pairs), so that even the first numbers spread over the lanes.
struct ItemPrefix {
    int first;
    int second;  // -1 for a prefix of one number
    int Size() const { return second < 0 ? 1 : 2; }
    int Last() const { return second < 0 ? first : second; }
};

// The prefixes of the k-combinations, in increasing order of the combinations.
std::vector<ItemPrefix> Prefixes(int k) {
    std::vector<ItemPrefix> items;
    for (int a = 0; a + k <= kNumbers; ++a) {
        if (k < 3) {
            items.push_back({a, -1});
            continue;
        }
        for (int b = a + 1; b + k - 1 <= kNumbers; ++b) items.push_back({a, b});
    }
    return items;
}

uint64_t Choose(int n, int k) {
    if (k < 0 || n < k) return 0;
    uint64_t c = 1;
    for (int i = 1; i <= k; ++i) c = c * uint64_t(n - k + i) / uint64_t(i);
    return c;
}

// The steps of the bar each prefix is worth: its share of all the combinations, out of kListSteps.
constexpr int kListSteps = 10000;
std::vector<int> PrefixSteps(int k, const std::vector<ItemPrefix>& items) {
    std::vector<uint64_t> weight(items.size());
    uint64_t total = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        weight[i] = Choose(kNumbers - 1 - items[i].Last(), k - items[i].Size());
        total += weight[i];
    }
    std::vector<int> steps(items.size());
    uint64_t before = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const uint64_t from = before * kListSteps / std::max<uint64_t>(total, 1);
        before += weight[i];
        steps[i] = int(before * kListSteps / std::max<uint64_t>(total, 1) - from);
    }
    return steps;
}

// What the lanes of one listing share: its rules, its cap, whether a stop ended it, and the last
// prefix it still needs once the prefixes up to it hold more combinations than the cap.
struct Listing {
    int K;
    NumberMask Required;  // numbers every combination holds
    NumberMask Allowed;   // numbers a combination may hold
    const ParallelRun& Run;
    std::size_t Cap;
    std::atomic<bool> Stopped{false};
    std::atomic<int> LastNeeded{INT_MAX};
};

// What both depth-first listers do alike: the prefix in ascending order, the required numbers
// never skipped, the cap and the stop.
class ListerBase {
protected:
    explicit ListerBase(Listing& listing) : m_listing(listing) {
        for (int i = 0; i < kNumbers; ++i) m_above[std::size_t(i)] = IndexesAbove(i) & listing.Allowed;
    }

    // Starts the combinations of prefix number `item`; false when none can hold it.
    bool Begin(int item, const ItemPrefix& prefix, std::vector<qint8>& out) {
        m_item = item;
        m_out = &out;
        m_found = 0;
        m_full = false;
        if (Missed(-1, prefix.first) || !m_listing.Allowed.Has(prefix.first + 1)) return false;
        m_prefix[0] = qint8(prefix.first + 1);
        if (prefix.second < 0) return true;
        if (Missed(prefix.first, prefix.second) || !m_listing.Allowed.Has(prefix.second + 1)) return false;
        m_prefix[1] = qint8(prefix.second + 1);
        return true;
    }
    // This prefix has one combination more than the cap, the earlier ones fill the list, or a
    // stop came.
    bool Done() const {
        return m_full || m_item > m_listing.LastNeeded.load(std::memory_order_relaxed) ||
               m_listing.Stopped.load(std::memory_order_relaxed);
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
    // The prefix completed by number index x. One more than the cap is kept: it tells the list is cut.
    void Emit(int size, int x) {
        m_prefix[std::size_t(size)] = qint8(x + 1);
        m_out->insert(m_out->end(), m_prefix.begin(), m_prefix.begin() + size + 1);
        if (++m_found > m_listing.Cap) m_full = true;
    }

    Listing& m_listing;
    std::array<NumberMask, kNumbers> m_above{};
    std::array<qint8, 10> m_prefix{};
    std::vector<qint8>* m_out = nullptr;
    int m_item = 0;
    std::size_t m_found = 0;
    bool m_full = false;
};

// Depth-first over the numbers in ascending order: the draws of a prefix, each reduced to the
// numbers above its greatest, narrow at every step; a prefix held by fewer than `low` draws ends
// its branch, and the last number is counted for all candidates at once. A low of 0 lists the
// combinations never drawn too.
class Lister : ListerBase {
public:
    Lister(Listing& listing, const IntervalRows& interval, int low, int high)
        : ListerBase(listing), m_interval(interval), m_low(std::max(low, 0)), m_high(high),
          m_levels(std::size_t(listing.K) + 1) {}

    // The combinations of prefix number `item`, into out.
    void Item(int item, const ItemPrefix& prefix, std::vector<qint8>& out) {
        if (!Begin(item, prefix, out)) return;
        std::vector<NumberMask>& rows = m_levels[0];
        rows.clear();
        const NumberMask& above = m_above[std::size_t(prefix.Last())];
        const std::span<const uint64_t> a = m_interval.Column(prefix.first);
        const std::span<const uint64_t> b = m_interval.Column(prefix.Last());
        for (int w = 0; w < m_interval.Words(); ++w)
            for (uint64_t bits = a[std::size_t(w)] & b[std::size_t(w)]; bits; bits &= bits - 1)
                rows.push_back(m_interval.Mask(w * 64 + std::countr_zero(bits)) & above);
        Extend(prefix.Size(), prefix.Last(), 0);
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
                if (!m_listing.Allowed.Has(x + 1) || RequiredAbove(x)) continue;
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

    void Item(int item, const ItemPrefix& prefix, std::vector<qint8>& out) {
        if (!Begin(item, prefix, out)) return;
        std::vector<Open>& rows = m_levels[0];
        rows.clear();
        for (int r = 0; r < int(m_window.size()); ++r) {
            const NumberMask& d = m_window[std::size_t(r)];
            const int hits = (d.Has(prefix.first + 1) ? 1 : 0) + (prefix.second >= 0 && d.Has(prefix.second + 1) ? 1 : 0);
            rows.push_back({r, hits});
        }
        Extend(prefix.Size(), prefix.Last(), 0);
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

// Runs one lister per lane over the prefixes, then joins their lists in order: the first `cap`
// combinations in increasing order, whatever the lanes and their timing. A prefix is dropped
// once the prefixes before it, all done, hold more than the cap.
template <class L, class Make>
CombinationsFound RunListers(int k, NumberMask required, NumberMask allowed, std::size_t cap, const ParallelRun& run,
                             Make&& make) {
    Listing listing{k, required, allowed, run, cap};
    const std::vector<ItemPrefix> items = Prefixes(k);
    const int count = int(items.size());
    const std::vector<int> steps = PrefixSteps(k, items);
    run.SetProgressMax(kListSteps);
    std::vector<std::vector<qint8>> parts(static_cast<std::size_t>(count));
    std::vector<char> finished(static_cast<std::size_t>(count), 0);
    std::mutex mutex;
    int joined = 0;             // prefixes 0 .. joined - 1 are done, and all needed so far
    std::size_t joinedTotal = 0;  // their combinations
    std::vector<std::unique_ptr<L>> lanes(std::size_t(run.Lanes()));
    // The bar moves by each prefix's share, not by one step per prefix.
    const bool all = run.WithoutProgress().For(count, [&](int item, int lane) {
        std::unique_ptr<L>& lister = lanes[std::size_t(lane)];
        if (!lister) lister = make(listing);
        lister->Item(item, items[std::size_t(item)], parts[std::size_t(item)]);
        {
            std::lock_guard lock(mutex);
            finished[std::size_t(item)] = 1;
            // Found so far: the combinations of the prefixes joined, those the list will take.
            const std::size_t before = std::min(joinedTotal, cap);
            while (joined < count && finished[std::size_t(joined)] && joinedTotal <= cap) {
                joinedTotal += parts[std::size_t(joined)].size() / std::size_t(k);
                if (joinedTotal > cap) listing.LastNeeded.store(joined, std::memory_order_relaxed);
                ++joined;
            }
            run.AddFound(int(std::min(joinedTotal, cap) - before));
        }
        run.AddProgress(steps[std::size_t(item)]);
    });
    CombinationsFound found;
    found.Completed = all && !listing.Stopped.load();
    const int last = std::min(listing.LastNeeded.load(), count - 1);
    for (int i = 0; i <= last; ++i)
        found.Numbers.insert(found.Numbers.end(), parts[std::size_t(i)].begin(), parts[std::size_t(i)].end());
    found.Cut = found.Count(k) > cap;
    if (found.Cut) found.Numbers.resize(cap * std::size_t(k));
    return found;
}

CombinationsFound Find(int k, const IntervalRows& interval, NumberMask required, NumberMask allowed, int low,
                       int high, std::size_t cap, const ParallelRun& run) {
    if (k < 2 || k > CombSizes::Max || high < std::max(low, 0)) return CombinationsFound{{}, false, true};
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

// Appends a record for every combination found, built over the lanes of `run`; false when a stop
// came first (the batch is then left as it was).
bool AppendRecords(RecordBatch& batch, const CombinationsFound& found, int k, const IntervalRows& interval,
                   const CombLayout& layout, const ParallelRun& run) {
    constexpr std::size_t kPerItem = 256;
    const std::size_t n = found.Count(k);
    const std::size_t stride = std::size_t(layout.Size);
    const std::size_t start = batch.Words.size();
    const int items = int((n + kPerItem - 1) / kPerItem);
    // Nothing to build still ends the bar.
    run.SetProgressMax(std::max(items, 1));
    if (items == 0) run.AddProgress(1);
    batch.Words.resize(start + n * stride);
    const bool all = run.For(items, [&](int item, int) {
        std::array<int, MaxCombNumbers> numbers{};
        const std::span<const int> comb(numbers.data(), std::size_t(k));
        for (std::size_t c = std::size_t(item) * kPerItem; c < std::min(n, std::size_t(item + 1) * kPerItem); ++c) {
            for (int i = 0; i < k; ++i) numbers[std::size_t(i)] = found.Numbers[c * std::size_t(k) + std::size_t(i)];
            const std::vector<qint16> record = NewCombRecord(layout, comb, CombinationBlock(interval, comb));
            std::copy(record.begin(), record.end(), batch.Words.begin() + std::ptrdiff_t(start + c * stride));
        }
    });
    if (!all) {
        batch.Words.resize(start);
        return false;
    }
    batch.Count += int(n);
    return true;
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
    // The bounds take the first half of the bar, the lists most of the rest, the records its end.
    run.SetProgressMax(CombKSearchSteps);
    TaskProgress phase;
    constexpr int kListsStep = 500;
    const std::optional<BornePair> bornes = ComputeBounds(k, interval, run.Slice(phase, 0, kListsStep));
    if (!bornes) return out;
    out.Bornes = *bornes;
    std::vector<int> targets;
    for (const int count : {bornes->Sup, bornes->Inf})
        if (count > 0 && !(count == bornes->Inf && bornes->Inf == bornes->Sup)) targets.push_back(count);
    const int listSpan = (CombKMostLeastRecordsStep - kListsStep) / std::max<int>(1, int(targets.size()));
    CombinationsFound listed;
    std::size_t room = CombKListCap;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const int count = targets[i];
        const CombinationsFound found =
            CombinationsCounted(k, interval, count, count, room, run.Slice(phase, kListsStep + int(i) * listSpan, listSpan));
        if (!found.Completed) return out;
        out.Cut = out.Cut || found.Cut;
        room -= std::min(room, found.Count(k));
        listed.Numbers.insert(listed.Numbers.end(), found.Numbers.begin(), found.Numbers.end());
    }
    if (!AppendRecords(out.Records, listed, k, interval, layout,
                       run.Slice(phase, CombKMostLeastRecordsStep, CombKSearchSteps - CombKMostLeastRecordsStep)))
        return out;
    out.Completed = true;
    return out;
}

namespace {

// A COMB k list around the validated selection: `required` held by every combination, `inside`
// (unless empty) the only numbers allowed; `find` lists them under those two masks.
template <class FindIn>
CombKBornes SelectionList(int k, const std::vector<int>& required, const std::vector<int>& inside,
                          const IntervalRows& interval, const CombLayout& layout, const ParallelRun& run,
                          FindIn&& find) {
    CombKBornes out;
    out.Records.Stride = layout.Size;
    NumberMask mask;
    for (const int n : required) mask.Set(n);
    NumberMask allowed = inside.empty() ? IndexesAbove(-1) : NumberMask{};
    for (const int n : inside) allowed.Set(n);
    // The listing takes most of the bar, the records its end.
    run.SetProgressMax(CombKSearchSteps);
    TaskProgress phase;
    const CombinationsFound found = find(mask, allowed, run.Slice(phase, 0, CombKRecordsStep));
    if (!found.Completed) return out;
    out.Cut = found.Cut;
    if (!AppendRecords(out.Records, found, k, interval, layout,
                       run.Slice(phase, CombKRecordsStep, CombKSearchSteps - CombKRecordsStep)))
        return out;
    out.Completed = true;
    return out;
}

}  // namespace

CombKBornes CombKBornesSearch(int k, const std::vector<int>& required, const std::vector<int>& inside,
                              const IntervalRows& interval, const CombLayout& layout, int low, int high,
                              const ParallelRun& run) {
    return SelectionList(k, required, inside, interval, layout, run,
                         [&](NumberMask mask, NumberMask allowed, const ParallelRun& part) {
                             return Find(k, interval, mask, allowed, low, high, CombKListCap, part);
                         });
}

CombKBornes CombKEcartsSearch(int k, const std::vector<int>& required, const std::vector<int>& inside,
                              const IntervalRows& interval, const CombLayout& layout, int a, int b,
                              const ParallelRun& run) {
    return SelectionList(k, required, inside, interval, layout, run,
                         [&](NumberMask mask, NumberMask allowed, const ParallelRun& part) {
                             return FindByGapRule(k, interval, mask, allowed, a, b, CombKListCap, part);
                         });
}
