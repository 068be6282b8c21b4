#pragma once

// The objectNames of the charts' read-out balloons, declared once for their maker and the tests.
namespace ChartBalloonsNames {
inline constexpr char LeftHalfBalloon[] = "Balloon1";
inline constexpr char RightHalfBalloon[] = "Balloon2";
}  // namespace ChartBalloonsNames
