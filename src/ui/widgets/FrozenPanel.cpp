#include "widgets/FrozenPanel.h"

#include <QWidget>

FrozenPanel::FrozenPanel(QWidget* panel, bool freeze, bool repaintAtEnd)
    : m_panel(freeze && panel->updatesEnabled() ? panel : nullptr), m_repaint(repaintAtEnd) {
    if (!m_panel) return;
    m_geometry = m_panel->geometry();
    m_panel->setUpdatesEnabled(false);
}

FrozenPanel::~FrozenPanel() {
    if (!m_panel) return;
    m_panel->setUpdatesEnabled(true);
    // Hidden or moved while frozen, the panel did not give its old place back to its parent:
    // without this its last picture stays on the screen there.
    if (QWidget* parent = m_panel->parentWidget();
        parent && (!m_panel->isVisible() || m_panel->geometry() != m_geometry))
        parent->update(m_geometry);
    if (m_repaint) m_panel->repaint();
}
