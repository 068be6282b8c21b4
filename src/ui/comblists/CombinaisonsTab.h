#pragma once

#include <QWidget>

class QLabel;
class Session;
class StartupSequence;

// The "Combinaisons" tab of the main window.
class CombinaisonsTab : public QWidget {
    Q_OBJECT
public:
    explicit CombinaisonsTab(Session& session, QWidget* parent = nullptr);
    static QString Caption() { return QStringLiteral("Combinaisons"); }

    void BindStartup(StartupSequence& seq);

private:
    Session& m_session;
    QLabel* m_labelTirages;
};
