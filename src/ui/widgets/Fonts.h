#pragma once

#include <QFont>

// A bold font of the given size, for captions.
QFont BoldFont(double points);

// The design's font families, which Linux does not have, drawn with free fonts of the same metrics
// or of the same kind (Liberation, DejaVu, Carlito). A missing substitute only leaves fontconfig's
// own choice.
void RegisterFontSubstitutes();
