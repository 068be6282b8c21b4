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
