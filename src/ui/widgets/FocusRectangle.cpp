#include "widgets/FocusRectangle.h"

#include <QPainter>

void DrawFocusRectangle(QPainter& painter, const QRect& line) {
    painter.save();
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QPen(QColor(255, 255, 255), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(line.adjusted(0, 0, -1, -1));
    painter.restore();
}
