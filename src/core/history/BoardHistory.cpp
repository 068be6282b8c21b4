/*
 * Computes the Résultats board's Histo area from the maps a HistoryStudy keeps: the position
 * field, the five label looks, and the draw a label click moves to. HistoryListingInForce picks
 * the listing that HistoryPositionOf and HistoryDrawAtPosition count in, and ShowGapHistoryLabels
 * reads HistoEcart, HistoSuiteRelative, HistoRelatif and related maps for one row.
 * NavigateHistoryLabel hands off to helpers that walk the break rows of HistoSuiteRelative. On the
 * BAPA path it parses back the caption ShowGapHistoryLabels builds, so both must agree on its
 * format. Rows are 0-based, and the draw of row d is d + 1.
 */
#include "history/BoardHistory.h"

#include "draws/BoardState.h"
#include "history/HistoryTexts.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

QString T(const char* text) { return QString::fromUtf8(text); }
QString N(int value) { return QString::number(value); }

using Color = HistoryLabelColor;

// The k-th key (from 0) of a map.
int KeyAt(const GapMap& map, int k) { return std::next(map.begin(), k)->first; }

// The draw row where the gap g of row d stood before, walking back over the shorter gaps; below
// the interval when there is none.
int PreviousSameGap(const HistoryStudy& s, int d, int g) {
    // Row d - g - 1 is the row just before the output that opened d's run of g absences. Each step
    // back over a shorter gap e skips that run and the output before it, e + 1 rows. The loop
    // stops at a gap of g or more, or at a row outside HistoEcart. Example: d 10 and g 2 give j 7;
    // a gap of 1 on row 7 moves j to 5.
    int j = d - g - 1;
    while (s.HistoEcart.Contains(j) && *s.HistoEcart.Find(j) < g) j -= *s.HistoEcart.Find(j) + 1;
    // A longer run passed g e - g rows earlier: a gap of 4 on row 5 with g 2 lands on row 3, where
    // the gap was 2.
    if (j >= s.EtudeTirageInf - 1 && s.HistoEcart.Contains(j) && *s.HistoEcart.Find(j) > g)
        j -= *s.HistoEcart.Find(j) - g;
    return j;
}

// The first break row at or after row, within the study.
std::optional<int> BreakRowFrom(const HistoryStudy& s, int row) {
    // HistoSuiteRelative's keys are break rows; one past the last row of the study counts as none.
    const auto it = s.HistoSuiteRelative.LowerBound(row);
    if (it == s.HistoSuiteRelative.end() || it->first > s.EtudeTirageSup - 1) return std::nullopt;
    return it->first;
}

// Forward from the run of absences of row d to the next draw where the gap stands at g.
HistoryMove NextSameGap(const HistoryStudy& s, int d, int g) {
    const int last = s.EtudeTirageSup - 1;
    // This is the break row that ends d's own run; the scan below starts after it so that run is
    // skipped.
    const std::optional<int> b = BreakRowFrom(s, d);
    if (!b) return {0, T(HistoryTexts::LastSameReached)};
    for (auto it = s.HistoSuiteRelative.LowerBound(*b + 1); it != s.HistoSuiteRelative.end() && it->first <= last;
         ++it) {
        // On a break row e is the gap that broke, and any gap of g or more passed g on row
        // it->first - (e - g). Example: e 5 and g 3 on row 20 give draw 19.
        const int e = s.HistoEcart.ValueOr(it->first, 0);
        if (e >= g) return {it->first + 1 - (e - g), {}};
    }
    // The gap still running on the last row also counts: it passed g at draw EtudeTirageSup - (x -
    // g).
    const int x = s.HistoEcart.ValueOr(last, 0);
    if (x >= g) return {s.EtudeTirageSup - (x - g), {}};
    return {0, T(HistoryTexts::LastSameReached)};
}

