/*
 * Turns the Numéros tab's mode and options into per-item row lists, then into table rows, their
 * texts and their display order, and words for the interval itself. ComputeNumbersMode either
 * lends a whole-table list set for plain modes 0 and 1 or builds one for the interval. NumbersRows
 * reads gap statistics from those lists over 0-based rows L - 1..U - 1. FormatNumbersRow turns
 * each row into its thirteen cell texts. A lent set keeps a pointer into the DrawData it came
 * from, so that data must outlive every set and row built from it.
 */
#include "numbers/NumbersModes.h"

#include "app/NumberFormat.h"
#include "draws/DrawDates.h"
#include "numbers/NumbersTexts.h"
#include "numbers/StatsDates.h"

#include <algorithm>
#include <cmath>
#include <numeric>

int FollowerOffset(NumbersMode mode, const NumbersOptions& options) {
    // Only mode Annonces reads Annonciateur; any other mode, Affinites included, gets 0, or -100
    // when InverseAffinites is set.
    if (mode == NumbersMode::Annonces) return options.Annonciateur ? 1 : -1;
    return options.InverseAffinites ? -100 : 0;
}

namespace {

// The gap couples of mode 4, read off each number's outputs instead of a whole matrix: the gap at
// row r is r - p, p being the last output at or before r, or the row just before the interval
// (every number counts as drawn there). So, between an output p and the next one q (or past the
// interval's end), the gap is g at row p + g when that row comes before q; the gap broke when
// q = p + g + 1 is still in the interval. With g = 0 and "broken", the run of outputs that opens
// the interval counts in full.
NumberListSet GapCoupleLists(const NumberListSet& outputs, int L, int U, int g, bool broken) {
    // Draw L is 0-based row L - 1, so first - 1 is the row just before the interval.
    const int first = L - 1, last = U - 1;
    std::vector<std::vector<int16_t>> lists(DrawRules::NumberCount);
    // A set with fewer slots than numbers leaves the remaining numbers with empty lists.
    for (int i = 0; i < DrawRules::NumberCount && i < outputs.Slots(); ++i) {
        const std::span<const int16_t> all = outputs.List(i);
        // Each output list is ascending, so two binary searches cut out the outputs in rows
        // first..last.
        const auto begin = std::lower_bound(all.begin(), all.end(), first);
        const auto end = std::upper_bound(begin, all.end(), last);
        std::vector<int16_t>& list = lists[static_cast<size_t>(i)];
        if (g == 0) {
            bool opening = true;
            for (auto it = begin; it != end; ++it) {
                const int p = *it;
                // opening stays true while outputs follow one another from row first without a
                // hole: outputs at first, first + 1 and first + 3 keep it for the first two only.
                opening = opening && p == (it == begin ? first : it[-1] + 1);
                // With gap 0 each output row is itself a gap-0 row; in broken mode a row also
                // stays when the next output in the interval comes on the very next row.
                if (!broken || opening || (it + 1 != end && it[1] == p + 1)) list.push_back(static_cast<int16_t>(p));
            }
            continue;
        }
        // As if the number had come out on the row before the interval.
        int p = first - 1;
        for (auto it = begin;; ++it) {
            const bool real = it != end;
            // After the last output q is last + 1, so the trailing gap counts only when r reaches
            // no further than last, and it never counts as broken.
            const int q = real ? *it : last + 1;
            const int r = p + g;
            // Example with first = 10, g = 2 and outputs at rows 11 and 14: from p = 9, r = 11 is
            // not before q = 11, so nothing is kept; from p = 11, r = 13 is before q = 14 and 14 =
            // r + 1, so row 13 is kept in both modes.
            if (broken ? real && q == r + 1 : r < q) list.push_back(static_cast<int16_t>(r));
            if (!real) break;
            p = q;
        }
    }
    return NumberListSet(std::move(lists));
}

}  // namespace

