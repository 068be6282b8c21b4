#pragma once

#include <bit>
#include <cstdint>
#include <span>

// The numbers of one draw as a 70-bit set: number n is bit n - 1 (lo holds 1..64, hi holds 65..70).
struct NumberMask {
    uint64_t Lo = 0;
    uint64_t Hi = 0;

    // Numbers outside 1..70 are ignored.
    void Set(int number) {
        if (number < 1 || number > 70) return;
        const int b = number - 1;
        if (b < 64) Lo |= uint64_t{1} << b;
        else Hi |= uint64_t{1} << (b - 64);
    }
    void Clear(int number) {
        if (number < 1 || number > 70) return;
        const int b = number - 1;
        if (b < 64) Lo &= ~(uint64_t{1} << b);
        else Hi &= ~(uint64_t{1} << (b - 64));
    }
    bool Has(int number) const {
        if (number < 1 || number > 70) return false;
        const int b = number - 1;
        return b < 64 ? (Lo >> b) & 1u : (Hi >> (b - 64)) & 1u;
    }
    friend bool operator==(const NumberMask&, const NumberMask&) = default;
    int Size() const { return std::popcount(Lo) + std::popcount(Hi); }

    // Calls f(index) for every set bit in ascending order (index = number - 1).
    template <class F>
    void ForEach(F&& f) const {
        for (uint64_t w = Lo; w; w &= w - 1) f(std::countr_zero(w));
        for (uint64_t w = Hi; w; w &= w - 1) f(64 + std::countr_zero(w));
    }
};

// The numbers in both sets.
inline NumberMask operator&(const NumberMask& a, const NumberMask& b) {
    return NumberMask{a.Lo & b.Lo, a.Hi & b.Hi};
}

// How many numbers the two sets share.
inline int MatchCount(const NumberMask& a, const NumberMask& b) {
    return std::popcount(a.Lo & b.Lo) + std::popcount(a.Hi & b.Hi);
}

// The set of the numbers given; values outside 1..70 are ignored.
template <typename Int>
NumberMask MaskOfNumbers(std::span<const Int> numbers) {
    NumberMask mask;
    for (Int number : numbers) mask.Set(int(number));
    return mask;
}
