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
    // Pixels between the outermost positions of each axis and the plot's edges (0: no bound).
    // A point must fit in them, its border included, to be drawn whole.
    double RoomX = 0, RoomY = 0;
    double Border = 0;  // how far a point's border reaches beyond its square
};
// Point and mark sizes for the space available. textHeight(size) gives the height of "99" in
// the marks font at that size; the font grows while it is lower than the points. A point is never
// larger than the rooms around the outermost positions allow.
ChartFit FitChartPoints(const ChartFitInput& in, const std::function<int(int)>& textHeight);