NumbersModeSet ComputeNumbersMode(const DrawData& data, NumbersMode mode, const NumbersOptions& options, int L, int U) {
    const DrawTable& table = data.DrawTable;
    switch (mode) {
    case NumbersMode::Numeros:
        // Lend stores a pointer to data.SortiesBase, so data must outlive the returned set.
        if (!options.InverseNumeros) return NumbersModeSet::Lend(data.SortiesBase, DrawRules::NumberCount);
        return NumbersModeSet::Own(BuildAbsenceLists(table, L, U), DrawRules::NumberCount);
    case NumbersMode::Multiplicateurs:
        if (!options.InverseMultis) return NumbersModeSet::Lend(data.MultiplicateursBase, NumberListSet::MultiplierSlots);
        return NumbersModeSet::Own(BuildMultiplierAbsenceLists(table, L, U), NumberListSet::MultiplierSlots);
    case NumbersMode::Annonces:
    case NumbersMode::Affinites: {
        // A b outside 1..NumberCount is moved to the nearest end.
        const int b = std::clamp(options.Numero, 1, DrawRules::NumberCount);
        return NumbersModeSet::Own(BuildFollowerLists(table, L, U, data.SortiesBase, b, FollowerOffset(mode, options)),
                              DrawRules::NumberCount);
    }
    case NumbersMode::EcartsNums:
        return NumbersModeSet::Own(GapCoupleLists(data.SortiesBase, L, U, options.Ecart, options.EcartsBrises),
                                   DrawRules::NumberCount);
    }
    // Reached only for a mode value outside the listed ones: an empty set of no items.
    return NumbersModeSet::Own(NumberListSet(), 0);
}

std::vector<NumbersRow> NumbersRows(const NumbersModeSet& set, int L, int U) {
    if (L < 1 || U < L) return {};
    // The item count alone picks the table: a set of MultiplierSlots items takes its values from
    // MultiplierValues.
    const bool multipliers = set.Items() == NumberListSet::MultiplierSlots;
    std::vector<NumbersRow> rows(static_cast<size_t>(set.Items()));
    for (int i = 0; i < set.Items(); ++i) {
        NumbersRow& row = rows[static_cast<size_t>(i)];
        row.Item = i;
        row.Value = multipliers ? MultiplierValues[static_cast<size_t>(i)] : i + 1;
        row.N = U - L + 1;
        row.LastRow = U - 1;
        row.Stats = NumberGapStats(set.Lists(), i, L - 1, U - 1);
    }
    return rows;
}

int RatioHundredths(int count, int n) {
    // A zero or negative length gives 0 instead of dividing by zero; the 64-bit product keeps
    // 20000 × count from overflowing. Example: 20 in 70 gives 400070 / 140 = 2857.
    if (n <= 0) return 0;
    // trunc(c * 100 / N * 100 + 0.5) without rounding error: floor((20000 c + N) / (2 N)).
    return static_cast<int>((int64_t{20000} * count + n) / (int64_t{2} * n));
}

namespace {

QString MaximumText(int value, int ties, int draw) {
    // A maximum of 12 with ties 2 and draw 345 reads "12  (2 345)".
    return QStringLiteral("%1  (%2 %3)").arg(value).arg(ties).arg(draw);
}

}  // namespace

NumbersRowTexts FormatNumbersRow(const NumbersRow& row, RatioDisplay ratio, const DrawTable& table) {
    using NumberFormat::FormatFloatPattern;
    const NumberGapResult& s = row.Stats;
    const int c = s.NbSorties;
    NumbersRowTexts out;
    QStringList& cells = out.Cells;
    cells.reserve(NumbersColumnCount);
    cells << QString() << QString::number(row.Value) << QString::number(c);
    // "Ratio Simple" writes the percentage; "Ratio Graphique" writes hundredths and keeps them in
    // Progress for the bar.
    if (ratio == RatioDisplay::Simple) {
        cells << FormatFloatPattern(c * 100.0 / row.N, "00.00") + QStringLiteral("% ");
    } else {
        out.Progress = RatioHundredths(c, row.N);
        cells << QString::number(out.Progress);
    }
    // Ecart equal to N means no count in the interval.
    if (!row.Counted()) {
        cells << QString::fromUtf8(NumbersTexts::NeverOut) + u' ';
    } else {
        // LastRow - Ecart is the row of the last count; a date IntToDate cannot read leaves the
        // cell empty.
        const std::optional<QDate> date = IntToDate(table.Row(row.LastRow - s.Ecart).Date);
        cells << (date ? FrenchLongDate(*date) : QString());
    }
    cells << QString::number(s.Ecart) << QString::number(s.EcartPlus) << QString::number(s.EcartMoins);
    // Without any count the mean cell shows the gap and the median cell "-1".
    if (c == 0) {
        cells << FormatFloatPattern(s.Ecart, "0") << QStringLiteral("-1");
    } else {
        const double mean = static_cast<double>(s.SommeEcarts) / c;
        // A whole mean such as 4 drops its decimals; the median keeps one decimal when not whole.
        cells << FormatFloatPattern(mean, mean == std::trunc(mean) ? "0" : "0.00");
        cells << FormatFloatPattern(s.EcartMedian, s.EcartMedian == std::trunc(s.EcartMedian) ? "0" : "0.0");
    }
    cells << MaximumText(s.EcartMax, s.NbEcartMax, s.TirageEcartMax) << QString::number(s.Suite)
          << MaximumText(s.SuiteMax, s.NbSuiteMax, s.TirageSuiteMax);
    return out;
}

