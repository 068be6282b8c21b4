/*
 * Answers the gap table's hover and double-click for one column and one row. GapRowHint builds the
 * hint text from the texts table with the row's gap put in, and GapCellHint reports the cursor to
 * show with it. ResolveGapDoubleClick chooses a listing on the Historiques tab and, for the
 * maxima, works out the draw to focus from the HistoryStudy maps. Both treat the Descriptif column
 * as TE. Columns about reached gaps answer only when TE > 0, and columns about broken gaps only
 * when TB > 0.
 */
#include "gapstudy/GapNavigation.h"

#include "app/NumberFormat.h"
#include "gapstudy/GapStudyTexts.h"
#include "gapstudy/GapTable.h"
#include "history/HistoryStudy.h"

#include <QDate>

namespace {

QString T(const char* text) { return QString::fromUtf8(text); }

// The weekday of a date cell.
QString Jour(const QString& date) {
    const QDate d = QDate::fromString(date, QLatin1String(GapStudyTexts::FormatDateAffichage));
    // Qt numbers Monday 1 through Sunday 7, so the index runs 0..6; a date that does not parse
    // gives an empty day, and the hint then starts with ", ".
    return d.isValid() ? T(GapStudyTexts::Jours[d.dayOfWeek() - 1]) : QString();
}

GapCellHint Link(const QString& hint) { return GapCellHint{hint, GapCellHint::Cursor::Link}; }
GapCellHint Unchanged() { return GapCellHint{QString(), GapCellHint::Cursor::Unchanged}; }

// A missing or empty map counts as key 0, so the comparisons with sup - v below still have a
// number to work with.
int LastKey(const GapMap* map) { return map && !map->IsEmpty() ? map->LastKey() : 0; }

// The draw of the inner map at the largest key, plus one.
int DrawAfter(const GapMapMap& tirages, int g, int key) {
    const GapMap* inner = tirages.Find(g);
    // With no inner map for g, or no value at key, the result is draw 1.
    return (inner ? inner->ValueOr(key, 0) : 0) + 1;
}

}  // namespace

QString GapHeaderHint(int column) {
    // Negative or too-large columns give an empty hint, which means none.
    return column >= 0 && column < GapColumnCount ? T(GapStudyTexts::HintsEnTetes[column]) : QString();
}

GapCellHint GapRowHint(int column, const GapTableRow& row, int rowOnScreen, int rowCount) {
    const QString g = QString::number(row.Ecart);
    const auto& c = row.Cells;
    const bool reached = row.TE > 0;
    const bool broken = row.TB > 0;
    if (column == GapColumn::Descriptif) column = GapColumn::TE;
    switch (column) {
    case GapColumn::Ecarts: {
        // Share of the table above this row: row 5 of 200 gives 2.5, written "02.50"; with no rows
        // it is 0, so there is no division by zero.
        const double share = rowCount > 0 ? rowOnScreen * 100.0 / rowCount : 0.0;
        const QString pos = T(GapStudyTexts::HintPos).arg(rowOnScreen).arg(NumberFormat::FormatFloatPattern(share, "00.00"));
        const QString& words = c[GapColumn::Descriptif];
        // Before '|' is the short hint (position, then the descriptive words if any); after it is
        // the long hint (position and zoom text).
        return Link(pos + (words.isEmpty() ? QString() : QStringLiteral(" ; ") + words) + QLatin1Char('|') + pos +
                    T(GapStudyTexts::HintZoom));
    }
    case GapColumn::TE: return Link(T(GapStudyTexts::HintHistorique).arg(g));
    case GapColumn::DateE:
        return reached ? Link(Jour(c[GapColumn::DateE]) + QStringLiteral(", ") + T(GapStudyTexts::HintRecent).arg(g)) : Unchanged();
    case GapColumn::Ea: return reached ? Link(T(GapStudyTexts::HintRecent).arg(g)) : Unchanged();
    case GapColumn::EMax: return reached ? Link(T(GapStudyTexts::HintMax).arg(g)) : Unchanged();
    case GapColumn::TB: return broken ? Link(T(GapStudyTexts::HintHistoriqueBrise).arg(g)) : Unchanged();
    case GapColumn::DateB:
        return broken ? Link(Jour(c[GapColumn::DateB]) + QStringLiteral(", ") + T(GapStudyTexts::HintRecentBrise).arg(g))
                      : Unchanged();
    case GapColumn::Aa: return broken ? Link(T(GapStudyTexts::HintRecentBrise).arg(g)) : Unchanged();
    case GapColumn::Ra: return broken ? Link(T(GapStudyTexts::HintRelatifActuel).arg(g)) : Unchanged();
    case GapColumn::RMax: return broken ? Link(T(GapStudyTexts::HintRelatifMax).arg(g)) : Unchanged();
    case GapColumn::AMax: return broken ? Link(T(GapStudyTexts::HintAbsoluMax).arg(g)) : Unchanged();
    case GapColumn::SA: return broken ? Link(T(GapStudyTexts::HintSuiteActuelle).arg(g)) : Unchanged();
    case GapColumn::SR: return broken ? Link(T(GapStudyTexts::HintSuiteMax).arg(g)) : Unchanged();
    case GapColumn::SP: return broken ? Link(T(GapStudyTexts::HintSuiteParfaite).arg(g)) : Unchanged();
    // Columns not listed, such as the percentages, get the default cursor and no hint, whereas an
    // unreached or unbroken row gets Unchanged.
    default: return GapCellHint{};
    }
}

