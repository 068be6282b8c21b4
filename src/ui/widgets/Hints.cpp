#include "widgets/Hints.h"

#include "app/HintText.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStatusTipEvent>
#include <QWidget>

void SetHint(QWidget* widget, const QString& hint) {
    widget->setToolTip(ShortHint(hint));
    widget->setStatusTip(LongHint(hint));
}

namespace {
class StatusLeaveFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Leave) {
            QStatusTipEvent empty{QString()};
            QCoreApplication::sendEvent(watched, &empty);
        }
        return QObject::eventFilter(watched, event);
    }
};
}  // namespace

void ClearStatusOnLeave(QWidget* widget) { widget->installEventFilter(new StatusLeaveFilter(widget)); }