std::vector<int> OrderByCountThenValue(const std::vector<NumbersRow>& rows) {
    std::vector<int> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    // Value is the final key, so the order is total: counts 5, 7, 7 on values 3, 9, 2 give the
    // values in the order 2, 9, 3.
    std::stable_sort(order.begin(), order.end(), [&rows](int a, int b) {
        const NumbersRow& x = rows[static_cast<size_t>(a)];
        const NumbersRow& y = rows[static_cast<size_t>(b)];
        if (x.Stats.NbSorties != y.Stats.NbSorties) return x.Stats.NbSorties > y.Stats.NbSorties;
        return x.Value < y.Value;
    });
    return order;
}

QString NumerosIntervalLabel(const DrawTable& table, int L, int U) {
    using namespace NumbersTexts;
    // An empty or reversed interval, or one past the table's end, gets no label.
    if (L < 1 || U < L || U > table.Count()) return {};
    const auto row = [&table](int draw) -> const DrawRecord& { return table.Row(draw - 1); };
    const auto D = [&](int draw) {
        const std::optional<QDate> date = IntToDate(row(draw).Date);
        return date ? FrenchLongDate(*date) : QString();
    };
    const auto k = [&](int draw) { return QString::number(row(draw).TirageDuJour); };
    const int n = U - L + 1;
    if (n == 1) {
        const DrawRecord& d = row(L);
        if (d.TirageDuJour == 2) return QString::fromUtf8(LabelOneSecond).arg(D(L));
        // The short-circuit keeps row(L + 1) from being read past the last draw.
        const bool latestOrSameDayNext = L == table.Count() || row(L + 1).Date == d.Date;
        // A first draw of the day is named as such from TwoDrawsFrom on, when it is the latest
        // draw or its day's next draw follows it in the table.
        if (d.TirageDuJour == 1 && latestOrSameDayNext && d.Date >= DrawRules::TwoDrawsFrom)
            return QString::fromUtf8(LabelOneFirst).arg(D(L));
        return QString::fromUtf8(LabelOne).arg(D(L));
    }
    // Two draws on one date are named by that date alone.
    if (n == 2 && row(L).Date == row(U).Date) return QString::fromUtf8(LabelTwoSameDay).arg(D(U));
    QString text = QString::fromUtf8(LabelOpening) + QString::number(n) + QString::fromUtf8(LabelAfterCount);
    // A bound before TwoDrawsFrom is named by its date only; from the lower bound on that date on,
    // both bounds also give their draw of the day.
    const bool lowerOld = row(L).Date < DrawRules::TwoDrawsFrom;
    const bool upperOld = row(U).Date < DrawRules::TwoDrawsFrom;
    if (lowerOld && upperOld)
        text += QString::fromUtf8(LabelLowerDate) + D(L) + QString::fromUtf8(LabelUpperDateOnly) + D(U);
    else if (lowerOld)
        text += QString::fromUtf8(LabelLowerDate) + D(L) + QString::fromUtf8(LabelUpperDraw) + k(U) + u' ' + D(U);
    else
        text += QString::fromUtf8(LabelLowerDraw) + k(L) + u' ' + D(L) + QString::fromUtf8(LabelUpperDraw) + k(U) + u' ' +
                D(U);
    return text;
}
