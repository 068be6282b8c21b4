#pragma once

#include <QWidget>
#include <functional>

class QLineEdit;
class QToolButton;

// The arrows beside a number field: each click moves the field's value by one inside min..max
// and writes it into the field, whose own change handler then runs.
class TUpDown : public QWidget {
    Q_OBJECT
public:
    explicit TUpDown(QLineEdit* associate, QWidget* parent = nullptr);
    void SetRange(int min, int max);
    void SetPosition(int position);
    // Asked before each step with the position it would reach; false refuses the step (nothing
    // moves, nothing is written into the field).
    void SetChanging(std::function<bool(int next)> allow) { m_changing = std::move(allow); }
    int Min() const { return m_min; }
    int Max() const { return m_max; }
    int Position() const { return m_position; }
    QToolButton* Up() const { return m_up; }
    QToolButton* Down() const { return m_down; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Step(int delta);
    QLineEdit* m_associate;
    QToolButton* m_up;
    QToolButton* m_down;
    int m_min = 1;
    int m_max = 100;
    int m_position = 1;
    std::function<bool(int)> m_changing;
};
