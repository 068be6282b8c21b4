/*
 * Loads the prize scale from the settings into one flat array laid out by stake, count played and
 * count matched, then derives the winning ranks. The gain functions read that array through a row
 * offset. PrepareGrille checks a grid's count and stake once and keeps its mask, offset and
 * option. GrilleGain, PreparedGain and SumGains then add the matched count to that offset and
 * multiply by GainFactor.
 */
#include "grids/PayTable.h"

#include "app/NumberFormat.h"
#include "grids/GrilleTexts.h"

#include <algorithm>
#include <cmath>

namespace {

// A decimal integer as the settings write it: optional sign, digits, blanks around allowed.
std::optional<qint64> ParseDecimalInteger(const QString& text) {
    // A sign with no digits and a blank between the digits are refused. Values outside int range
    // are refused too, since toInt parses an int.
    const QString t = text.trimmed();
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        ++i;
    if (i == t.size())
        return std::nullopt;
    for (qsizetype j = i; j < t.size(); ++j)
        if (t[j] < u'0' || t[j] > u'9')
            return std::nullopt;
    bool ok = false;
    const int value = t.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

}  // namespace

PayTable PayTable::Load(const SettingLookup& lookup, std::vector<double> stakeTable) {
    if (stakeTable.empty())
        throw PayTableError(QString::fromUtf8(GrilleTexts::PayNoStake));
    // Stakes are numbered from 1 in the error message; NaN, infinity, zero and negative stakes are
    // all refused.
    for (std::size_t s = 0; s < stakeTable.size(); ++s)
        if (!std::isfinite(stakeTable[s]) || stakeTable[s] <= 0)
            throw PayTableError(QString::fromUtf8(GrilleTexts::PayBadStake).arg(int(s) + 1).arg(NumberFormat::FormatGeneral(stakeTable[s])));

    PayTable table;
    table.m_stakeTable = std::move(stakeTable);
    // All prizes start at 0: the row n = 0 and the entries m > n are never read from the settings
    // and stay 0.
    table.m_prizes.assign(std::size_t(table.NbMises()) * (MaxN + 1) * (MaxN + 1), 0.0);
    for (int n = 1; n <= MaxN; ++n) {
        const QString section = QString::fromUtf8(GrilleTexts::PaySectionPrefix) + QString::number(n);
        for (int m = 0; m <= n; ++m) {
            const QString key = QString::fromUtf8(GrilleTexts::PrizeKeyPrefix) + QString::number(m);
            const std::optional<QString> value = lookup(section, key);
            if (!value)
                throw PayTableError(QString::fromUtf8(GrilleTexts::PayKeyMissing).arg(section, key));
            const std::optional<qint64> prize = ParseDecimalInteger(*value);
            if (!prize)
                throw PayTableError(QString::fromUtf8(GrilleTexts::PayValueNotInteger).arg(section, key, *value));
            if (*prize < 0)
                throw PayTableError(QString::fromUtf8(GrilleTexts::PayValueNegative).arg(section, key, *value));
            // The same settings value is scaled by each stake. Example: RowOffset(3, 1) = (1 * 11
            // + 3) * 11 = 154, so P(3, 2) at stake index 1 lands at index 156.
            for (int s = 0; s < table.NbMises(); ++s)
                table.m_prizes[std::size_t(table.RowOffset(n, s) + m)] = double(*prize) * table.m_stakeTable[s];
        }
    }
    table.BuildRanks();
    return table;
}

void PayTable::BuildRanks() {
    // Ranks are read at stake index 0 only, and m = 0 is never a winning rank here. A prize such
    // as 0.5 truncates to 0 and is not counted.
    for (int n = 0; n <= MaxN; ++n) {
        qint16 count = 0;
        m_premierRangGain[n] = -1;
        for (int m = 1; m <= MaxN; ++m) {
            if (std::trunc(Prize(n, m, 0)) != 0) {
                if (count == 0)
                    m_premierRangGain[n] = qint16(m);
                ++count;
            }
        }
        m_nbRangsGain[n] = count;
    }
    // Entry k - 2 holds 5 x ranks + k and 5 x ranks - 5: with 3 winning ranks and k = 5 that is
    // {20, 10}.
    for (int k = 2; k <= MaxN; ++k)
        m_combRecordLen[k - 2] = {qint16(5 * m_nbRangsGain[k] + k), qint16(5 * m_nbRangsGain[k] - 5)};
}

double PayTable::Prize(int n, int m, int s) const {
    if (n < 0 || n > MaxN || m < 0 || m > MaxN || s < 0 || s >= NbMises())
        throw std::out_of_range("PayTable::Prize");
    return m_prizes[std::size_t(RowOffset(n, s) + m)];
}

std::optional<PreparedGrille> PrepareGrille(const PayTable& table, const GrilleRecord& grille) {
    // A count outside 1..10 or a stake amount missing from the table gives nullopt, so no prize
    // row is ever indexed for it.
    if (grille.Count < 1 || grille.Count > PayTable::MaxN)
        return std::nullopt;
    const StakeSplit split = SplitStakeCode(grille.StakeCode);
    const std::optional<int> s = table.StakeIndexOf(split.Amount);
    if (!s)
        return std::nullopt;
    return PreparedGrille{GrilleMask(grille), table.RowOffset(grille.Count, *s), split.Option};
}

std::optional<GrilleGainResult> GrilleGain(const PayTable& table, const GrilleRecord& grille,
                                           std::span<const int> drawNumbers, int multiplier) {
    const std::optional<PreparedGrille> prepared = PrepareGrille(table, grille);
    if (!prepared)
        return std::nullopt;
    int matched = 0;
    // Each grid number counts at most once even if the draw repeats it, because of the break.
    for (std::uint8_t number : grille.NumberSpan()) {
        for (int drawn : drawNumbers) {
            if (drawn == number) {
                ++matched;
                break;
            }
        }
    }
    return GrilleGainResult{table.Prizes()[std::size_t(prepared->RowOffset + matched)] *
                                GainFactor(prepared->Option, multiplier),
                            matched};
}

std::optional<GrilleGainResult> GrilleGain(const PayTable& table, const GrilleRecord& grille, const NumberMask& draw,
                                           int multiplier) {
    const std::optional<PreparedGrille> prepared = PrepareGrille(table, grille);
    if (!prepared)
        return std::nullopt;
    return GrilleGainResult{PreparedGain(table, *prepared, draw, multiplier), MatchCount(prepared->Mask, draw)};
}

void SumGains(const PayTable& table, std::span<const PreparedGrille> grids, std::span<const NumberMask> draws,
              std::span<const int> multipliers, std::span<double> totals) {
    const double* prizes = table.Prizes().data();
    // Mismatched sizes are a caller's fault; never index past the shorter span.
    const std::size_t nbDraws = std::min(draws.size(), multipliers.size());
    const std::size_t nbGrilles = std::min(grids.size(), totals.size());
    for (std::size_t d = 0; d < nbDraws; ++d) {
        const NumberMask draw = draws[d];
        const int x = multipliers[d];
        // The factor depends on the option only: one per option and draw.
        const double factors[3] = {double(GainFactor(StakeOption::None, x)), double(GainFactor(StakeOption::M, x)),
                                   double(GainFactor(StakeOption::Mx3, x))};
        for (std::size_t g = 0; g < nbGrilles; ++g) {
            const PreparedGrille& grille = grids[g];
            // factors is indexed by the option's integer value, so its entries are listed None, M,
            // Mx3. totals is added to and never reset, so the caller starts it at 0 or carries
            // sums over.
            totals[g] += prizes[grille.RowOffset + MatchCount(grille.Mask, draw)] * factors[int(grille.Option)];
        }
    }
}
