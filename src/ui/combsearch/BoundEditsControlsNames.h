#pragma once
// The objectName of the Combinaisons tab's helper that applies the rules of the bound fields, declared once.
namespace BoundEditsControlsNames {
inline constexpr char Controls[] = "BoundEditsControls";
}  // namespace BoundEditsControlsNames
