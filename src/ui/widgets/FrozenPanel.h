#pragma once

#include <QRect>

class QWidget;

// Whether a board handler freezes the board's painting while it works: it does when the user runs
// it from its own control; code that runs it as one step of its own work has frozen what it needs.
enum class BoardPainting { Freeze, AsIs };

// Stops the painting of a panel while many of its children change, then paints it once (at once
// when repaintAtEnd, else at the next update).
class FrozenPanel {
public:
    FrozenPanel(QWidget* panel, bool freeze, bool repaintAtEnd = false);
    ~FrozenPanel();
    FrozenPanel(const FrozenPanel&) = delete;
    FrozenPanel& operator=(const FrozenPanel&) = delete;

private:
    QWidget* m_panel;
    bool m_repaint;
    QRect m_geometry;  // where the panel stood when frozen
};
