#pragma once

#include "draws/BoardState.h"

#include <QObject>

class IntervalSource;
class QPushButton;
class QWidget;
class ResultatsBoard;
class Session;
class TMontantJackpotBox;
struct Services;

// "&Filtrer la base des tirages" on the Résultats board and the dialog it opens. The button shows
// in the normal mode of the board only.
class FiltrePanel : public QObject {
    Q_OBJECT
public:
    // "Numéros" of the dialog copies the interval of `numeros`.
    FiltrePanel(ResultatsBoard& board, Session& session, Services& services, const IntervalSource& numeros,
                QWidget* window);

    // Opens the dialog; returns its result (1, 6 or 2).
    int Button75Click();

    QPushButton* Button75() const { return m_button75; }
    TMontantJackpotBox* MontantJackpotBox() const { return m_box; }

private:
    void BoardModeChanged(BoardMode mode);

    Services& m_services;
    QPushButton* m_button75 = nullptr;
    TMontantJackpotBox* m_box = nullptr;
};
