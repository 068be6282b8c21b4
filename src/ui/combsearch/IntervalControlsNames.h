#pragma once
// The objectName of the Combinaisons tab's helper behind the interval button and the imports, declared once.
namespace IntervalControlsNames {
inline constexpr char Controls[] = "IntervalControls";
}  // namespace IntervalControlsNames
