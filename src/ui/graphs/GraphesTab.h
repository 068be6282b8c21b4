#pragma once

#include <QWidget>

// The "Graphes" tab of the main window.
class GraphesTab : public QWidget {
    Q_OBJECT
public:
    explicit GraphesTab(QWidget* parent = nullptr);
    static QString Caption() { return QStringLiteral("Graphes"); }
};
