#include "combsearch/TTriEcartAvanceBox.h"

TTriEcartAvanceBox::TTriEcartAvanceBox(QWidget* parent) : TFormC(parent) {
    setObjectName(QStringLiteral("TTriEcartAvanceBox"));
    setWindowTitle(QStringLiteral("Tri avancé des écarts"));
}
