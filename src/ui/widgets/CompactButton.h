#pragma once

#include <QPushButton>

// A push button as wide as its caption needs, without the style's usual minimum width: the small
// buttons of a crowded row of controls ("<", "1:1", "OK").
class CompactButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
};
