#include "combsearch/SearchKernels.h"

#include <algorithm>
#include <bit>

GapRunResult GapRunStats(std::span<const int16_t> rows, int low, int high) {
    GapRunState state;
    for (int16_t row : rows) GapRunStep(state, row, low);
    GapRunClose(state, high, low);
    return state;
}

namespace {

int PopcountAnd(std::span<const uint64_t> a, std::span<const uint64_t> b) {
    int n = 0;
    for (size_t w = 0; w < a.size(); ++w) n += std::popcount(a[w] & b[w]);
    return n;
}

void AppendRows(const IntervalRows& interval, int a, int b, std::vector<int16_t>& out) {
    const std::span<const uint64_t> ca = interval.Column(a);
    const std::span<const uint64_t> cb = interval.Column(b);
    for (size_t w = 0; w < ca.size(); ++w)
        for (uint64_t bits = ca[w] & cb[w]; bits; bits &= bits - 1)
            out.push_back(static_cast<int16_t>(interval.FirstRow() + static_cast<int>(w) * 64 + std::countr_zero(bits)));
}

}  // namespace

int PairCount(const IntervalRows& interval, int a, int b) {
    return PopcountAnd(interval.Column(a), interval.Column(b));
}

std::vector<int16_t> PairRows(const IntervalRows& interval, int a, int b) {
    std::vector<int16_t> rows;
    AppendRows(interval, a, b, rows);
    return rows;
}

void CountPairsWith(const IntervalRows& interval, int index, PaireCounts& counts) {
    counts.fill(0);
    for (int j = index + 1; j < DrawRules::NumberCount; ++j)
        counts[static_cast<size_t>(j)] = static_cast<int16_t>(PairCount(interval, index, j));
}

void CollectPairDraws(const IntervalRows& interval, int index, PaireCounts& counts, PairLists& pairLists) {
    counts.fill(0);
    for (int j = 0; j < DrawRules::NumberCount; ++j) {
        std::vector<int16_t>& list = pairLists[static_cast<size_t>(j)];
        list.clear();
        if (j <= index) continue;
        AppendRows(interval, index, j, list);
        counts[static_cast<size_t>(j)] = static_cast<int16_t>(list.size());
    }
}

void CountCommonWithDraw(const IntervalRows& whole, const DrawRecord& draw, int index, int pos, int d,
                         std::array<int16_t, DrawRules::NumbersPerDraw>& counts) {
    counts.fill(0);
    // Rows of `whole` that are draws 1..d.
    const int limit = std::clamp(d - whole.FirstRow(), 0, whole.Count());
    const size_t fullWords = static_cast<size_t>(limit / 64);
    const uint64_t lastMask = (limit % 64) ? (uint64_t{1} << (limit % 64)) - 1 : 0;
    const std::span<const uint64_t> mine = whole.Column(index);
    for (int s = pos + 1; s < DrawRules::NumbersPerDraw; ++s) {
        const int other = draw.Numeros[s] - 1;
        if (other < 0 || other >= DrawRules::NumberCount) continue;
        const std::span<const uint64_t> col = whole.Column(other);
        int n = 0;
        for (size_t w = 0; w < fullWords; ++w) n += std::popcount(mine[w] & col[w]);
        if (lastMask) n += std::popcount(mine[fullWords] & col[fullWords] & lastMask);
        counts[static_cast<size_t>(s)] = static_cast<int16_t>(n);
    }
}

void ListCommonWithDraw(const IntervalRows& interval, std::span<const int> selection, int pos, PairLists& outLists,
                        PaireCounts& counts) {
    counts.fill(0);
    for (std::vector<int16_t>& list : outLists) list.clear();
    const int a = selection[static_cast<size_t>(pos)] - 1;
    for (size_t m = static_cast<size_t>(pos) + 1; m < selection.size(); ++m) {
        AppendRows(interval, a, selection[m] - 1, outLists[m]);
        counts[m] = static_cast<int16_t>(outLists[m].size());
    }
}

DistanceTable::DistanceTable(int rows)
    : m_rows(rows), m_cells(static_cast<size_t>(rows) * DrawRules::NumberCount, 0) {}

DistanceTable BuildWindowGaps(const DrawTable& table, int rowCount) {
    rowCount = std::clamp(rowCount, 0, table.Count());
    DistanceTable out(rowCount);
    for (int index = 0; index < DrawRules::NumberCount; ++index) {
        int next = rowCount;  // the next output after the row being filled; rowCount = none
        for (int r = rowCount - 1; r >= 0; --r) {
            const int v = next - r;
            const bool drawn = table.Mask(r).Has(index + 1);
            out.Set(r, index, static_cast<int16_t>(drawn ? v : -v));
            if (drawn) next = r;
        }
    }
    return out;
}

DistanceTable BuildNextOccurrenceTable(const DrawTable& table, int rowCount) {
    rowCount = std::clamp(rowCount, 0, table.Count());
    DistanceTable out(rowCount);
    for (int index = 0; index < DrawRules::NumberCount; ++index) {
        int previous = -1;  // the last output before the row being filled; -1 = none
        for (int r = 0; r < rowCount; ++r) {
            const int v = r - previous;
            const bool drawn = table.Mask(r).Has(index + 1);
            out.Set(r, index, static_cast<int16_t>(drawn ? v : -v));
            if (drawn) previous = r;
        }
    }
    return out;
}
