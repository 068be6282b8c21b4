#pragma once

#include <QWidget>

// The "Combinaisons" tab of the main window.
class CombinaisonsTab : public QWidget {
    Q_OBJECT
public:
    explicit CombinaisonsTab(QWidget* parent = nullptr);
    static QString Caption() { return QStringLiteral("Combinaisons"); }
};
