/*
 * Computes per-number statistics over intervals of draws: output and absence counts and row lists,
 * a gap matrix, output positions, multiplier tallies, followers of a number, and gap and run
 * summaries. Each list statistic is a walk that emits (slot, row) pairs in ascending row order;
 * CountWith tallies a walk and BuildWithCounts fills lists allocated at those tallies. Output
 * counts come from CountRows, which adds the rows' bit masks bytewise. GapRuns reduces one sorted
 * row list to run and gap records, NumberGapStats adds the median and most and least frequent
 * gaps, and GapRunStep with GapRunClose build such a record one output at a time.
 */
#include "draws/NumberStats.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kNumbers = DrawRules::NumberCount;
// The low 6 bits of Hi, for numbers 65..70.
constexpr uint64_t kHiBits = (uint64_t{1} << (kNumbers - 64)) - 1;

struct RowRange {
    int begin = 0;  // first row
    int end = 0;    // one past the last row
};

// Draws lo..hi as rows, clipped to [0, limit).
RowRange DrawRange(int lo, int hi, int limit) {
    // Example: lo 1 and hi 100 on 80 rows give rows [0, 80); lo 0 also starts at row 0.
    RowRange r{std::max(lo - 1, 0), std::min(hi, limit)};
    // An inverted or out-of-table interval becomes empty at begin rather than having its end
    // before its begin.
    if (r.end < r.begin) r.end = r.begin;
    return r;
}

// Every kernel is one walk that reports (slot, row) pairs in ascending row order; counting and
// building lists are two sinks over the same walk, so a list is always exactly its count long.
template <class Walk>
NumberCounts CountWith(Walk&& walk) {
    NumberCounts counts{};
    walk([&](int slot, int) { ++counts[static_cast<size_t>(slot)]; });
    return counts;
}

// Spread[v]: the 8 bits of v as 8 bytes of 0 or 1, so that one 64-bit add counts 8 numbers.
constexpr std::array<uint64_t, 256> MakeSpread() {
    std::array<uint64_t, 256> t{};
    for (int v = 0; v < 256; ++v)
        for (int j = 0; j < 8; ++j)
            if (v >> j & 1) t[static_cast<size_t>(v)] |= uint64_t{1} << (8 * j);
    return t;
}
constexpr std::array<uint64_t, 256> kSpread = MakeSpread();

// Outputs of every number over the rows: byte counters per number, emptied every 255 rows.
NumberCounts CountRows(const DrawTable& table, RowRange range) {
    // Nine accumulators of 8 bytes give 72 counters; only the first 70 are numbers.
    std::array<int32_t, 72> total{};
    // A byte counter gains at most one per row, so 255 rows is the most it can take before being
    // flushed into total.
    for (int start = range.begin; start < range.end; start += 255) {
        const int stop = std::min(start + 255, range.end);
        uint64_t acc[9] = {};
        for (int r = start; r < stop; ++r) {
            const NumberMask& m = table.Mask(r);
            // Number n lands in byte (n - 1) % 8 of acc[(n - 1) / 8]: number 10 is bit 9, byte 1
            // of acc[1], and ends in total[9].
            for (int b = 0; b < 8; ++b) acc[b] += kSpread[(m.Lo >> (8 * b)) & 0xFF];
            // Only Hi's low byte can hold numbers (65..70), so one accumulator covers it.
            acc[8] += kSpread[m.Hi & 0xFF];
        }
        for (int b = 0; b < 9; ++b)
            for (int j = 0; j < 8 && 8 * b + j < 72; ++j) total[static_cast<size_t>(8 * b + j)] += static_cast<int32_t>(acc[b] >> (8 * j) & 0xFF);
    }
    NumberCounts counts{};
    // Counts fit int16_t because the table holds at most DrawCapacity (29500) rows.
    for (int i = 0; i < kNumbers; ++i) counts[static_cast<size_t>(i)] = static_cast<int16_t>(total[static_cast<size_t>(i)]);
    return counts;
}

