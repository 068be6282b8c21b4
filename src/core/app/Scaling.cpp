#include "app/Scaling.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

int32_t RoundHalfUp(double x) {
    const double sum = static_cast<double>(static_cast<long double>(x) + 0.5L);
    const double f = std::floor(sum);
    // Beyond the 64-bit range (and for NaN) there is no rounded value: 0, a size no layout uses.
    if (!(f >= -9.2e18 && f <= 9.2e18)) return 0;
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(static_cast<int64_t>(f))));
}

double ReferenceHeight(int pixelsPerInch, int screenHeight) {
    struct Row {
        int ppi;
        double upTo1440;
        double above1440;
    };
    static constexpr Row kRows[] = {
        {96, 575.5, 577},   {120, 574.5, 576},    {144, 573.5, 575},    {168, 573, 574.5},   {192, 572.5, 574},
        {216, 572, 573.5},  {240, 571.75, 573.25}, {288, 571.75, 573}, {336, 571.75, 572.75},
    };
    const bool high = screenHeight > 1440;
    for (const Row& row : kRows) {
        if (row.ppi == pixelsPerInch) return high ? row.above1440 : row.upTo1440;
    }
    return high ? 572.75 : 571.75;
}

ScaleFactors ComputeScaleFactors(const ScreenMeasures& screen) {
    const int ppi = screen.PixelsPerInch > 0 ? screen.PixelsPerInch : 96;
    const double r = ReferenceHeight(ppi, screen.ScreenHeight);
    const double w = screen.WorkWidth;
    const double h = screen.WorkHeight;
    ScaleFactors f;
    if (w > h) {
        f.EchelleEcran = h / r;
        f.EchelleEcranAutre = w * 0.00125;
    } else {
        f.EchelleEcran = w * 0.00125;
        f.EchelleEcranAutre = h / r;
    }
    const double d = std::trunc((f.EchelleEcranAutre - f.EchelleEcran) * 100);
    if (d < 0) std::swap(f.EchelleEcran, f.EchelleEcranAutre);
    f.EchelleFonte = 1.25 / (ppi * 100 * (1.0 / 96) * 0.01);
    f.WindowHeight = RoundHalfUp(DesignHeight * f.EchelleEcran);
    f.WindowWidth = RoundHalfUp(DesignWidth * f.EchelleEcran);
    f.EchelleDialogue = f.WindowHeight / DialogReferenceHeight;
    return f;
}

QSize FrameRoom(const QMargins& frame) {
    return QSize(frame.left() + frame.right(), frame.top() + frame.bottom())
        .expandedTo(QSize(FrameAllowanceWidth, FrameAllowanceHeight));
}

ScaleFactors WithEchelleEcran(const ScaleFactors& f, double echelleEcran) {
    ScaleFactors r = f;
    r.EchelleEcran = echelleEcran;
    r.EchelleEcranAutre = f.EchelleEcranAutre - (f.EchelleEcran - echelleEcran);
    r.WindowHeight = RoundHalfUp(DesignHeight * echelleEcran);
    r.WindowWidth = RoundHalfUp(DesignWidth * echelleEcran);
    return r;
}

namespace {
// The share of the minimum that the work area less the room holds: 1 or more where it fits.
double RoomRatio(const ScreenMeasures& screen, QSize room, QSize minimum) {
    double ratio = 1.0;
    if (minimum.width() > 0) ratio = std::min(ratio, double(screen.WorkWidth - room.width()) / minimum.width());
    if (minimum.height() > 0) ratio = std::min(ratio, double(screen.WorkHeight - room.height()) / minimum.height());
    return ratio;
}

// Factors closer than this (about a pixel of the window's height) are not told apart.
constexpr double FitTolerance = 0.002;
}  // namespace

ScaleFactors LeaveRoomForFrame(const ScaleFactors& f, const ScreenMeasures& screen, int minimumWidth, int minimumHeight,
                               QSize room) {
    const double ratio = RoomRatio(screen, room, QSize(minimumWidth, minimumHeight));
    if (ratio >= 1.0 || ratio <= 0.0) return f;
    return WithEchelleEcran(f, f.EchelleEcran * ratio);
}

