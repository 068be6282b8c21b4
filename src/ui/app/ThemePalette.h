#pragma once

#include "app/Themes.h"

#include <QPalette>

// The twelve theme colours live in the program's own palette, never in the desktop's: each has
// its own place there, so that the colours found at start can be read back as a set.
Themes::ColorSet ColorsOf(const QPalette& palette);
// `base` with the twelve colours put in their places (and in the roles that follow them).
QPalette PaletteWith(const QPalette& base, const Themes::ColorSet& colors);
