#include "grids/BulletinsTab.h"

BulletinsTab::BulletinsTab(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("Keno7")); }
