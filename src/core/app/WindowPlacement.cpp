#include "app/WindowPlacement.h"

#include "app/Scaling.h"

#include <algorithm>

QPoint KeepOnMonitor(const QRect& window, const QRect& workArea) {
    const int right = workArea.x() + workArea.width();
    const int bottom = workArea.y() + workArea.height();
    int x = std::min(window.x(), right - window.width());
    x = std::max(x, workArea.x());
    int y = std::min(window.y(), bottom - window.height());
    y = std::max(y, workArea.y());
    return {x, y};
}

QPoint CenteredPosition(const QSize& size, const QRect& owner, const QRect& workArea) {
    const QRect& around = owner.isValid() ? owner : workArea;
    const int x = around.x() + RoundHalfUp((around.width() - size.width()) / 2.0);
    const int y = around.y() + RoundHalfUp((around.height() - size.height()) / 2.0);
    return KeepOnMonitor(QRect(QPoint(x, y), size), workArea);
}

int DialogFontSize(double factor, int defaultFontSize) {
    return std::max(RoundHalfUp(DialogDesignFontSize * factor), defaultFontSize);
}

int DialogMinimumWidth(int fontSize) {
    return RoundHalfUp(static_cast<double>(DialogDesignMinimumWidth) * fontSize / DialogDesignFontSize);
}
