#include "widgets/TUpDown.h"
#include "widgets/TUpDownNames.h"

#include <QLineEdit>
#include <QResizeEvent>
#include <QToolButton>
#include <algorithm>

TUpDown::TUpDown(QLineEdit* associate, QWidget* parent) : QWidget(parent), m_associate(associate) {
    m_up = new QToolButton(this);
    m_up->setObjectName(QLatin1String(TUpDownNames::Up));
    m_up->setArrowType(Qt::UpArrow);
    m_down = new QToolButton(this);
    m_down->setObjectName(QLatin1String(TUpDownNames::Down));
    m_down->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {m_up, m_down}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
    }
    connect(m_up, &QToolButton::clicked, this, [this] { Step(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { Step(-1); });
}

void TUpDown::SetRange(int min, int max) {
    m_min = min;
    m_max = std::max(min, max);
    m_position = std::clamp(m_position, m_min, m_max);
}

void TUpDown::SetPosition(int position) { m_position = std::clamp(position, m_min, m_max); }

void TUpDown::Step(int delta) {
    // The edit's text is the position the user sees; an empty or bad text starts from the last one.
    bool ok = false;
    const int shown = m_associate->text().toInt(&ok);
    const int next = std::clamp((ok ? shown : m_position) + delta, m_min, m_max);
    if (m_changing && !m_changing(next)) return;
    m_position = next;
    m_associate->setText(QString::number(m_position));
}

void TUpDown::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    const int h = height() / 2;
    m_up->setGeometry(0, 0, width(), h);
    m_down->setGeometry(0, h, width(), height() - h);
}
