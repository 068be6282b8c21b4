/*
 * Computes and presents the statistics of one combination over a draw interval.
 * ComputeCombRankStats counts, draw by draw, how many of the numbers came out and feeds that
 * rank's gap and run state. CombStatsRows turns those states into grid rows for the ranks
 * RankShown keeps. The rest serves the grid and its dialogs: captions and list lines parsed back
 * into numbers, grid sizes, the combination's position in the main list, highlights and
 * double-click actions, and gain messages built from the pay table.
 */
#include "comblists/CurrentComb.h"

#include "app/AppTexts.h"
#include "app/NumberFormat.h"
#include "app/Scaling.h"
#include "comblists/CombListsTexts.h"
#include "draws/DrawDates.h"
#include "grids/GainTexts.h"
#include "numbers/StatsDates.h"

#include <algorithm>

namespace {
QString Utf8(const char* text) { return QString::fromUtf8(text); }

// E.g. value 12 with 2 ties at draw 345 gives "12  (2 345)", the text CombDoubleClick parses back.
QString MaximumText(int value, int ties, int draw) {
    return QStringLiteral("%1  (%2 %3)").arg(value).arg(ties).arg(draw);
}

bool IsNumber(int n) { return n >= 1 && n <= DrawRules::NumberCount; }
}  // namespace

CombRankStats ComputeCombRankStats(const NumberListSet& sortiesIntervalle, int tirageInf, int tirageSup,
                                   std::span<const int> numbers) {
    CombRankStats stats{};
    // At most MaxCombNumbers numbers are read; a number outside 1..NumberCount or without a list
    // keeps an empty list and never counts as drawn.
    const std::size_t k = std::min<std::size_t>(numbers.size(), MaxCombNumbers);
    std::array<std::span<const int16_t>, MaxCombNumbers> lists{};
    std::array<std::size_t, MaxCombNumbers> cursor{};
    for (std::size_t j = 0; j < k; ++j)
        if (IsNumber(numbers[j]) && numbers[j] - 1 < sortiesIntervalle.Slots())
            lists[j] = sortiesIntervalle.List(numbers[j] - 1);
    // Draws are walked 0-based from tirageInf - 1 to tirageSup - 1. Each number's list has its own
    // cursor that only moves forward, which needs the lists sorted ascending. d counts the numbers
    // drawn at r, and r feeds rank d's state; e.g. with numbers 3 and 17, where only 3 came out at
    // r, d is 1.
    for (int r = tirageInf - 1; r <= tirageSup - 1; ++r) {
        int d = 0;
        for (std::size_t j = 0; j < k; ++j) {
            const std::span<const int16_t> list = lists[j];
            std::size_t& c = cursor[j];
            while (c < list.size() && list[c] < r) ++c;
            if (c < list.size() && list[c] == r) {
                ++d;
                ++c;
            }
        }
        GapRunStep(stats[std::size_t(d)], r, tirageInf);
    }
    // Every rank's state is closed at the interval's end, whether it saw a draw or not.
    for (GapRunState& s : stats) GapRunClose(s, tirageSup, tirageInf);
    return stats;
}

bool RankShown(const PayTable& table, int k, int rank, bool rangs) {
    // Ranks outside 0..k are never shown. With rangs every other rank is shown; otherwise only
    // ranks paying more than 0 at the first stake, and none when the table has no stake.
    if (rank < 0 || rank > k || k > PayTable::MaxN) return false;
    return rangs || (table.NbMises() > 0 && table.Prize(k, rank, 0) > 0);
}

