#pragma once

#include "app/Scaling.h"

class QWidget;

// The scaled font sizes of the window's named controls and of its status bar and notebook, given
// after the window-wide scaling, which they override.
void ApplyControlFonts(QWidget* window, const ScaleFactors& scale);
