#include "draws/TMontantJackpotBox.h"

TMontantJackpotBox::TMontantJackpotBox(QWidget* parent) : TFormC(parent) {
    setObjectName(QStringLiteral("TMontantJackpotBox"));
    setWindowTitle(QStringLiteral("Filtre des tirages"));
}
