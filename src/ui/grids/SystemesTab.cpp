#include "grids/SystemesTab.h"

SystemesTab::SystemesTab(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("Keno8")); }
