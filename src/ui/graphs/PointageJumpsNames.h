#pragma once

// The objectNames of the buttons that jump to the Pointage chart (on the board and in the Historiques
// tab), declared once for their maker and the tests.
namespace PointageJumpsNames {
inline constexpr char TversG[] = "TversG";
inline constexpr char HversG[] = "HversG";
}  // namespace PointageJumpsNames
