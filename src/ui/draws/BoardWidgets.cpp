#include "draws/BoardWidgets.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QResizeEvent>
#include <algorithm>

QColor FromBgr(uint32_t bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }

QFont BoldFont(double points) {
    QFont f;
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}

FrozenPanel::FrozenPanel(QWidget* panel, bool freeze, bool repaintAtEnd)
    : m_panel(freeze && panel->updatesEnabled() ? panel : nullptr), m_repaint(repaintAtEnd) {
    if (m_panel) m_panel->setUpdatesEnabled(false);
}

FrozenPanel::~FrozenPanel() {
    if (!m_panel) return;
    m_panel->setUpdatesEnabled(true);
    if (m_repaint) m_panel->repaint();
}

void DigitsOnlyKeyPress(QLineEdit* edit, const QKeyEvent* key) {
    const bool navigation = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Left ||
                            key->key() == Qt::Key_Right || key->key() == Qt::Key_Home || key->key() == Qt::Key_End;
    if (!navigation) edit->setReadOnly(!IsDrawNumberKey(key->text()));
}

BoardButton::BoardButton(QWidget* parent) : QToolButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
}

void BoardButton::ApplyLook(const ButtonLook& look) {
    setEnabled(look.enabled);
    const bool same = m_styled && look.color == m_look.color && look.colorTo == m_look.colorTo &&
                      look.border == m_look.border && look.font == m_look.font && look.flat == m_look.flat;
    m_look = look;
    if (same) return;
    m_styled = true;
    // Flat: a thin line; raised: an outset border, as the ticket's buttons look when pressed.
    const QString border = look.flat ? QStringLiteral("1px solid %1") : QStringLiteral("2px outset %1");
    setStyleSheet(QStringLiteral("QToolButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, "
                                 "stop:1 %2); color: %3; border: %4; border-radius: 3px; }")
                      .arg(FromBgr(look.color).name(), FromBgr(look.colorTo).name(), FromBgr(look.font).name(),
                           border.arg(FromBgr(look.border).name())));
}

TUpDown::TUpDown(QLineEdit* associate, QWidget* parent) : QWidget(parent), m_associate(associate) {
    m_up = new QToolButton(this);
    m_up->setObjectName(QStringLiteral("Haut"));
    m_up->setArrowType(Qt::UpArrow);
    m_down = new QToolButton(this);
    m_down->setObjectName(QStringLiteral("Bas"));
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
    m_position = std::clamp((ok ? shown : m_position) + delta, m_min, m_max);
    m_associate->setText(QString::number(m_position));
}


void TUpDown::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    const int h = height() / 2;
    m_up->setGeometry(0, 0, width(), h);
    m_down->setGeometry(0, h, width(), height() - h);
}
