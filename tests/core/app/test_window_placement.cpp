/*
 * Tests the pure geometry helpers used to place the main window and its dialogs, each through a
 * table of cases with hand-worked results. PlaceMainWindow fits a scaled outer size and a minimum
 * inside size into a work area around known frame margins. FrameFollower is driven step by step
 * through Start, Placed, Own and Next, as a window manager reports frames after the first show,
 * and its answers say whether to stay, lay out or place the window again. The remaining tests
 * cover clamping windows onto a monitor, centring dialogs on their owner, and deriving a dialog
 * font size and width from a scale factor.
 */
#include "app/WindowPlacement.h"

#include <gtest/gtest.h>

#include <vector>

// Work area, frame margins (left, top, right, bottom), scaled outer size and minimum inside give
// the outer frame and the inside size.
TEST(PlaceMainWindow, TheWholeFrameInTheWorkArea) {
    // Each case gives the four inputs and both expected results; name is streamed into failures so
    // a broken row can be identified.
    struct Case {
        const char* name;
        QRect area;
        // Margins the window manager adds around the inside, as left, top, right and bottom; the
        // inside is the outer size less these, so 1068 x 768 less (1, 20, 1, 5) gives 1066 x 743.
        QMargins frame;
        QSize scaled, minimum;
        // The outer frame is centred across the area when it fits, as (1366 - 1068) / 2 = 149,
        // with its top on the area's top. Its height is cut to the area unless the minimum plus
        // the frame needs more, as 750 + 25 = 775 against 768.
        QRect outer;
        QSize inside;
    } cases[] = {
        {"no frame: the scaled size cut to the area",
         {0, 0, 1366, 768},
         {},
         {1068, 770},
         {1057, 750},
         {149, 0, 1068, 768},
         {1068, 768}},
        {"a frame comes out of the outer size",
         {0, 0, 1366, 768},
         {1, 20, 1, 5},
         {1068, 770},
         {1040, 700},
         {149, 0, 1068, 768},
         {1066, 743}},
        {"the frame known late moves the title bar down onto the area",
         {0, 0, 1366, 768},
         {1, 20, 1, 5},
         {1050, 754},
         {1040, 700},
         {158, 0, 1050, 754},
         {1048, 729}},
        {"the minimum inside grows the frame within the area",
         {0, 0, 1366, 768},
         {1, 20, 1, 5},
         {1050, 754},
         {1040, 736},
         {158, 0, 1050, 761},
         {1048, 736}},
        {"a minimum taller than the area less the frame: the title bar stays on top",
         {0, 0, 1366, 768},
         {1, 20, 1, 5},
         {1068, 770},
         {1057, 750},
         {149, 0, 1068, 775},
         {1066, 750}},
        {"a task bar above the area",
         {0, 40, 1920, 1040},
         {4, 30, 4, 4},
         {1446, 1043},
         {1400, 980},
         {237, 40, 1446, 1040},
         {1438, 1006}},
        {"wider than the area: on its left edge",
         {0, 0, 800, 560},
         {1, 20, 1, 5},
         {778, 561},
         {805, 500},
         {0, 0, 807, 560},
         {805, 535}},
        {"a monitor left of the primary one",
         {-1280, 0, 1280, 984},
         {5, 25, 5, 5},
         {1280, 923},
         {1200, 860},
         {-1280, 0, 1280, 923},
         {1270, 893}},
        {"a frame larger than the area", {0, 0, 100, 50}, {10, 40, 10, 20}, {800, 577}, {}, {0, 0, 100, 60}, {80, 0}},
    };
    for (const Case& c : cases) {
        // In the last case the outer height of 60 is the frame's own 40 + 20, leaving an inside of
        // 80 x 0 rather than a negative height.
        const MainWindowPlace place = PlaceMainWindow(c.area, c.frame, c.scaled, c.minimum);
        EXPECT_EQ(place.Outer, c.outer) << c.name;
        EXPECT_EQ(place.Inside, c.inside) << c.name;
    }
}

