#pragma once

#include "grids/GrilleList.h"

#include <bit>
#include <cstdint>
#include <span>

// A set of numbers 1..70 as 70 bits: number k is bit k-1, in Lo for 1..64, in Hi for 65..70.
struct NumberMask {
    std::uint64_t Lo = 0;
    std::uint64_t Hi = 0;

    // Numbers outside 1..70 are ignored.
    void Add(int number) {
        if (number >= 1 && number <= 64)
            Lo |= std::uint64_t(1) << (number - 1);
        else if (number >= 65 && number <= 70)
            Hi |= std::uint64_t(1) << (number - 65);
    }
    friend bool operator==(const NumberMask&, const NumberMask&) = default;
};

inline NumberMask GrilleMask(const GrilleRecord& grille) {
    NumberMask mask;
    for (std::uint8_t number : grille.NumberSpan())
        mask.Add(number);
    return mask;
}

template <typename Int>
NumberMask MaskOfNumbers(std::span<const Int> numbers) {
    NumberMask mask;
    for (Int number : numbers)
        mask.Add(int(number));
    return mask;
}

// How many numbers the two sets share.
inline int MatchCount(const NumberMask& a, const NumberMask& b) {
    return std::popcount(a.Lo & b.Lo) + std::popcount(a.Hi & b.Hi);
}
