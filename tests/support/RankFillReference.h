#pragma once

// Two references for the rank computation of a combination record, written from the
// definitions: the jump scan over the forward distance table with the step and close functions
// of a block built row by row, and a full scan that lists each match count's rows and takes the
// gap and run statistics of that list.

#include "comblists/CombRecord.h"
#include "combsearch/RankFill.h"
#include "combsearch/SearchKernels.h"
#include "draws/DrawTable.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace rankref {

// While a block is built, its Ecart holds the last row with an occurrence (-1 before the first).
inline void GapRunMaxStep(CombRank& b, int row, int low) {
    if (b.Ecart == -1) {
        b.EcartMax = qint16(row - (low - 1));
        b.SuiteMax = 1;
        b.Suite = 1;
    } else {
        const int g = row - (b.Ecart + 1);
        if (g == 0) {
            b.Suite = qint16(b.Suite + 1);
        } else {
            b.SuiteMax = std::max(b.SuiteMax, b.Suite);
            b.Suite = 1;
            b.EcartMax = qint16(std::max<int>(b.EcartMax, g));
        }
    }
    b.Ecart = qint16(row);
    b.NbFois = qint16(b.NbFois + 1);
}

inline void GapRunMaxClose(CombRank& b, int high, int low) {
    const int g = b.Ecart == -1 ? high - (low - 1) : high - (b.Ecart + 1);
    b.SuiteMax = std::max(b.SuiteMax, b.Suite);
    if (g != 0) {
        b.Suite = 0;
        b.EcartMax = qint16(std::max<int>(b.EcartMax, g));
    }
    b.Ecart = qint16(g);
}

// The jump scan of one record over draws inf..sup of the table, `gaps` being the forward distance
// table of the whole table. Rows are visited one by one in storage mode 2; otherwise the scan goes
// on at the row where the j-th nearest next output falls (j: the lowest counted match count).
inline void JumpScan(const CombLayout& layout, const RankFillPlan& plan, const DistanceTable& gaps, int inf, int sup,
                     std::span<qint16> record) {
    if (!plan.Computes) return;
    std::array<CombRank, MaxCombNumbers + 1> blocks{};
    int j = layout.K;
    for (int h = layout.K; h >= 0; --h)
        if (plan.Counts(h)) j = h;
    const bool everyRow = layout.Mode == ModeStockage::TousLesRangs || j == 0;
    std::vector<int> numbers;
    for (int i = 0; i < layout.K; ++i) numbers.push_back(record[std::size_t(layout.NumbersStart + i)]);
    std::vector<int> d(numbers.size());
    int b = inf - 1;
    while (b <= sup - 1) {
        int hits = 0;
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            const int v = gaps.At(b, numbers[i] - 1);
            if (v > 0) ++hits;
            d[i] = std::abs(v);
        }
        std::sort(d.begin(), d.end());
        if (plan.Counts(hits)) GapRunMaxStep(blocks[std::size_t(plan.BlockOfHits[std::size_t(hits)])], b, inf);
        b += everyRow ? 1 : d[std::size_t(j - 1)];
    }
    for (int h = 0; h <= layout.K; ++h) {
        if (!plan.Counts(h)) continue;
        CombRank& block = blocks[std::size_t(plan.BlockOfHits[std::size_t(h)])];
        GapRunMaxClose(block, sup, inf);
        SetBlock(record, plan.BlockOfHits[std::size_t(h)], block);
    }
}

// Full scan: for each counted match count, the rows of the interval holding exactly that many of
// the numbers, and their statistics.
inline void FullScan(const CombLayout& layout, const RankFillPlan& plan, const DrawTable& table, int inf, int sup,
                     std::span<qint16> record) {
    for (int h = 0; h <= layout.K; ++h) {
        if (!plan.Counts(h)) continue;
        std::vector<int16_t> rows;
        for (int r = inf - 1; r <= sup - 1; ++r) {
            int hits = 0;
            for (int i = 0; i < layout.K; ++i) hits += table.Mask(r).Has(record[std::size_t(layout.NumbersStart + i)]);
            if (hits == h) rows.push_back(int16_t(r));
        }
        const GapRunResult s = GapRunStats(rows, inf, sup);
        SetBlock(record, plan.BlockOfHits[std::size_t(h)],
                 CombRank{qint16(rows.size()), s.Ecart, s.EcartMax, s.Suite, s.SuiteMax});
    }
}

}  // namespace rankref