template <class Walk>
NumberListSet BuildWithCounts(int slotCount, const NumberCounts& counts, Walk&& walk) {
    // Each list is allocated once at its count; the walk writes through one cursor per slot.
    std::vector<std::vector<int16_t>> lists(static_cast<size_t>(slotCount));
    // One write pointer per slot; slotCount must not exceed kNumbers, the size of this array.
    std::array<int16_t*, kNumbers> cursor{};
    for (int i = 0; i < slotCount; ++i) {
        lists[static_cast<size_t>(i)].resize(static_cast<size_t>(counts[static_cast<size_t>(i)]));
        cursor[static_cast<size_t>(i)] = lists[static_cast<size_t>(i)].data();
    }
    // Correct only when the walk emits exactly counts[slot] pairs per slot, since each cursor
    // writes into a list sized to that count.
    walk([&](int slot, int row) { *cursor[static_cast<size_t>(slot)]++ = static_cast<int16_t>(row); });
    return NumberListSet(std::move(lists));
}

template <class Walk>
NumberListSet BuildWith(int slotCount, Walk&& walk) {
    // The walk runs twice, once to count and once to fill, so it must give the same pairs both
    // times; its captures are copies of the range and references to the tables.
    return BuildWithCounts(slotCount, CountWith(walk), walk);
}

auto OutputWalk(const DrawTable& table, RowRange range) {
    return [&table, range](auto&& out) {
        // Each number drawn in row r, reported by its index number - 1.
        for (int r = range.begin; r < range.end; ++r) table.Mask(r).ForEach([&](int i) { out(i, r); });
    };
}

auto AbsenceWalk(const DrawTable& table, RowRange range) {
    return [&table, range](auto&& out) {
        for (int r = range.begin; r < range.end; ++r) {
            const NumberMask& m = table.Mask(r);
            // The complement of the mask, with Hi cut to numbers 65..70 so bits past 70 do not
            // count as absences.
            NumberMask absent{~m.Lo, ~m.Hi & kHiBits};
            absent.ForEach([&](int i) { out(i, r); });
        }
    };
}

auto GapCoupleWalk(const GapMatrix& gaps, RowRange range, int gap) {
    return [&gaps, range, gap](auto&& out) {
        for (int r = range.begin; r < range.end; ++r)
            for (int i = 0; i < kNumbers; ++i)
                if (gaps.At(r, i) == gap) out(i, r);
    };
}

auto BrokenGapCoupleWalk(const GapMatrix& gaps, const PositionTable& positions, RowRange range, int gap) {
    return [&gaps, &positions, range, gap](auto&& out) {
        std::array<int, kNumbers> nextRow;
        nextRow.fill(range.begin);
        for (int r = range.begin; r < range.end; ++r) {
            for (int i = 0; i < kNumbers; ++i) {
                const int16_t g = gaps.At(r, i);
                // With gap 0, an unbroken run of outputs starting at range.begin is emitted
                // through nextRow; once the number misses a row, its nextRow stops advancing.
                if (gap == 0 && g == 0 && r == nextRow[static_cast<size_t>(i)]) {
                    nextRow[static_cast<size_t>(i)] = r + 1;
                    out(i, r);
                } else if (g == gap && r + 1 < range.end && r + 1 < positions.Rows() && positions.At(r + 1, i) >= 0) {
                    out(i, r);
                }
            }
        }
    };
}

auto MultiplierWalk(const DrawTable& table, RowRange range) {
    return [&table, range](auto&& out) {
        for (int r = range.begin; r < range.end; ++r) {
            const int slot = MultiplierSlot(table.Row(r).Multiplicateur);
            // Rows with no multiplier (slot -1) are skipped.
            if (slot >= 0) out(slot, r);
        }
    };
}

