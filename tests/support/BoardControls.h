#pragma once

#include "draws/ResultatsTabNames.h"
#include "draws/BoardWidgets.h"
#include "Widgets.h"

#include <QString>

// The Résultats board's number button n (1..70) and the box p (1..20) of the draw shown, found
// inside their own panels.
inline BoardButton* NumberButton(const QObject* board, int n) {
    return Widget<BoardButton>(Widget<QWidget>(board, ResultatsTabNames::NumbersPanel), ResultatsTabNames::NumberButton(n));
}

inline BoardButton* DrawnBox(const QObject* board, int p) {
    return Widget<BoardButton>(Widget<QWidget>(board, ResultatsTabNames::DrawnPanel), ResultatsTabNames::Box(p));
}
