#pragma once

#include "draws/DrawTable.h"
#include "draws/NumberMask.h"

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

// Counts, rows and distances of the searches are signed 16-bit: every one is at most the number
// of draws of the table.
static_assert(DrawRules::DrawCapacity <= std::numeric_limits<int16_t>::max());

// The draws of one interval as a search reads them, copied when the search starts so that the
// worker never looks at the live table: the 70-bit mask of each draw and, per number, the bit
// set of the draws where it came out. Bit b of a number's set is the draw FirstRow() + b.
class IntervalRows {
public:
    IntervalRows() = default;
    // Draws tirageInf..tirageSup (counted from 1), clipped to the draws of the table.
    IntervalRows(const DrawTable& table, int tirageInf, int tirageSup);
    // The given masks as consecutive rows from firstRow (tests and benchmarks).
    explicit IntervalRows(std::vector<NumberMask> masks, int firstRow = 0);

    int Count() const { return static_cast<int>(m_masks.size()); }
    int FirstRow() const { return m_firstRow; }
    int FirstDraw() const { return m_firstRow + 1; }
    int LastDraw() const { return m_firstRow + Count(); }

    const NumberMask& Mask(int i) const { return m_masks[static_cast<size_t>(i)]; }
    std::span<const NumberMask> Masks() const { return m_masks; }

    // 64-bit words of one number's bit set; the bits past Count() are 0.
    int Words() const { return m_words; }
    // The bit set of number index + 1.
    std::span<const uint64_t> Column(int index) const {
        return {m_columns.data() + static_cast<size_t>(index) * static_cast<size_t>(m_words),
                static_cast<size_t>(m_words)};
    }
    // How many draws of the interval hold number index + 1.
    int Outputs(int index) const;

private:
    void BuildColumns();

    int m_firstRow = 0;
    int m_words = 0;
    std::vector<NumberMask> m_masks;
    std::vector<uint64_t> m_columns;
};