auto MultiplierAbsenceWalk(const DrawTable& table, RowRange range) {
    return [&table, range](auto&& out) {
        for (int r = range.begin; r < range.end; ++r) {
            const int own = MultiplierSlot(table.Row(r).Multiplicateur);
            // A row with no multiplier adds no absence to any slot.
            if (own < 0) continue;
            for (int s = 0; s < NumberListSet::MultiplierSlots; ++s)
                if (s != own) out(s, r);
        }
    };
}

auto FollowerWalk(const DrawTable& table, RowRange range, const NumberListSet& sortiesBase, int m, int offset) {
    return [&table, range, &sortiesBase, m, offset](auto&& out) {
        // An m outside 1..70 or beyond the output lists gives an empty walk.
        if (m < 1 || m > kNumbers || m > sortiesBase.Slots()) return;
        const std::span<const int16_t> outputs = sortiesBase.List(m - 1);
        auto outRow = [&](int row) { table.Mask(row).ForEach([&](int i) { out(i, row); }); };
        // Offset -100: every row of the range where m did not come out gives all its numbers.
        if (offset == -100) {
            const NumberMask self = [m] { NumberMask x; x.Set(m); return x; }();
            for (int r = range.begin; r < range.end; ++r) {
                const NumberMask& mask = table.Mask(r);
                if (!((mask.Lo & self.Lo) | (mask.Hi & self.Hi))) outRow(r);
            }
            return;
        }
        for (int16_t c : outputs) {
            const int target = c + offset;
            // With a positive offset the output must be at or after range.begin and its target
            // before range.end; otherwise the output must lie before range.end and the target at
            // or after range.begin. Example: m out in rows 10 and 99, offset 1, range [0, 100):
            // row 11 is emitted, row 100 is not.
            if (offset >= 1 ? (c < range.begin || target >= range.end) : (c >= range.end || target < range.begin))
                continue;
            // Ascending outputs give ascending targets, so the pairs keep row order.
            if (target >= 0 && target < table.Count()) outRow(target);
        }
    };
}

}  // namespace

// The slot count is clamped to 0..70.
NumberListSet::NumberListSet(int slotCount) : m_lists(static_cast<size_t>(std::clamp(slotCount, 0, kNumbers))) {}

NumberListSet::NumberListSet(std::vector<std::vector<int16_t>> lists) : m_lists(std::move(lists)) {
    // Lists past the 70th are dropped; each kept list's size becomes its count.
    if (m_lists.size() > static_cast<size_t>(kNumbers)) m_lists.resize(static_cast<size_t>(kNumbers));
    for (size_t i = 0; i < m_lists.size(); ++i) m_count[i] = static_cast<int16_t>(m_lists[i].size());
}

int MultiplierSlot(int32_t value) {
    // Example: 3 gives slot 2, 10 gives slot 5, 0 (no multiplier) gives -1.
    if (value >= 1 && value <= 5) return value - 1;
    return value == 10 ? 5 : -1;
}

NumberRowTable::NumberRowTable(int rows, int16_t fill)
    : m_rows(std::max(rows, 0)), m_cells(static_cast<size_t>(m_rows) * kNumbers, fill) {}

PositionTable BuildOutputPositionTable(const DrawTable& table, int rowCount) {
    // Every cell starts at -1 (number not drawn); the rows are limited to the table's count.
    PositionTable positions(std::clamp(rowCount, 0, table.Count()), int16_t{-1});
    for (int r = 0; r < positions.Rows(); ++r) {
        const DrawRecord& draw = table.Row(r);
        // Cell (row, number - 1) receives the number's place 0..19 in the ascending draw.
        for (int k = 0; k < DrawRules::NumbersPerDraw; ++k) positions.Set(r, draw.Numeros[k] - 1, static_cast<int16_t>(k));
    }
    return positions;
}

