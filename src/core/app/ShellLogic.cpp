#include "app/ShellLogic.h"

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
