#pragma once

// The objectNames of the main window's status bar and its panels, declared once for the bar and
// the tests.
namespace MainStatusBarNames {
inline constexpr char StatusBar[] = "StatusBar1";
inline constexpr char Work[] = "StatusBar1Panel1";
inline constexpr char Processors[] = "StatusBar1Panel2";
inline constexpr char Progress[] = "StatusBar1Progress";
}  // namespace MainStatusBarNames