std::vector<CombStatsRow> CombStatsRows(const CombRankStats& stats, const PayTable& table, std::span<const int> numbers,
                                        bool rangs, RatioDisplay ratio, const DrawTable& draws, int tirageInf,
                                        int tirageSup) {
    using NumberFormat::FormatFloatPattern;
    const int k = int(numbers.size());
    // L is the number of draws in the interval: the base of the ratio, and the gap of a rank never
    // drawn.
    const int L = tirageSup - tirageInf + 1;
    std::vector<CombStatsRow> rows;
    for (int i = 0; i <= std::min(k, MaxCombNumbers); ++i) {
        if (!RankShown(table, k, i, rangs)) continue;
        const GapRunState& s = stats[std::size_t(i)];
        CombStatsRow row;
        row.Rang = i;
        // Dernier is 0-based and -1 when never drawn, while LastDraw is 1-based with 0 for never.
        row.LastDraw = s.Dernier >= 0 ? s.Dernier + 1 : 0;
        QStringList& cells = row.Cells;
        cells << QString::number(i) << QString::number(s.NbSorties);
        if (ratio == RatioDisplay::Simple) {
            // E.g. 25 outings over 100 draws give 25.0 formatted by the pattern, then "% "; an
            // empty interval gives 0.
            cells << FormatFloatPattern(L > 0 ? s.NbSorties * 100.0 / L : 0.0, "00.00") + QStringLiteral("% ");
        } else {
            row.Progress = RatioHundredths(s.NbSorties, L);
            cells << QString::number(row.Progress);
        }
        // A gap as long as the interval, or a last draw outside the draw table, shows the
        // never-drawn text instead of a date.
        if (s.Ecart == L || s.Dernier < 0 || s.Dernier >= draws.Count()) {
            cells << Utf8(CombListsTexts::JamaisSorti);
        } else {
            const std::optional<QDate> date = IntToDate(draws.Row(s.Dernier).Date);
            cells << (date ? FrenchLongDate(*date) : QString());
        }
        // After the date come the gap, the maximum gap, the run and the maximum run, the maxima
        // written by MaximumText.
        cells << QString::number(s.Ecart) << MaximumText(s.EcartMax, s.NbEcartMax, s.TirageEcartMax)
              << QString::number(s.Suite) << MaximumText(s.SuiteMax, s.NbSuiteMax, s.TirageSuiteMax);
        rows.push_back(std::move(row));
    }
    return rows;
}

QString CombCaption(std::span<const int> numbers) {
    QString caption = Utf8(CombListsTexts::CombCaptionStart) + QString::number(numbers.size()) +
                      Utf8(CombListsTexts::CombCaptionNumbers);
    for (int n : numbers) caption += u' ' + QString::number(n);
    return caption;
}

std::optional<std::vector<int>> ParseCombLabel(const QString& caption) {
    // The size is the first word after 'à' and must be 2..10. The numbers follow the first ':' and
    // must be exactly that many, each in 1..NumberCount; anything else returns nothing.
    const qsizetype a = caption.indexOf(u'à');
    if (a < 0) return std::nullopt;
    QString rest = caption.mid(a + 1).trimmed();
    bool ok = false;
    const int k = rest.left(rest.indexOf(u' ')).toInt(&ok);
    if (!ok || !IsCombSize(k)) return std::nullopt;
    const qsizetype colon = rest.indexOf(u':');
    if (colon < 0) return std::nullopt;
    rest = rest.mid(colon + 1).trimmed();
    std::vector<int> numbers;
    for (const QString& part : rest.split(u' ', Qt::SkipEmptyParts)) {
        const int n = part.toInt(&ok);
        if (!ok || !IsNumber(n)) return std::nullopt;
        numbers.push_back(n);
    }
    if (int(numbers.size()) != k) return std::nullopt;
    return numbers;
}

