#include "graphs/ChartGeometry.h"

#include "app/Scaling.h"

#include <algorithm>
#include <cmath>

AxisRange PercentZoom(AxisRange r, double percent) {
    const double d = (r.Max - r.Min) * (percent - 100) / 100;
    return {r.Min + d, r.Max - d};
}

bool AllDataShown(AxisRange bottom, AxisRange left, const DataExtent& data, bool pointage) {
    auto t = [](double v) { return static_cast<long long>(v); };
    return t(bottom.Min + 1) == t(data.MinX) && t(bottom.Max) == t(data.MaxX) &&
           t(left.Min + (pointage ? 1 : 0)) == t(data.MinY) && t(left.Max) == t(data.MaxY);
}

bool ZoomPastData(AxisRange bottom, AxisRange left, const DataExtent& data) {
    return bottom.Min < data.MinX || bottom.Max > data.MaxX || left.Min < data.MinY || left.Max > data.MaxY;
}

bool AllowScroll(double proposedMin, double proposedMax, double dataMin, double dataMax) {
    return !(proposedMax > dataMax + 0.33 || proposedMin < dataMin - 0.33);
}

ChartFit FitChartPoints(const ChartFitInput& in, const std::function<int(int)>& textHeight) {
    int rows = RoundHalfUp(in.Left.Max - in.Left.Min + 0.66);
    const int cols = std::max(1, RoundHalfUp(in.Bottom.Max - in.Bottom.Min + 0.66));
    if (in.Statistics) rows = 30;
    if (rows <= 1) rows = 2;
    double px = 0, py = 0;
    if (in.View3D) {
        px = std::floor(in.Width / cols * 4.0 / 15.0);
        py = std::floor(in.Height / rows * 4.0 / 15.0);
    } else {
        px = std::floor(in.Width / cols * 0.5 * (cols <= 7 ? 0.75 : 0.85));
        py = std::floor(in.Height / rows * 0.5 * (rows <= 15 ? 0.65 : 0.85));
    }
    const int ipx = std::max(1, static_cast<int>(px));
    const int ipy = std::max(1, static_cast<int>(py));
    ChartFit fit;
    fit.Pointer = std::min(ipx, ipy);
    int s = RoundHalfUp(MulDivRound(fit.Pointer, 72, std::max(1, in.Dpi)) * in.EchelleDialogue);
    s = std::max(1, s);
    int h = textHeight(s);
    const int target = RoundHalfUp(2 * fit.Pointer * 0.8);
    // A font whose height never grows must not hold the loop: 200 points is past any chart.
    while (h < target && s < 200) {
        ++s;
        h = textHeight(s);
    }
    fit.FontSize = s;
    fit.ArrowLength = -RoundHalfUp(h * 0.5);
    return fit;
}

EdgeRoom EdgeRoomFor(AxisRange range, double plotPixels, double reach) {
    const double units = range.Max - range.Min;
    if (units <= 0 || plotPixels <= 0 || reach <= 0) return {};
    // How far inside each end its outermost whole value lies.
    const double insetLow = std::max(0.0, std::ceil(range.Min - 1e-9) - range.Min);
    const double insetHigh = std::max(0.0, range.Max - std::floor(range.Max + 1e-9));
    // The next whole value beyond an end stays out of view, a little short of its place.
    const double capLow = std::max(0.0, 0.95 - insetLow);
    const double capHigh = std::max(0.0, 0.95 - insetHigh);
    // The room widens the axis, which narrows its units: it grows round by round to where it
    // holds the points at the narrower scale.
    EdgeRoom room;
    for (int i = 0; i < 32; ++i) {
        const double unitsOfReach = reach * (units + room.Low + room.High) / plotPixels;
        room.Low = std::clamp(unitsOfReach - insetLow, 0.0, capLow);
        room.High = std::clamp(unitsOfReach - insetHigh, 0.0, capHigh);
    }
    return room;
}

bool PointerLeftChart(QSize size, QPoint p) {
    return !(p.x() >= 7 && p.x() <= size.width() - 1 - 7 && p.y() >= 7 && p.y() <= size.height() - 1 - 7);
}
