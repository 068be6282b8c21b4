#include "graphs/ChartGeometry.h"

#include <gtest/gtest.h>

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
        // Points fit, border included, in the room around the outermost positions: 11 would
        // reach past the plot's edges by 4 pixels; the marks font follows the smaller points.
        {"statistics bound by the edges", {kNumbers, {0, 3}, true, false, 1900, 1000, 96, 1.0, 8.53, 0, 1}, {7, 9, -6}},
        {"statistics unbounded", {kNumbers, {0, 3}, true, false, 1900, 1000, 96, 1.0}, {11, 16, -9}},
        // Few rows: the rows' room binds before the columns'.
        {"rows bound", {{0.67, 5.33}, {0.67, 3.33}, false, false, 700, 410, 96, 1.0, 50, 40.2, 1}, {38, 59, -31}},
        {"no room at all", {kNumbers, {0, 3}, true, false, 784, 425, 96, 1.0, 1.0, 0, 1}, {1, 1, -2}},
    };
    for (const auto& c : cases) EXPECT_EQ(FitChartPoints(c.in, grows), c.fit) << c.name;
}

TEST(FitChartPoints, AFontThatNeverGrowsDoesNotHoldTheLoop) {
    const ChartFit fit = FitChartPoints({kNumbers, {0, 3}, true, false, 784, 425, 96, 1.0}, [](int) { return 0; });
    EXPECT_EQ(fit.Pointer, 4);
    EXPECT_EQ(fit.FontSize, 200);
    EXPECT_EQ(fit.ArrowLength, 0);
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
