#pragma once

#include <QString>

// A hint is "short|long": the tooltip shows the short part, the status bar the long one (the whole
// hint when it holds no "|").
QString ShortHint(const QString& hint);
QString LongHint(const QString& hint);
