#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <functional>

// Screen scaling of the main window, laid out in design units for an 800 x 577 window.
// Everything here is arithmetic on the screen's measures; applying it to widgets is the screens' job.

inline constexpr int DesignWidth = 800;
inline constexpr int DesignHeight = 577;
inline constexpr double DialogReferenceHeight = 1396.0;  // EchelleDialogue = scaled height / 1396

// floor(x + 0.5), the sum rounded to a double first, the result cut to 32 bits: 0.5 -> 1,
// 1.5 -> 2, -0.5 -> 0, -1.5 -> -1. NaN and values beyond 64 bits give 0.
int32_t RoundHalfUp(double x);

// Reference height R of the work area, by pixels per inch and by the full screen height
// (the second column applies to screens higher than 1440).
double ReferenceHeight(int pixelsPerInch, int screenHeight);

struct ScreenMeasures {
    int ScreenWidth = 0;   // full primary screen, pixels
    int ScreenHeight = 0;
    int PixelsPerInch = 96;
    int WorkWidth = 0;     // work area (screen less the task bar)
    int WorkHeight = 0;
};

struct ScaleFactors {
    double EchelleEcran = 1.0;       // design units to pixels
    double EchelleEcranAutre = 1.0;  // the other work-area ratio (maximized-start decision only)
    double EchelleFonte = 1.25;      // 120 / pixels per inch
    double EchelleDialogue = 577.0 / DialogReferenceHeight;
    int WindowWidth = DesignWidth;   // main window's outer size once scaled
    int WindowHeight = DesignHeight;
};

// The factors and the scaled window size. The ratio already in EchelleEcran is kept when the
// other one is smaller by less than 0.01. A pixels-per-inch value of 0 or less counts as 96.
ScaleFactors ComputeScaleFactors(const ScreenMeasures& screen);

// The room a window manager's frame takes around the main window before the frame itself is known:
// a title bar and thin borders.
inline constexpr int FrameAllowanceWidth = 4;
inline constexpr int FrameAllowanceHeight = 30;

// The room left for the frame: the allowance, or a known frame's own size where it is larger.
QSize FrameRoom(const QMargins& frame);

// The factors with EchelleEcran brought to `echelleEcran` and the window's size following it. The
// dialogs, which have frames of their own, keep EchelleDialogue; EchelleEcranAutre keeps its
// distance from EchelleEcran, so the maximized start is still decided by the proportions of the
// work area.
ScaleFactors WithEchelleEcran(const ScaleFactors& f, double echelleEcran);

// Where the window's minimum inside at EchelleEcran, with `room` around it for a frame, does not fit
// the work area, EchelleEcran shrinks by the ratio the area holds of it. Unchanged where it fits.
ScaleFactors LeaveRoomForFrame(const ScaleFactors& f, const ScreenMeasures& screen, int minimumWidth, int minimumHeight,
                               QSize room = {FrameAllowanceWidth, FrameAllowanceHeight});

// The layouts FitToWorkArea may try before it keeps the best one found.
inline constexpr int FitPassLimit = 10;

// The screen's factors where the window's minimum inside, with `room` around it, fits the work
// area; else the largest EchelleEcran found at which it fits. `layOutAt` lays the window out at the
// given factors and gives its minimum inside. The minimum does not shrink in proportion (fonts take
// whole points, a few sizes are fixed), so a shrink that does not suffice is doubled, then the
// factor is closed in on between the last that failed and the first that fits. The last layout is
// the one returned; a minimum of 0 counts as fitting.
ScaleFactors FitToWorkArea(const ScreenMeasures& screen, QSize room,
                           const std::function<QSize(const ScaleFactors&)>& layOutAt);

// The window starts maximized when the two work-area ratios differ by less than 0.01.
bool StartsMaximized(const ScaleFactors& f);

// M of the whole-window scaling by M / 100.
int ScaleByPercent(double echelleEcran);
// One value multiplied by M / D, rounded half away from zero (the window-wide scaling).
int MulDivRound(int value, int m, int d);
// A rectangle scaled by M / D edge by edge: left, top, right and bottom each scaled, the size
// following from the scaled edges.
QRect ScaleRectBy(const QRect& rect, int m, int d);

// A design-unit value or rectangle scaled by a factor, every value through RoundHalfUp (the
// positions and sizes the program computes itself, for example the board layouts).
int ScaleDesign(double value, double factor);
QRect ScaleDesignRect(const QRectF& design, double factor);
// A font point size: RoundHalfUp(size x factor). The main window's fonts take
// EchelleEcran x EchelleFonte; balloons, charts and report styles EchelleFonte x EchelleDialogue.
int ScaleFontSize(double designSize, double factor);

// The title of the Combinaisons options panel moves down by 3 design units on screens wider than 800.
int OptionsTitleShift(int screenWidth);

// Font size n of the alert window's text: RoundHalfUp(10 x EchelleFonte x EchelleDialogue), 5 raised to 6.
int AlertFontSize(double echelleFonte, double echelleDialogue);

// Item height of a check list that shows ten items in its scaled height.
int CheckListItemHeight(int listHeight);

// A separator panel is never less than 2 pixels high.
int SeparatorHeight(int scaledHeight);

// Top that centres a control of `height` on a neighbour (halves truncated toward zero).
int CenteredTop(int neighbourTop, int neighbourHeight, int height);

// A caption-less check box (its box is 13 pixels) centred in its scaled width, and its label
// placed above it, centred on the box.
struct CheckBoxPlacement {
    int CheckBoxLeft;
    int LabelTop;
    int LabelLeft;
};
CheckBoxPlacement PlaceCaptionlessCheckBox(int checkBoxLeft, int checkBoxTop, int checkBoxWidth, int labelWidth,
                                           double echelleEcran);

// Heights that follow the window size: `available` less what stands above and the margins,
// never below 0 for a window made smaller than its content.
int FittedHeight(int available, int used);
