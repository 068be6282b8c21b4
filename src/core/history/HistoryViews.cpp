#include "history/HistoryViews.h"

#include "app/NumberFormat.h"
#include "history/HistoryTexts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

QString T(const char* text) { return QString::fromUtf8(text); }
QString N(int value) { return QString::number(value); }

// The length of the run of breaks without relative gap that a HistoSuiteRelative entry closes.
int RunValue(int w) { return w > 0 ? 1 : -w; }

int LastKeyOr(const GapMap* map, int fallback) { return map && !map->IsEmpty() ? map->LastKey() : fallback; }

// Σ key × count / rows, written as the header writes a mean; nothing without a row.
QString MeanOver(const GapMap* map, int rows) {
    if (!map || rows <= 0) return QString();
    const int32_t sum = SumKeyTimesCount(map->begin(), map->end(), 0);
    return HistoryMeanText(static_cast<double>(sum) / static_cast<uint32_t>(rows));
}

// The draws of the listing of the "Sortis" view: the gap listed, else the outputs.
int SortisCount(const HistoryStudy& s) {
    if (!s.HistoMap3.IsEmpty()) return s.HistoMap3.Count();
    if (!s.HistoMap2.IsEmpty()) return s.HistoMap2.Count();
    return s.HistoMap1.Count();
}

// The current run of a gap g >= 1 in "Sortis", and of any gap in "Brisés".
std::optional<QString> RelativeRun(const HistoryStudy& s, int g) {
    const int k = s.EcartDernierAtteint.ValueOr(g, 0) - 1;
    if (g == s.EtudeEcart && s.RelatifEnSuspens) {
        // The gap stands on the last draw and its relative gap waits for the next one.
        const std::optional<int16_t> v = s.HistoRelatif.Find(k);
        if (!v) return std::nullopt;
        if (std::abs(*v) != 1) return N(0);
        return N(RunValue(s.HistoSuiteRelative.ValueOr(s.EcartDernierBris.ValueOr(g, 0) - 2, 0)));
    }
    const std::optional<int16_t> w = s.HistoSuiteRelative.Find(k);
    return N(w ? RunValue(*w) : 0);
}

// The first draw (from 1) of the interval up to which every draw has the item: the leading run.
bool InLeadingRun(const HistoryStudy& s, int draw) {
    if (draw < s.EtudeTirageInf || draw > s.EtudeTirageSup) return false;
    for (int row = s.EtudeTirageInf - 1; row < draw; ++row)
        if (s.HistoEcart.ValueOr(row, 1) != 0) return false;
    return true;
}

}  // namespace

int32_t SumKeyTimesCount(GapMap::const_iterator first, GapMap::const_iterator last, int32_t init) {
    int32_t sum = init;
    for (auto it = first; it != last; ++it) sum += static_cast<int32_t>(it->first) * static_cast<int32_t>(it->second);
    return sum;
}

QString HistoryMeanText(double mean) {
    return NumberFormat::FormatFloatPattern(mean, mean == std::trunc(mean) ? "0" : "0.00");
}

HistoryListingCaptions FilterHistoriqueByEcart(HistoryStudy& s) {
    const int g = s.EcartHisto;
    s.HistoLignesAbsents.clear();
    s.HistoLignesBrises.clear();
    s.HistoMap3.Clear();
    s.HistoMap4.Clear();
    int r = 1;
    for (int d = s.EtudeTirageInf - 1; d <= s.EtudeTirageSup - 1; ++d, ++r) {
        if (s.HistoEcart.ValueOr(d, -1) != g) {
            s.HistoLignesAbsents.push_back(r);
            s.HistoLignesBrises.push_back(r);
            continue;
        }
        // Gap g stood on d and broke on the next draw.
        if (s.HistoSuiteRelative.Contains(d))
            s.HistoMap4[d] = 1;
        else
            s.HistoLignesBrises.push_back(r);
        if (g != 0) s.HistoMap3[d] = 1;
    }
    const int n = s.DrawCount();
    const int brises = n - static_cast<int>(s.HistoLignesBrises.size());
    HistoryListingCaptions c;
    c.SortisCaption = T(HistoryTexts::ListingSortis).arg(n - static_cast<int>(s.HistoLignesAbsents.size()));
    c.BrisesCaption = T(HistoryTexts::ListingBrises).arg(brises);
    c.BrisesEnabled = brises != 0;
    return c;
}

