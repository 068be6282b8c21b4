#include "numbers/SelectionsTab.h"

SelectionsTab::SelectionsTab(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("Keno9")); }
