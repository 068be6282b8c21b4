/*
 * Works out each gap-table cell's look, its balloon text and the order used when the table is
 * sorted on a column. StyleGapCell picks font, gradient and bar per column from the row's marks
 * and, for the date columns, from the draw record the row names. DateGradient and BarColour supply
 * those two choices. CompareGapRows and GapCellBalloon share Number, which reads cell text written
 * with a comma or a point. No state is kept between calls.
 */
#include "gapstudy/GapCellStyle.h"

#include "app/Scaling.h"
#include "draws/DrawTable.h"

#include <climits>

namespace {

inline constexpr int32_t TwoDrawsFrom = 20030901;

// tirage is 1-based and read at row tirage - 1; out-of-range draws get no gradient. Draws dated
// before TwoDrawsFrom get DateOneDraw whatever their TirageDuJour.
std::optional<GapGradient> DateGradient(const DrawTable& draws, int tirage) {
    if (tirage < 1 || tirage > draws.Count()) return std::nullopt;
    const DrawRecord& r = draws.Row(tirage - 1);
    if (r.Date < TwoDrawsFrom) return GapColors::DateOneDraw;
    if (r.TirageDuJour == 1) return GapColors::DateFirst;
    if (r.TirageDuJour == 2) return GapColors::DateSecond;
    return std::nullopt;
}

// kRules order is the priority: a row marked both PlusFavorable and Maximum gets Lime. When any is
// false the returned 0 is ignored and no bar is drawn.
uint32_t BarColour(const GapTableRow& row, bool& any) {
    struct Rule {
        SpecialKind Kind;
        uint32_t Colour;
    };
    static constexpr Rule kRules[] = {
        {SpecialKind::PlusFavorable, GapColors::Lime},     {SpecialKind::MoinsFavorable, GapColors::Black},
        {SpecialKind::MoyenEntier, GapColors::MoyenEntier}, {SpecialKind::Median, GapColors::Fuchsia},
        {SpecialKind::Maximum, GapColors::Maximum},         {SpecialKind::MaximumBrise, GapColors::MaximumBrise},
        {SpecialKind::MinimumBrise, GapColors::Yellow},
    };
    any = true;
    for (const Rule& rule : kRules)
        if (row.HasMark(rule.Kind)) return rule.Colour;
    if (row.Ecart == 0) return GapColors::Navy;
    any = false;
    return 0;
}

template <typename T>
int Order(T a, T b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// The copy lets replace work on const input, so "12,5" reads as 12.5.
std::optional<double> Number(const QString& text) {
    bool ok = false;
    const double v = QString(text).replace(u',', u'.').toDouble(&ok);
    if (!ok) return std::nullopt;
    return v;
}

// TB as a percent of TE, e.g. TB 3 and TE 12 give 25.0; a TE of 0 gives 0 rather than dividing by
// zero.
double RatioB(const GapTableRow& row) { return row.TE > 0 ? row.TB * 100.0 / row.TE : 0.0; }

}  // namespace

GapCellStyle StyleGapCell(const GapTableRow& row, int column, const DrawTable& draws) {
    GapCellStyle style;
    const bool actuel = row.HasMark(SpecialKind::Actuel);
    switch (column) {
    case GapColumn::Ecarts: {
        style.Font = actuel ? GapColors::White : GapColors::Black;
        style.Background = actuel ? GapColors::EcartActuel : GapColors::Ecart;
        bool any = false;
        const uint32_t colour = BarColour(row, any);
        if (any) style.Bar = colour;
        break;
    }
    case GapColumn::TE:
    case GapColumn::TB:
        style.Font = GapColors::White;
        style.Bold = true;
        break;
    case GapColumn::DateE:
        style.Font = GapColors::Black;
        style.Background = DateGradient(draws, row.TirageE);
        break;
    case GapColumn::DateB:
        if (row.Brise) {
            style.Font = GapColors::Black;
            style.Background = DateGradient(draws, row.TirageB);
        }
        break;
    default:
        break;
    }
    return style;
}

int GapBoldPointSize(double echelleEcran, double echelleFonte) { return RoundHalfUp(8 * echelleEcran * echelleFonte); }

GapBarGeometry GapBar(double echelleEcran) {
    // At scale 1 this gives Height 2 and Inset 1.
    return GapBarGeometry{RoundHalfUp(3 * echelleEcran) - 1, RoundHalfUp(1 * echelleEcran)};
}

QString GapCellBalloon(const GapTableRow& row, int column) {
    // Only PourcentE (through BarE) and PourcentB (through BarB) can be true. The cell's percent
    // is scaled to a fraction, so "37,5" passes 0.375.
    const bool bar = column == GapColumn::PourcentE ? row.BarE : column == GapColumn::PourcentB && row.BarB;
    if (!bar) return {};
    const std::optional<double> v = Number(row.Cells[static_cast<size_t>(column)]);
    return v ? RatioText(*v * 0.01) : QString();
}

int CompareGapRows(const GapTableRow& a, const GapTableRow& b, int column) {
    switch (column) {
    case GapColumn::DateE:
        return Order(a.TirageE, b.TirageE);
    case GapColumn::DateB:
        return Order(a.Brise ? a.TirageB : INT_MAX, b.Brise ? b.TirageB : INT_MAX);
    case GapColumn::PourcentE:
        // Sorts on the TE count, not on the percent text.
        return Order(a.TE, b.TE);
    case GapColumn::PourcentB:
        return Order(RatioB(a), RatioB(b));
    default:
        break;
    }
    const QString& x = a.Cells[static_cast<size_t>(column)];
    const QString& y = b.Cells[static_cast<size_t>(column)];
    const std::optional<double> nx = Number(x);
    const std::optional<double> ny = Number(y);
    // A number against a text falls through to the text comparison.
    if (nx && ny) return Order(*nx, *ny);
    const int c = QString::compare(x, y, Qt::CaseSensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}
