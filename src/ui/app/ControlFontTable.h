#pragma once

#include <QString>
#include <vector>

// The design's font sizes in points (nominal N) of the window's controls that do not take the
// window's own size, by object name.
struct NominalFont {
    QString Name;
    int Size = 8;
};
const std::vector<NominalFont>& NominalFontSizes();

// The design's face of a control drawn in another family than the one it inherits, and its weight.
// The family is the design's name, drawn with its free substitute (RegisterFontSubstitutes).
struct DesignFace {
    QString Name;
    const char* Family = nullptr;
    bool Bold = false;
};
const std::vector<DesignFace>& DesignFaces();
