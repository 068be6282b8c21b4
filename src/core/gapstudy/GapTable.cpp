/*
 * Builds the gap table of a study from the item's breaks by gap and the maps of the history study.
 * BuildGapTable first derives the special gaps, then walks gaps 0 to M once. A cursor in the
 * sorted break map and a running sum of breaks give each row its reach and break counts without
 * rescanning. Each row's cells, bar flags and marks are filled, and its grid row is added to the
 * hide lists of the views. The view-button hints are computed last from the row count and those
 * lists. Helpers here format the "Descriptif", ratio and "SA" cells.
 */
#include "gapstudy/GapTable.h"

#include "app/NumberFormat.h"
#include "draws/DrawDates.h"
#include "draws/DrawTable.h"
#include "gapstudy/GapStudyTexts.h"
#include "history/GapHistoryScan.h"
#include "history/HistoryStudy.h"
#include "history/HistoryViews.h"

#include <cmath>

namespace {

// Every GapStudyTexts literal holds UTF-8, so this conversion keeps the accented letters.
QString T(const char* text) { return QString::fromUtf8(text); }

// Σ key × count of an inner map; a missing one sums to 0.
int32_t SumKeyTimes(const GapMap* map) { return map ? SumKeyTimesCount(map->begin(), map->end(), 0) : 0; }

// The largest key; a missing or empty inner map reads as 0.
int LastKeyOr0(const GapMap* map) { return map && !map->IsEmpty() ? map->LastKey() : 0; }

// Writes the words for each mark of gap g in a fixed order, joined by ", ", after a prefix that
// differs for gap 0. An unmarked gap other than 0 gets an empty cell. Example: gap 7 marked Actuel
// and Maximum, with 5 as the largest broken gap, gives "Ecart actuel, maximum".
QString Descriptif(int g, uint8_t marks, const SpecialGaps& s) {
    auto has = [marks](SpecialKind k) { return (marks >> static_cast<int>(k)) & 1u; };
    if (marks == 0) return g == 0 ? T(GapStudyTexts::SortiesItem) : QString();
    QString words;
    auto add = [&words](const char* word) {
        if (!words.isEmpty()) words += QLatin1String(GapStudyTexts::Separateur);
        words += T(word);
    };
    if (has(SpecialKind::Actuel)) add(GapStudyTexts::Actuel);
    if (has(SpecialKind::PlusFavorable)) add(GapStudyTexts::PlusFavorable);
    if (has(SpecialKind::MoinsFavorable)) add(GapStudyTexts::MoinsFavorable);
    if (has(SpecialKind::MoyenEntier)) add(GapStudyTexts::Moyen);
    if (has(SpecialKind::Median)) add(GapStudyTexts::Median);
    if (has(SpecialKind::Maximum))
        add(has(SpecialKind::MaximumBrise) ? GapStudyTexts::MaximumBrise : GapStudyTexts::Maximum);
    // With M the largest broken gap, the word came with the maximum.
    if (has(SpecialKind::MaximumBrise) && s[SpecialKind::MaximumBrise] != s.M()) add(GapStudyTexts::MaximumBrise);
    if (has(SpecialKind::MinimumBrise)) add(GapStudyTexts::MinimumBrise);
    return T(g == 0 ? GapStudyTexts::SortiesItemEcart : GapStudyTexts::Ecart) + words;
}

// In mode G the cell holds the bar value and the row is flagged to draw a bar; in mode S it holds
// the text. Example: 3.125 % gives 313 in mode G.
void WriteRatio(QString& cell, bool& bar, double percent, RatioMode ratio) {
    bar = ratio == RatioMode::G;
    cell = bar ? QString::number(RatioBarValue(percent)) : RatioText(percent);
}

// The "SA" cell, the current relative run: a positive run reads "1" and a negative run -k reads k,
// so -3 gives "3" and 4 gives "1". For the gap in progress with a pending relative gap,
// HistoRelatif at r decides. No entry gives an empty cell, and a value other than 1 or -1 gives
// "0". Otherwise the run is read at the gap's last-break draw less 2. Every other row reads the
// run at r, and "0" when it is absent.
QString SA(int g, int e, bool enSuspens, int r, const GapHistoryMaps& maps) {
    auto runText = [](int s) { return QString::number(s > 0 ? 1 : -s); };
    if (g == e && enSuspens) {
        const std::optional<int16_t> reach = maps.HistoRelatif.Find(r);
        if (!reach) return QString();
        if (*reach != 1 && *reach != -1) return QStringLiteral("0");
        return runText(maps.HistoSuiteRelative.ValueOr(maps.EcartDernierBris.ValueOr(g, 0) - 2, 0));
    }
    const std::optional<int16_t> s = maps.HistoSuiteRelative.Find(r);
    return s ? runText(*s) : QStringLiteral("0");
}

}  // namespace

