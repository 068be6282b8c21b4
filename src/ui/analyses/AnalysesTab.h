#pragma once

#include <QWidget>

// The "Analyses" tab of the main window.
class AnalysesTab : public QWidget {
    Q_OBJECT
public:
    explicit AnalysesTab(QWidget* parent = nullptr);
    static QString Caption() { return QStringLiteral("Analyses"); }
};