ScaleFactors FitToWorkArea(const ScreenMeasures& screen, QSize room,
                           const std::function<QSize(const ScaleFactors&)>& layOutAt) {
    const ScaleFactors start = ComputeScaleFactors(screen);
    QSize minimum = layOutAt(start);
    const double ratio = RoomRatio(screen, room, minimum);
    // It fits, or no factor makes room: the area is no larger than the frame.
    if (ratio >= 1.0 || ratio <= 0.0) return start;
    const double e0 = start.EchelleEcran;
    double failed = e0;  // the smallest factor known not to fit, and its minimum
    QSize failedMinimum = minimum;
    double fits = 0;  // the largest known to fit, 0 while there is none
    double shrink = 0;
    double last = e0;
    for (int pass = 2; pass <= FitPassLimit; ++pass) {
        double e = 0;
        if (fits == 0) {
            const ScaleFactors proportional = LeaveRoomForFrame(WithEchelleEcran(start, failed), screen,
                                                                failedMinimum.width(), failedMinimum.height(), room);
            shrink = std::max(2 * shrink, e0 - proportional.EchelleEcran);
            e = std::max(e0 - shrink, failed / 2);
        } else {
            if (failed - fits <= FitTolerance) break;
            e = (failed + fits) / 2;
        }
        minimum = layOutAt(WithEchelleEcran(start, e));
        last = e;
        if (RoomRatio(screen, room, minimum) >= 1.0) {
            fits = e;
        } else {
            failed = e;
            failedMinimum = minimum;
        }
    }
    // None found within the passes: the smallest tried, as it is laid out.
    if (fits == 0) return WithEchelleEcran(start, last);
    const ScaleFactors best = WithEchelleEcran(start, fits);
    if (last != fits) layOutAt(best);
    return best;
}

bool StartsMaximized(const ScaleFactors& f) {
    return std::trunc((f.EchelleEcranAutre - f.EchelleEcran) * 100) == 0;
}

int ScaleByPercent(double echelleEcran) { return RoundHalfUp(100 * echelleEcran); }

int MulDivRound(int value, int m, int d) {
    if (d == 0) return value;
    const long long num = static_cast<long long>(value) * m;
    const long long q = num / d;
    const long long rem = num % d;
    // Half away from zero: compare twice the remainder with the divisor.
    if (2 * std::llabs(rem) >= std::llabs(static_cast<long long>(d)))
        return static_cast<int>(q + ((num < 0) != (d < 0) ? -1 : 1));
    return static_cast<int>(q);
}

QRect ScaleRectBy(const QRect& rect, int m, int d) {
    const int left = MulDivRound(rect.x(), m, d);
    const int top = MulDivRound(rect.y(), m, d);
    const int right = MulDivRound(rect.x() + rect.width(), m, d);
    const int bottom = MulDivRound(rect.y() + rect.height(), m, d);
    return QRect(left, top, right - left, bottom - top);
}

int ScaleDesign(double value, double factor) { return RoundHalfUp(value * factor); }

QRect ScaleDesignRect(const QRectF& design, double factor) {
    return QRect(ScaleDesign(design.x(), factor), ScaleDesign(design.y(), factor), ScaleDesign(design.width(), factor),
                 ScaleDesign(design.height(), factor));
}

int ScaleFontSize(double designSize, double factor) { return RoundHalfUp(designSize * factor); }

int OptionsTitleShift(int screenWidth) { return screenWidth > DesignWidth ? 3 : 0; }

int AlertFontSize(double echelleFonte, double echelleDialogue) {
    const int n = RoundHalfUp(10 * echelleFonte * echelleDialogue);
    return n == 5 ? 6 : n;
}

int CheckListItemHeight(int listHeight) { return RoundHalfUp(listHeight / 10.0) - 1; }

int SeparatorHeight(int scaledHeight) { return scaledHeight < 2 ? 2 : scaledHeight; }

int CenteredTop(int neighbourTop, int neighbourHeight, int height) {
    return neighbourTop - (height - neighbourHeight) / 2;
}

CheckBoxPlacement PlaceCaptionlessCheckBox(int checkBoxLeft, int checkBoxTop, int checkBoxWidth, int labelWidth,
                                           double echelleEcran) {
    CheckBoxPlacement p;
    p.CheckBoxLeft = checkBoxLeft + (checkBoxWidth - 13) / 2;
    p.LabelTop = checkBoxTop - 13 - RoundHalfUp(2 * echelleEcran);
    p.LabelLeft = p.CheckBoxLeft + (13 - labelWidth) / 2;
    return p;
}

int FittedHeight(int available, int used) { return available - used < 0 ? 0 : available - used; }
