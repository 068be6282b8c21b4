#pragma once

#include <QFont>

class QHeaderView;

// A bold font of the given size, for captions.
QFont BoldFont(double points);

// The design's font families, which Linux does not have, drawn with free fonts of the same metrics
// or of the same kind (Liberation, DejaVu, Carlito, Nimbus). A missing substitute only leaves fontconfig's
// own choice.
void RegisterFontSubstitutes();

// The font a table's header paints its captions in. The header paints on its viewport, which a
// style sheet over the table keeps from following the header's own font: both take it.
void SetHeaderFont(QHeaderView& header, const QFont& font);
