#pragma once

#include "graphs/PointagePage.h"

#include <QObject>

class HistoriquesTab;
class QPushButton;
class ResultatsBoard;

// The two ways to the Pointage chart from other tabs: "&Graphe" (TversG) on the Résultats board
// and "Graphe" (HversG) on the Historiques tab, also the divide key of the keypad in its table;
// and the focused draw of the Historiques tab that the chart's history mode reads.
class PointageJumps : public QObject, public PointageHistorySource {
    Q_OBJECT
public:
    PointageJumps(ResultatsBoard& board, HistoriquesTab& historiques, QObject* parent = nullptr);

    int FocusedDraw() const override;
    QPushButton* TversG() const { return m_tversG; }
    QPushButton* HversG() const { return m_hversG; }

signals:
    void TversGClicked();
    void HversGClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HistoriquesTab& m_historiques;
    QPushButton* m_tversG = nullptr;
    QPushButton* m_hversG = nullptr;
};
