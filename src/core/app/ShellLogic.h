#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

// Moves a window of the given rectangle into the work area; a window larger than the area ends
// with its left or top edge on the area's edge.
QPoint KeepOnMonitor(const QRect& window, const QRect& workArea);