std::optional<std::vector<int>> ParseCombLine(const QString& line) {
    const qsizetype open = line.indexOf(u'(');
    if (open < 0) return std::nullopt;
    std::vector<int> numbers;
    // Only the text before the first '(' holds numbers, and it must give 2..10 valid ones.
    for (const QString& part : line.left(open).split(u' ', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = part.toInt(&ok);
        if (!ok || !IsNumber(n)) return std::nullopt;
        numbers.push_back(n);
    }
    if (!IsCombSize(int(numbers.size()))) return std::nullopt;
    return numbers;
}

CombGridMetrics CombGridMetricsFor(bool rangs, int k, double echelleEcran, double echelleFonte) {
    int height = 21, header = 10;
    // With rangs the grid holds a row for each rank 0..k, so from k 7 up the rows and the header
    // font get smaller.
    if (rangs && k >= 10) {
        height = 15;
        header = 8;
    } else if (rangs && k == 9) {
        height = 16;
        header = 9;
    } else if (rangs && (k == 7 || k == 8)) {
        height = 17;
        header = 9;
    }
    const double fonts = echelleEcran * echelleFonte;
    return {RoundHalfUp(height * echelleEcran), ScaleFontSize(header, fonts), ScaleFontSize(8, fonts)};
}

int CombGridHeight(int rowHeight, int dataRows, int lineWidth) {
    // E.g. row height 21, 3 data rows and line width 1 give 21 + 3 * 22 + 5 - 4 = 88.
    return rowHeight + dataRows * (rowHeight + lineWidth) + 5 - (dataRows + 1);
}

int CombGridWidth(std::span<const int> columnWidths, int lineWidth) {
    int width = 0;
    for (int w : columnWidths) width += w + lineWidth;
    // E.g. widths 40 and 60 with line width 1 give 41 + 61 - 3 = 99.
    return width - 3;
}

qsizetype FindCombInList(const CombList& list, std::span<const int> numbers) {
    const int k = int(numbers.size());
    // Returns -1 for an empty list or for one whose combinations have another size.
    if (list.IsEmpty() || list.NbNumeros() != k) return -1;
    for (qsizetype i = 0; i < list.Count(); ++i) {
        const std::span<const qint16> entry = list.Numbers(i);
        int j = 0;
        while (j < k && entry[std::size_t(j)] == numbers[std::size_t(j)]) ++j;
        if (j == k) return i;
    }
    return -1;
}

PositionAnswer PositionInMainList(const CombList& list, std::span<const int> numbers, const QString& caption,
                                  int linesShown) {
    PositionAnswer answer;
    answer.Message.Title = Utf8(AppTexts::MessageTitle);
    const qsizetype j = FindCombInList(list, numbers);
    if (j < 0) {
        answer.Message.Instruction = Utf8(CombListsTexts::PasEnMemoire);
        return answer;
    }
    // The literal after the caption is padded with blanks to 66 characters.
    answer.Message.Instruction = caption + Utf8(CombListsTexts::PositionFlag).leftJustified(66, u' ');
    answer.Message.Content = Utf8(CombListsTexts::PositionContent) + QString::number(j + 1);
    // Line and Neighbour are set only for entries among the shown lines. The neighbour is the next
    // shown line, or the previous one for the last; there is none when a single line is shown.
    // E.g. 10 lines shown and j 9 give neighbour 8.
    if (j < linesShown) {
        answer.Line = int(j);
        if (j + 1 < linesShown) answer.Neighbour = int(j + 1);
        else if (j > 0) answer.Neighbour = int(j - 1);
    }
    return answer;
}

std::optional<int> AutoShowRow(const SortState& tri, bool statsDeListe, int combNbNumeros,
                               std::span<const int> ranksShown) {
    // For list statistics under the criterion (0) or depth (1) order, the row of the sorted rank
    // is chosen: rank k for the criterion, the depth start rank for depth. A rank absent from
    // ranksShown gives no row.
    if ((tri.TypeTriActif == 0 || tri.TypeTriActif == 1) && statsDeListe) {
        const int target = tri.TypeTriActif == 0 ? combNbNumeros : tri.RangTriActif;
        const auto it = std::find(ranksShown.begin(), ranksShown.end(), target);
        if (it == ranksShown.end()) return std::nullopt;
        return int(it - ranksShown.begin());
    }
    if (ranksShown.empty()) return std::nullopt;
    // Otherwise the last entry of ranksShown is chosen, or nothing when it is empty.
    return int(ranksShown.size()) - 1;
}

RankHighlight CombCellHighlight(StudyKind kind, bool statsDeListe, const SortState& tri, const CombRankTable& ranks,
                                int combNbNumeros, int rank, int column) {
    // Only list statistics of a study other than PlusOuMoinsSorties are highlighted, and only in
    // the column of the sort criterion; SortHighlight then decides by rank.
    if (kind == StudyKind::PlusOuMoinsSorties || !statsDeListe) return RankHighlight::Aucun;
    if (column != HighlightColumn(tri.CritereTri)) return RankHighlight::Aucun;
    return SortHighlight(tri, ranks, combNbNumeros, rank);
}

DateTint DateTintOf(const DrawRecord& draw) {
    // Dates before TwoDrawsFrom get the single-draw tint; later ones are first or second according
    // to TirageDuJour.
    if (draw.Date < DrawRules::TwoDrawsFrom) return DateTint::TirageUnique;
    return draw.TirageDuJour == 1 ? DateTint::PremierTirage : DateTint::SecondTirage;
}

CombCellAction CombDoubleClick(int row, int column, const QStringList& cells, int tirageInf, int tirageSup) {
    using namespace CombGridColumn;
    // In the Nbfois column, row 0 asks for the gains of all ranks and any other row for that row's
    // rank. The other columns need a row from 1 and a full set of cells.
    if (column == Nbfois) return {row == 0 ? CombCellAction::GainsTousRangs : CombCellAction::GainsRang, 0};
    if (row < 1 || cells.size() < Count) return {};
    if (column != Date && column != Ecart && column != Ecartmax && column != Suitemax) return {};
    bool ok = false;
    const int g = cells[Ecart].toInt(&ok);
    // A gap equal to the interval length marks a rank never drawn, so there is no draw to open.
    if (!ok || g == tirageSup - tirageInf + 1) return {};
    // The last draw is counted back from the interval's end: tirageSup 500 and gap 3 give draw
    // 497.
    if (column == Date || column == Ecart) return {CombCellAction::Tirage, tirageSup - g};
    // "value  (ties draw)": the draw is the second number inside the parentheses.
    QString text = cells[column];
    text = text.mid(text.indexOf(u'(') + 1);
    // E.g. "12  (2 345)": after the '(' remains "2 345)", and after the first blank "345)", read
    // as draw 345.
    text = text.mid(text.indexOf(u' ') + 1).trimmed();
    const int draw = text.left(text.indexOf(u')')).toInt(&ok);
    if (!ok || draw < 1) return {};
    return {CombCellAction::Tirage, draw};
}

std::vector<double> GainTotals(const PayTable& table, int k, std::span<const RankCount> rows) {
    // There is one total per stake, all zero when k is outside 0..MaxN, and ranks outside 0..k add
    // nothing. E.g. rank 3 drawn 4 times, paying 2 at a stake, adds 8 to that stake.
    std::vector<double> totals(std::size_t(table.NbMises()), 0.0);
    if (k < 0 || k > PayTable::MaxN) return totals;
    for (const RankCount& row : rows) {
        if (row.Rang < 0 || row.Rang > k) continue;
        for (int s = 0; s < table.NbMises(); ++s) totals[std::size_t(s)] += table.Prize(k, row.Rang, s) * row.Count;
    }
    return totals;
}

QString GainLine(double stake, const QString& devise, double amount, double taux) {
    using namespace CombListsTexts;
    using NumberFormat::FormatFloatPattern;
    QString line = Utf8(GainLineStart) + NumberFormat::FormatGeneral(stake) + u' ' + devise + Utf8(GainLineColon) +
                   FormatFloatPattern(amount, "#,##0.00") + u' ' + devise;
    // Euro amounts also get their franc value at rate taux.
    if (devise == Utf8(Euro))
        line += Utf8(GainLineFrancs) + FormatFloatPattern(EuroToFranc(amount, taux), "#,##0.00") +
                Utf8(GainLineFrancsEnd);
    return line + u'\n';
}

namespace {
QString GainLines(const PayTable& table, const std::vector<double>& amounts, const QString& devise, double taux) {
    QString lines;
    // amounts must hold one entry per stake, as GainTotals returns.
    for (int s = 0; s < table.NbMises(); ++s)
        lines += GainLine(table.StakeTable()[std::size_t(s)], devise, amounts[std::size_t(s)], taux);
    return lines;
}
}  // namespace

QString AllRanksGainsMessage(const PayTable& table, int k, std::span<const RankCount> rows, const QString& caption,
                             const QString& devise, double taux) {
    using namespace CombListsTexts;
    return caption + Utf8(GainsFlag) + Utf8(GainsAllRanks) + GainLines(table, GainTotals(table, k, rows), devise, taux);
}

QString RankGainsMessage(const PayTable& table, int k, const RankCount& row, const QString& caption,
                         const QString& devise, double taux) {
    using namespace CombListsTexts;
    return caption + Utf8(GainsFlag) + QString::number(row.Rang) + Utf8(GainsOneRankOf) + QString::number(k) +
           Utf8(GainsOneRankEnd) + GainLines(table, GainTotals(table, k, std::span(&row, 1)), devise, taux);
}

bool CombCourante::InMainList(std::span<const int> numbers) const {
    return FindCombInList(m_lists.ListeComb, numbers) >= 0;
}

bool CombCourante::Holds(const GrilleRecord& grille) const {
    std::vector<int> numbers;
    // The grid's numbers are widened to int and searched in the main list in the order the grid
    // gives them.
    for (std::uint8_t n : grille.NumberSpan()) numbers.push_back(n);
    return InMainList(numbers);
}

std::vector<int> CombNumbersAt(const CombList& list, qsizetype index) {
    std::vector<int> numbers;
    // An index outside the list gives an empty vector.
    if (index < 0 || index >= list.Count()) return numbers;
    for (qint16 n : list.Numbers(index).first(std::size_t(list.NbNumeros()))) numbers.push_back(n);
    return numbers;
}
