#pragma once

#include <QIcon>

// The glyph of "Gai&ns" (Consultation) while the gains consultation is on.
QIcon ConsultationGlyph();
// The glyph of "&Choix libre" (ReInit) while the free choice is open and the button validates it.
QIcon ReInitGlyph();
