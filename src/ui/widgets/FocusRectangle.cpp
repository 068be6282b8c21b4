#include "widgets/FocusRectangle.h"

#include "draws/Contrast.h"
#include "widgets/Colors.h"

#include <QColor>
#include <QPainter>

void DrawFocusRectangle(QPainter& painter, const QRect& line, const QColor& ground) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(FromBgr(PlainFontOn({ToBgr(ground)})), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(line.adjusted(0, 0, -1, -1));
    painter.restore();
}
