#include "graphs/ChartBalloons.h"

#include "graphs/ChartBalloonsNames.h"
#include "widgets/BalloonWidget.h"

#include <QGuiApplication>
#include <QWidget>

ChartBalloons::ChartBalloons(QWidget* parent)
    : QObject(parent),
      m_leftHalfBalloon(new BalloonWidget(true, parent)),
      m_rightHalfBalloon(new BalloonWidget(false, parent)) {
    m_leftHalfBalloon->setObjectName(QLatin1String(ChartBalloonsNames::LeftHalfBalloon));
    m_rightHalfBalloon->setObjectName(QLatin1String(ChartBalloonsNames::RightHalfBalloon));
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &ChartBalloons::ApplicationStateChanged);
}

void ChartBalloons::Show(bool leftHalf, const QString& text, const QColor& background, int fontSize,
                         const QPoint& globalPos) {
    Hide();
    (leftHalf ? m_leftHalfBalloon : m_rightHalfBalloon)->ShowText(text, background, fontSize, globalPos);
}

void ChartBalloons::Hide() {
    m_leftHalfBalloon->hide();
    m_rightHalfBalloon->hide();
}

QString ChartBalloons::VisibleText() const {
    if (m_leftHalfBalloon->isVisible()) return m_leftHalfBalloon->Text();
    if (m_rightHalfBalloon->isVisible()) return m_rightHalfBalloon->Text();
    return QString();
}

void ChartBalloons::ApplicationStateChanged(Qt::ApplicationState state) {
    if (state != Qt::ApplicationActive) Hide();
}
