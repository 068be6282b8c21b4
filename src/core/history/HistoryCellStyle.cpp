#include "history/HistoryCellStyle.h"

#include "app/NumberFormat.h"
#include "app/Scaling.h"
#include "draws/DrawDates.h"
#include "draws/DrawRecord.h"
#include "history/HistoryTexts.h"
#include "history/HistoryTitles.h"

#include <cstdlib>

namespace {

QString T(const char* text) { return QString::fromUtf8(text); }
QString N(int value) { return QString::number(value); }

using namespace HistoryColors;

// The code of the row in HistoMap1, 0 for none.
int RowCode(const HistoryStudy& study, int r) { return study.HistoMap1.ValueOr(r, 0); }

bool NumberHoldsItem(const HistoryStudy& study, int x) {
    if (study.EtudeItem > 0) return x == study.EtudeItem && study.EtudeFlag == 0;
    return study.IsInSortedSelection(x);
}

bool MultiplierHoldsItem(const HistoryStudy& study, int x) {
    return study.EtudeItem > 0 && x == study.EtudeItem && study.EtudeFlag == 1;
}

void Colour(HistoryCellStyle& style, const HistoryStudy& study, const HistoryRow& row, int column, int v) {
    const bool last = row.Tirage == study.EtudeTirageSup;
    const bool eHeader = study.EHeader();
    if (column >= HistoryColumn::PremierNumero && column <= HistoryColumn::DernierNumero) {
        if ((v == 1 || v == 2 || v == 4 || v == 5) && NumberHoldsItem(study, row.Numeros[static_cast<size_t>(column - HistoryColumn::PremierNumero)])) {
            style.Font = Yellow;
            style.Background = Highlight;
        }
        return;
    }
    switch (column) {
    case HistoryColumn::Tirage:
        if (v == 1) style.Background = Highlight;
        if (v == 2) style.Background = Code2;
        if (v == 1 || v == 2) style.Font = White;
        break;
    case HistoryColumn::Date:
        style.Font = Black;
        if (row.Date < DrawRules::TwoDrawsFrom) style.Background = DateOneDraw;
        else style.Background = row.TirageDuJour == 1 ? DateFirst : DateSecond;
        break;
    case HistoryColumn::Multiplicateur:
        if (v > 0 && MultiplierHoldsItem(study, row.Multiplicateur)) {
            style.Font = Yellow;
            style.Background = Highlight;
        } else if (row.Multiplicateur > 0) {
            style.Font = Black;
            style.Background = Multiplier;
        }
        break;
    case HistoryColumn::Ecart:
        if (last) {
            style.Font = Yellow;
            style.Background = Highlight;
        }
        break;
    case HistoryColumn::Relatif:
        if (last && study.RelatifEnSuspens) {
            style.Font = Yellow;
            style.Background = Highlight;
        }
        break;
    case HistoryColumn::N:
        if (v == 1 || v == 2) style.Font = Yellow;
        if (v == 1 || (v == 2 && !eHeader)) style.Background = Highlight;
        if (v == 2 && eHeader) style.Background = Coupled2;
        break;
    case HistoryColumn::S:
        if ((v == 1 || v == 2) && eHeader) style.Font = Yellow;
        if (v == 2 && eHeader) style.Background = Coupled2;
        if (v == 1 && eHeader) style.Background = Highlight;
        break;
    default:
        break;
    }
}

void Border(HistoryCellStyle& style, const HistoryStudy& study, const HistoryRow& row, int column, int v,
            const HistoryViewOptions& options) {
    const int r = row.Tirage - 1;
    const auto perfectColour = [&] { return study.HistoSuiteParfaite.ValueOr(r, 0) == 1 ? Yellow : Lime; };
    if (column >= HistoryColumn::PremierNumero && column <= HistoryColumn::DernierNumero) {
        const int x = row.Numeros[static_cast<size_t>(column - HistoryColumn::PremierNumero)];
        if ((v == 2 || v == 3 || v == 5) && study.EtudeItem > 0) {
            if (NumberHoldsItem(study, x)) style.BottomLine = Yellow;
        } else if (options.NSChecked && study.EtudeItem <= 0 && study.IsInSortedSelection(x)) {
            style.BottomLine = Yellow;
        }
        return;
    }
    switch (column) {
    case HistoryColumn::Tirage:
        if (row.Ecart == 0 && study.HistoSuiteRelative.Contains(r) && options.SP && study.HistoSuiteParfaite.Contains(r))
            style.Band = perfectColour();
        break;
    case HistoryColumn::EcartPrec:
        if (study.HistoMap1.Contains(r)) style.BottomLine = Navy;
        break;
    case HistoryColumn::Ecart:
        if (study.HistoSuiteRelative.Contains(r)) {
            style.BottomLine = Navy;
            if (options.SP && study.HistoSuiteParfaite.Contains(r)) style.RightLine = perfectColour();
        }
        break;
    case HistoryColumn::Relatif:
        if (options.RP || study.HistoRelatifBris.Contains(r)) style.BottomLine = RelativeLine;
        break;
    case HistoryColumn::N:
        if (options.NSEnabled && options.NSChecked && row.N > 0) style.BottomLine = Yellow;
        break;
    default:
        break;
    }
}

QString WeekDay(int32_t date) {
    const std::optional<QDate> d = IntToDate(date);
    return d ? T(HistoryTexts::WeekDays[d->dayOfWeek() % 7]) : QString();
}

// Gap figures between the draws listed around this one; the long form needs the draws in
// descending order, as the study lists them.
QString DateHint(const HistoryStudy& study, const HistoryRow& row, const HistoryHintPlace& place) {
    using namespace HistoryTexts;
    const int w = row.Tirage;
    const int i = place.Index;
    const int n = HistoryListingRowCount(study, place.Listing);
    const QString name = WeekDay(row.Date);
    const QString actual = N(study.EtudeTirageSup - w);
    const auto longForm = [&](std::optional<int> next, int previous) {
        QString text = name + T(HintDateLong) + actual;
        if (next) text += T(HintDateNext) + N(*next);
        return text + T(HintDatePrevious) + N(previous);
    };
    const QString shortForm = name + T(HintDateShort) + actual;
    const int above = place.DrawAbove;
    const int below = place.DrawBelow;
    if (i == 1 && n == 1) return longForm(std::nullopt, w - study.EtudeTirageInf);
    if (i == 1) return below < w ? longForm(std::nullopt, w - below - 1) : shortForm;
    if (i == n) return w < above ? longForm(above - w - 1, w - study.EtudeTirageInf) : shortForm;
    if (i > 1 && i < n && w < above && below < w) return longForm(above - w - 1, w - below - 1);
    return shortForm;
}

QString BreakRowHint(const HistoryStudy& study, const HistoryRow& row, int s) {
    using namespace HistoryTexts;
    const int w = row.Tirage;
    const int r = w - 1;
    const int g = row.Ecart;
    const int a = study.HistoRelatif.ValueOr(r, 0);
    QString text = T(HintBreakRelative);
    if (s > 0) text += N(s - 1);
    else if (s < -1) text += N(0);
    else text += T(HintNone);
    text += T(HintBreakAbsolute) + (a == w - study.EtudeTirageInf ? T(HintNone) : N(a)) + T(HeadingClose);
    // The figure of now only on the row of g's latest break, found by its date.
    if (const std::optional<int16_t> lastBreak = study.EcartDernierBris.Find(g)) {
        const HistoryRow* stood = study.RowOfDraw(*lastBreak - 1);
        if (stood && HistoryDateText(stood->Date) == HistoryDateText(row.Date)) {
            if (const std::optional<int16_t> c = study.EcartRelatifCourant.Find(g)) {
                const bool pending = g == study.EtudeEcart && study.RelatifEnSuspens && *c >= 1;
                text += T(HintBreakNow) + N(pending ? *c - 1 : *c);
            } else {
                text += T(HintBreakNow) + N(0);
            }
        }
    }
    return text + T(HintBreakRun) + N(s > 0 ? 1 : -s);
}

QString GapHint(const HistoryStudy& study, const HistoryRow& row) {
    using namespace HistoryTexts;
    const int r = row.Tirage - 1;
    if (const std::optional<int16_t> s = study.HistoSuiteRelative.Find(r)) return BreakRowHint(study, row, *s);
    const int g = row.Ecart;
    const GapMap& outputs = study.HistoMap2.IsEmpty() ? study.HistoMap1 : study.HistoMap2;
    const auto f = outputs.LowerBound(g > 0 ? r : r + 1);
    if (f != outputs.end()) return T(HintBrokenAt) + N(study.HistoEcart.ValueOr(f->first - 1, 0));
    return T(g == study.EtudeEcart ? HintNotBrokenCurrent : HintNotBrokenChain) + N(study.EtudeEcart);
}

QString RelativeHint(const HistoryStudy& study, const HistoryRow& row, const HistoryViewOptions& options) {
    using namespace HistoryTexts;
    const int r = row.Tirage - 1;
    if (options.RP) return T(HintRelativeBroken);
    if (const std::optional<int16_t> b = study.HistoRelatifBris.Find(r)) return T(HintRelativeBroken) + u' ' + N(*b);
    if (study.HistoSuiteRelative.Contains(r)) return T(HintRelativeNotBroken) + N(0);
    const int reaches = std::abs(study.HistoRelatif.ValueOr(r, 0));
    if (row.Tirage == study.EtudeTirageSup && study.RelatifEnSuspens)
        return T(HintRelativePending).arg(reaches).arg(study.EtudeEcart);
    return T(HintRelativeNotBroken) + N(reaches);
}

QString CoupleHint(const HistoryRow& row) {
    using namespace HistoryTexts;
    if (row.N == 0) return T(HintNotOut);
    return T(HintCouple).arg(row.N).arg(row.S);
}

QString ItemHint(const HistoryStudy& study, const HistoryRow& row, const HistoryViewOptions& options) {
    using namespace HistoryTexts;
    if (options.NSEnabled) {
        const int count = static_cast<int>(study.EtudeNumeros.size());
        if (row.N == 0) return T(HintNoNumber);
        if (row.N == 1) return T(HintOneNumber).arg(count);
        return T(HintNumbers).arg(row.N).arg(count);
    }
    if (study.EHeader()) return CoupleHint(row);
    if (row.N == 0) return T(HintNotOut);
    return study.Exemple ? T(HintExample) : study.Description;
}

}  // namespace

