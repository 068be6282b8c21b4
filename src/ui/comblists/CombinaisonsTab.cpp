#include "comblists/CombinaisonsTab.h"

#include <QLabel>

CombinaisonsTab::CombinaisonsTab(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Keno3"));
    m_labelTirages = new QLabel(this);
    m_labelTirages->setObjectName(QStringLiteral("LabelTirages"));
    m_labelTirages->setGeometry(8, 8, 500, 16);
}
