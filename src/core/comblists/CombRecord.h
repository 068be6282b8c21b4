#pragma once

#include <QtGlobal>
#include <array>
#include <span>
#include <vector>

class PayTable;

// The statistics of one prize rank of a combination: five 16-bit words in this order, which is
// also the order of the sort criteria (criterion c reads word c of a block).
struct CombRank {
    qint16 NbFois = 0;
    qint16 Ecart = -1;  // -1: not computed
    qint16 EcartMax = 0;
    qint16 Suite = 0;
    qint16 SuiteMax = 0;

    static constexpr int Words = 5;
    friend bool operator==(const CombRank&, const CombRank&) = default;
};

// How many rank blocks a record keeps (ModeStockage, the items of RadioGroup1).
enum class ModeStockage { PremierRang = 0, RangsDeGain = 1, TousLesRangs = 2 };

inline constexpr int MinCombNumbers = 2;
inline constexpr int MaxCombNumbers = 10;
inline bool IsCombSize(int k) { return k >= MinCombNumbers && k <= MaxCombNumbers; }

// A set of match counts 0..10.
class RankSet {
public:
    bool Contains(int m) const { return m >= 0 && m <= MaxCombNumbers && (m_bits >> m) & 1u; }
    void Add(int m) {
        if (m >= 0 && m <= MaxCombNumbers)
            m_bits = quint16(m_bits | (1u << m));
    }
    void Remove(int m) {
        if (m >= 0 && m <= MaxCombNumbers)
            m_bits = quint16(m_bits & ~(1u << m));
    }
    int Count() const;
    bool IsEmpty() const { return m_bits == 0; }
    quint16 Bits() const { return m_bits; }
    friend bool operator==(const RankSet&, const RankSet&) = default;

private:
    quint16 m_bits = 0;
};

// The ranks m = 0..k of k numbers played that carry a prize above 0 at the first stake. The one
// definition of a winning rank for the layouts, the gain order, the depth order and the highlight.
RankSet WinningRanks(const PayTable& table, int k);

// Where a record of k numbers in one storage mode keeps its blocks and its numbers, in 16-bit words:
// the blocks first, ranks ascending (the last one is rank k, the main block), then the k numbers.
struct CombLayout {
    ModeStockage Mode = ModeStockage::PremierRang;
    int K = 0;
    int Blocks = 0;
    int Size = 0;          // CombRecordSize
    int NumbersStart = 0;  // CombNumbersStart
    int MainBlock = 0;     // CombMainBlock: the first word of rank k's block
    std::array<qint8, MaxCombNumbers + 1> RankOfBlock{};
    std::array<qint8, MaxCombNumbers + 1> BlockOfRank{};  // -1 when the rank has no block

    bool IsValid() const { return Size > 0; }
    bool HasRank(int m) const { return m >= 0 && m <= K && m <= MaxCombNumbers && BlockOfRank[std::size_t(m)] >= 0; }
    int BlockWord(int m) const { return CombRank::Words * BlockOfRank[std::size_t(m)]; }
    int LowestRank() const { return Blocks > 0 ? RankOfBlock[0] : K; }
    RankSet StoredRanks() const;
};

// The rank tables of the combination sizes, built once from the pay table.
// Mode 1 keeps one block per winning rank from 1 up, in ascending order, and always a block for
// rank k; a pay table with a hole in its ranks keeps the hole (no block for that rank).
class CombRankTable {
public:
    CombRankTable() = default;
    explicit CombRankTable(const PayTable& table);

    RankSet WinningRanks(int k) const;
    // The prize of m matched of k at the first stake; 0 outside 2..10.
    double Prize(int k, int m) const;

    // An invalid layout (Size 0, K 0) of the same mode for k outside 2..10.
    const CombLayout& Layout(ModeStockage mode, int k) const;
    int CombRecordSize(ModeStockage mode, int k) const { return Layout(mode, k).Size; }
    int CombNumbersStart(ModeStockage mode, int k) const { return Layout(mode, k).NumbersStart; }
    int CombMainBlock(ModeStockage mode, int k) const { return Layout(mode, k).MainBlock; }

private:
    std::array<RankSet, MaxCombNumbers + 1> m_winning{};
    std::array<std::array<double, MaxCombNumbers + 1>, MaxCombNumbers + 1> m_prizes{};
    std::array<std::array<CombLayout, MaxCombNumbers + 1>, 3> m_layouts{};
};

// Reads block b of a record.
CombRank BlockAt(std::span<const qint16> record, int block);
void SetBlock(std::span<qint16> record, int block, const CombRank& rank);

// A new record as a search creates it: the main block given, every other block {0, -1, 0, 0, 0},
// then the numbers (ascending). numbers must hold layout.K values.
std::vector<qint16> NewCombRecord(const CombLayout& layout, std::span<const int> numbers, const CombRank& main);

// The raw pair counts of a COMB 2 most and least drawn search.
struct Comb2Record {
    qint16 NbFois = 0;
    qint16 Numero1 = 0;
    qint16 Numero2 = 0;
    friend bool operator==(const Comb2Record&, const Comb2Record&) = default;
};
