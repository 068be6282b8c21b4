#pragma once

#include "app/Scaling.h"

class QWidget;

// The measures of the primary screen: full size, pixels per inch and work area.
ScreenMeasures MeasurePrimaryScreen();

// Scales every control laid out in design units inside root by M / D: its edges, and its font when
// it has one of its own. Controls placed by a layout follow their layout.
void ScaleWidgetTree(QWidget* root, int m, int d);
