#include "app/Scaling.h"

#include <QMargins>
#include <QSize>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

TEST(Scaling, RoundHalfUpGoesUpOnHalves) {
    const std::pair<double, int32_t> cases[] = {
        {0.5, 1},   {1.5, 2},   {-0.5, 0},   {-1.5, -1}, {2.5, 3},  {-2.5, -2}, {0.49, 0},
        {-0.51, -1}, {777.0, 777}, {2147483648.0, -2147483647 - 1}, {4294967297.0, 1}, {std::nan(""), 0},
    };
    for (const auto& [x, expected] : cases) EXPECT_EQ(RoundHalfUp(x), expected) << x;
}

TEST(Scaling, WorkedScreensAt96PixelsPerInch) {
    struct Case {
        int w, h;
        double e, autre;
        int windowW, windowH, m;
        double dialogue;
        bool maximized;
    };
    const Case cases[] = {
        {800, 560, 0.97307, 1.0, 778, 561, 97, 0.40186, false},
        {1366, 728, 1.26499, 1.7075, 1012, 730, 126, 0.52292, false},
        {1920, 1040, 1.80712, 2.4, 1446, 1043, 181, 0.74713, false},
        {1280, 984, 1.6, 1.70982, 1280, 923, 160, 0.66117, false},
        {800, 600, 1.0, 1.04257, 800, 577, 100, 0.41332, false},
        {1440, 1036, 1.80017, 1.8, 1440, 1039, 180, 0.74427, true},
        {1080, 1880, 1.35, 3.26672, 1080, 779, 135, 0.55802, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        // The worked rows take R = 575.5: a screen no higher than 1440.
        const ScaleFactors f = ComputeScaleFactors({c.w, 1080, 96, c.w, c.h});
        EXPECT_NEAR(f.EchelleEcran, c.e, 5e-6);
        EXPECT_NEAR(f.EchelleEcranAutre, c.autre, 5e-6);
        EXPECT_EQ(f.WindowWidth, c.windowW);
        EXPECT_EQ(f.WindowHeight, c.windowH);
        EXPECT_EQ(ScaleByPercent(f.EchelleEcran), c.m);
        EXPECT_NEAR(f.EchelleDialogue, c.dialogue, 5e-6);
        EXPECT_EQ(StartsMaximized(f), c.maximized);
        EXPECT_DOUBLE_EQ(f.EchelleFonte, 1.25);
    }
}

// Screen, the window's minimum inside at the screen's factors -> the factors that leave room for a
// window manager's frame (30 pixels high, 4 wide) around that minimum. The dialogs and the fonts'
// own factor keep the screen's.
TEST(Scaling, RoomForTheFrameWhereTheWorkAreaIsSmall) {
    struct Case {
        const char* name;
        ScreenMeasures screen;
        QSize minimum;
        double e;
        QSize window;
        bool maximized;
    } cases[] = {
        // clang-format off
        {"1366x768: the minimum height and a frame exceed the area", {1366, 768, 96, 1366, 768}, {1057, 750}, 1.31314, {1051, 758}, false},
        {"1920x1080: both fit", {1920, 1080, 96, 1920, 1080}, {1493, 1050}, 1.87663, {1501, 1083}, false},
        {"800x600: the borders just fit", {800, 600, 96, 800, 600}, {796, 570}, 1.0, {800, 577}, false},
        {"800x600: the minimum width and the borders exceed it", {800, 600, 96, 800, 600}, {798, 560}, 0.99749, {798, 576}, false},
        {"a maximized start stays maximized", {1440, 1080, 96, 1440, 1036}, {1400, 1012}, 1.78950, {1432, 1033}, true},
        {"no minimum measured", {1366, 768, 96, 1366, 768}, {0, 0}, 1.33449, {1068, 770}, false},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScaleFactors screen = ComputeScaleFactors(c.screen);
        const ScaleFactors f = LeaveRoomForFrame(screen, c.screen, c.minimum.width(), c.minimum.height());
        EXPECT_NEAR(f.EchelleEcran, c.e, 5e-6);
        EXPECT_EQ(QSize(f.WindowWidth, f.WindowHeight), c.window);
        EXPECT_EQ(StartsMaximized(f), c.maximized);
        EXPECT_DOUBLE_EQ(f.EchelleDialogue, screen.EchelleDialogue);
        EXPECT_DOUBLE_EQ(f.EchelleFonte, screen.EchelleFonte);
    }
}

// A frame's room is never less than the allowance the scaling keeps before the frame is known.
TEST(Scaling, FrameRoomIsTheFrameOrTheAllowance) {
    struct Case {
        const char* name;
        QMargins frame;
        QSize room;
    } cases[] = {
        {"no frame known yet", {}, {4, 30}},
        {"openbox's thin frame", {1, 20, 1, 5}, {4, 30}},
        {"a 36-pixel title bar", {1, 36, 1, 5}, {4, 41}},
        {"a title bar alone, 40 pixels", {0, 40, 0, 0}, {4, 40}},
        {"thick borders", {4, 30, 4, 4}, {8, 34}},
    };
    for (const Case& c : cases) EXPECT_EQ(FrameRoom(c.frame), c.room) << c.name;
}

// The window laid out at a factor gives its minimum inside; the search keeps the largest factor
// at which the minimum and the frame's room fit the work area, and leaves the window laid out at
// it. Fonts take whole points: the minimum stays put over ranges of factors, where shrinking in
// proportion to the excess does not make it any smaller.
TEST(Scaling, FitToWorkAreaLeavesRoomForTheFrame) {
    using Minimum = std::function<QSize(double)>;
    struct Case {
        const char* name;
        ScreenMeasures screen;
        QSize room;
        Minimum minimum;
        bool fits;
        double largestFitting;  // the largest factor that fits, where it is known (0: none)
    } cases[] = {
        // clang-format off
        {"it fits at the screen's factor", {1920, 1080, 96, 1920, 1080}, {4, 30},
         [](double) { return QSize(1493, 1040); }, true, 1080 / 575.5},
        {"in proportion to the factor", {1366, 768, 96, 1366, 768}, {4, 41},
         [](double e) { return QSize(int(std::ceil(792 * e)), int(std::ceil(562 * e))); }, true, 727.0 / 562},
        {"1366x768: the minimum stays at 739 until the fonts shrink a point", {1366, 768, 96, 1366, 768}, {4, 30},
         [](double e) { return QSize(1040, e > 1.33 ? 750 : e >= 1.30 ? 739 : 712); }, true, 1.30},
        {"a part that does not shrink", {800, 600, 96, 800, 600}, {4, 45},
         [](double e) { return QSize(int(std::ceil(700 * e)) + 90, int(std::ceil(500 * e)) + 60); }, true, 495.0 / 500},
        {"a minimum wider than the area", {1024, 768, 96, 1024, 728}, {4, 30},
         [](double e) { return QSize(int(std::ceil(820 * e)), 600); }, true, 1020.0 / 820},
        {"nothing makes it fit", {1366, 768, 96, 1366, 768}, {4, 30}, [](double) { return QSize(1000, 800); }, false, 0},
        {"an area no larger than the frame", {800, 30, 96, 800, 30}, {4, 30}, [](double) { return QSize(700, 500); },
         false, 0},
        {"no minimum measured", {1366, 768, 96, 1366, 768}, {4, 41}, [](double) { return QSize(0, 0); }, true, 768 / 575.5},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScaleFactors screen = ComputeScaleFactors(c.screen);
        int layouts = 0;
        double last = 0;
        const ScaleFactors f = FitToWorkArea(c.screen, c.room, [&](const ScaleFactors& at) {
            ++layouts;
            last = at.EchelleEcran;
            return c.minimum(at.EchelleEcran);
        });
        EXPECT_DOUBLE_EQ(last, f.EchelleEcran);  // the window is left laid out at the factors given
        EXPECT_LE(layouts, FitPassLimit + 1);
        EXPECT_LE(f.EchelleEcran, screen.EchelleEcran);
        const QSize m = c.minimum(f.EchelleEcran);
        EXPECT_EQ(
            m.width() + c.room.width() <= c.screen.WorkWidth && m.height() + c.room.height() <= c.screen.WorkHeight,
            c.fits);
        if (c.largestFitting > 0) {
            EXPECT_LE(f.EchelleEcran, c.largestFitting + 1e-9);
            EXPECT_GE(f.EchelleEcran, c.largestFitting - 0.002);
        }
        EXPECT_EQ(QSize(f.WindowWidth, f.WindowHeight),
                  QSize(RoundHalfUp(800 * f.EchelleEcran), RoundHalfUp(577 * f.EchelleEcran)));
        EXPECT_DOUBLE_EQ(f.EchelleDialogue, screen.EchelleDialogue);
        EXPECT_DOUBLE_EQ(f.EchelleEcranAutre - f.EchelleEcran, screen.EchelleEcranAutre - screen.EchelleEcran);
    }
}

TEST(Scaling, ReferenceHeightAndFontFactor) {
    struct Case {
        int ppi, screenHeight;
        double r, fonte;
    };
    const Case cases[] = {
        {96, 1440, 575.5, 1.25},   {96, 1441, 577, 1.25},       {120, 1080, 574.5, 1.0},
        {144, 2160, 575, 120.0 / 144}, {192, 1440, 572.5, 0.625}, {240, 1200, 571.75, 0.5},
        {288, 1440, 571.75, 120.0 / 288}, {288, 2160, 573, 120.0 / 288}, {100, 1080, 571.75, 1.2},
        {100, 1600, 572.75, 1.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ppi) + " / " + std::to_string(c.screenHeight));
        EXPECT_EQ(ReferenceHeight(c.ppi, c.screenHeight), c.r);
        const ScaleFactors f = ComputeScaleFactors({1920, c.screenHeight, c.ppi, 1920, 1040});
        EXPECT_DOUBLE_EQ(f.EchelleFonte, c.fonte);
        EXPECT_DOUBLE_EQ(f.EchelleEcran, 1040 / c.r);
    }
    // No pixels-per-inch value makes the factors infinite.
    EXPECT_DOUBLE_EQ(ComputeScaleFactors({800, 600, 0, 800, 600}).EchelleFonte, 1.25);
}