HistoryMove MoveBroken(const HistoryStudy& s, int d, bool forward) {
    const int draw = d + 1;
    const GapMap& breaks = s.HistoSuiteRelative;
    if (!forward) {
        // The break row before d is the entry ahead of the lower bound; when there is none, the
        // message tells whether d itself is the first break row.
        const auto at = breaks.LowerBound(d);
        if (at == breaks.begin()) {
            const bool first = at != breaks.end() && at->first == d;
            return {0, T(first ? HistoryTexts::FirstBrokenReached : HistoryTexts::NoPreviousBroken)};
        }
        const int k = std::prev(at)->first;
        if (k < s.EtudeTirageInf - 1) return {0, T(HistoryTexts::FirstBrokenReached)};
        return {k + 1, {}};
    }
    const std::optional<int> b = BreakRowFrom(s, d);
    if (!b) {
        if (draw == s.EtudeTirageSup) return {0, T(HistoryTexts::CurrentGapReached)};
        return {s.EtudeTirageSup, {}};
    }
    std::optional<int> k = b;
    // When d is itself a break row, the next one is wanted; with none left, the move goes to the
    // last draw of the study.
    if (*b == d) k = BreakRowFrom(s, d + 1);
    return {k ? *k + 1 : s.EtudeTirageSup, {}};
}

HistoryMove MoveSame(const HistoryStudy& s, int d, int g, bool forward) {
    if (forward) return NextSameGap(s, d, g);
    const int j = PreviousSameGap(s, d, g);
    if (j < s.EtudeTirageInf - 1) return {0, T(HistoryTexts::FirstSameReached)};
    return {j + 1, {}};
}

HistoryMove MoveSameBroken(const HistoryStudy& s, int d, int g, const QString& bapa, bool forward) {
    const int draw = d + 1;
    // The BAPA caption carries the case ShowGapHistoryLabels chose: PA on a row that is not a
    // break row, BA on a break row.
    const bool pa = bapa.startsWith(T(HistoryTexts::CapPA));
    if (!forward) {
        if (bapa == T(HistoryTexts::CapPANone)) return {0, T(HistoryTexts::FirstSameReached)};
        if (bapa == T(HistoryTexts::CapBANone)) return {0, T(HistoryTexts::FirstSameBrokenReached)};
        // The number after the caption's first three characters is read back. For PA it is d - j -
        // 1, so the move lands on draw j + 1, the one PreviousSameGap found; for BA it is the
        // absolute gap a, giving draw d - a.
        return {draw - bapa.mid(3).toInt() - 1, {}};
    }
    if (pa) return NextSameGap(s, d, g);
    const std::optional<int> b = BreakRowFrom(s, d);
    if (!b) return {0, T(HistoryTexts::LastSameBrokenReached)};
    for (auto it = s.HistoSuiteRelative.LowerBound(*b + 1);
         it != s.HistoSuiteRelative.end() && it->first <= s.EtudeTirageSup - 1; ++it)
        if (s.HistoEcart.ValueOr(it->first, -1) == g) return {it->first + 1, {}};
    return {0, T(HistoryTexts::LastSameBrokenReached)};
}

}  // namespace

std::optional<HistorySelection> HistorySelectionOf(const HistoryStudy& s) {
    if (s.DrawCount() == 0) return std::nullopt;
    HistorySelection h;
    h.Multiplicateur = s.EtudeFlag == 1;
    h.Item = s.EtudeItem;
    h.Numeros = s.EtudeNumeros;
    return h;
}

const GapMap& HistoryListingInForce(const HistoryStudy& s) {
    // HistoMap4 is used only while its size equals UpDownHistoMax, the maximum the position field
    // was sized for.
    if (!s.HistoMap4.IsEmpty() && s.HistoMap4.Count() == s.UpDownHistoMax) return s.HistoMap4;
    if (!s.HistoMap3.IsEmpty()) return s.HistoMap3;
    if (!s.HistoMap2.IsEmpty()) return s.HistoMap2;
    return s.HistoMap1;
}

bool HistoryPositionApplies(const HistoryStudy& s, const BoardState& board, int row) {
    return board.ModeNormal && !s.HistoMap1.IsEmpty() && s.EtudeTirageInf - 2 < row && row < s.EtudeTirageSup;
}

int HistoryPositionOf(const HistoryStudy& s, int d) {
    const GapMap& listing = HistoryListingInForce(s);
    // k0 counts the listed rows below d.
    const int k0 = static_cast<int>(std::distance(listing.begin(), listing.LowerBound(d)));
    // A listing of every draw from the first one.
    if (k0 == d) return k0 + 1;
    // With EcartPrecedent, the listed row that shows d's gap as previous lies after d; past the
    // last entry, the last position is given. Example: keys 3, 8, 12 and d 8 give 2, or 3 with
    // EcartPrecedent.
    const auto it = listing.LowerBound(s.EcartPrecedent ? d + 1 : d);
    if (it == listing.end()) return listing.Count();
    return static_cast<int>(std::distance(listing.begin(), it)) + 1;
}