GapMatrix BuildGapMatrix(const DrawTable& table, int first, int last) {
    const RowRange range = DrawRange(first, last, table.Count());
    // Rows before range.begin exist in the matrix but are not written here.
    GapMatrix gaps(range.end);
    for (int r = range.begin; r < range.end; ++r) {
        const NumberMask& mask = table.Mask(r);
        for (int i = 0; i < kNumbers; ++i) {
            const int16_t before = r > range.begin ? gaps.At(r - 1, i) : int16_t{0};
            // Example: a number missed in the range's first two rows and drawn in the third gets
            // 1, 2, 0.
            gaps.Set(r, i, mask.Has(i + 1) ? int16_t{0} : static_cast<int16_t>(before + 1));
        }
    }
    return gaps;
}

int FindNumberInDraw(const DrawTable& table, int row, int number) {
    if (row < 0 || row >= table.Count()) return -1;
    const int32_t* numbers = table.Row(row).Numeros;
    // Binary search, which relies on the ascending Numeros that CheckDrawRecord demands.
    int lo = 0, hi = DrawRules::NumbersPerDraw - 1;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        if (numbers[mid] == number) return mid;
        if (numbers[mid] < number) lo = mid + 1;
        else hi = mid - 1;
    }
    return -1;
}

NumberCounts CountOutputs(const DrawTable& table, int rowCount) {
    return CountRows(table, DrawRange(1, rowCount, table.Count()));
}

NumberListSet BuildOutputLists(const DrawTable& table, int rowCount, uint8_t* sortiesBaseConstruites) {
    const RowRange range = DrawRange(1, rowCount, table.Count());
    NumberListSet set = BuildWithCounts(kNumbers, CountRows(table, range), OutputWalk(table, range));
    if (sortiesBaseConstruites) {
        const NumberCounts& c = set.Counts();
        *sortiesBaseConstruites = std::all_of(c.begin(), c.end(), [](int16_t v) { return v > 0; }) ? 1 : 0;
    }
    return set;
}

NumberCounts CountIntervalOutputs(const DrawTable& table, int lo, int hi) {
    return CountRows(table, DrawRange(lo, hi, table.Count()));
}

NumberListSet BuildIntervalOutputLists(const DrawTable& table, int lo, int hi) {
    const RowRange range = DrawRange(lo, hi, table.Count());
    return BuildWithCounts(kNumbers, CountRows(table, range), OutputWalk(table, range));
}

NumberCounts CountAbsences(const DrawTable& table, int lo, int hi) {
    const RowRange range = DrawRange(lo, hi, table.Count());
    NumberCounts counts = CountRows(table, range);
    // Absences are the range's row count minus the outputs.
    for (int16_t& c : counts) c = static_cast<int16_t>(range.end - range.begin - c);
    return counts;
}

NumberListSet BuildAbsenceLists(const DrawTable& table, int lo, int hi) {
    return BuildWith(kNumbers, AbsenceWalk(table, DrawRange(lo, hi, table.Count())));
}

NumberCounts CountGapCouples(const GapMatrix& gaps, int lo, int hi, int gap) {
    return CountWith(GapCoupleWalk(gaps, DrawRange(lo, hi, gaps.Rows()), gap));
}

NumberListSet BuildGapCoupleLists(const GapMatrix& gaps, int lo, int hi, int gap) {
    return BuildWith(kNumbers, GapCoupleWalk(gaps, DrawRange(lo, hi, gaps.Rows()), gap));
}

NumberCounts CountBrokenGapCouples(const GapMatrix& gaps, const PositionTable& positions, int lo, int hi, int gap) {
    return CountWith(BrokenGapCoupleWalk(gaps, positions, DrawRange(lo, hi, gaps.Rows()), gap));
}

NumberListSet BuildBrokenGapCoupleLists(const GapMatrix& gaps, const PositionTable& positions, int lo, int hi, int gap) {
    return BuildWith(kNumbers, BrokenGapCoupleWalk(gaps, positions, DrawRange(lo, hi, gaps.Rows()), gap));
}

