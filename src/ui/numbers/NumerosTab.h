#pragma once

#include <QWidget>

// The "Numéros" tab of the main window.
class NumerosTab : public QWidget {
    Q_OBJECT
public:
    explicit NumerosTab(QWidget* parent = nullptr);
    static QString Caption() { return QStringLiteral("Numéros"); }
};
