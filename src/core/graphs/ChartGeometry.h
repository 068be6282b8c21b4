#pragma once

#include <QPoint>
#include <QSize>

#include <functional>

// Visible range of one axis.
struct AxisRange {
    double Min = 0;
    double Max = 0;
    bool operator==(const AxisRange&) const = default;
};

// The data's extent on both axes.
struct DataExtent {
    double MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
};

// Percentage zoom: each end moves by (max - min) x (P - 100) / 100, inwards above 100.
AxisRange PercentZoom(AxisRange r, double percent);

// "Réduire" does nothing while the axes show all the data (each side truncated to an integer);
// the Pointage chart's left axis keeps one unit below its data.
bool AllDataShown(AxisRange bottom, AxisRange left, const DataExtent& data, bool pointage);
// A zoom that shows more than the data is undone at once.
bool ZoomPastData(AxisRange bottom, AxisRange left, const DataExtent& data);
// The leave timer of the charts: the mouse at `p` (chart pixels) has left a chart of `size`
// once it is not at least 7 pixels inside it.
bool PointerLeftChart(QSize size, QPoint p);
// A scroll stops 0.33 beyond the data on either side of the axis.
bool AllowScroll(double proposedMin, double proposedMax, double dataMin, double dataMax);

struct ChartFit {
    int Pointer = 1;    // point width and height in pixels
    int FontSize = 1;   // marks font size in points
    int ArrowLength = 0;
    bool operator==(const ChartFit&) const = default;
};
struct ChartFitInput {
    AxisRange Bottom, Left;
    bool Statistics = true;  // the statistics chart sizes as if 30 rows were shown
    bool View3D = false;
    double Width = 0, Height = 0;
    int Dpi = 96;
    double EchelleDialogue = 1;
};
// Point and mark sizes for the space available. textHeight(size) gives the height of "99" in
// the marks font at that size; the font grows while it is lower than the points.
ChartFit FitChartPoints(const ChartFitInput& in, const std::function<int(int)>& textHeight);

// The room an axis shows beyond each end of its range, in its units, so that a point at the first
// or the last whole value of the range is drawn whole: `reach` is how far a point's square and its
// outline reach from its centre, in pixels, and the range is drawn over `plotPixels`. The axis
// then shows Min - Low to Max + High, and the points keep the size fitted to the range itself. No
// room takes in a further whole value: a point beyond the range stays out of view.
struct EdgeRoom {
    double Low = 0;
    double High = 0;
    bool operator==(const EdgeRoom&) const = default;
};
EdgeRoom EdgeRoomFor(AxisRange range, double plotPixels, double reach);