std::array<int16_t, 6> CountMultipliers(const DrawTable& table, int rowCount) {
    const NumberCounts all = CountWith(MultiplierWalk(table, DrawRange(1, rowCount, table.Count())));
    std::array<int16_t, 6> counts{};
    // The first six slots hold the multipliers 1 to 5 and 10.
    std::copy_n(all.begin(), counts.size(), counts.begin());
    return counts;
}

NumberListSet BuildMultiplierLists(const DrawTable& table, int rowCount) {
    return BuildWith(NumberListSet::MultiplierSlots, MultiplierWalk(table, DrawRange(1, rowCount, table.Count())));
}

NumberCounts CountMultiplierAbsences(const DrawTable& table, int lo, int hi) {
    NumberCounts counts = CountWith(MultiplierAbsenceWalk(table, DrawRange(lo, hi, table.Count())));
    // The entry just past the six multiplier slots is set to -1.
    counts[NumberListSet::MultiplierSlots] = -1;
    return counts;
}

NumberListSet BuildMultiplierAbsenceLists(const DrawTable& table, int lo, int hi) {
    NumberListSet set =
        BuildWith(NumberListSet::MultiplierSlots, MultiplierAbsenceWalk(table, DrawRange(lo, hi, table.Count())));
    set.MarkMultiplierAbsences();
    return set;
}

NumberCounts CountFollowers(const DrawTable& table, int lo, int hi, const NumberListSet& sortiesBase, int m, int offset) {
    return CountWith(FollowerWalk(table, DrawRange(lo, hi, table.Count()), sortiesBase, m, offset));
}

NumberListSet BuildFollowerLists(const DrawTable& table, int lo, int hi, const NumberListSet& sortiesBase, int m,
                                 int offset) {
    return BuildWith(kNumbers, FollowerWalk(table, DrawRange(lo, hi, table.Count()), sortiesBase, m, offset));
}

bool ByCountThenGapDesc(const GapCount& a, const GapCount& b) {
    // Higher count first; on equal counts the larger gap first. Both tests are strict, so the
    // comparison can drive std::sort.
    return a.Count > b.Count || (a.Count == b.Count && a.Gap > b.Gap);
}

bool ByCountThenGapAsc(const GapCount& a, const GapCount& b) {
    // As above, but the smaller gap comes first on equal counts.
    return a.Count > b.Count || (a.Count == b.Count && a.Gap < b.Gap);
}

