#pragma once

#include "app/Themes.h"

#include <QPalette>

class QStatusBar;
class QTabWidget;
class QWidget;

// The palette's text on the window's faces: in a strong theme the black fonts of labels, check
// boxes and radio buttons become light on the dark faces.
QPalette WithControlFonts(QPalette palette, const Themes::ControlStyles& styles);

// The window's controls restyled for the theme's mode: the notebook's borders, the status bar,
// the group boxes' captions and borders, the accents of check boxes and radio buttons; then every
// text of the window made readable on its ground.
void ApplyControlStyles(QWidget* window, QTabWidget* pages, QStatusBar* bar, const Themes::ControlStyles& styles);
