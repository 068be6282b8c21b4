#include "draws/BoardWidgets.h"

#include "app/CursorSizes.h"
#include "widgets/Colors.h"
#include "widgets/ProgramCursors.h"

BoardButton::BoardButton(QWidget* parent) : QToolButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
}

void BoardButton::ApplyLook(const ButtonLook& look) {
    setEnabled(look.Enabled);
    const bool same = m_styled && look.Color == m_look.Color && look.ColorTo == m_look.ColorTo &&
                      look.Border == m_look.Border && look.Font == m_look.Font && look.Flat == m_look.Flat;
    m_look = look;
    if (same) return;
    m_styled = true;
    // Flat: a thin line; raised: an outset border, as the ticket's buttons look when pressed.
    const QString border = look.Flat ? QStringLiteral("1px solid %1") : QStringLiteral("2px outset %1");
    setStyleSheet(QStringLiteral("QToolButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, "
                                 "stop:1 %2); color: %3; border: %4; border-radius: 3px; }")
                      .arg(FromBgr(look.Color).name(), FromBgr(look.ColorTo).name(), FromBgr(look.Font).name(),
                           border.arg(FromBgr(look.Border).name())));
}

void BoardButton::enterEvent(QEnterEvent* e) {
    if (m_hand) setCursor(ProgramCursors::Get(CursorIndex::Main));
    QToolButton::enterEvent(e);
}
