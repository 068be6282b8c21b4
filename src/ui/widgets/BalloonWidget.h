#pragma once

#include <QLabel>

// A balloon shown at the mouse: a frameless window with lines of text in a fixed font on a
// background colour, hidden by a click in it. Lines are separated by '@' in the text given.
class BalloonWidget : public QLabel {
    Q_OBJECT
public:
    // rightAligned: the balloon lies to the right of the point shown, else to its left.
    BalloonWidget(bool rightAligned, QWidget* parent = nullptr);
    void ShowText(const QString& text, const QColor& background, int fontSize, const QPoint& globalPos);
    QString Text() const { return m_text; }
    bool RightAligned() const { return m_right; }

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    bool m_right;
    QString m_text;
};
