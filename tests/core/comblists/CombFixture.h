#pragma once

#include "comblists/CombList.h"
#include "comblists/CombRecord.h"
#include "grids/PayTable.h"

#include <QString>
#include <array>
#include <vector>

using PrizeScale = std::array<std::array<int, 11>, 11>;

// P(n, m) for one currency unit; every k from 2 to 10 pays k of k, 9 and 10 also pay 0 of k.
inline constexpr PrizeScale kStandardPrizes = {{
    {},
    {0, 2},
    {0, 0, 6},
    {0, 0, 1, 16},
    {0, 0, 1, 2, 60},
    {0, 0, 0, 2, 20, 200},
    {0, 0, 0, 1, 6, 50, 1000},
    {0, 0, 0, 1, 2, 15, 100, 2500},
    {0, 0, 0, 0, 2, 6, 40, 500, 10000},
    {2, 0, 0, 0, 1, 3, 15, 100, 2000, 100000},
    {3, 0, 0, 0, 0, 2, 5, 20, 500, 10000, 200000},
}};

// The same with holes: 4 of 6 and 6 of 8 pay nothing.
inline PrizeScale HolePrizes() {
    PrizeScale prizes = kStandardPrizes;
    prizes[6][4] = 0;
    prizes[8][6] = 0;
    return prizes;
}

inline PayTable MakePayTable(const PrizeScale& prizes, std::vector<double> stakes = {1, 2, 3, 5, 10}) {
    return PayTable::Load(
        [&prizes](const QString& section, const QString& key) -> std::optional<QString> {
            const int n = section.mid(5).toInt();
            const int m = key.mid(1).toInt();
            return QString::number(prizes[std::size_t(n)][std::size_t(m)]);
        },
        std::move(stakes));
}

inline const CombRankTable& StandardRanks() {
    static const CombRankTable ranks(MakePayTable(kStandardPrizes));
    return ranks;
}
inline const CombRankTable& HoleRanks() {
    static const CombRankTable ranks(MakePayTable(HolePrizes()));
    return ranks;
}

// A record with the given numbers whose blocks are given by rank: {rank, block} pairs (ranks
// the layout does not keep are left out); the other blocks stay {0, -1, 0, 0, 0}.
struct RankBlock {
    int Rank;
    CombRank Block;
};
inline std::vector<qint16> Record(const CombLayout& layout, std::vector<int> numbers,
                                  const std::vector<RankBlock>& blocks = {}) {
    std::vector<qint16> record = NewCombRecord(layout, numbers, CombRank{});
    for (const RankBlock& b : blocks)
        if (layout.HasRank(b.Rank))
            SetBlock(record, layout.BlockOfRank[std::size_t(b.Rank)], b.Block);
    return record;
}

inline CombList MakeList(const CombLayout& layout, const std::vector<std::vector<qint16>>& records,
                         bool rangsRemplis = false) {
    CombList list;
    list.Reset(layout, Intervalle{1, 100});
    for (const std::vector<qint16>& r : records)
        list.Append(r, rangsRemplis);
    return list;
}

inline std::vector<std::vector<qint16>> Records(const CombList& list) {
    std::vector<std::vector<qint16>> records;
    for (qsizetype i = 0; i < list.Count(); ++i)
        records.emplace_back(list.Record(i).begin(), list.Record(i).end());
    return records;
}