namespace {

// Records a run of length s that ended at draw e; nextDraw is the draw of the output that
// follows it (a run of length 1 ties on the draw where the next run starts).
void RecordRun(GapRunResult& r, int s, int e, int nextDraw) {
    if (s > r.SuiteMax) {
        r.SuiteMax = static_cast<int16_t>(s);
        r.NbSuiteMax = 1;
        r.TirageSuiteMax = static_cast<int16_t>(e);
    } else if (s == r.SuiteMax) {
        ++r.NbSuiteMax;
        // A tie counts once more and moves the draw to the latest run.
        r.TirageSuiteMax = static_cast<int16_t>(r.SuiteMax == 1 ? nextDraw : e);
    }
}

void RecordGap(GapRunResult& r, int g, int draw) {
    if (g > r.EcartMax) {
        r.EcartMax = static_cast<int16_t>(g);
        r.NbEcartMax = 1;
        r.TirageEcartMax = static_cast<int16_t>(draw);
    } else if (g == r.EcartMax) {
        ++r.NbEcartMax;
        // A tie on the longest gap counts once more and moves its draw to the latest.
        r.TirageEcartMax = static_cast<int16_t>(draw);
    }
}

// Steps 1 to 6 of the gap statistics; gapCounts (when given) receives the completed gaps.
GapRunResult GapRuns(std::span<const int16_t> outputs, int loRow, int hiRow, std::vector<int32_t>* gapCounts,
                     int32_t* sum) {
    GapRunResult r;
    // The record starts as one output in a run of 1; an empty range turns that to 0 below.
    r.Suite = 1;
    r.SuiteMax = 1;
    r.NbEcartMax = 1;
    r.NbSuiteMax = 1;
    auto it = std::lower_bound(outputs.begin(), outputs.end(), loRow);
    int prev = -1;
    // No output inside loRow..hiRow: the whole range is one open gap starting at loRow.
    if (it == outputs.end() || *it > hiRow) {
        prev = loRow;
        r.Suite = 0;
        r.SuiteMax = 0;
        r.TirageSuiteMax = 0;
    }
    int32_t total = 0;
    int taken = 0;
    auto addGap = [&](int g) {
        total += g;
        if (gapCounts) {
            if (static_cast<size_t>(g) >= gapCounts->size()) gapCounts->resize(static_cast<size_t>(g) + 1, 0);
            ++(*gapCounts)[static_cast<size_t>(g)];
        }
    };
    // Run by run: an output after a gap, then the outputs that follow it at once (gaps of 0).
    int32_t zeros = 0;
    const auto stop = std::upper_bound(it, outputs.end(), hiRow);
    while (it != stop) {
        const int t = *it;
        if (taken == 0) {
            // The first gap counts the rows from loRow before the output; draws are stored counted
            // from 1, hence t + 1.
            const int g = t - loRow;
            r.EcartPrec = static_cast<int16_t>(g);
            r.EcartMax = static_cast<int16_t>(g);
            r.TirageSuiteMax = static_cast<int16_t>(t + 1);
            r.TirageEcartMax = static_cast<int16_t>(t + 1);
            addGap(g);
        } else {
            // prev is the row after the previous run, so g counts the rows between the two runs.
            const int g = t - prev;
            addGap(g);
            r.EcartPrec = static_cast<int16_t>(g);
            RecordRun(r, r.Suite, prev, t + 1);
            r.SuitePrec = r.Suite;
            r.Suite = 1;
            RecordGap(r, g, t + 1);
        }
        int last = t;
        ++it;
        ++taken;
        while (it != stop && *it == last + 1) {
            ++last;
            ++it;
        }
        const int more = last - t;
        taken += more;
        // Each extra output of a run is a completed gap of 0; they are tallied here and added to
        // gapCounts at the end.
        zeros += more;
        r.Suite = static_cast<int16_t>(r.Suite + more);
        // prev is the row after the run, which is also the run's last draw counted from 1.
        prev = last + 1;
    }
    if (gapCounts && zeros > 0) {
        if (gapCounts->empty()) gapCounts->resize(1, 0);
        (*gapCounts)[0] += zeros;
    }
    r.NbSorties = static_cast<int16_t>(taken);
    // The open gap runs from prev to hiRow. Example: outputs 2, 3 and 7 with rows 0..9 give gaps 2
    // and 3, one zero gap, a run of 2 recorded at draw 4, and Ecart 10 - 8 = 2.
    r.Ecart = static_cast<int16_t>(hiRow + 1 - prev);
    if (r.Ecart == 0) {
        if (r.Suite > 1) RecordRun(r, r.Suite, prev, hiRow + 1);
    } else {
        r.SuitePrec = r.Suite;
        if (r.Suite > 1) RecordRun(r, r.Suite, prev, prev);
        r.Suite = 0;
        // An empty range records its gap at draw 0.
        RecordGap(r, r.Ecart, prev == loRow && taken == 0 ? 0 : prev);
    }
    // Zero gaps add nothing, so the sum is that of the nonzero completed gaps.
    if (sum) *sum = total;
    return r;
}

}  // namespace