// The window's readings after its first show, in order: each says what the window is to do, and
// whether it still follows its frame after it. A placement records the frame and the place it gave
// the window's inside; "own" a place the window passed through on the program's doing.
TEST(FrameFollower, FollowsEachNewFrameUntilTheUserMovesTheWindow) {
    // Place records a placement through Placed, Own reports a place the program moved the window
    // through, and Read calls Next and checks both its answer and Following.
    enum Kind { Place, Own, Read };
    constexpr auto Normal = WindowShowState::Normal, Maximised = WindowShowState::Maximised,
                   Aside = WindowShowState::Aside;
    // FrameStep::Place is aliased as Again because Place already names an enumerator of Kind in
    // this scope.
    constexpr auto Stay = FrameStep::Stay, LayOut = FrameStep::LayOut, Again = FrameStep::Place;
    struct Step {
        Kind kind;
        QMargins frame;
        QRect inside;
        // These defaults describe the common read: nothing to do, still following, and the window
        // in its normal state.
        FrameStep step = Stay;
        bool following = true;
        WindowShowState state = Normal;
    };
    // These are frames a window manager may report: none, a thin one, a provisional one, and the
    // real one that settles later.
    const QMargins none, thin(1, 20, 1, 5), provisional(1, 50, 1, 5), real(1, 36, 1, 5);
    // framed is shown less the thin frame: 209 + 1, 0 + 20, 1501 - 2 and 1080 - 25.
    const QRect shown(209, 0, 1501, 1080), framed(210, 20, 1499, 1055), tall(215, 36, 1489, 1039);
    // These are the insides of a window maximised on a 1920 x 1040 area: 1918 x 1015 under the
    // thin frame's 25 pixels of height, and 1918 x 999 under the real frame's 41.
    const QRect maximised(1, 20, 1918, 1015), maximisedTall(1, 36, 1918, 999);
    struct Case {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"without a window manager the window stays placed",
         {{Place, none, shown}, {Read, none, shown}, {Read, none, shown}}},
        {"the frame known once mapped places the window again",
         {{Place, none, shown},
          {Read, thin, QRect(210, 20, 1501, 1080), Again},
          {Place, thin, framed},
          {Read, thin, framed}}},
        {"a provisional frame, then the real one",
         {{Place, none, shown},
          {Read, provisional, shown, Again},
          {Place, provisional, QRect(219, 50, 1482, 1025)},
          {Read, real, QRect(219, 36, 1482, 1025), Again},
          {Place, real, tall},
          {Read, real, tall}}},
        {"a place the window had before, told late, is not the user's",
         {{Own, none, shown},
          {Place, none, shown},
          {Read, thin, shown, Again},
          {Own, thin, shown},
          {Place, thin, framed},
          {Read, thin, shown},
          {Read, thin, framed},
          {Read, real, framed, Again}}},
        {"the user's move: a later frame leaves the window where it is",
         {{Place, thin, framed},
          {Read, thin, QRect(100, 100, 1499, 1055), Stay, false},
          {Read, real, QRect(100, 100, 1499, 1055), Stay, false}}},
        {"the user's resize",
         {{Place, thin, framed},
          {Read, thin, QRect(210, 20, 1200, 800), Stay, false},
          {Read, real, QRect(210, 20, 1200, 800), Stay, false}}},
        {"maximised and restored: a later frame places the window again",
         {{Place, thin, framed},
          {Read, thin, maximised, Stay, true, Maximised},
          {Read, thin, framed},
          {Read, real, framed, Again},
          {Place, real, tall},
          {Read, real, tall}}},
        {"restored, read before its place comes back",
         {{Place, thin, framed},
          {Read, thin, maximised, Stay, true, Maximised},
          {Read, thin, maximised},
          {Read, thin, framed},
          {Read, real, framed, Again}}},
        {"minimised and restored: a later frame places the window again",
         {{Place, thin, framed},
          {Read, thin, framed, Stay, true, Aside},
          {Read, thin, framed},
          {Read, real, framed, Again}}},
        {"a frame told while maximised lays the window out; restored, it is placed for it",
         {{Place, thin, framed},
          {Read, thin, maximised, Stay, true, Maximised},
          {Read, real, maximisedTall, LayOut, true, Maximised},
          {Read, real, maximisedTall, Stay, true, Maximised},
          {Read, real, framed, Again},
          {Place, real, tall},
          {Read, real, tall}}},
        {"a frame told while minimised waits for the restore",
         {{Place, thin, framed}, {Read, real, framed, Stay, true, Aside}, {Read, real, framed, Again}}},
        {"a taller frame told while maximised, then the first again: restored, laid out for it",
         {{Place, thin, framed},
          {Read, real, maximisedTall, LayOut, true, Maximised},
          {Read, thin, maximised, Stay, true, Maximised},
          {Read, thin, framed, Again},
          {Place, thin, framed},
          {Read, thin, framed}}},
        {"maximised without its borders, the frame takes no more room: nothing to lay out",
         {{Place, real, tall},
          {Read, QMargins(0, 35, 0, 0), maximisedTall, Stay, true, Maximised},
          {Read, real, tall},
          {Read, QMargins(0, 19, 0, 0), maximised, Stay, true, Maximised},
          {Read, real, tall}}},
        {"a maximised start is laid out for a taller frame, and placed once restored",
         {{Read, real, maximisedTall, LayOut, true, Maximised},
          {Read, real, maximisedTall, Stay, true, Maximised},
          {Read, real, QRect(300, 200, 1400, 1000), Again},
          {Place, real, tall},
          {Read, real, tall}}},
        {"a maximised start in a frame the scaling left room for",
         {{Read, thin, maximised, Stay, true, Maximised},
          {Read, thin, QRect(300, 200, 1400, 1000), Again},
          {Place, thin, framed},
          {Read, thin, framed}}},
        {"a maximised start without a window manager: restored, the window is the user's",
         {{Read, none, QRect(0, 0, 1920, 1040), Stay, true, Maximised},
          {Read, none, QRect(300, 200, 1400, 1000), Stay, false}}},
        {"a move after a restore is still the user's",
         {{Place, thin, framed},
          {Read, thin, maximised, Stay, true, Maximised},
          {Read, thin, framed},
          {Read, thin, QRect(100, 100, 1499, 1055), Stay, false},
          {Read, real, QRect(100, 100, 1499, 1055), Stay, false, Maximised}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh follower for each case keeps a user move or a counted placement from carrying
        // into the next case.
        FrameFollower follower;
        // Nothing is followed before the window shows.
        EXPECT_EQ(follower.Next(thin, framed, Normal), Stay);
        // Start marks the first show; the check just above shows that reads before it lead to
        // nothing.
        follower.Start();
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step& s = c.steps[i];
            // Place and Own steps only feed the follower; only Read steps are checked.
            if (s.kind == Place) follower.Placed(s.frame, s.inside);
            if (s.kind == Own) follower.Own(s.inside);
            if (s.kind != Read) continue;
            // The step index goes into the message because SCOPED_TRACE names only the case.
            EXPECT_EQ(follower.Next(s.frame, s.inside, s.state), s.step) << "step " << i;
            EXPECT_EQ(follower.Following(), s.following) << "step " << i;
        }
    }

    // A window manager whose frame keeps changing is followed a few times only.
    FrameFollower follower;
    follower.Start();
    int placements = 0;
    // Alternating real and thin frames make each read a new frame, and running three times the
    // limit shows that Again stops after MaxPlacements and following ends.
    for (int i = 0; i < 3 * FrameFollower::MaxPlacements; ++i) {
        const QMargins frame = i % 2 ? thin : real;
        if (follower.Next(frame, framed, Normal) == Again) {
            ++placements;
            // Each Again is acknowledged with Placed, as the program would do, so the next
            // differing frame counts as a change.
            follower.Placed(frame, framed);
        }
    }
    EXPECT_EQ(placements, FrameFollower::MaxPlacements);
    EXPECT_FALSE(follower.Following());

    // The user's maximising and restoring never use those up.
    FrameFollower restored;
    // The placement is recorded before Start, so the tall inside under the real frame is the place
    // the restores below return to.
    restored.Placed(real, tall);
    restored.Start();
    for (int i = 0; i < 3 * FrameFollower::MaxPlacements; ++i) {
        // Maximising to a borderless frame and restoring to the placed inside alternate here, and
        // every read gives Stay. The thin frame at the end still gives Again, so these reads used
        // none of the MaxPlacements allowance.
        EXPECT_EQ(restored.Next(QMargins(0, 35, 0, 0), maximisedTall, Maximised), Stay);
        EXPECT_EQ(restored.Next(real, tall, Normal), Stay);
    }
    EXPECT_EQ(restored.Next(thin, tall, Normal), Again);
}

