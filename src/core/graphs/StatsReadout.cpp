/*
 * Builds the texts shown for one number of the statistics chart from its GapRunResult: the click
 * balloon, the status-bar line and the hint. StatsBalloonText lays out its cells with BalloonCell
 * and BalloonMaximum and centres its heading with CenterText. ReadoutStatus and ReadoutHint share
 * the middle part that ReadoutMiddle picks. Each function only formats the values it is given and
 * keeps no state.
 */
#include "graphs/StatsReadout.h"

#include <QStringList>
#include <utility>
#include <vector>

// Example: a text of 11 characters in width 34 gives d = 23, so 11 blanks go before and 12 after.
QString CenterText(const QString& text, int width) {
    const int d = width - static_cast<int>(text.size());
    if (d <= 0) return text;
    const int before = d / 2;
    return QString(before, u' ') + text + QString(d - before, u' ');
}

// 17 + 2 + 15 makes a 34-character cell, the narrow balloon's width; two cells with " | " between
// them make the wide balloon's 71. leftJustified and rightJustified do not truncate here, so a
// longer label or value widens its cell.
QString BalloonCell(const QString& label, const QString& value) {
    return label.leftJustified(17, u' ') + QStringLiteral("->") + value.rightJustified(15, u' ');
}

QString BalloonMaximum(int value, int count, int draw) {
    return QStringLiteral("%1  (%2  %3)").arg(value).arg(count).arg(draw);
}

QString StatsBalloonText(int n, const GapRunResult& s, bool wide) {
    enum Field { Sorties, Ecart, EcartMax, EcartPrec, Suite, SuiteMax, SuitePrec };
    auto cell = [&](Field f) {
        switch (f) {
        case Sorties: return BalloonCell(QStringLiteral("Sorties"), QString::number(s.NbSorties));
        case Ecart: return BalloonCell(QStringLiteral("Ecart"), QString::number(s.Ecart));
        case EcartMax:
            return BalloonCell(QStringLiteral("EcartMax"), BalloonMaximum(s.EcartMax, s.NbEcartMax, s.TirageEcartMax));
        case EcartPrec: return BalloonCell(QStringLiteral("Ecart précédent"), QString::number(s.EcartPrec));
        case Suite: return BalloonCell(QStringLiteral("Suite"), QString::number(s.Suite));
        case SuiteMax:
            return BalloonCell(QStringLiteral("SuiteMax"), BalloonMaximum(s.SuiteMax, s.NbSuiteMax, s.TirageSuiteMax));
        case SuitePrec: break;
        }
        // SuitePrec leaves the switch and reaches this return, so every Field yields a cell and
        // the lambda has a single return type.
        return BalloonCell(QStringLiteral("Suite précédente"), QString::number(s.SuitePrec));
    };
    // A number with no current run (Suite 0) shows its current gap Ecart and leaves out Suite.
    // Otherwise Suite is shown and Ecart is left out, in both layouts.
    const bool absent = s.Suite == 0;
    QStringList lines;
    lines << CenterText(QStringLiteral("Numéro %1 !").arg(n), wide ? 71 : 34);
    if (wide) {
        // Each pair makes one line, left cell first. In the absent case the gap fields take the
        // right column; otherwise the run fields do.
        const std::vector<std::pair<Field, Field>> pairs =
            absent ? std::vector<std::pair<Field, Field>>{{Sorties, Ecart}, {SuiteMax, EcartMax}, {SuitePrec, EcartPrec}}
                   : std::vector<std::pair<Field, Field>>{{Sorties, Suite}, {EcartMax, SuiteMax}, {EcartPrec, SuitePrec}};
        for (const auto& [a, b] : pairs) lines << cell(a) + QStringLiteral(" | ") + cell(b);
    } else {
        const std::vector<Field> fields = absent ? std::vector<Field>{Sorties, Ecart, EcartMax, EcartPrec, SuiteMax, SuitePrec}
                                                 : std::vector<Field>{Sorties, Suite, SuiteMax, SuitePrec, EcartMax, EcartPrec};
        for (const Field f : fields) lines << cell(f);
    }
    return lines.join(u'@');
}

QString ReadoutMiddle(const GapRunResult& s) {
    // Three cases on Suite: below 1 gives Ecart and Suiteprec; exactly 1 gives Ecartprec and
    // Suiteprec; 2 or more gives Suite and Ecartprec.
    if (s.Suite < 1) return QStringLiteral(", Ecart: %1, Suiteprec: %2").arg(s.Ecart).arg(s.SuitePrec);
    if (s.Suite == 1) return QStringLiteral(", Ecartprec: %1, Suiteprec: %2").arg(s.EcartPrec).arg(s.SuitePrec);
    return QStringLiteral(", Suite: %1, Ecartprec: %2").arg(s.Suite).arg(s.EcartPrec);
}

QString ReadoutStatus(int n, const GapRunResult& s) {
    return QStringLiteral("Numéro: %1, Sorties: %2").arg(n).arg(s.NbSorties) + ReadoutMiddle(s);
}

// The short part, then '|', then the full status line. Example: n 7 with 5 sorties, Ecart 3 and
// SuitePrec 2 gives "Sorties: 5, Ecart: 3, Suiteprec: 2|Numéro: 7, Sorties: 5, Ecart: 3,
// Suiteprec: 2".
QString ReadoutHint(int n, const GapRunResult& s) {
    return QStringLiteral("Sorties: %1").arg(s.NbSorties) + ReadoutMiddle(s) + u'|' + ReadoutStatus(n, s);
}
