#pragma once

#include <QWidget>

// The "Sélections" tab of the main window.
class SelectionsTab : public QWidget {
    Q_OBJECT
public:
    explicit SelectionsTab(QWidget* parent = nullptr);
    static QString Caption() { return QStringLiteral("Sélections"); }
};
