#pragma once
// The objectName of the Combinaisons tab's helper that drives the COMB buttons, declared once.
namespace Comb2ControlsNames {
inline constexpr char Controls[] = "Comb2Controls";
}  // namespace Comb2ControlsNames
