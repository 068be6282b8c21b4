#include "comblists/CombinaisonsTab.h"

CombinaisonsTab::CombinaisonsTab(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("Keno3")); }
