#include "combsearch/TChoixIntervalle.h"

TChoixIntervalle::TChoixIntervalle(QWidget* parent) : TFormC(parent) {
    setObjectName(QStringLiteral("TChoixIntervalle"));
    setWindowTitle(QStringLiteral("Intervalle des statistiques"));
}
