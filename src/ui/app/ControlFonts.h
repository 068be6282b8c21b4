#pragma once

#include "app/Scaling.h"

class QMainWindow;
class QTabWidget;

// The window's fonts sized for the screen from the design's nominal sizes: the window's own font,
// its status bar, the page control (whose pages inherit it), and every control of the nominal
// table found by name among the window's own controls (never inside another window it owns), each in its
// size; the controls of the faces table also take the design's family and weight.
void ApplyControlFonts(QMainWindow& window, QTabWidget& pages, const ScaleFactors& scale);
