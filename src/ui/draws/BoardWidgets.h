#pragma once

#include "draws/BoardModel.h"

#include <QColor>
#include <QToolButton>
#include <QWidget>

class QKeyEvent;
class QLineEdit;

// 0xBBGGRR -> QColor.
QColor FromBgr(uint32_t bgr);

// A bold font of the given size, for the board's captions.
QFont BoldFont(double points);

// Stops the painting of a panel while many of its buttons change, then paints it once (at once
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
};

// Two panels frozen together; both are painted at once when the guard ends.
class BoardFreeze {
public:
    BoardFreeze(QWidget* first, bool freezeFirst, QWidget* second, bool freezeSecond)
        : m_first(first, freezeFirst, true), m_second(second, freezeSecond, true) {}

private:
    FrozenPanel m_first;
    FrozenPanel m_second;
};

// A number field takes digits only: a key press other than a digit or a move finds it read-only,
// Backspace included.
void DigitsOnlyKeyPress(QLineEdit* edit, const QKeyEvent* key);

// A number button of Panel1 or a drawn box of Panel2, drawn with the board's own colours.
class BoardButton : public QToolButton {
    Q_OBJECT
public:
    explicit BoardButton(QWidget* parent = nullptr);
    void ApplyLook(const ButtonLook& look);
    const ButtonLook& Look() const { return m_look; }

private:
    ButtonLook m_look;
    bool m_styled = false;
};

// The arrows of an edit (VCL up-down): each click moves the edit's value by one inside min..max
// and writes it into the edit, whose own change handler then runs.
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
