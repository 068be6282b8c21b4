/*
 * Computes the statistics of a selection of numbers over a range of draws, then turns them into
 * the selection table's cell texts, caption, jump targets, date colours and hints.
 * ComputeSelectionStats walks the rows once, groups consecutive draws that have the same match
 * rank, and feeds each group to that rank's GapRunState. It then closes every rank.
 * SelectionRowTexts formats one rank. SelectionJumpDraw later reads the draw back from the gap
 * cell, or from the maximum cells that MaximumText writes.
 */
#include "numbers/SelectionStats.h"

#include "app/NumberFormat.h"
#include "draws/DrawDates.h"
#include "draws/NumberMask.h"
#include "numbers/NumbersTexts.h"
#include "numbers/StatsDates.h"

namespace {

QString Utf8(const char* text) { return QString::fromUtf8(text); }

// "N  (t d)" with two blanks; e.g. 12, 3, 450 gives "12  (3 450)", which SelectionJumpDraw reads
// back as draw 450.
QString MaximumText(int value, int ties, int draw) { return QStringLiteral("%1  (%2 %3)").arg(value).arg(ties).arg(draw); }

QString DrawDate(const DrawTable& table, int draw) {
    // Draws are 1-based and table rows 0-based; a stored date that IntToDate cannot read gives an
    // empty text.
    const std::optional<QDate> date = IntToDate(table.Row(draw - 1).Date);
    return date ? FrenchLongDate(*date) : QString();
}

}  // namespace

SelectionStats ComputeSelectionStats(const DrawTable& table, std::span<const int> numbers, int tirageInf,
                                     int tirageSup) {
    SelectionStats s;
    s.TirageInf = tirageInf;
    s.TirageSup = tirageSup;
    s.Size = static_cast<int>(numbers.size());
    const NumberMask selection = MaskOfNumbers(numbers);
    // Draws tirageInf..tirageSup are rows tirageInf-1..tirageSup-1. An empty interval skips the
    // walk, and the ranks are only closed.
    const int last = tirageSup - 1;
    int row = tirageInf - 1;
    if (row <= last) {
        int m = MatchCount(table.Mask(row), selection);
        // Draws of one rank in a row make one run: a single step, then the run grows without
        // touching the gaps, as a step at a gap of 0 does.
        while (row <= last) {
            int end = row + 1;
            int next = -1;
            // Extends end while the following draws keep rank m. next keeps the rank of the first
            // differing draw, or -1 when the interval ends, so that draw is not matched twice.
            while (end <= last) {
                next = MatchCount(table.Mask(end), selection);
                if (next != m) break;
                ++end;
            }
            GapRunState& a = s.Ranks[static_cast<size_t>(m)];
            // GapRunStep takes the first draw of the run; the other draws are added straight to
            // the run length and the count. E.g. ranks 2,2,2 then 0 give more = 2, and Dernier is
            // the third row.
            GapRunStep(a, row, tirageInf);
            const int more = end - row - 1;
            a.Suite = static_cast<int16_t>(a.Suite + more);
            a.NbSorties = static_cast<int16_t>(a.NbSorties + more);
            a.Dernier = static_cast<int16_t>(end - 1);
            row = end;
            m = next;
        }
    }
    // Every rank is closed against tirageSup, including the ranks that never came out.
    for (GapRunState& a : s.Ranks) GapRunClose(a, tirageSup, tirageInf);
    return s;
}

NumbersRowTexts SelectionRowTexts(const SelectionStats& stats, int m, RatioDisplay ratio, const DrawTable& table) {
    const GapRunState& a = stats.Ranks[static_cast<size_t>(m)];
    const int n = stats.N();
    NumbersRowTexts out;
    QStringList& cells = out.Cells;
    cells << QString::number(m) << QString::number(a.NbSorties);
    if (ratio == RatioDisplay::Simple) {
        // Percentage with two decimals and a trailing blank: 45 of 200 draws gives "22.50% ".
        cells << NumberFormat::FormatFloatPattern(a.NbSorties * 100.0 / n, "00.00") + QStringLiteral("% ");
    } else {
        // The same RatioHundredths value drives the progress display and is shown as the cell
        // text.
        out.Progress = RatioHundredths(a.NbSorties, n);
        cells << QString::number(out.Progress);
    }
    // A gap equal to N marks a rank that never came out. Otherwise Dernier is a 0-based row, hence
    // the + 1.
    if (a.Ecart == n)
        cells << Utf8(NumbersTexts::NeverOutCombinations) + u' ';
    else
        cells << DrawDate(table, a.Dernier + 1);
    cells << QString::number(a.Ecart) << MaximumText(a.EcartMax, a.NbEcartMax, a.TirageEcartMax)
          << QString::number(a.Suite) << MaximumText(a.SuiteMax, a.NbSuiteMax, a.TirageSuiteMax);
    return out;
}

