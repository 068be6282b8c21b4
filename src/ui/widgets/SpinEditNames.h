#pragma once

// The objectNames of a spin edit's two arrows, declared once for the control and the tests.
namespace SpinEditNames {
inline constexpr char Up[] = "Haut";
inline constexpr char Down[] = "Bas";
}  // namespace SpinEditNames
