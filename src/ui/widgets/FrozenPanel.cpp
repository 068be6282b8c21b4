#include "widgets/FrozenPanel.h"

#include <QWidget>

FrozenPanel::FrozenPanel(QWidget* panel, bool freeze, bool repaintAtEnd)
    : m_panel(freeze && panel->updatesEnabled() ? panel : nullptr), m_repaint(repaintAtEnd) {
    if (m_panel) m_panel->setUpdatesEnabled(false);
}

FrozenPanel::~FrozenPanel() {
    if (!m_panel) return;
    m_panel->setUpdatesEnabled(true);
    if (m_repaint) m_panel->repaint();
}
