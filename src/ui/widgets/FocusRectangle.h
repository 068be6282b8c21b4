#pragma once

#include <QRect>

class QPainter;

// The dotted focus rectangle of a list's active line: its dots invert what lies under them, so
// they show on a dark frame as on a light background.
void DrawFocusRectangle(QPainter& painter, const QRect& line);
