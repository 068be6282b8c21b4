#pragma once

#include <QWidget>

// The "Étude Écarts" tab of the main window.
class EtudeEcartsTab : public QWidget {
    Q_OBJECT
public:
    explicit EtudeEcartsTab(QWidget* parent = nullptr);
    static QString Caption() { return QStringLiteral("Étude Écarts"); }
};
