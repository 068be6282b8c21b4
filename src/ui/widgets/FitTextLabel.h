#pragma once

#include <QLabel>

// The largest font not above `font` in which `text`, drawn with `flags`, fits a box of `size`.
QFont FittedFont(const QFont& font, QSize size, int flags, const QString& text);

// A label whose text is drawn whole: when its lines do not fit the label's box in the label's own
// font, they are drawn in the largest smaller size that fits. The font itself is left as set, so
// whoever sizes the fonts of the window keeps doing so.
class FitTextLabel : public QLabel {
    Q_OBJECT
public:
    explicit FitTextLabel(QWidget* parent = nullptr);

    // The font the text is drawn with in a box of `size`.
    QFont DrawnFont(QSize size) const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
