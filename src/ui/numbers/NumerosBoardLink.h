#pragma once

#include <QObject>

class QTabWidget;
class ResultatsTab;

// What the Numéros tables ask of the Résultats board: a number toggled in the free choice, and a
// draw shown with at most one number chosen. The sequences run on the board's own handlers, as a
// click on its buttons would run them.
class NumerosBoardLink : public QObject {
    Q_OBJECT
public:
    NumerosBoardLink(ResultatsTab& board, QTabWidget& pages, QObject* parent = nullptr);

    // Opens the free choice when it is closed, toggles the number, then closes the free choice
    // again (validated, without the copy to the selections list that only its button makes).
    void ToggleFreeChoice(int number);
    // Leaves only `number` in the free choice (none for 0), closes it validated, shows the draw
    // (from 1) on the board and brings the Résultats tab to the front.
    void JumpToDraw(int draw, int number);

private:
    ResultatsTab& m_board;
    QTabWidget& m_pages;
};
