/*
 * Prepares the statistics chart. FillNumberStats computes gap and run statistics for every number
 * over a range of rows, and SortNumberStats orders those rows in place on one column. StatsSeries
 * turns the ordered rows into one point per position, coloured by whether its number is in the
 * upper draw. StatsChartTitle words the range of draws in French, and ReadIntervalText reads the
 * typed interval size.
 */
#include "graphs/StatsChart.h"

#include "analyses/AnalysesTexts.h"
#include "draws/DrawDates.h"
#include "graphs/GraphsTexts.h"

#include <QLocale>
#include <utility>

NumberStatsRows FillNumberStats(const NumberListSet& sortiesBase, int lowerRow, int upperRow) {
    NumberStatsRows rows{};
    for (int n = 1; n <= DrawRules::NumberCount; ++n) {
        // Row n - 1 holds number n; NumberGapStats takes the 0-based number.
        const NumberGapResult g = NumberGapStats(sortiesBase, n - 1, lowerRow, upperRow);
        rows[static_cast<size_t>(n - 1)].F = {static_cast<int16_t>(n), g.NbSorties, g.Ecart, g.EcartMax,
                                              g.Suite, g.SuiteMax, g.EcartPrec, g.SuitePrec};
    }
    return rows;
}

int PartitionNumberStats(NumberStatsRows& rows, int lo, int hi, int key) {
    auto k = [&](int i) { return rows[static_cast<size_t>(i)][key]; };
    // Hoare partition on column key, with the first row's value as pivot: afterwards no row in
    // lo..j has a key above the pivot and no row past j one below it, giving ascending order.
    const int16_t pivot = k(lo);
    int i = lo - 1;
    int j = hi + 1;
    for (;;) {
        do --j;
        while (k(j) > pivot);
        do ++i;
        while (k(i) < pivot);
        if (i >= j) return j;
        std::swap(rows[static_cast<size_t>(i)], rows[static_cast<size_t>(j)]);
    }
}

void SortNumberStats(NumberStatsRows& rows, int lo, int hi, int key) {
    // The recursion depth stays below the 70 rows.
    if (lo >= hi) return;
    const int p = PartitionNumberStats(rows, lo, hi, key);
    // The split row p stays in the left part, as Hoare's scheme requires.
    SortNumberStats(rows, lo, p, key);
    SortNumberStats(rows, p + 1, hi, key);
}

std::vector<StatsPoint> StatsSeries(const NumberStatsRows& rows, const DrawTable& table, int upperRow,
                                    uint32_t couleurSortis, uint32_t couleurNonSortis) {
    std::vector<StatsPoint> points;
    points.reserve(rows.size());
    const bool upperValid = upperRow >= 0 && upperRow < table.Count();
    for (size_t i = 0; i < rows.size(); ++i) {
        StatsPoint p;
        // X is the position after sorting and Y the number's count of draws, so the series follows
        // the chosen order.
        p.X = static_cast<int>(i) + 1;
        p.Y = rows[i][NumberStatsRow::Sorties];
        p.Numero = rows[i][NumberStatsRow::Numero];
        // An upperRow outside the table marks every number as not drawn instead of querying the
        // table.
        p.Sorti = upperValid && FindNumberInDraw(table, upperRow, p.Numero) >= 0;
        p.Couleur = p.Sorti ? couleurSortis : couleurNonSortis;
        points.push_back(p);
    }
    return points;
}

namespace {
QString D(const DrawRecord& r) {
    const std::optional<QDate> d = IntToDate(r.Date);
    if (!d) return QString::number(r.Date);
    return QLocale(QLocale::French, QLocale::France).toString(*d, QString::fromUtf8(AnalysesTexts::FormatDateTitres));
}
}  // namespace

QString StatsChartTitle(const DrawTable& table, int l, int u, int lastDraw) {
    const QString lead = QString::fromUtf8(GraphsTexts::TitreDebut);
    // l and u are 1-based draw numbers; an empty or out-of-table range gets the bare title.
    if (l < 1 || u < l || u > table.Count()) return QString::fromUtf8(GraphsTexts::TitreBase);
    const DrawRecord& lo = table.Row(l - 1);
    const DrawRecord& up = table.Row(u - 1);
    const int n = u - l + 1;
    if (n == 1) {
        if (up.TirageDuJour == 2) return lead + QStringLiteral("1 tirage, le second du ") + D(up) + u')';
        // A first draw of its day; any other value of the day's draw gets the plain form too.
        const bool firstOfDay = up.TirageDuJour == 1 && up.Date >= DrawRules::TwoDrawsFrom &&
                                (u == lastDraw || (u < table.Count() && table.Row(u).Date == up.Date));
        if (firstOfDay) return lead + QStringLiteral("1 tirage, le premier du ") + D(up) + u')';
        return lead + QStringLiteral("1 tirage, le ") + D(up) + u')';
    }
    // Two draws of one date read as that day's pair; beyond that, a date carries its draw-of-day
    // number only from TwoDrawsFrom on.
    if (n == 2 && lo.Date == up.Date) return lead + QStringLiteral("les 2 tirages du ") + D(up) + u')';
    const QString count = lead + QString::number(n) + QStringLiteral(" tirages, du ");
    if (lo.Date >= DrawRules::TwoDrawsFrom)
        return count + u'#' + QString::number(lo.TirageDuJour) + u' ' + D(lo) + QStringLiteral(" au #") +
               QString::number(up.TirageDuJour) + u' ' + D(up) + u')';
    if (up.Date >= DrawRules::TwoDrawsFrom)
        return count + D(lo) + QStringLiteral(" au #") + QString::number(up.TirageDuJour) + u' ' + D(up) + u')';
    return count + D(lo) + QString::fromUtf8(GraphsTexts::LienDates) + D(up) + u')';
}

std::optional<int> ReadIntervalText(const QString& text, int maximum) {
    if (text.isEmpty()) return std::nullopt;
    bool ok = false;
    // toLongLong keeps long inputs from overflowing int. With maximum 300, "500" gives 300, "0" or
    // "-4" gives 1, and "abc" gives nothing.
    const qlonglong v = text.toLongLong(&ok);
    if (!ok) return std::nullopt;
    if (v > maximum) return maximum;
    if (v < 1) return 1;
    return static_cast<int>(v);
}
