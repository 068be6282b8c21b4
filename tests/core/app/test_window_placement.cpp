#include "app/WindowPlacement.h"

#include <gtest/gtest.h>

TEST(KeepOnMonitor, ClampsIntoTheWorkArea) {
    const QRect area(0, 0, 1000, 700);
    struct Case { QRect window; QPoint expected; } cases[] = {
        {{100, 100, 300, 200}, {100, 100}},
        {{900, 650, 300, 200}, {700, 500}},
        {{-50, -20, 300, 200}, {0, 0}},
        {{200, 100, 1200, 900}, {0, 0}},  // larger than the area: left and top edges on the area's
    };
    for (const auto& c : cases) EXPECT_EQ(KeepOnMonitor(c.window, area), c.expected);
    EXPECT_EQ(KeepOnMonitor({0, 0, 100, 100}, QRect(1920, 30, 1280, 1000)), QPoint(1920, 30));
}

TEST(CenteredPosition, OnTheOwnerThenInsideTheWorkArea) {
    const QRect area(0, 30, 1920, 1010);  // a task bar at the top
    struct Case {
        const char* name;
        QSize size;
        QRect owner;
        QPoint expected;
    } cases[] = {
        {"centred", {400, 200}, {100, 100, 1000, 700}, {400, 350}},
        {"odd difference rounds half up", {401, 201}, {100, 100, 1000, 700}, {400, 350}},
        {"owner at the right edge", {400, 200}, {1500, 100, 1000, 700}, {1520, 350}},
        {"owner above the work area", {400, 200}, {100, -600, 1000, 700}, {400, 30}},
        {"dialog wider than the owner", {800, 200}, {100, 100, 400, 300}, {0, 150}},
        {"no owner yet: the work area", {400, 200}, QRect(), {760, 435}},
        {"larger than the work area", {2000, 1200}, {100, 100, 1000, 700}, {0, 30}},
    };
    for (const Case& c : cases) EXPECT_EQ(CenteredPosition(c.size, c.owner, area), c.expected) << c.name;
    // A second monitor to the left of the primary one.
    EXPECT_EQ(CenteredPosition({200, 100}, {-1280, 0, 1280, 1024}, QRect(-1280, 0, 1280, 984)), QPoint(-740, 462));
}

TEST(DialogFont, ScaledByTheFactorNeverBelowTheDefault) {
    struct Case {
        double factor;
        int defaultSize, fontSize, minimumWidth;
    } cases[] = {
        {1.0, 9, 12, 400},
        {1.25 * 0.74713, 9, 11, 367},   // 1920 x 1040 at 96 pixels per inch: 11.2
        {1.25 * 0.41332, 9, 9, 300},    // 800 x 600: 6.2, raised to the default
        {0.625 * 1.5, 10, 11, 367},     // 192 pixels per inch on a tall screen: 11.25
        {1.0 * 1.375, 9, 17, 567},      // 16.5 rounds up
        {1.0, 14, 14, 467},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DialogFontSize(c.factor, c.defaultSize), c.fontSize) << c.factor;
        EXPECT_EQ(DialogMinimumWidth(DialogFontSize(c.factor, c.defaultSize)), c.minimumWidth) << c.factor;
    }
}