std::optional<HistoryPositionMove> HistoryDrawAtPosition(const HistoryStudy& s, int position) {
    const GapMap& listing = HistoryListingInForce(s);
    if (s.HistoMap1.IsEmpty() || listing.IsEmpty()) return std::nullopt;
    // The maximum stays at least 1, so a field maximum of 0 still allows position 1.
    const int max = std::max(1, std::min(s.UpDownHistoMax, listing.Count()));
    const int n = std::clamp(position, 1, max);
    const int k = KeyAt(listing, n - 1);
    // With "EP" the draw before the listed one, whose gap the listed draw shows as previous.
    const int draw = n == k + 1 || !s.EcartPrecedent ? k + 1 : k;
    // The outer max keeps the draw at 1 when EcartPrecedent picks the draw before row 0.
    return HistoryPositionMove{n, std::max(1, draw)};
}

bool HistoryLabelsApply(const HistoryStudy& s, int row) {
    // Rows run from EtudeTirageInf - 1, the draw before the interval, to EtudeTirageSup - 1.
    return s.DrawCount() > 0 && s.EtudeTirageInf - 2 < row && row < s.EtudeTirageSup;
}

HistoryLabels ShowGapHistoryLabels(const HistoryStudy& s, int d) {
    using namespace HistoryTexts;
    HistoryLabels out;
    // These are references into out.Labels, so each assignment below edits the labels returned.
    auto label = [&out](BoardHistoryLabel l) -> HistoryLabelLook& { return out.Labels[static_cast<size_t>(l)]; };
    HistoryLabelLook& e = label(BoardHistoryLabel::RxEHisto);
    HistoryLabelLook& besr = label(BoardHistoryLabel::RxBESRHisto);
    HistoryLabelLook& br = label(BoardHistoryLabel::RxBRHisto);
    HistoryLabelLook& bapa = label(BoardHistoryLabel::RxBAPAHisto);
    HistoryLabelLook& sp = label(BoardHistoryLabel::RxSPHisto);
    // SP stays hidden unless a break row carries a perfect run.
    e.Visible = besr.Visible = br.Visible = bapa.Visible = true;
    const int g = s.HistoEcart.ValueOr(d, 0);
    // x is the gap on the last row of the study, the one still running.
    const int x = s.HistoEcart.ValueOr(s.EtudeTirageSup - 1, 0);
    const std::optional<int16_t> a = s.HistoRelatif.Find(d);
    e.Caption = T(CapE) + N(g);
    sp.Font = Color::Yellow;

    if (const std::optional<int16_t> s0 = s.HistoSuiteRelative.Find(d)) {
        // The item comes out on the next draw, breaking g, or d opens the interval with it.
        out.BreakRow = true;
        const int run = *s0;
        e.Font = besr.Font = bapa.Font = Color::Gold;
        const bool relBroken = s.HistoRelatifBris.Contains(d);
        br.Caption = T(CapR) + N(0);
        br.Font = relBroken ? Color::Orange : Color::Gold;
        br.Hint = T(relBroken ? HintRelativeBrokenSame : HintRelativeNotBrokenSame);
        e.Hint = T(HintBrokenNext);
        bapa.Hint = T(HintAbsoluteBroken);
        // A first break carries the absolute gap the scan counts from the first draw of the
        // interval, which equals d - EtudeTirageInf + 1 on row d.
        const bool firstBreak = !a || *a == d - s.EtudeTirageInf + 1;
        bapa.Caption = firstBreak ? T(CapBANone) : T(CapBA) + N(*a);
        // A positive run is the reach count of a break whose relative gap is run - 1. Zero or
        // below is minus the length of a run of relative-0 breaks, or of the leading run.
        if (run > 0) {
            besr.Caption = (firstBreak ? T(CapBNone) : T(CapBP)) + N(run - 1);
            besr.Hint = T(firstBreak ? HintTotalNotBroken : HintRelativeBrokenPrevious);
        } else {
            besr.Caption = firstBreak ? T(CapBPNone) : T(CapSR) + N(-run);
            besr.Hint = T(firstBreak ? HintRelativeBrokenPrevious : HintRelativeRunBroken);
        }
        if (const std::optional<int16_t> p = s.HistoSuiteParfaite.Find(d)) {
            sp.Visible = true;
            sp.Font = *p == 1 ? Color::Yellow : Color::Lime;
            sp.Caption = T(CapP) + N(*p);
        }
        return out;
    }

    // pending holds only on the last row of the study, and only while RelatifEnSuspens is set.
    const bool pending = d == s.EtudeTirageSup - 1 && s.RelatifEnSuspens;
    if (const std::optional<int> b = BreakRowFrom(s, d)) {
        besr.Font = br.Font = Color::SteelBlue;
        besr.Hint = T(HintBrokenAtBE);
        // BE shows the gap broken at the break row that ends d's run.
        besr.Caption = T(CapBE) + N(s.HistoEcart.ValueOr(*b, 0));
        e.Hint = T(HintNotBrokenE);
    } else {
        // The gap of the draw shown runs to the end of the study.
        besr.Font = besr.Shadow = Color::Theme;
        if (pending) br.Font = br.Shadow = Color::Theme;
        else br.Font = Color::SteelBlue;
        besr.Hint = T(HintCurrentGapEA);
        besr.Caption = T(CapEA) + N(x);
        e.Hint = T(d == s.EtudeTirageSup - 1 ? HintNotBrokenCurrentE : HintNotBrokenChainE);
    }
    e.Font = bapa.Font = Color::SteelBlue;
    bapa.Hint = T(HintAbsoluteSame);
    const int j = PreviousSameGap(s, d, g);
    const bool noPrevious = j < s.EtudeTirageInf - 1;
    // PA counts the rows strictly between the previous row at gap g and d.
    bapa.Caption = noPrevious ? T(CapPANone) : T(CapPA) + N(d - j - 1);

    const bool relBroken = s.HistoRelatifBris.Contains(d);
    if (!pending) br.Font = relBroken ? Color::Orange : Color::SteelBlue;
    // broke tells whether gap g has broken at least once in the interval.
    const bool broke = s.EcartDernierBris.Contains(g);
    // Known: a previous identical broken gap exists; otherwise the count runs from the first reach.
    bool known = false;
    int value = 1;
    // On a row that is not a break row, HistoRelatif is a reach count, negative when g had not yet
    // broken at that row; its absolute value is the count shown. Example: a of -3 gives value 3.
    if (!noPrevious && a && *a >= 0 && broke) {
        known = true;
        value = *a;
    } else if (!noPrevious && a) {
        value = std::abs(*a);
    } else if (!noPrevious && !a && broke) {
        known = true;
    }
    if (pending) {
        br.Caption = N(value) + T(CapOrZero);
        // The hint receives value first, then x.
        br.Hint = T(known ? HintPendingR : HintPendingRNone).arg(value).arg(x);
    } else if (known) {
        br.Caption = T(CapR) + N(value);
        br.Hint = T(relBroken ? HintRelativeBrokenSame : HintRelativeNotBrokenSame);
    } else {
        br.Caption = T(CapRNone) + N(value);
        br.Hint = T(relBroken ? HintRFirstBroken : HintRFirstNotBroken);
    }
    return out;
}

