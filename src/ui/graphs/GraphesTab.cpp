#include "graphs/GraphesTab.h"

GraphesTab::GraphesTab(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("Keno5")); }