HistoryBorderWidths HistoryBorders(double echelleEcran) {
    return HistoryBorderWidths{RoundHalfUp(3 * echelleEcran), RoundHalfUp(1 * echelleEcran)};
}

HistoryCellStyle StyleHistoryCell(const HistoryStudy& study, const HistoryRow& row, int column,
                                  const HistoryViewOptions& options) {
    HistoryCellStyle style;
    const int v = RowCode(study, row.Tirage - 1);
    Colour(style, study, row, column, v);
    Border(style, study, row, column, v, options);
    return style;
}

int HistoryListingRowCount(const HistoryStudy& study, HistoryListing listing) {
    switch (listing) {
    case HistoryListing::Sortis: return study.DrawCount() - static_cast<int>(study.HistoLignesAbsents.size());
    case HistoryListing::Brises: return study.DrawCount() - static_cast<int>(study.HistoLignesBrises.size());
    case HistoryListing::Tout: return study.DrawCount();
    }
    return study.DrawCount();
}

QString HistoryCellHint(const HistoryStudy& study, const HistoryRow& row, int column, const HistoryHintPlace& place,
                        const HistoryViewOptions& options) {
    using namespace HistoryTexts;
    switch (column) {
    case HistoryColumn::Tirage: {
        const double p = place.ShownRows > 0 ? place.Index * 100.0 / place.ShownRows : 0.0;
        return T(HintPosition).arg(place.Index).arg(NumberFormat::FormatFloatPattern(p, "00.00"));
    }
    case HistoryColumn::Date: return DateHint(study, row, place);
    case HistoryColumn::EcartPrec: return T(study.HistoMap1.Contains(row.Tirage - 1) ? HintPreviousBroken : HintPreviousNotBroken);
    case HistoryColumn::Ecart: return GapHint(study, row);
    case HistoryColumn::Relatif: return RelativeHint(study, row, options);
    case HistoryColumn::N: return ItemHint(study, row, options);
    case HistoryColumn::S: return study.EHeader() ? CoupleHint(row) : QString();
    default: return QString();
    }
}

