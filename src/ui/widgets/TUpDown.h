#pragma once

#include <QWidget>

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
};
