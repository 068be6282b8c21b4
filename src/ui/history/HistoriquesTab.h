#pragma once

#include <QWidget>

// The "Historiques" tab of the main window.
class HistoriquesTab : public QWidget {
    Q_OBJECT
public:
    explicit HistoriquesTab(QWidget* parent = nullptr);
    static QString Caption() { return QStringLiteral("Historiques"); }
};
