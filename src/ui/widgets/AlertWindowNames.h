#pragma once

// The objectNames of the alert window and its text, declared once for the window and the tests.
namespace AlertWindowNames {
inline constexpr char AlertWindow[] = "AdvAlertWindow1";
inline constexpr char Text[] = "AdvAlertWindow1Text";
}  // namespace AlertWindowNames
