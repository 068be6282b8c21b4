#pragma once

#include <QWidget>

class QLabel;
class QTimer;

// A small notice that rises at the bottom right of the screen of its owner (above the owner's
// status bar when it would cover it) and goes away by itself,
// never taking the focus from what the user is doing.
class AlertWindow : public QWidget {
    Q_OBJECT
public:
    // `lines` are shown one under the other in bold; `points` is the scaled font size.
    AlertWindow(const QStringList& lines, double points, QWidget* owner);

    // Replaces the lines of the notice.
    void SetLines(const QStringList& lines);
    // Shows the notice (again) for `milliseconds`.
    void ShowFor(int milliseconds);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QWidget* m_owner;
    QLabel* m_text = nullptr;
    QTimer* m_timer = nullptr;
};
