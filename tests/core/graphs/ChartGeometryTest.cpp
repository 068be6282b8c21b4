#include "graphs/ChartGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const AxisRange kNumbers{0.67, 70.33};

TEST(FitChartPoints, SizesPointsAndMarksToTheSpace) {
    auto grows = [](int size) { return size + 2; };  // "99" two pixels taller than the size
    const struct {
        const char* name;
        ChartFitInput in;
        ChartFit fit;
    } cases[] = {
        // 784 x 425 showing the 70 numbers: px = 4, py = 6 (30 rows whatever the left axis).
        {"statistics 2D", {kNumbers, {0, 3}, true, false, 784, 425, 96, 1.0}, {4, 4, -3}},
        {"statistics 3D", {kNumbers, {0, 3}, true, true, 784, 425, 96, 1.0}, {2, 2, -2}},
        {"tiny chart", {kNumbers, {0, 40}, true, false, 10, 10, 96, 1.0}, {1, 1, -2}},
        // 7 columns: factor 0.75; 10 rows: 0.65.
        {"few columns and rows", {{0.67, 7.33}, {0.67, 10.33}, false, false, 700, 410, 96, 1.0}, {13, 19, -11}},
        // One row counts as two.
        {"one row", {{0.67, 70.33}, {0.67, 1.33}, false, false, 7000, 100, 96, 1.0}, {16, 24, -13}},
        // The dialog scale and the pixels per inch reach the font size.
        {"scaled font", {kNumbers, {0, 3}, true, false, 784, 425, 72, 2.0}, {4, 8, -5}},
        // A large chart: the points and their marks grow with it, the end points as the others.
        {"statistics large", {kNumbers, {0, 3}, true, false, 1900, 1000, 96, 1.0}, {11, 16, -9}},
        // The statistics chart of a 1366 x 768 screen: points of 6, "99" at least 10 pixels high.
        {"statistics 1004 x 528", {kNumbers, {0, 3}, true, false, 1004, 528, 96, 1.0}, {6, 8, -5}},
    };
    for (const auto& c : cases) EXPECT_EQ(FitChartPoints(c.in, grows), c.fit) << c.name;
}

TEST(FitChartPoints, AFontThatNeverGrowsDoesNotHoldTheLoop) {
    const ChartFit fit = FitChartPoints({kNumbers, {0, 3}, true, false, 784, 425, 96, 1.0}, [](int) { return 0; });
    EXPECT_EQ(fit.Pointer, 4);
    EXPECT_EQ(fit.FontSize, 200);
    EXPECT_EQ(fit.ArrowLength, 0);
}

// The room beyond the ends of an axis holds a whole point at its first and last whole values:
// from each of them to the edge of the widened axis there are at least `reach` pixels, and no
// more than needed; a further whole value never comes into view.
TEST(EdgeRoomFor, HoldsTheEndPointsWhole) {
    const struct {
        const char* name;
        AxisRange range;
        double pixels, reach;
        EdgeRoom room;
    } cases[] = {
        // 70 numbers over 899 pixels, points of 6: 0.33 is 4.3 pixels, 8 are needed.
        {"first view, tight", kNumbers, 898.578, 8, {0.29544, 0.29544}},
        {"first view, room enough", kNumbers, 2000, 3, {0, 0}},
        {"whole values at both ends", {21, 41}, 800, 10, {0.25641, 0.25641}},
        {"one end far enough", {20.5, 41.1}, 800, 10, {0, 0.15949}},
        // A value a hundredth beyond the range stays out: no room on that side.
        {"next value just beyond", {20.01, 41}, 800, 10, {0, 0.26570}},
        // A plot too small for its points: the room stops short of the next values.
        {"plot too small", kNumbers, 100, 8, {0.62, 0.62}},
        {"one row", {0.67, 1.33}, 400, 20, {0, 0}},
        {"no plot yet", kNumbers, 0, 8, {0, 0}},
        {"empty range", {3, 3}, 400, 8, {0, 0}},
    };
    for (const auto& c : cases) {
        const EdgeRoom r = EdgeRoomFor(c.range, c.pixels, c.reach);
        EXPECT_NEAR(r.Low, c.room.Low, 1e-4) << c.name;
        EXPECT_NEAR(r.High, c.room.High, 1e-4) << c.name;
        const double shown = c.range.Max - c.range.Min + r.Low + r.High;
        if (c.pixels <= 0 || shown <= 0 || c.room.Low == 0.62) continue;
        const double unit = c.pixels / shown;
        EXPECT_GE((std::ceil(c.range.Min - 1e-9) - c.range.Min + r.Low) * unit, c.reach - 1e-6) << c.name;
        EXPECT_GE((c.range.Max - std::floor(c.range.Max + 1e-9) + r.High) * unit, c.reach - 1e-6) << c.name;
        EXPECT_GT(c.range.Min - r.Low, std::ceil(c.range.Min - 1e-9) - 1) << c.name;
        EXPECT_LT(c.range.Max + r.High, std::floor(c.range.Max + 1e-9) + 1) << c.name;
    }
}

