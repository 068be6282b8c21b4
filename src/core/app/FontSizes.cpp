#include "app/FontSizes.h"

int ControlFontSize(int nominal, const ScaleFactors& scale) {
    return ScaleFontSize(nominal, scale.EchelleEcran * scale.EchelleFonte);
}

int HeightFontSize(int nominal, const ScaleFactors& scale) {
    return ScaleFontSize(nominal, scale.EchelleFonte * scale.EchelleDialogue);
}

double DesignPointsFactor(const ScaleFactors& scale) { return scale.EchelleFonte / 1.25; }
