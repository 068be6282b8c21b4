#include "widgets/Hints.h"

#include "app/HintText.h"

#include <QWidget>

void SetHint(QWidget* widget, const QString& hint) {
    widget->setToolTip(ShortHint(hint));
    widget->setStatusTip(LongHint(hint));
}
