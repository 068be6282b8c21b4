#include "widgets/FitTextLabel.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {
constexpr double SmallestPoints = 4.0;
constexpr double Step = 0.5;
}  // namespace

QFont FittedFont(const QFont& font, QSize size, int flags, const QString& text) {
    QFont f = font;
    const QRectF box(QPointF(0, 0), QSizeF(size));
    const auto fits = [&](const QFont& candidate) {
        const QRectF needed = QFontMetricsF(candidate).boundingRect(box, flags, text);
        return needed.width() <= box.width() + 0.5 && needed.height() <= box.height() + 0.5;
    };
    // Pixel-sized fonts shrink by pixels, point-sized ones by half points.
    if (f.pixelSize() > 0) {
        while (!fits(f) && f.pixelSize() > 6) f.setPixelSize(f.pixelSize() - 1);
        return f;
    }
    double points = f.pointSizeF();
    while (!fits(f) && points - Step >= SmallestPoints) {
        points -= Step;
        f.setPointSizeF(points);
    }
    return f;
}

FitTextLabel::FitTextLabel(QWidget* parent) : QLabel(parent) {}

QFont FitTextLabel::DrawnFont(QSize size) const {
    return FittedFont(font(), size, int(alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : 0), text());
}

void FitTextLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect box = contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
    p.setFont(DrawnFont(box.size()));
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    const int flags = int(alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : 0);
    p.drawText(box, flags, text());
}
