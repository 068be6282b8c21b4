#include "widgets/PlacedExtent.h"

#include <QWidget>

#include <algorithm>

QSize PlacedExtent(const QWidget* parent, std::initializer_list<const QWidget*> except) {
    int right = 0;
    int bottom = 0;
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || std::find(except.begin(), except.end(), w) != except.end()) continue;
        if (w->x() < 0 || w->y() < 0) continue;
        right = std::max(right, w->geometry().right() + 1);
        bottom = std::max(bottom, w->geometry().bottom() + 1);
    }
    return {right, bottom};
}
