#include "app/TAboutBox.h"

TAboutBox::TAboutBox(QWidget* parent) : TFormC(parent) {
    setObjectName(QStringLiteral("TAboutBox"));
    setWindowTitle(QStringLiteral("À propos"));
}
