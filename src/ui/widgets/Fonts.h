#pragma once

#include <QFont>

// A bold font of the given size, for captions.
QFont BoldFont(double points);
