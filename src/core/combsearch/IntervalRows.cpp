#include "combsearch/IntervalRows.h"

#include <algorithm>
#include <bit>

IntervalRows::IntervalRows(const DrawTable& table, int tirageInf, int tirageSup) {
    const int first = std::max(tirageInf, 1) - 1;
    const int last = std::min(tirageSup, table.Count()) - 1;
    m_firstRow = first;
    if (last >= first) {
        m_masks.reserve(static_cast<size_t>(last - first + 1));
        for (int row = first; row <= last; ++row) m_masks.push_back(table.Mask(row));
    }
    BuildColumns();
}

IntervalRows::IntervalRows(std::vector<NumberMask> masks, int firstRow) : m_firstRow(firstRow), m_masks(std::move(masks)) {
    BuildColumns();
}

void IntervalRows::BuildColumns() {
    m_words = (Count() + 63) / 64;
    m_columns.assign(static_cast<size_t>(DrawRules::NumberCount) * static_cast<size_t>(m_words), 0);
    for (int i = 0; i < Count(); ++i) {
        const uint64_t bit = uint64_t{1} << (i & 63);
        const size_t word = static_cast<size_t>(i >> 6);
        m_masks[static_cast<size_t>(i)].ForEach([&](int index) {
            m_columns[static_cast<size_t>(index) * static_cast<size_t>(m_words) + word] |= bit;
        });
    }
}

int IntervalRows::Outputs(int index) const {
    int n = 0;
    for (uint64_t w : Column(index)) n += std::popcount(w);
    return n;
}
