#pragma once

#include <QString>

class QWidget;

// Gives a control a hint "short|long": the tooltip shows the short part and the status bar, when
// the mouse enters the control, the long part.
void SetHint(QWidget* widget, const QString& hint);

// For a control that sends its own status texts as the pointer moves over its parts: the status
// bar's text goes when the pointer leaves it (or it hides under the pointer).
void ClearStatusOnLeave(QWidget* widget);
