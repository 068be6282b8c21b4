#pragma once

// The objectNames of an up-down's two arrows, declared once for the control and the tests.
namespace TUpDownNames {
inline constexpr char Up[] = "Haut";
inline constexpr char Down[] = "Bas";
}  // namespace TUpDownNames
