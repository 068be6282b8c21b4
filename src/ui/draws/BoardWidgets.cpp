#include "draws/BoardWidgets.h"

#include "widgets/Colors.h"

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
