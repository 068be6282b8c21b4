/*
 * Builds, from the pay table, the record layouts of the combination lists and reads and writes
 * rank blocks inside one flat qint16 record. A record holds Blocks blocks of CombRank::Words
 * values each (NbFois, Ecart, EcartMax, Suite, SuiteMax), followed by the K numbers. CombRankTable
 * computes everything once at construction for each k in MinCombNumbers..MaxCombNumbers: the
 * winning ranks, the prizes and one layout per storage mode. Layout hands out references to these,
 * and NewCombRecord, BlockAt and SetBlock place data at the offsets a layout gives.
 */
#include "comblists/CombRecord.h"

#include "grids/PayTable.h"

#include <algorithm>
#include <bit>
#include <cassert>

// One bit per stored rank, so the population count is the number of ranks.
int RankSet::Count() const { return std::popcount(unsigned(m_bits)); }

// A rank m of size k is winning when Prize(k, m, 0) is positive. A k outside 0..PayTable::MaxN
// gives an empty set.
RankSet WinningRanks(const PayTable& table, int k) {
    RankSet ranks;
    if (k < 0 || k > PayTable::MaxN)
        return ranks;
    for (int m = 0; m <= k; ++m)
        if (table.Prize(k, m, 0) > 0)
            ranks.Add(m);
    return ranks;
}

RankSet CombLayout::StoredRanks() const {
    RankSet ranks;
    for (int b = 0; b < Blocks; ++b)
        ranks.Add(RankOfBlock[std::size_t(b)]);
    return ranks;
}

namespace {

// Blocks are assigned in ascending rank order. Example: k = 5 storing {3, 4, 5} gives RankOfBlock
// [3, 4, 5], BlockOfRank[3] = 0, [4] = 1, [5] = 2, Blocks = 3, NumbersStart = 3 * Words and Size =
// NumbersStart + 5.
CombLayout MakeLayout(ModeStockage mode, int k, RankSet stored) {
    CombLayout layout;
    layout.Mode = mode;
    layout.K = k;
    // -1 marks ranks that are not stored and blocks that are not used.
    layout.BlockOfRank.fill(-1);
    layout.RankOfBlock.fill(-1);
    for (int m = 0; m <= k; ++m) {
        if (!stored.Contains(m))
            continue;
        layout.RankOfBlock[std::size_t(layout.Blocks)] = qint8(m);
        layout.BlockOfRank[std::size_t(m)] = qint8(layout.Blocks);
        ++layout.Blocks;
    }
    layout.NumbersStart = CombRank::Words * layout.Blocks;
    layout.Size = layout.NumbersStart + k;
    // Every mode built by CombRankTable stores rank k, so MainBlock always refers to a real block.
    layout.MainBlock = layout.BlockWord(k);
    return layout;
}

}  // namespace

CombRankTable::CombRankTable(const PayTable& table) {
    for (int k = MinCombNumbers; k <= MaxCombNumbers; ++k) {
        m_winning[std::size_t(k)] = ::WinningRanks(table, k);
        for (int m = 0; m <= k; ++m)
            m_prizes[std::size_t(k)][std::size_t(m)] = table.Prize(k, m, 0);

        RankSet main;
        main.Add(k);
        RankSet gainRanks = m_winning[std::size_t(k)];
        // Rank 0 is removed even when it pays, so only the all-ranks layout stores it.
        gainRanks.Remove(0);  // a paying rank 0 is only kept by "Tous les rangs"
        // Rank k is added even if it does not pay, because each record keeps its main block.
        gainRanks.Add(k);
        RankSet all;
        for (int m = 0; m <= k; ++m)
            all.Add(m);
        m_layouts[0][std::size_t(k)] = MakeLayout(ModeStockage::PremierRang, k, main);
        m_layouts[1][std::size_t(k)] = MakeLayout(ModeStockage::RangsDeGain, k, gainRanks);
        m_layouts[2][std::size_t(k)] = MakeLayout(ModeStockage::TousLesRangs, k, all);
    }
}

RankSet CombRankTable::WinningRanks(int k) const {
    return IsCombSize(k) ? m_winning[std::size_t(k)] : RankSet();
}

double CombRankTable::Prize(int k, int m) const {
    // An invalid k or a rank outside 0..k gives 0, not an error.
    if (!IsCombSize(k) || m < 0 || m > k)
        return 0;
    return m_prizes[std::size_t(k)][std::size_t(m)];
}

// An out-of-range mode is clamped to 0..2. An invalid k gets a static default layout with only
// Mode set. In both cases the returned reference stays valid for as long as the table or the
// static exists.
const CombLayout& CombRankTable::Layout(ModeStockage mode, int k) const {
    static const std::array<CombLayout, 3> invalid = [] {
        std::array<CombLayout, 3> layouts;
        for (int i = 0; i < 3; ++i)
            layouts[std::size_t(i)].Mode = ModeStockage(i);
        return layouts;
    }();
    const int index = std::clamp(int(mode), 0, 2);
    if (!IsCombSize(k))
        return invalid[std::size_t(index)];
    return m_layouts[std::size_t(index)][std::size_t(k)];
}

CombRank BlockAt(std::span<const qint16> record, int block) {
    // Block b starts at word Words * b. The assert checks bounds only in builds without NDEBUG.
    const std::size_t w = std::size_t(CombRank::Words * block);
    assert(w + CombRank::Words <= record.size());
    return CombRank{record[w], record[w + 1], record[w + 2], record[w + 3], record[w + 4]};
}

void SetBlock(std::span<qint16> record, int block, const CombRank& rank) {
    const std::size_t w = std::size_t(CombRank::Words * block);
    assert(w + CombRank::Words <= record.size());
    record[w] = rank.NbFois;
    record[w + 1] = rank.Ecart;
    record[w + 2] = rank.EcartMax;
    record[w + 3] = rank.Suite;
    record[w + 4] = rank.SuiteMax;
}

// Every block is first set to a default CombRank. Only the block of rank k gets the given values,
// and then the K numbers follow the blocks as qint16. Preconditions: the layout is valid and
// numbers holds exactly K values.
std::vector<qint16> NewCombRecord(const CombLayout& layout, std::span<const int> numbers, const CombRank& main) {
    assert(layout.IsValid() && int(numbers.size()) == layout.K);
    std::vector<qint16> record(std::size_t(layout.Size));
    for (int b = 0; b < layout.Blocks; ++b)
        SetBlock(record, b, CombRank{});
    SetBlock(record, layout.BlockOfRank[std::size_t(layout.K)], main);
    for (int i = 0; i < layout.K; ++i)
        record[std::size_t(layout.NumbersStart + i)] = qint16(numbers[std::size_t(i)]);
    return record;
}
