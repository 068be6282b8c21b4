#pragma once

#include <QDialog>

class CombEngine;
class CombLists;
class QLabel;
class QPushButton;
class QTimer;

// "&Détails" while a calculation runs: the count of the list being made (the records the search
// has found so far, else the main list's), read again at every tick, an OK button and the stop
// button (result 100). Escape closes it with 2.
class CombDetailsDialog : public QDialog {
    Q_OBJECT
public:
    CombDetailsDialog(const CombLists& lists, const CombEngine& engine, QWidget* parent);
    QLabel* Content() const { return m_content; }
    QPushButton* StopButton() const { return m_stop; }
    QTimer* Timer() const { return m_timer; }
    static constexpr int TickMs = 250;

    void reject() override;

private:
    void Refresh();
    const CombLists& m_lists;
    const CombEngine& m_engine;
    QLabel* m_content;
    QPushButton* m_stop;
    QTimer* m_timer;
};
