#pragma once

#include "draws/BoardModel.h"

#include "widgets/FrozenPanel.h"

#include <QToolButton>
#include <QWidget>

// Two panels frozen together; both are painted at once when the guard ends.
class BoardFreeze {
public:
    BoardFreeze(QWidget* first, bool freezeFirst, QWidget* second, bool freezeSecond)
        : m_first(first, freezeFirst, true), m_second(second, freezeSecond, true) {}

private:
    FrozenPanel m_first;
    FrozenPanel m_second;
};

// A number button of Panel1 or a drawn box of Panel2, drawn with the board's own colours.
class BoardButton : public QToolButton {
    Q_OBJECT
public:
    explicit BoardButton(QWidget* parent = nullptr);
    void ApplyLook(const ButtonLook& look);
    const ButtonLook& Look() const { return m_look; }
    // The number buttons show the program's pointing hand, taken from the cursor table when the
    // mouse comes in (the table is loaded after the buttons are made).
    void SetHandCursor(bool hand) { m_hand = hand; }

protected:
    void enterEvent(QEnterEvent* e) override;

private:
    bool m_hand = false;
    ButtonLook m_look;
    bool m_styled = false;
};