TEST(Scaling, DesignValuesScaled) {
    // The window-wide scaling rounds each edge half away from zero; the size follows from the edges.
    EXPECT_EQ(MulDivRound(1, 150, 100), 2);
    EXPECT_EQ(MulDivRound(-1, 150, 100), -2);
    EXPECT_EQ(MulDivRound(3, 50, 100), 2);
    EXPECT_EQ(MulDivRound(10, 97, 100), 10);
    EXPECT_EQ(ScaleRectBy(QRect(5, 5, 5, 1), 150, 100), QRect(8, 8, 7, 1));
    // Values the program scales itself go through RoundHalfUp one by one.
    EXPECT_EQ(ScaleDesignRect(QRectF(10, 20, 30, 5), 1.25), QRect(13, 25, 38, 6));
    EXPECT_EQ(ScaleDesignRect(QRectF(-2, 0, 1, 1), 1.25), QRect(-2, 0, 1, 1));
    EXPECT_EQ(ScaleFontSize(8, 1.26499 * 1.25), 13);

    EXPECT_EQ(OptionsTitleShift(800), 0);
    EXPECT_EQ(OptionsTitleShift(801), 3);

    // 10 x EchelleFonte x EchelleDialogue giving 5 is raised to 6; 4 and 7 are kept.
    EXPECT_EQ(AlertFontSize(1.25, 0.4), 6);
    EXPECT_EQ(AlertFontSize(1.25, 0.32), 4);
    EXPECT_EQ(AlertFontSize(1.25, 0.56), 7);

    EXPECT_EQ(CheckListItemHeight(205), 20);
    EXPECT_EQ(SeparatorHeight(MulDivRound(1, 140, 100)), 2);
    EXPECT_EQ(SeparatorHeight(MulDivRound(1, 181, 100)), 2);
    EXPECT_EQ(SeparatorHeight(3), 3);
    EXPECT_EQ(CenteredTop(100, 21, 24), 99);
    EXPECT_EQ(CenteredTop(100, 24, 21), 101);  // -3 / 2 truncates to -1

    // A check box 27 wide moves right by 7; a 17-wide label sits 2 left of the box.
    const CheckBoxPlacement p = PlaceCaptionlessCheckBox(100, 50, 27, 17, 1.6);
    EXPECT_EQ(p.CheckBoxLeft, 107);
    EXPECT_EQ(p.LabelLeft, 105);
    EXPECT_EQ(p.LabelTop, 50 - 13 - 3);

    EXPECT_EQ(FittedHeight(300, 120), 180);
    EXPECT_EQ(FittedHeight(100, 120), 0);
}
