#pragma once

#include "graphs/PointagePage.h"

#include "draws/BoardState.h"

#include <QObject>
#include <QRect>

class HistoriquesTab;
class QPushButton;
class ResultatsBoard;
class Session;

// The two ways to the Pointage chart from other tabs: "&Graphe" (TversG) on the Résultats board
// and "Graphe" (HversG) on the Historiques tab, also the divide key of the keypad in its table;
// and the focused draw of the Historiques tab that the chart's history mode reads.
class PointageJumps : public QObject, public PointageHistorySource {
    Q_OBJECT
public:
    PointageJumps(ResultatsBoard& board, HistoriquesTab& historiques, Session& session, QObject* parent = nullptr);

    int FocusedDraw() const override;
    QPushButton* TversG() const { return m_tversG; }
    QPushButton* HversG() const { return m_hversG; }

signals:
    void TversGClicked();
    void HversGClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BoardModeChanged(BoardMode mode);

    ResultatsBoard& m_board;
    HistoriquesTab& m_historiques;
    QRect m_normalPlace;  // "&Graphe" outside the gains consultation
    QPushButton* m_tversG = nullptr;
    QPushButton* m_hversG = nullptr;
};