QString SelectionIntervalCaption(const DrawTable& table, int inf, int sup) {
    using namespace NumbersTexts;
    // Bounds outside the table, or reversed, give an empty caption.
    if (inf < 1 || sup < inf || sup > table.Count()) return {};
    const auto row = [&table](int draw) -> const DrawRecord& { return table.Row(draw - 1); };
    const auto D = [&](int draw) { return DrawDate(table, draw); };
    const auto s = [&](int draw) { return QString::number(row(draw).TirageDuJour); };
    const int n = sup - inf + 1;
    if (n == 1) {
        if (row(sup).TirageDuJour == 2) return Utf8(SelSecondOfDay).arg(D(sup));
        if (row(sup).TirageDuJour == 1) {
            // A lone first draw of the day is named the first when it is the table's last draw or
            // the next draw has the same date; otherwise it is named as a single draw.
            const bool first = sup == table.Count() || row(sup + 1).Date == row(sup).Date;
            return Utf8(first ? SelFirstOfDay : SelOneDraw).arg(D(sup));
        }
    }
    if (n == 2 && row(inf).Date == row(sup).Date) return Utf8(SelTwoSameDay).arg(D(sup));
    const QString bounds = QStringLiteral("  [%1,%2]").arg(inf).arg(sup);
    // The draw-of-the-day numbers appear from TwoDrawsFrom on: at both ends when the interval
    // starts after that date, only at the end when it straddles it, and not at all before it.
    if (row(inf).Date >= DrawRules::TwoDrawsFrom)
        return Utf8(SelFrom) + u'#' + s(inf) + u' ' + D(inf) + Utf8(SelToDraw) + s(sup) + u' ' + D(sup) + bounds;
    if (row(sup).Date >= DrawRules::TwoDrawsFrom)
        return Utf8(SelFrom) + D(inf) + Utf8(SelToDraw) + s(sup) + u' ' + D(sup) + bounds;
    return Utf8(SelFrom) + D(inf) + Utf8(SelToDate) + D(sup) + bounds;
}

std::optional<int> SelectionJumpDraw(const QStringList& cells, int column, int tirageSup, int n) {
    if (cells.size() < SelectionColumnCount) return std::nullopt;
    bool ok = false;
    const int gap = cells[SelGapColumn].toInt(&ok);
    // gap == n is a rank that never came out, so there is no draw to show.
    if (!ok || gap == n) return std::nullopt;
    // The latest draw lies gap draws before tirageSup: tirageSup 500 and gap 3 give 497.
    if (column == SelDateColumn || column == SelGapColumn) return tirageSup - gap;
    if (column != SelMaxGapColumn && column != SelMaxRunColumn) return std::nullopt;
    QString text = cells[column];
    // Keeps what follows the "(", then what follows its first blank: "12  (3 450)" becomes "450)",
    // then "450".
    text = text.mid(text.indexOf(u'(') + 1);
    text = text.mid(text.indexOf(u' ') + 1).trimmed();
    const int draw = text.left(text.indexOf(u')')).toInt(&ok);
    if (!ok || draw < 1) return std::nullopt;
    return draw;
}

std::optional<SelectionDateLook> SelectionDateColors(const DrawTable& table, int gap, int tirageSup, int n) {
    if (gap == n) return std::nullopt;
    // This is the same draw that SelectionJumpDraw gives for the date column; draws outside the
    // table give nothing.
    const int draw = tirageSup - gap;
    if (draw < 1 || draw > table.Count()) return std::nullopt;
    const DrawRecord& d = table.Row(draw - 1);
    // There are three From/To pairs: one for draws before TwoDrawsFrom, one for the first draw of
    // a day, and one for the other draws.
    if (d.Date < DrawRules::TwoDrawsFrom) return SelectionDateLook{0xD1A3FF, 0xEBD6FF};
    if (d.TirageDuJour == 1) return SelectionDateLook{0xFFFF42, 0xFFFFCC};
    return SelectionDateLook{0xFFA042, 0xFFE6CC};
}

QString SelectionHeaderHint(int column) {
    // Guards the index into SelectionHeaderHints.
    if (column < 0 || column >= SelectionColumnCount) return {};
    return Utf8(NumbersTexts::SelectionHeaderHints[column]);
}

QString SelectionCellHint(int column, const QString& rank) {
    switch (column) {
    case SelDateColumn:
    // The date and gap columns share the last-output hint, since both point to the same draw.
    case SelGapColumn: return Utf8(NumbersTexts::SelHintLastOutput) + rank;
    case SelMaxGapColumn: return Utf8(NumbersTexts::SelHintMaxGap) + rank;
    case SelMaxRunColumn: return Utf8(NumbersTexts::SelHintMaxRun) + rank;
    default: return {};
    }
}
