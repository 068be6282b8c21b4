#include "numbers/NumerosTab.h"

NumerosTab::NumerosTab(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("Keno2")); }