HistoryHeader BuildHistoryHeader(const HistoryStudy& s, HistoryListing view) {
    using namespace HistoryTexts;
    const int g = s.EcartHisto;
    HistoryHeader h;
    const bool brises = view == HistoryListing::Brises;
    h.CurrentGapCaption = T(brises ? CaptionBrokenCurrent : CaptionCurrentGap);
    h.MaxGapCaption = T(brises ? CaptionBrokenMax : CaptionMaxGap);
    h.MeanGapCaption = T(brises ? CaptionBrokenMean : CaptionMeanGap);
    h.MaxRunHint = T(ViewHintRelativeMaxRun);
    h.RunHint = T(ViewHintRelativeRun);
    h.CurrentRunCaption = T(CaptionRelativeCurrentRun);
    h.MaxRunCaption = T(CaptionRelativeMaxRun);
    h.MaxRun = s.SuiteRelativeMax.Contains(g) ? N(*s.SuiteRelativeMax.Find(g)) : T(HintNone);
    if (brises) {
        h.GroupHint = g == 0 ? T(GroupHintGapZeroBroken) : T(GroupHintGapBroken).arg(g);
        // Since the draw where g last stood before breaking, against the longest absolute gap.
        if (const std::optional<int16_t> last = s.EcartDernierBris.Find(g)) {
            const int cur = s.EtudeTirageSup - *last + 1;
            const GapMap* absolus = s.EcartsAbsolusBris.Find(g);
            h.CurrentGap = N(cur);
            h.MaxGap = N(LastKeyOr(absolus, cur) < cur ? cur : absolus->LastKey());
            h.MeanGap = MeanOver(absolus, s.HistoMap4.Count());
        }
        h.CurrentRun = RelativeRun(s, g);
        if (!s.HistoMap4.IsEmpty()) h.UpDownHistoMax = s.HistoMap4.Count();
        return h;
    }
    h.GroupTitle = T(GroupGap).arg(g);
    h.UpDownHistoMax = SortisCount(s);
    if (g == 0) {
        h.GroupHint = T(GroupHintGapZero);
        h.CurrentGapHint = T(ViewHintCurrentGap);
        h.CurrentGapCursor = true;
        h.CurrentGap = N(s.EtudeEcart);
        h.MaxGap = N(s.EtudeEcartMax);
        h.MeanGap = s.EtudeEcartMoyen ? HistoryMeanText(*s.EtudeEcartMoyen) : QString();
        h.RunHint = T(HintCurrentRun);
        h.CurrentRunCaption = T(CaptionCurrentRun);
        h.CurrentRun = N(s.EtudeSuite);
        h.MaxRunHint = T(ViewHintMaxRun);
        h.MaxRunCaption = T(CaptionMaxRun);
        h.MaxRun = N(s.EtudeSuiteMax);
        return h;
    }
    h.GroupHint = T(GroupHintGap).arg(g);
    // Since the draw where g was last reached, against the longest distance between two reaches.
    if (const std::optional<int16_t> last = s.EcartDernierAtteint.Find(g)) {
        const int cur = s.EtudeTirageSup - *last;
        const GapMap* distances = s.DistancesEcart.Find(g);
        h.CurrentGap = N(cur);
        h.MaxGap = N(LastKeyOr(distances, cur) < cur ? cur : distances->LastKey());
        h.MeanGap = MeanOver(distances, s.HistoMap3.Count());
    }
    h.CurrentRun = RelativeRun(s, g);
    return h;
}

std::optional<HistoryHeader> SetHistoryView(HistoryStudy& s, HistoryListing view) {
    s.Vue = view;
    s.HistoMap5.Clear();
    if (view == HistoryListing::Tout) return std::nullopt;
    s.VueEnTete = view;
    HistoryHeader h = BuildHistoryHeader(s, view);
    if (h.UpDownHistoMax) s.UpDownHistoMax = *h.UpDownHistoMax;
    return h;
}

int RelatifPrecedent(const HistoryStudy& s, int row) {
    const int w = s.HistoSuiteRelative.ValueOr(row, 0);
    return w > 0 ? w - 1 : 0;
}

std::optional<int> CurrentGapToList(const HistoryStudy& s) {
    if (s.EcartHisto != 0 || s.VueEnTete != HistoryListing::Sortis || s.DrawCount() == 0) return std::nullopt;
    return std::clamp(s.EtudeEcart, 0, std::max(0, s.EtudeEcartMax));
}

std::optional<int> MaxGapJumpTarget(const HistoryStudy& s) {
    if (s.DrawCount() == 0) return std::nullopt;
    const int g = s.EcartHisto;
    if (s.VueEnTete == HistoryListing::Sortis) {
        if (g == 0) return s.EtudeEcart == s.EtudeEcartMax ? s.EtudeTirageSup : s.EtudeValeur;
        const std::optional<int16_t> last = s.EcartDernierAtteint.Find(g);
        const GapMap* distances = s.DistancesEcart.Find(g);
        if (!last || !distances || distances->IsEmpty()) return std::nullopt;
        const int mx = distances->LastKey();
        if (mx < s.EtudeTirageSup - *last) return *last;
        return s.DistancesEcartTirage.Find(g)->ValueOr(mx, 0) + 1;
    }
    const std::optional<int16_t> last = s.EcartDernierBris.Find(g);
    const GapMap* absolus = s.EcartsAbsolusBris.Find(g);
    if (!last || !absolus || absolus->IsEmpty()) return std::nullopt;
    const int mx = absolus->LastKey();
    if (mx < s.EtudeTirageSup - *last + 1) return *last - 1;
    return s.EcartsAbsolusBrisTirage.Find(g)->ValueOr(mx, 0) + 1;
}

HistoryJump MaxRunJumpTarget(const HistoryStudy& s) {
    HistoryJump jump;
    if (s.DrawCount() == 0) return jump;
    const int g = s.EcartHisto;
    if (const std::optional<int16_t> stood = s.SuiteRelativeMaxTirage.Find(g)) {
        // Gap 0 stood on the output before the one that broke it; a draw of the leading run is
        // its own last draw.
        const bool past = g == 0 && s.VueEnTete == HistoryListing::Sortis && !InLeadingRun(s, *stood);
        jump.Draw = past ? *stood + 1 : *stood;
    } else if (g == 0) {
        jump.Draw = s.EtudeTirageSup - s.EtudeEcart;
    } else {
        jump.Message = T(HistoryTexts::NeverBroken);
    }
    return jump;
}
