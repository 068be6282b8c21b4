#pragma once

#include <cstdint>

// The colours of the number selection (0xBBGGRR): its list and its legend draw on grounds of
// their own, so that every theme leaves them readable.
namespace SelectionColors {
inline constexpr uint32_t Ground = 0xFFFFFF;
inline constexpr uint32_t Text = 0x000000;
inline constexpr uint32_t DisabledGround = 0xF0F0F0;
inline constexpr uint32_t DisabledText = 0x808080;
inline constexpr uint32_t Absolu = 0x008000;      // the green mark and its legend
inline constexpr uint32_t Secondaire = 0x808080;  // the grey mark and its legend
}  // namespace SelectionColors
