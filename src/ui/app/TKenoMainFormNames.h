#pragma once

// The objectNames of the main window and of the controls it makes itself, declared once for the
// window and the tests.
namespace TKenoMainFormNames {
inline constexpr char MainForm[] = "KenoMainForm";
inline constexpr char Pages[] = "PageControl1";
}  // namespace TKenoMainFormNames