TEST(KeepOnMonitor, ClampsIntoTheWorkArea) {
    const QRect area(0, 0, 1000, 700);
    // The expected value is the window's top-left after clamping: 900 + 300 runs past 1000, so x
    // becomes 1000 - 300 = 700, and y becomes 700 - 200 = 500.
    struct Case { QRect window; QPoint expected; } cases[] = {
        {{100, 100, 300, 200}, {100, 100}},
        {{900, 650, 300, 200}, {700, 500}},
        {{-50, -20, 300, 200}, {0, 0}},
        {{200, 100, 1200, 900}, {0, 0}},  // larger than the area: left and top edges on the area's
    };
    for (const auto& c : cases) EXPECT_EQ(KeepOnMonitor(c.window, area), c.expected);
    // This work area is not at the origin, so the point clamps to the area's own top-left (1920,
    // 30) rather than to zero.
    EXPECT_EQ(KeepOnMonitor({0, 0, 100, 100}, QRect(1920, 30, 1280, 1000)), QPoint(1920, 30));
}

TEST(CenteredPosition, OnTheOwnerThenInsideTheWorkArea) {
    const QRect area(0, 30, 1920, 1010);  // a task bar at the top
    struct Case {
        const char* name;
        QSize size;
        QRect owner;
        // The expected top-left is centred on the owner, as 100 + (1000 - 400) / 2 = 400, then
        // clamped so the dialog fits the area, as 1500 + 300 = 1800 becoming 1920 - 400 = 1520.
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
    // With an empty owner the dialog centres on the work area: 0 + (1920 - 400) / 2 = 760 and 30 +
    // (1010 - 200) / 2 = 435. A half pixel, as (1000 - 401) / 2 = 299.5, rounds up to 300.
    for (const Case& c : cases) EXPECT_EQ(CenteredPosition(c.size, c.owner, area), c.expected) << c.name;
    // A second monitor to the left of the primary one.
    EXPECT_EQ(CenteredPosition({200, 100}, {-1280, 0, 1280, 1024}, QRect(-1280, 0, 1280, 984)), QPoint(-740, 462));
}

TEST(DialogFont, ScaledByTheFactorNeverBelowTheDefault) {
    struct Case {
        double factor;
        // The cases show fontSize as 12 times the factor, rounded, but never below defaultSize:
        // 16.5 gives 17, 6.2 is raised to 9, and with a default of 14 the 12 at factor 1 becomes
        // 14. minimumWidth is 100 / 3 of the font size, rounded: 11 gives 367 and 14 gives 467.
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
        // The width is computed from the returned size, so a wrong size fails both checks.
        EXPECT_EQ(DialogMinimumWidth(DialogFontSize(c.factor, c.defaultSize)), c.minimumWidth) << c.factor;
    }
}