// Draws count from 1 and rows from 0, hence tirage - 1. A 0, a negative or a draw past the table
// gives an empty text, so a row with TirageE or TirageB at 0 shows no date.
QString GapDateText(const DrawTable& draws, int tirage) {
    if (tirage < 1 || tirage > draws.Count()) return {};
    const std::optional<QDate> date = IntToDate(draws.Row(tirage - 1).Date);
    return date ? date->toString(QLatin1String(GapStudyTexts::FormatDateAffichage)) : QString();
}

QString RatioText(double percent) {
    return NumberFormat::FormatFloatPattern(percent, "00.00") + QLatin1String(GapStudyTexts::PourCent);
}

// Hundredths of a percent, rounded half up by truncating after adding 0.5: 3.125 becomes 312.5 +
// 0.5, which gives 313.
int RatioBarValue(double percent) {
    return static_cast<int>(std::trunc(static_cast<long double>(percent) * 100 + 0.5L));
}

GapTable BuildGapTable(const GapStudyInput& input, const GapTableSource& source, const DrawTable& draws,
                       RatioMode ratio) {
    GapTable t;
    t.TirageInf = source.EtudeTirageInf;
    t.TirageSup = source.EtudeTirageSup;
    t.Ratio = ratio;
    t.Specials = ComputeSpecialGaps(input.NbS, input.Ecart, input.BrisesParEcart);
    const GapMap& brises = input.BrisesParEcart;
    const GapHistoryMaps& maps = source.Maps;
    const SpecialGaps& s = t.Specials;
    const int e = input.Ecart;
    // With no broken gap m is -1, so Rows stays empty, the loop never runs and every hint counts 0
    // rows.
    const int m = s.Found() ? s.M() : -1;
    const int sup = source.EtudeTirageSup;
    // The number of draws in the study interval, the divisor of "%E".
    const double n = t.DrawCount();

    int64_t total = 0;
    // The sum of all breaks; total - below then gives the breaks of every gap from g up.
    for (const auto& [gap, count] : brises) total += count;
    int64_t below = 0;  // breaks of the gaps under g
    // A cursor in ascending key order. Because g rises by one each round, the cursor meets each
    // key once. No key lies above m, which is at least the largest broken gap.
    auto next = brises.begin();
    t.Rows.resize(static_cast<size_t>(m + 1));
    for (int g = 0; g <= m; ++g) {
        GapTableRow& row = t.Rows[static_cast<size_t>(g)];
        auto& c = row.Cells;
        row.Ecart = g;
        row.Brise = next != brises.end() && next->first == g;
        // Gives the same TE as ReachCount without rescanning: below does not yet hold g's own
        // breaks, so they count. Example: breaks {2:3, 5:1}, e = 4, g = 3 gives 4 − 3 + 1 = 2.
        row.TE = static_cast<int>(total - below) + (g > 0 && g <= e ? 1 : 0);
        if (row.Brise) {
            row.TB = next->second;
            below += row.TB;
            ++next;
        }
        row.Marks = s.MarksOf(g);
        for (int i = 0; i < SpecialKindCount; ++i)
            if ((row.Marks >> i) & 1u) t.EcartsSpeciaux[static_cast<size_t>(i)][g] = 1;
        const int gridRow = g + 1;
        // The Brisés view hides every unbroken gap, gap 0 included.
        if (!row.Brise) t.FiltreBrises.push_back(gridRow);
        // Gap 0 stays in both special views. An unmarked gap above it is hidden from Spéciaux
        // always, and from Spéciaux + Brisés only when it also never broke.
        if (g > 0 && row.Marks == 0) {
            t.FiltreSpeciaux.push_back(gridRow);
            if (!row.Brise) t.FiltreSpeciauxBrises.push_back(gridRow);
        }
        c[GapColumn::Descriptif] = Descriptif(g, row.Marks, s);

        c[GapColumn::Ecarts] = QString::number(g);
        c[GapColumn::TE] = QString::number(row.TE);
        // The share of the interval's draws at which gap g was reached.
        WriteRatio(c[GapColumn::PourcentE], row.BarE, row.TE * 100.0 / n, ratio);
        // Gap 0 sums up the item: its last output is e draws before sup, its current gap is e, its
        // maximum is m and its mean is the study's mean text.
        if (g == 0) {
            row.TirageE = sup - e;
            c[GapColumn::Ea] = QString::number(e);
            c[GapColumn::EMax] = QString::number(m);
            c[GapColumn::Em] = s.MeanGap;
        } else {
            // The last draw that reached g. A missing entry reads 0, which makes Ea equal to sup
            // and leaves DateE empty.
            row.TirageE = maps.EcartDernierAtteint.ValueOr(g, 0);
            const int ea = sup - row.TirageE;
            const GapMap* distances = maps.DistancesEcart.Find(g);
            const int longest = LastKeyOr0(distances);
            c[GapColumn::Ea] = QString::number(ea);
            // The current stretch counts as the maximum once it is longer than every recorded
            // distance.
            c[GapColumn::EMax] = QString::number(longest >= ea ? longest : ea);
            // The mean of the recorded distances, Σ distance × count divided by TE.
            c[GapColumn::Em] = HistoryMeanText(static_cast<double>(SumKeyTimes(distances)) / row.TE);
        }
        c[GapColumn::DateE] = GapDateText(draws, row.TirageE);

        if (!row.Brise) {
            c[GapColumn::TB] = QStringLiteral("0");
            WriteRatio(c[GapColumn::PourcentB], row.BarB, 0.0, ratio);
            c[GapColumn::DateB] = T(GapStudyTexts::NonBrise);
            // Columns 10 to 18, "Ra" through "SP", read "nb", and the continue skips the
            // broken-gap work below.
            for (int col = GapColumn::Ra; col <= GapColumn::SP; ++col) c[static_cast<size_t>(col)] = T(GapStudyTexts::Nb);
            continue;
        }
        const int tb = row.TB;
        c[GapColumn::TB] = QString::number(tb);
        // The share of the reachings of g that ended in a break.
        WriteRatio(c[GapColumn::PourcentB], row.BarB, tb * 100.0 / row.TE, ratio);
        const int dernierBris = maps.EcartDernierBris.ValueOr(g, 0);
        // The draw before EcartDernierBris is the one dated in "DateB". Aa below counts from it:
        // with sup 100 and a last break at 90, TirageB is 89 and Aa is 11.
        row.TirageB = dernierBris - 1;
        c[GapColumn::DateB] = GapDateText(draws, row.TirageB);

        const GapMap* relatifs = maps.EcartsRelatifsBris.Find(g);
        const std::optional<int16_t> courant = maps.EcartRelatifCourant.Find(g);
        int ra = 0;
        int rMax = LastKeyOr0(relatifs);
        if (courant) {
            const int v = *courant;
            // For the gap in progress with a pending relative gap, the current relative gap shows
            // one less: v = 3 shows 2, while "R>" can still read 3.
            ra = g == e && source.RelatifEnSuspens && v >= 1 ? v - 1 : v;
            // The relative gap in progress counts whole here, pending or not.
            if (rMax < v) rMax = v;
        }
        c[GapColumn::Ra] = QString::number(ra);
        c[GapColumn::RMax] = QString::number(rMax);
        c[GapColumn::Rm] = HistoryMeanText(static_cast<double>(SumKeyTimes(relatifs)) / tb);

        const GapMap* absolus = maps.EcartsAbsolusBris.Find(g);
        const int aa = sup - dernierBris + 1;
        const int aMax = LastKeyOr0(absolus);
        c[GapColumn::Aa] = QString::number(aa);
        c[GapColumn::AMax] = QString::number(aMax >= aa ? aMax : aa);
        c[GapColumn::Am] = HistoryMeanText(static_cast<double>(SumKeyTimes(absolus)) / tb);

        // For g above 0, the draw before g was last reached keys the runs that SA reads; for gap 0
        // it is the draw before its last output.
        const int r = g > 0 ? maps.EcartDernierAtteint.ValueOr(g, 0) - 1 : sup - e - 1;
        c[GapColumn::SA] = SA(g, e, source.RelatifEnSuspens, r, maps);
        // Shows -1 when the history holds no run for g.
        c[GapColumn::SR] = QString::number(maps.SuiteRelativeMax.ValueOr(g, -1));
        c[GapColumn::SP] = QString::number(maps.SuiteParfaiteMax.ValueOr(g, -1));
    }

    // The views count the table's own rows.
    const int rows = m + 1;
    // Each filtered view counts the rows it keeps: with m = 10 and six unbroken gaps, "Brisés"
    // shows 11 − 6 = 5.
    auto hint = [](const char* text, int count) { return T(text).arg(count); };
    t.HintAll = hint(GapStudyTexts::HintTous, rows);
    t.HintBrokenAndSpecial =
        hint(GapStudyTexts::HintBrisesSpeciaux, rows - static_cast<int>(t.FiltreSpeciauxBrises.size()));
    t.HintBroken = hint(GapStudyTexts::HintBrises, rows - static_cast<int>(t.FiltreBrises.size()));
    t.HintSpecial = hint(GapStudyTexts::HintSpeciaux, rows - static_cast<int>(t.FiltreSpeciaux.size()));
    return t;
}
