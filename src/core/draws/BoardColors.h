#pragma once

#include <cstdint>

// Colours of the Résultats board, as 0xBBGGRR values. Until the themes exist, the board uses
// the values of the "Système" theme (no theme).
namespace BoardColors {
inline constexpr uint32_t Navy = 0x800000;
inline constexpr uint32_t NavyTo = 0xE60000;
inline constexpr uint32_t White = 0xFFFFFF;
inline constexpr uint32_t Black = 0x000000;
inline constexpr uint32_t Fuchsia = 0xFF00FF;
inline constexpr uint32_t PressedBox = 0x80BFFF;
inline constexpr uint32_t PressedBoxTo = 0xB3D9FF;
inline constexpr uint32_t ButtonFace = 0xF0F0F0;
inline constexpr uint32_t DisabledText = 0x9A9A9A;
inline constexpr uint32_t SelectionMode = 0x95FF95;  // CouleurNumerosCoches of the grid entry
inline constexpr uint32_t CouleurTirage = 0xDCDC00;
inline constexpr uint32_t ThemeLabelFont = 0x800000;
inline constexpr uint32_t ThemeLabelShadow = 0xFFFBF0;
inline constexpr uint32_t ThemeActiveSecond = 0x7F4F2F;  // second colour of the active theme set
inline constexpr uint32_t Tsel = 0xB3D9FF;
inline constexpr uint32_t DrawDayLabels = 0xEAD1B9;  // LabelTirageNum, LabelTirageAn, LabelDate
inline constexpr uint32_t NbTirages = 0xACFBE9;
inline constexpr uint32_t NumberLabelGround = 0x5A2A1C;  // the grid numbers LabelComb1..10 and the count drawn
}  // namespace BoardColors
