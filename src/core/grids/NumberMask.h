/*
 * Builds a NumberMask with one number set for each value, either from a grid's numbers or from any
 * span of integers.
 */
#pragma once

#include "draws/NumberMask.h"
#include "grids/GrilleList.h"

#include <cstdint>
#include <span>

inline NumberMask GrilleMask(const GrilleRecord& grille) {
    NumberMask mask;
    for (std::uint8_t number : grille.NumberSpan())
        mask.Set(number);
    return mask;
}

template <typename Int>
NumberMask MaskOfNumbers(std::span<const Int> numbers) {
    NumberMask mask;
    for (Int number : numbers)
        mask.Set(int(number));
    return mask;
}
