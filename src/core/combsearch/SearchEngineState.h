#pragma once

#include <array>
#include <cstdint>

// The lowest and the highest number of draws of an interval in which a combination of k
// numbers came out together.
struct BornePair {
    int32_t Inf = 0;
    int32_t Sup = 0;
    bool operator==(const BornePair&) const = default;
};

namespace CombSizes {
inline constexpr int Min = 2;
inline constexpr int Max = 10;
}  // namespace CombSizes

// BorneCacheN of a size whose bounds hold for no interval: no interval length equals it.
inline constexpr int32_t BorneEnAttente = -10;

// What the search engine keeps between two computations; owned by the session, written on the
// user-interface thread only. The bounds tables are indexed by the size k = 2..10 (0 and 1 unused).
struct SearchEngineState {
    std::array<BornePair, CombSizes::Max + 1> BorneCache{};
    // The interval length each size's bounds hold for.
    std::array<int32_t, CombSizes::Max + 1> BorneCacheN = PendingLengths();
    // BorneCacheN[2] before the running most-and-least search of pairs replaced it.
    int32_t BorneEnCoursN = BorneEnAttente;
    // Computations started and not yet completed.
    int32_t CalculsEnCours = 0;
    // Steady-clock milliseconds at the start and at the end of the last computation.
    int64_t DebutCalcul = 0;
    int64_t FinCalcul = 0;

    // The bounds of size k hold for an interval of `length` draws.
    bool BorneValide(int k, int length) const {
        return k >= CombSizes::Min && k <= CombSizes::Max && BorneCacheN[static_cast<size_t>(k)] == length;
    }

    static constexpr std::array<int32_t, CombSizes::Max + 1> PendingLengths() {
        std::array<int32_t, CombSizes::Max + 1> n{};
        for (int32_t& v : n) v = BorneEnAttente;
        return n;
    }
};
