#pragma once

#include <QObject>
#include <QString>

class BalloonWidget;
class QColor;
class QPoint;
class QWidget;

// Balloon1 and Balloon2, the two balloons that both charts of the Graphes tab show at the mouse:
// Balloon1 to the right of a click in the left half of a chart, Balloon2 to the left of one in
// the right half. Both hide as soon as the application is no longer the active one (another
// program's window activated, the window minimised).
class ChartBalloons : public QObject {
    Q_OBJECT
public:
    explicit ChartBalloons(QWidget* parent);

    BalloonWidget* LeftHalfBalloon() const { return m_leftHalfBalloon; }
    BalloonWidget* RightHalfBalloon() const { return m_rightHalfBalloon; }
    // Hides both, then shows the text ("@" between lines) in Balloon1 when the click is in the left
    // half of its chart, else in Balloon2.
    void Show(bool leftHalf, const QString& text, const QColor& background, int fontSize, const QPoint& globalPos);
    void Hide();
    // The text of the balloon shown, empty when both are hidden.
    QString VisibleText() const;

private:
    void ApplicationStateChanged(Qt::ApplicationState state);

    BalloonWidget* m_leftHalfBalloon;
    BalloonWidget* m_rightHalfBalloon;
};
