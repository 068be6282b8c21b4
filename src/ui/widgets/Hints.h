#pragma once

#include <QString>

class QWidget;

// Gives a control a hint "short|long": the tooltip shows the short part and the status bar, when
// the mouse enters the control, the long part.
void SetHint(QWidget* widget, const QString& hint);
