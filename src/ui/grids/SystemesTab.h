#pragma once

#include <QWidget>

// The "Systèmes" tab of the main window.
class SystemesTab : public QWidget {
    Q_OBJECT
public:
    explicit SystemesTab(QWidget* parent = nullptr);
    static QString Caption() { return QStringLiteral("Systèmes"); }
};