NumberGapResult NumberGapStats(std::span<const int16_t> outputs, int loRow, int hiRow) {
    NumberGapResult result;
    if (hiRow < loRow) return result;
    std::vector<int32_t> counts;  // counts[g]: completed gaps of length g
    int32_t sum = 0;
    // NumberGapResult extends GapRunResult; this fills the base part.
    static_cast<GapRunResult&>(result) = GapRuns(outputs, loRow, hiRow, &counts, &sum);
    result.SommeEcarts = sum;
    result.EcartPlus = 0;
    result.EcartMoins = -1;
    const int ecart = result.Ecart;
    // With no outputs only the open gap exists, so it serves as median and as both extremes.
    if (result.NbSorties == 0) {
        result.EcartMedian = ecart;
        result.EcartPlus = result.EcartMoins = static_cast<int16_t>(ecart);
        return result;
    }

    const int c = result.NbSorties;
    // Walks the cumulative counts; each output closes one gap, so the counts total NbSorties and
    // every k up to c is found.
    auto kth = [&](int k) {  // the k-th smallest completed gap, k from 1
        int running = 0;
        for (size_t g = 0; g < counts.size(); ++g) {
            running += counts[g];
            if (running >= k) return static_cast<int>(g);
        }
        return static_cast<int>(counts.size()) - 1;
    };
    // Example: completed gaps 0, 2 and 3 give median 2; with an even count, gaps 1 and 4 give 2.5.
    result.EcartMedian = c % 2 == 1 ? kth((c + 1) / 2) : (kth(c / 2) + kth(c / 2 + 1)) / 2.0;

    // Most frequent gaps; the one nearest the truncated median, the larger on a tie.
    const int32_t top = *std::max_element(counts.begin(), counts.end());
    const int target = static_cast<int>(result.EcartMedian);
    int best = -1;
    for (int g = static_cast<int>(counts.size()) - 1; g >= 0; --g) {
        if (counts[static_cast<size_t>(g)] != top) continue;
        // Scanning down from the largest gap with a strict test keeps the larger gap on a tie.
        // With gaps 0, 2 and 3 once each and median 2, EcartPlus is 2.
        if (best < 0 || std::abs(g - target) < std::abs(best - target)) best = g;
    }
    result.EcartPlus = static_cast<int16_t>(best);

    // Gap values never completed, weighted by how many gaps went past them.
    const int maxKey = static_cast<int>(counts.size()) - 1;
    const int limit = std::max(ecart, maxKey);
    int32_t above = 0;  // completed gaps greater than g
    int bestValue = -1;
    int32_t bestWeight = -1;
    std::vector<int32_t> greater(static_cast<size_t>(limit) + 2, 0);
    for (int g = maxKey; g >= 0; --g) {
        greater[static_cast<size_t>(g)] = above;
        above += counts[static_cast<size_t>(g)];
    }
    for (int g = 0; g <= limit; ++g) {
        if (g <= maxKey && counts[static_cast<size_t>(g)] > 0) continue;
        // A value never completed weighs the completed gaps longer than it, plus 1 when the open
        // gap has reached it. With gaps 0, 2, 3 and Ecart 2, value 1 weighs 2 + 1 = 3 and becomes
        // EcartMoins.
        const int32_t weight = (g <= maxKey ? greater[static_cast<size_t>(g)] : 0) + (g != 0 && ecart != 0 && ecart >= g ? 1 : 0);
        // Strict test: on equal weights the smaller value stays.
        if (weight > bestWeight) {
            bestWeight = weight;
            bestValue = g;
        }
    }
    if (bestValue >= 0) {
        result.EcartMoins = static_cast<int16_t>(bestValue);
    } else {
        // Every value up to the largest was completed: the least frequent gap, the smaller on a tie.
        int least = -1;
        for (int g = 0; g <= maxKey; ++g)
            if (counts[static_cast<size_t>(g)] > 0 && (least < 0 || counts[static_cast<size_t>(g)] < counts[static_cast<size_t>(least)]))
                least = g;
        result.EcartMoins = static_cast<int16_t>(least);
    }
    return result;
}

NumberGapResult NumberGapStats(const NumberListSet& lists, int index, int loRow, int hiRow) {
    // An index outside the lists gives a default result.
    if (index < 0 || index >= lists.Slots()) return {};
    return NumberGapStats(lists.List(index), loRow, hiRow);
}

