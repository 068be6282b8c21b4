#pragma once

// The objectNames of the shell's buttons on the Résultats board, declared once for the buttons, the
// window's tables and the tests.
namespace ShellButtonsNames {
inline constexpr char ShellButtons[] = "ShellButtons";
inline constexpr char Theme[] = "Theme";
inline constexpr char ModerateTheme[] = "SpeedButton1";
inline constexpr char StrongTheme[] = "SpeedButton2";
inline constexpr char HelpButton[] = "ButtonAide";
inline constexpr char AboutButton[] = "ButtonApropos";
inline constexpr char HelpShortcut[] = "RaccourciF1";
}  // namespace ShellButtonsNames
