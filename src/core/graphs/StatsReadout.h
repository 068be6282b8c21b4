#pragma once

#include "draws/NumberStats.h"

#include <QString>

// The text with width - length blanks shared around it, the smaller half before; the length
// counts characters. A text as wide as width or wider comes back unchanged.
QString CenterText(const QString& text, int width);

// One balloon cell: the label in 17 characters, "->", the value right-aligned in 15.
QString BalloonCell(const QString& label, const QString& value);
// A maximum with its count and the draw of its latest occurrence: "12  (2  87)".
QString BalloonMaximum(int value, int count, int draw);

// The click balloon of number n: lines joined by '@'. wide: three lines of two cells (a click in
// the top tenth of the chart), else six lines of one cell.
QString StatsBalloonText(int n, const GapRunResult& s, bool wide);

// The mouse-move read-out of number n: the status-bar text and the short|long hint.
QString ReadoutMiddle(const GapRunResult& s);
QString ReadoutStatus(int n, const GapRunResult& s);
QString ReadoutHint(int n, const GapRunResult& s);
