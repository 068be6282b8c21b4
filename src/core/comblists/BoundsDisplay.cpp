/*
 * Turns the cached bounds of one combination size into what its bound row shows, and maps the
 * advanced gap-sort choice to a TEA label size. Values are clamped to 16 bits only where the
 * up-downs need them. The texts keep the full values.
 */
#include "comblists/BoundsDisplay.h"

#include "comblists/CombListsTexts.h"

#include <algorithm>

namespace {
// The up-downs hold 16-bit values.
int Clamp16(qint32 v) { return std::clamp<qint32>(v, -32768, 32767); }
}  // namespace

BoundRowView BoundRowFor(int k, int intervalLength, const BorneCacheState& bornes) {
    using namespace CombListsTexts;
    BoundRowView row;
    // A size outside 2..10 gives the default row: empty texts, range 0..0, not computed.
    if (!BorneCacheState::HasSize(k))
        return row;
    const BornePair& b = bornes.Borne(k);
    row.Minimum = Clamp16(b.Inf);
    row.Maximum = Clamp16(b.Sup);
    row.InfPosition = Clamp16(b.Inf);
    row.SupPosition = Clamp16(b.Sup);
    // Bounds only count as computed when their draw count equals the interval length; otherwise
    // the row is pending but keeps their range.
    if (bornes.HoldsFor(k, intervalLength)) {
        row.Computed = true;
        row.InfText = QString::number(b.Inf);
        row.SupText = QString::number(b.Sup);
        const QString n = QString::number(bornes.N(k));
        row.InfHint = QString::fromUtf8(BorneInfCalculee) + n + QString::fromUtf8(BorneCalculeeSuffixe);
        row.SupHint = QString::fromUtf8(BorneSupCalculee) + n + QString::fromUtf8(BorneCalculeeSuffixe);
        return row;
    }
    row.InfText = row.SupText = QString::fromUtf8(TexteBorneEnAttente);
    row.InfHint = QString::fromUtf8(BorneInfEnAttente);
    row.SupHint = QString::fromUtf8(BorneSupEnAttente);
    return row;
}

// Index 0 gives size 2 (COMB2) and index 8 gives size 10; an out-of-range index gives 0.
int TeaLabelSize(bool active, int comboIndex) {
    if (!active || comboIndex < 0 || comboIndex > 8)
        return 0;
    return comboIndex + 2;
}
