#pragma once

#include <QWidget>

class QLabel;

// The "Combinaisons" tab of the main window.
class CombinaisonsTab : public QWidget {
    Q_OBJECT
public:
    explicit CombinaisonsTab(QWidget* parent = nullptr);
    static QString Caption() { return QStringLiteral("Combinaisons"); }

    // The interval of the combination statistics.
    QLabel* LabelTirages() const { return m_labelTirages; }

private:
    QLabel* m_labelTirages;
};
