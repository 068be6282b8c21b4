#include "graphs/ChartBalloons.h"

#include "widgets/BalloonWidget.h"

#include <QGuiApplication>
#include <QWidget>

ChartBalloons::ChartBalloons(QWidget* parent)
    : QObject(parent), m_balloon1(new BalloonWidget(true, parent)), m_balloon2(new BalloonWidget(false, parent)) {
    m_balloon1->setObjectName(QStringLiteral("Balloon1"));
    m_balloon2->setObjectName(QStringLiteral("Balloon2"));
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &ChartBalloons::ApplicationStateChanged);
}

void ChartBalloons::Show(bool leftHalf, const QString& text, const QColor& background, int fontSize,
                         const QPoint& globalPos) {
    Hide();
    (leftHalf ? m_balloon1 : m_balloon2)->ShowText(text, background, fontSize, globalPos);
}

void ChartBalloons::Hide() {
    m_balloon1->hide();
    m_balloon2->hide();
}

QString ChartBalloons::VisibleText() const {
    if (m_balloon1->isVisible()) return m_balloon1->Text();
    if (m_balloon2->isVisible()) return m_balloon2->Text();
    return QString();
}

void ChartBalloons::ApplicationStateChanged(Qt::ApplicationState state) {
    if (state != Qt::ApplicationActive) Hide();
}
