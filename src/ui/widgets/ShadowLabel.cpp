#include "widgets/ShadowLabel.h"

#include "app/Scaling.h"
#include "widgets/FitTextLabel.h"

#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace {
// The label shadow of the program's usual colours (every theme but the strong ones).
const QColor kDefaultShadow(0xF0, 0xFB, 0xFF);
}  // namespace

ShadowLabel::ShadowLabel(QWidget* parent) : QLabel(parent), m_shadowColor(kDefaultShadow) {}

ShadowLabel::ShadowLabel(const QString& text, QWidget* parent) : QLabel(text, parent), m_shadowColor(kDefaultShadow) {}

void ShadowLabel::SetShadowColor(const QColor& color) {
    if (color == m_shadowColor) return;
    m_shadowColor = color;
    update();
}

void ShadowLabel::SetShadowSize(int size) {
    size = std::max(size, 0);
    if (size == m_shadowSize) return;
    m_shadowSize = size;
    updateGeometry();
    update();
}

void ShadowLabel::SetShadowScale(double scale) {
    m_shadowScale = scale;
    updateGeometry();
    update();
}

void ShadowLabel::SetFitText(bool on) {
    m_fitText = on;
    update();
}

int ShadowLabel::ShadowOffset() const {
    if (m_shadowSize <= 0) return 0;
    return std::max(1, RoundHalfUp(m_shadowSize * m_shadowScale));
}

bool ShadowLabel::DrawsShadow() const {
    // Pictures, movies and rich text keep QLabel's own painting.
    return ShadowOffset() > 0 && !text().isEmpty() && textFormat() != Qt::RichText &&
           !(textFormat() == Qt::AutoText && Qt::mightBeRichText(text()));
}

QSize ShadowLabel::sizeHint() const {
    const int d = DrawsShadow() ? ShadowOffset() : 0;
    return QLabel::sizeHint() + QSize(d, d);
}

QSize ShadowLabel::minimumSizeHint() const {
    const int d = DrawsShadow() ? ShadowOffset() : 0;
    return QLabel::minimumSizeHint() + QSize(d, d);
}

void ShadowLabel::paintEvent(QPaintEvent* e) {
    if (!DrawsShadow()) {
        QLabel::paintEvent(e);
        return;
    }
    const int d = ShadowOffset();
    QPainter painter(this);
    drawFrame(&painter);
    // The text keeps its place in the room left by the shadow; the shadow follows it by d pixels.
    const QRect textRect = contentsRect().adjusted(margin(), margin(), -margin() - d, -margin() - d);
    const int flags = int(QStyle::visualAlignment(layoutDirection(), alignment())) |
                      (wordWrap() ? int(Qt::TextWordWrap) : 0) | (buddy() ? int(Qt::TextShowMnemonic) : 0);
    const QString shown = text();
    painter.setFont(m_fitText ? FittedFont(font(), textRect.size(), flags, shown) : font());
    painter.setPen(m_shadowColor);
    painter.drawText(textRect.translated(d, d), flags, shown);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    painter.drawText(textRect, flags, shown);
}
