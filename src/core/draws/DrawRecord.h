#pragma once

#include <cstdint>

// One draw as the rest of the program reads it: 26 signed 32-bit integers.
struct DrawRecord {
    int32_t Numeros[20];      // ascending, 1..70
    int32_t AnneeJour;        // year * 1000 + day of the year; always > 70 (ends the number scan)
    int32_t Date;             // YYYYMMDD
    int32_t Reserve;
    int32_t TirageDuJour;     // 1 = 13h05, 2 = 20h05
    int32_t Joker;            // 7 digits as one integer, or JokerIndisponible
    int32_t Multiplicateur;   // 0 = none, else 1..5 or 10
};
static_assert(sizeof(DrawRecord) == 26 * sizeof(int32_t));

namespace DrawRules {
inline constexpr int DrawCapacity = 29500;
inline constexpr int BuiltInDrawCount = 100;
inline constexpr int NumbersPerDraw = 20;
inline constexpr int NumberCount = 70;
// From this date on a day has two draws; before it TirageDuJour means nothing.
inline constexpr int32_t TwoDrawsFrom = 20030901;
// The archives lack some JOKER+ numbers; 0 is a real number, so "unknown" needs its own value.
inline constexpr int32_t JokerIndisponible = -1;
inline constexpr int32_t JokerMax = 9999999;
}  // namespace DrawRules
