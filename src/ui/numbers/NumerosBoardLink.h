#pragma once

#include "draws/NumberMask.h"

#include <QObject>

class ResultatsBoard;
class TabSwitcher;

// What the Numéros tables and the Sélections tab ask of the Résultats board: a number toggled in the free choice, and a
// draw shown with at most one number chosen, the Résultats tab then brought to the front.
class NumerosBoardLink : public QObject {
    Q_OBJECT
public:
    NumerosBoardLink(ResultatsBoard& board, TabSwitcher& tabs, QObject* parent = nullptr);

    // Opens the free choice when it is closed, toggles the number, then closes the free choice
    // again (validated, without the copy to the selections list that only its button makes).
    void ToggleFreeChoice(int number);
    // Leaves only `number` in the free choice (none for 0), closes it validated, shows the draw
    // (from 1) on the board and brings the Résultats tab to the front.
    void JumpToDraw(int draw, int number);
    // Exactly these numbers in the free choice, the draw shown kept, and the Résultats tab to the
    // front.
    void CopyToFreeChoice(const NumberMask& numbers);
    // The free choice left when open (nothing copied to the selections list), draw `draw` (from 1)
    // shown with exactly these numbers pressed, and the Résultats tab to the front.
    void JumpWithNumbers(int draw, const NumberMask& numbers);

private:
    ResultatsBoard& m_board;
    TabSwitcher& m_tabs;
};
