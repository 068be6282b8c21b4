#pragma once

#include "graphs/PointagePage.h"

#include "draws/BoardState.h"

#include <QObject>
#include <QRect>

class HistoryNavigation;
class QPushButton;
class ResultatsBoard;
class Session;

// The two ways to the Pointage chart from other tabs: "&Graphe" (TversG) on the Résultats board
// and "Graphe" (HversG) on the Historiques tab, also the divide key of the keypad in its table;
// and the focused draw of the Historiques tab that the chart's history mode reads.
class PointageJumps : public QObject, public PointageHistorySource {
    Q_OBJECT
public:
    PointageJumps(ResultatsBoard& board, HistoryNavigation& history, Session& session, QObject* parent = nullptr);

    int FocusedDraw() const override;
    QPushButton* TversG() const { return m_tversG; }
    QPushButton* HversG() const { return m_hversG; }
    // The board was laid out again from its design: "&Graphe" stands at its normal place at the new
    // factors, and takes the new place of "&Quitter" again while the gains consultation lasts.
    void ApplyScale();

signals:
    void TversGClicked();
    // Also the divide key of the keypad in the Historiques table, which the window forwards.
    void HversGClicked();

private:
    void BoardModeChanged(BoardMode mode);
    void MoveForGains();

    ResultatsBoard& m_board;
    HistoryNavigation& m_history;
    QRect m_normalPlace;  // "&Graphe" outside the gains consultation
    QPushButton* m_tversG = nullptr;
    QPushButton* m_hversG = nullptr;
};