QString HistoryHeaderHint(const HistoryStudy& study, int position, const HistoryViewOptions& options) {
    using namespace HistoryTexts;
    // One of the two gap columns is always hidden: the headers after the multiplier stand one
    // column further, the gap's header answering for whichever of the two shows.
    const int column = position <= HistoryColumn::Multiplicateur ? position : position + 1;
    if (column >= HistoryColumn::PremierNumero && column <= HistoryColumn::DernierNumero)
        return T(HintHeaderBox) + QStringLiteral("%1").arg(column - HistoryColumn::PremierNumero + 1, 2, 10, QChar(u'0'));
    switch (column) {
    case HistoryColumn::Tirage: return T(HintHeaderDraw);
    case HistoryColumn::Date: return T(HintHeaderDate);
    case HistoryColumn::Multiplicateur: return T(HintHeaderMultiplier);
    case HistoryColumn::Ecart: return T(options.EP ? HintHeaderGapBefore : HintHeaderGapNow);
    case HistoryColumn::Relatif: return T(options.RP ? HintHeaderRelativeBefore : HintHeaderRelativeNow);
    case HistoryColumn::N: return T(options.NSEnabled ? HintHeaderTotal : HintHeaderItem);
    case HistoryColumn::S: return T(study.EHeader() ? HintHeaderCoupled : HintHeaderRun);
    case HistoryColumn::Somme: return T(HintHeaderSum);
    default: return QString();
    }
}
