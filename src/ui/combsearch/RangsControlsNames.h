#pragma once
// The objectName of the Combinaisons tab's helper behind "&Rangs" and the gap sort, declared once.
namespace RangsControlsNames {
inline constexpr char Controls[] = "RangsControls";
}  // namespace RangsControlsNames
