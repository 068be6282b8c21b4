/*
 * Turns the nominal font sizes of the design into sizes for the current screen from ScaleFactors,
 * through ScaleFontSize and RoundHalfUp of Scaling.h.
 */
#include "app/FontSizes.h"

int ControlFontSize(int nominal, const ScaleFactors& scale) {
    return ScaleFontSize(nominal, scale.EchelleEcran * scale.EchelleFonte);
}

int HeightFontSize(int nominal, const ScaleFactors& scale) {
    return ScaleFontSize(nominal, scale.EchelleFonte * scale.EchelleDialogue);
}

namespace {
// The EchelleFonte of a 96-dpi desktop, where DesignPointsFactor is exactly 1.
constexpr double EchelleFonteAt96Dpi = 1.25;
}  // namespace

double DesignPointsFactor(const ScaleFactors& scale) { return scale.EchelleFonte / EchelleFonteAt96Dpi; }

int ChartTextPixels(double nominal, const ScaleFactors& scale) {
    return RoundHalfUp(nominal * EchelleFonteAt96Dpi * scale.EchelleDialogue * 1.6);
}

// For example, 9 points give 9 × 96 / 72 = 12 pixels.
int PixelsAt96Dpi(double points) { return RoundHalfUp(points * 96.0 / 72.0); }
