#pragma once

#include <QRect>

class QColor;
class QPainter;

// The dotted focus rectangle of a list's active line or a focused strip, drawn over `ground` (the
// colour it stands on): its dots are black or white, whichever reads better there, so that they
// show on a dark frame as on a light background, and on a theme's middle tones.
void DrawFocusRectangle(QPainter& painter, const QRect& line, const QColor& ground);
