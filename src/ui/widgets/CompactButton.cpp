#include "widgets/CompactButton.h"

#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

QSize CompactButton::sizeHint() const {
    const QSize usual = QPushButton::sizeHint();
    QStyleOptionButton option;
    initStyleOption(&option);
    QString caption = text();
    caption.remove(QLatin1Char('&'));
    // The caption, the style's margin and a frame on each side; the icon and its spacing.
    int width = fontMetrics().horizontalAdvance(caption) + style()->pixelMetric(QStyle::PM_ButtonMargin, &option, this) +
                2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    if (!icon().isNull()) width += iconSize().width() + 4;
    return {std::min(usual.width(), std::max(width, usual.height())), usual.height()};
}
