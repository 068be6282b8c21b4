#pragma once

#include "grids/GrilleList.h"
#include "draws/NumberMask.h"
#include "grids/StakeRules.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

// Reads one value of the settings file; nullopt when the section or the key is missing.
using SettingLookup = std::function<std::optional<QString>(const QString& section, const QString& key)>;

// Raised by PayTable::Load. what() is a UTF-8 French message naming the section and the key;
// the start-up shows it and ends.
class PayTableError : public std::runtime_error {
public:
    explicit PayTableError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString Message() const { return QString::fromUtf8(what()); }
};

struct CombRecordLenEntry {
    qint16 Len = 0;        // 5 x winning ranks + k
    qint16 LastBlock = 0;  // 5 x winning ranks - 5
};

// The prize scale: PayTable[n][m][s], n numbers played and m matched (0..10), stake index s.
// Built once at start-up and read-only afterwards, so threads may read it without locks.
class PayTable {
public:
    static constexpr int MaxN = 10;

    // From the sections "Gains1".."Gains10", keys "G0".."Gn": P(n, m), a decimal integer, the
    // prize for one currency unit; the prize of stake s is P(n, m) x stakeTable[s]. Keys for
    // m > n are not read. Throws PayTableError on a missing key, a value that is not a decimal
    // integer or a negative one, and on an empty stake table or a stake that is not positive.
    static PayTable Load(const SettingLookup& lookup, std::vector<double> stakeTable);

    int NbMises() const { return int(m_stakeTable.size()); }
    const std::vector<double>& StakeTable() const { return m_stakeTable; }

    // Throws std::out_of_range outside n, m in 0..10 and s in 0..NbMises()-1.
    double Prize(int n, int m, int s) const;

    // Offset in Prizes() of the 11 prizes (m = 0..10) of n numbers at stake index s.
    int RowOffset(int n, int s) const { return (s * (MaxN + 1) + n) * (MaxN + 1); }
    std::span<const double> Prizes() const { return m_prizes; }

    // Winning ranks: the m = 1..10 whose first-stake prize has a whole part other than 0.
    const std::array<qint16, MaxN + 1>& NbRangsGain() const { return m_nbRangsGain; }
    // Smallest winning m, or -1.
    const std::array<qint16, MaxN + 1>& PremierRangGain() const { return m_premierRangGain; }
    // Entry k - 2 for combinations of k = 2..10 numbers.
    const std::array<CombRecordLenEntry, 9>& CombRecordLen() const { return m_combRecordLen; }

    std::optional<int> StakeIndexOf(double amount) const { return StakeIndex(amount, m_stakeTable); }

private:
    void BuildRanks();

    std::vector<double> m_stakeTable;
    std::vector<double> m_prizes;  // [s][n][m]: one stake's row of a count is contiguous
    std::array<qint16, MaxN + 1> m_nbRangsGain{};
    std::array<qint16, MaxN + 1> m_premierRangGain{};
    std::array<CombRecordLenEntry, 9> m_combRecordLen{};
};

struct GrilleGainResult {
    double Gain = 0;  // not rounded
    int Matched = 0;
};

// The gain of a grid for a draw of 20 numbers and its multiplier (0 = none): the prize of its
// count, its matched numbers and its stake, times GainFactor. nullopt when the stake amount
// is not in the table or the count is outside 1..10: the caller reports it, no prize is read.
// This version compares number by number.
std::optional<GrilleGainResult> GrilleGain(const PayTable& table, const GrilleRecord& grille,
                                           std::span<const int> drawNumbers, int multiplier);
std::optional<GrilleGainResult> GrilleGain(const PayTable& table, const GrilleRecord& grille,
                                           const NumberMask& draw, int multiplier);

// 9 of 9 or 10 of 10: shown as cash or 5 % of it per year for life.
inline constexpr double TopPrizeAnnuityFactor = 0.05;
inline bool IsTopPrize(int count, int matched) {
    return count == matched && (count == 9 || count == 10);
}

// A grid made ready for many draws: its mask, where its prizes start and its option.
struct PreparedGrille {
    NumberMask Mask;
    int RowOffset = 0;
    StakeOption Option = StakeOption::None;
};
std::optional<PreparedGrille> PrepareGrille(const PayTable& table, const GrilleRecord& grille);

inline double PreparedGain(const PayTable& table, const PreparedGrille& grille, const NumberMask& draw,
                           int multiplier) {
    return table.Prizes()[std::size_t(grille.RowOffset + MatchCount(grille.Mask, draw))] *
           GainFactor(grille.Option, multiplier);
}

// Adds to totals[g] the gains of grid g over every draw (draws[d] with multipliers[d]).
// totals holds one value per grid, multipliers one per draw (extra entries of the longer span
// are ignored).
void SumGains(const PayTable& table, std::span<const PreparedGrille> grids, std::span<const NumberMask> draws,
              std::span<const int> multipliers, std::span<double> totals);