GapRunResult GapRunStatsFull(const NumberListSet& lists, int index, int limitRow) {
    if (index < 0 || index >= lists.Slots() || limitRow < 0) return {};
    // Rows 0..limitRow, with neither gap counts nor sum.
    return GapRuns(lists.List(index), 0, limitRow, nullptr, nullptr);
}

void GapRunStep(GapRunState& s, int row, int lo) {
    // Dernier -1 means no output yet; the first gap is measured from row lo - 1.
    if (s.Dernier == -1) {
        const int g = row - (lo - 1);
        s.EcartPrec = static_cast<int16_t>(g);
        s.EcartMax = static_cast<int16_t>(g);
        // These counters are incremented rather than set, so the state's starting values carry
        // into them.
        ++s.NbEcartMax;
        s.TirageEcartMax = static_cast<int16_t>(row + 1);
        s.SuiteMax = 1;
        s.Suite = 1;
        ++s.NbSuiteMax;
        s.TirageSuiteMax = static_cast<int16_t>(row + 1);
    } else {
        // prev is the row right after the last output, so g counts the rows between them.
        const int prev = s.Dernier + 1;
        const int g = row - prev;
        if (g == 0) {
            // A consecutive output lengthens the run and records no gap.
            ++s.Suite;
        } else {
            s.EcartPrec = static_cast<int16_t>(g);
            if (s.Suite > s.SuiteMax) {
                s.SuiteMax = s.Suite;
                s.NbSuiteMax = 1;
                s.TirageSuiteMax = static_cast<int16_t>(prev);
            } else if (s.Suite == s.SuiteMax) {
                ++s.NbSuiteMax;
                // As in RecordRun, a tie on runs of length 1 takes this output's draw.
                s.TirageSuiteMax = static_cast<int16_t>(s.SuiteMax == 1 ? row + 1 : prev);
            }
            s.SuitePrec = s.Suite;
            s.Suite = 1;
            if (g > s.EcartMax) {
                s.EcartMax = static_cast<int16_t>(g);
                s.NbEcartMax = 1;
                s.TirageEcartMax = static_cast<int16_t>(row + 1);
            } else if (g == s.EcartMax) {
                ++s.NbEcartMax;
                s.TirageEcartMax = static_cast<int16_t>(row + 1);
            }
        }
    }
    // Rows must come in ascending order, as each step measures from Dernier.
    s.Dernier = static_cast<int16_t>(row);
    ++s.NbSorties;
}

void GapRunClose(GapRunState& s, int hi, int lo) {
    const int dernier = s.Dernier;
    // Example: lo 1, hi 10 and the last output at row 7 give an open gap of 10 - 8 = 2.
    const int gap = dernier == -1 ? hi - (lo - 1) : hi - (dernier + 1);
    s.Ecart = static_cast<int16_t>(gap);
    auto closeRun = [&](int draw) {
        if (s.Suite > s.SuiteMax) {
            s.SuiteMax = s.Suite;
            s.NbSuiteMax = 1;
            s.TirageSuiteMax = static_cast<int16_t>(draw);
        } else if (s.Suite == s.SuiteMax) {
            // Unlike RecordRun, a tie on runs of length 1 moves the draw without counting again.
            if (s.SuiteMax != 1) ++s.NbSuiteMax;
            s.TirageSuiteMax = static_cast<int16_t>(draw);
        }
    };
    // The last output is at hi: the run is recorded there and no gap is added.
    if (gap == 0) {
        closeRun(hi);
        return;
    }
    s.SuitePrec = s.Suite;
    closeRun(dernier + 1);
    s.Suite = 0;
    if (gap > s.EcartMax) {
        s.EcartMax = static_cast<int16_t>(gap);
        s.NbEcartMax = 1;
        // With no output, dernier + 1 is 0, so the gap is recorded at draw 0.
        s.TirageEcartMax = static_cast<int16_t>(dernier + 1);
    } else if (gap == s.EcartMax) {
        ++s.NbEcartMax;
        s.TirageEcartMax = static_cast<int16_t>(dernier + 1);
    }
}
