#include "history/HistoriquesTab.h"

HistoriquesTab::HistoriquesTab(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("Keno6")); }
