#include "gapstudy/EtudeEcartsTab.h"

EtudeEcartsTab::EtudeEcartsTab(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("Keno10")); }
