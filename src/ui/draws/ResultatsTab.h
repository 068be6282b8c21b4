#pragma once

#include <QWidget>

class QPushButton;

// The "Résultats" tab: the board of the draw shown, the player's grids and their gains.
class ResultatsTab : public QWidget {
    Q_OBJECT
public:
    explicit ResultatsTab(QWidget* parent = nullptr);
    static QString Caption() { return QStringLiteral("Résultats"); }

    QPushButton* Exit() const { return m_exit; }

signals:
    void ExitClick();

private:
    QPushButton* m_exit;
};
