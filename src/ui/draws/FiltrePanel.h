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

private:
    void BoardModeChanged(BoardMode mode);
    // Opens the dialog modally.
    void FilterButtonClick();

    Services& m_services;
    QPushButton* m_filterButton = nullptr;  // "&Filtrer la base des tirages"
    TMontantJackpotBox* m_box = nullptr;
};
