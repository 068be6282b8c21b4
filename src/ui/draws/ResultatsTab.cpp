#include "draws/ResultatsTab.h"

#include <QPushButton>

ResultatsTab::ResultatsTab(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Keno1"));
    m_exit = new QPushButton(QStringLiteral("&Quitter"), this);
    m_exit->setObjectName(QStringLiteral("Exit"));
    m_exit->setGeometry(700, 500, 80, 25);
    connect(m_exit, &QPushButton::clicked, this, &ResultatsTab::ExitClick);
}
