#include "analyses/AnalysesTab.h"

AnalysesTab::AnalysesTab(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("Keno4")); }
