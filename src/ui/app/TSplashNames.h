#pragma once

// The objectName of the splash window, declared once for the window and the tests.
namespace TSplashNames {
inline constexpr char Splash[] = "Splash";
}  // namespace TSplashNames