HistoryMove NavigateHistoryLabel(const HistoryStudy& s, int draw, BoardHistoryLabel label, bool forward) {
    // draw is 1-based; outside the rows the labels cover, the click stays put.
    if (!HistoryLabelsApply(s, draw - 1)) return {};
    const int d = draw - 1;
    const int g = s.HistoEcart.ValueOr(d, 0);
    const bool breakRow = s.HistoSuiteRelative.Contains(d);
    switch (label) {
    case BoardHistoryLabel::RxEHisto:
        return MoveBroken(s, d, forward);
    case BoardHistoryLabel::RxBRHisto:
        return MoveSame(s, d, g, forward);
    case BoardHistoryLabel::RxBESRHisto:
        // On a break row RxBESRHisto falls through to the same-broken move, which RxBAPAHisto and
        // RxSPHisto always take.
        if (!breakRow) return MoveBroken(s, d, forward);
        break;
    case BoardHistoryLabel::RxBAPAHisto:
    case BoardHistoryLabel::RxSPHisto:
        break;
    }
    // The BAPA caption is rebuilt so that MoveSameBroken can tell PA from BA and read its number.
    const QString bapa = ShowGapHistoryLabels(s, d)[BoardHistoryLabel::RxBAPAHisto].Caption;
    return MoveSameBroken(s, d, g, bapa, forward);
}