TEST(ChartZoom, InThenOutStaysInsideAndOutFromTheFirstViewPassesTheData) {
    const DataExtent data{1, 70, 0, 30};
    const AxisRange left{0, 30};
    const AxisRange in = PercentZoom(kNumbers, 120);
    EXPECT_NEAR(in.Min, 0.67 + 69.66 / 5, 1e-9);
    EXPECT_NEAR(in.Max, 70.33 - 69.66 / 5, 1e-9);
    const AxisRange back = PercentZoom(in, 80);
    EXPECT_NEAR(back.Max - back.Min, (in.Max - in.Min) * 1.4, 1e-9);
    EXPECT_FALSE(ZoomPastData(back, PercentZoom(PercentZoom(left, 120), 80), data));
    EXPECT_TRUE(ZoomPastData(PercentZoom(kNumbers, 80), PercentZoom(left, 80), data));
}

TEST(ChartZoom, ReduireDoesNothingWhileAllDataShows) {
    const DataExtent stats{1, 70, 0, 30};
    EXPECT_TRUE(AllDataShown(kNumbers, {0, 30}, stats, false));
    EXPECT_FALSE(AllDataShown(PercentZoom(kNumbers, 120), {0, 30}, stats, false));
    EXPECT_FALSE(AllDataShown(kNumbers, {0, 24}, stats, false));
    // The Pointage chart's left axis keeps a unit below its first row.
    const DataExtent pointage{1, 70, 71, 100};
    EXPECT_TRUE(AllDataShown(kNumbers, {70.67, 100.33}, pointage, true));
    EXPECT_FALSE(AllDataShown(kNumbers, {70.67, 100.33}, pointage, false));
}

// The mouse has left a chart once it is not at least 7 pixels inside it, on any side.
TEST(ChartLeave, SevenPixelsInsideCountsAsOnTheChart) {
    const QSize chart(100, 50);
    const struct {
        QPoint p;
        bool left;
    } cases[] = {{{7, 7}, false},  {{92, 42}, false}, {{50, 25}, false}, {{6, 25}, true},
                 {{93, 25}, true}, {{50, 6}, true},   {{50, 43}, true},  {{-20, 300}, true}};
    for (const auto& c : cases) EXPECT_EQ(PointerLeftChart(chart, c.p), c.left) << c.p.x() << "," << c.p.y();
}

TEST(ChartScroll, StopsAThirdBeyondTheData) {
    const struct {
        double min, max;
        bool allowed;
    } cases[] = {{0.67, 69.0, true}, {0.67, 70.33, true}, {0.66, 69.0, false}, {2.0, 70.34, false}, {10, 20, true}};
    for (const auto& c : cases) EXPECT_EQ(AllowScroll(c.min, c.max, 1, 70), c.allowed) << c.min << " " << c.max;
}

}  // namespace
