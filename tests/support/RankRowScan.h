#pragma once

// The rank computation of a record one row at a time: the match count of each row by popcount of
// its mask with the record's, then the row added to its block's gap and run figures. The fill
// computed each record this way before counting 64 rows at a time; the benchmark runs it beside
// the word kernel.

#include "comblists/CombRecord.h"
#include "combsearch/IntervalRows.h"
#include "combsearch/RankFill.h"

#include <algorithm>
#include <array>
#include <bit>
#include <span>

namespace rankref {

inline void RowScan(const RankFillPlan& plan, const IntervalRows& rows, std::span<qint16> record) {
    if (!plan.Computes) return;
    struct Accumulator {
        int last = -1;
        int count = 0;
        int ecartMax = 0;
        int suite = 0;
        int suiteMax = 0;
    };
    const NumberMask comb = RecordMask(plan, record, CombRank::Words * plan.Blocks);
    std::array<Accumulator, RankFillPlan::NoBlock + 1> acc{};
    const NumberMask* masks = rows.Masks().data();
    const int length = rows.Count();
    const qint8* blockOf = plan.BlockOfHits.data();
    for (int p = 0; p < length; ++p) {
        const int hits = std::popcount(masks[p].Lo & comb.Lo) + std::popcount(masks[p].Hi & comb.Hi);
        Accumulator& a = acc[std::size_t(blockOf[hits])];
        const int gap = p - a.last - 1;
        a.ecartMax = std::max(a.ecartMax, gap);
        a.suiteMax = std::max(a.suiteMax, a.suite);
        a.suite = gap == 0 ? a.suite + 1 : 1;
        a.last = p;
        a.count += 1;
    }
    for (int h = 0; h <= plan.K; ++h) {
        if (!plan.Counts(h)) continue;
        const int block = plan.BlockOfHits[std::size_t(h)];
        const Accumulator& a = acc[std::size_t(block)];
        const int gap = length - 1 - a.last;
        CombRank rank;
        rank.NbFois = qint16(a.count);
        rank.Ecart = qint16(gap);
        rank.EcartMax = qint16(std::max(a.ecartMax, gap));
        rank.SuiteMax = qint16(std::max(a.suiteMax, a.suite));
        rank.Suite = qint16(gap == 0 ? a.suite : 0);
        SetBlock(record, block, rank);
    }
}

}  // namespace rankref
