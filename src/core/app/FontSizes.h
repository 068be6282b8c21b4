#pragma once

#include "app/Scaling.h"


// The main window's own font and its status bar, inherited by every control without its own size.
inline constexpr int WindowFontNominal = 7;
inline constexpr int PageControlFontNominal = 8;
inline constexpr int BalloonFontNominal = 12;
inline constexpr int TrackLabelFontNominal = 8;

// The design's families of the window's own font, of its status bar and of every control that the
// design does not give another family (drawn with free fonts of the same metrics).
inline constexpr char WindowFontFamily[] = "MS Sans Serif";
inline constexpr char StatusBarFontFamily[] = "Tahoma";
// The open tab of the page control, in bold.
inline constexpr char ActiveTabFontFamily[] = "Tahoma";
inline constexpr char ControlFontFamily[] = "Arial";

// A control of the window: N x EchelleEcran x EchelleFonte; a text that follows the window's
// height (balloons, track-bar labels): N x EchelleFonte x EchelleDialogue. Both rounded half up.
int ControlFontSize(int nominal, const ScaleFactors& scale);
int HeightFontSize(int nominal, const ScaleFactors& scale);

// A font the design gives in points outside the nominal table (a caption set bold at 9 points, or the
// desktop's own font that a control keeps) is meant as on a 96-dpi desktop, where the window's fonts
// were drawn: on a desktop of more pixels per inch it takes EchelleFonte / 1.25 (96 / pixels per inch)
// as well as EchelleEcran, so that it keeps its size against its control, as the table's fonts do.
double DesignPointsFactor(const ScaleFactors& scale);

// The texts a chart paints itself are sized in pixels, which a printed chart scales with the rest of
// its drawing. They keep the pixels they have on the 96-dpi desktop, whatever the screen's pixels
// per inch: N x EchelleFonte x EchelleDialogue x 1.6 with the EchelleFonte of 96 dpi, rounded half up.
int ChartTextPixels(double nominal, const ScaleFactors& scale);

// The pixels a font of `points` takes on a 96-dpi desktop, rounded half up.
int PixelsAt96Dpi(double points);
