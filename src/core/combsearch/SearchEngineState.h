#pragma once

#include "comblists/CombEngine.h"

#include <cstdint>

namespace CombSizes {
inline constexpr int Min = 2;
inline constexpr int Max = 10;
}  // namespace CombSizes

// What the search engine keeps between two computations; owned by the session, written on the
// user-interface thread only. BorneCache and BorneCacheN come from BorneCacheState: the bounds of
// each size k = 2..10 and the interval length they hold for.
struct SearchEngineState : BorneCacheState {
    // BorneCacheN[2] before the running most-and-least search of pairs replaced it.
    int32_t BorneEnCoursN = BorneAucunN;
    // Computations started and not yet completed.
    int32_t CalculsEnCours = 0;
    // Steady-clock milliseconds at the start and at the end of the last computation.
    int64_t DebutCalcul = 0;
    int64_t FinCalcul = 0;
    // Raised by an import into the statistics until its completion.
    bool ImportStatsActif = false;
    // The Séries mode: the bounds of size 2 are those of the consecutive pairs.
    bool Series = false;

    const BorneCacheState& Bornes() const { return *this; }
    void SetBornes(const BorneCacheState& bornes) { static_cast<BorneCacheState&>(*this) = bornes; }
    // Every size holds for no interval; the bounds stay.
    void MarkAllPending() { BorneCacheN.fill(BorneAucunN); }
};