GapNavAction ResolveGapDoubleClick(int column, const GapTableRow& row, const HistoryStudy& study) {
    using Kind = GapNavAction::Kind;
    const int g = row.Ecart;
    const int sup = study.EtudeTirageSup;
    const bool broken = row.TB > 0;
    // Reach listings put their focus in view by default; break listings do so only where a case
    // sets MettreEnVue.
    GapNavAction reaches{Kind::Atteintes, g, std::nullopt, true, false};
    GapNavAction breaks{Kind::Brises, g, std::nullopt, false, false};
    if (column == GapColumn::Descriptif) column = GapColumn::TE;
    switch (column) {
    case GapColumn::Ecarts: return GapNavAction{Kind::Zoom, g, std::nullopt, false, false};
    case GapColumn::TE:
    case GapColumn::DateE:
    case GapColumn::Ea:
    case GapColumn::SA:
    case GapColumn::Ra: return reaches;
    case GapColumn::EMax:
        // The draw that ended the longest stretch between two reaches, or the last reach when the
        // stretch in progress is the longest.
        if (g == 0) {
            reaches.Focus = study.EtudeEcart == study.EtudeEcartMax ? sup : study.EtudeValeur;
        } else {
            const int k = LastKey(study.DistancesEcart.Find(g));
            const int v = study.EcartDernierAtteint.ValueOr(g, 0);
            // With sup 100 and last reach v 90, the stretch in progress is 10: a recorded key 8
            // gives focus 90, while a key 12 gives the draw stored at 12, plus one.
            reaches.Focus = k < sup - v ? v : DrawAfter(study.DistancesEcartTirage, g, k);
        }
        return reaches;
    case GapColumn::RMax: {
        // Equal Ra and R> texts mean the maximum is the current relative gap, so the listing keeps
        // its own focus.
        if (row.Cells[GapColumn::Ra] == row.Cells[GapColumn::RMax]) return reaches;
        if (!broken) return {};
        // "R>" showing the relative gap in progress (pending on the last draw): its latest reach.
        const std::optional<int16_t> courant = study.EcartRelatifCourant.Find(g);
        if (courant && QString::number(*courant) == row.Cells[GapColumn::RMax]) return reaches;
        reaches.Focus = DrawAfter(study.EcartsRelatifsBrisTirage, g, LastKey(study.EcartsRelatifsBris.Find(g)));
        return reaches;
    }
    case GapColumn::TB:
    case GapColumn::DateB:
    case GapColumn::Aa: return broken ? breaks : GapNavAction{};
    case GapColumn::AMax: {
        if (!broken) return {};
        const int k = LastKey(study.EcartsAbsolusBris.Find(g));
        const int v = study.EcartDernierBris.ValueOr(g, 0);
        // Same test as EMax shifted by one: sup 100 and v 90 with k 10 give 10 < 11, so the focus
        // is 89.
        breaks.Focus = k < sup - v + 1 ? v - 1 : DrawAfter(study.EcartsAbsolusBrisTirage, g, k);
        breaks.MettreEnVue = true;
        return breaks;
    }
    case GapColumn::SR:
    case GapColumn::SP: {
        if (!broken) return {};
        const GapMap& tirages = column == GapColumn::SR ? study.SuiteRelativeMaxTirage : study.SuiteParfaiteMaxTirage;
        const std::optional<int16_t> draw = tirages.Find(g);
        // SR and SP open the reach listing; with no recorded draw, Focus stays empty and nothing
        // is put in view or ticked.
        reaches.MettreEnVue = draw.has_value();
        if (draw) reaches.Focus = *draw;
        reaches.CocherSP = column == GapColumn::SP && draw.has_value();
        return reaches;
    }
    default: return {};
    }
}
