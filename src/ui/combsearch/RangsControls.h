#pragma once

#include <QObject>

class CombinaisonsTab;
class QPushButton;
class QTimer;
class SearchEngine;
class Session;
class TTriEcartAvanceBox;
struct Services;

// "&Rangs" (the fill of the lower ranks of the main list: start, stop, progress, its end) and the
// gap-sort dialog opened by "Tri par Ecart Avancé", whose "TEA" marker the tab shows.
class RangsControls : public QObject {
    Q_OBJECT
public:
    RangsControls(CombinaisonsTab& tab, Session& session, Services& services);
    // "Tri par Ecart Avancé": the values the COMB searches read, and its switch.
    TTriEcartAvanceBox& TeaDialog() { return *m_dialog; }

private:
    // "&Rangs": starts the fill of the lower ranks, or stops it while it runs.
    void RangsClicked();
    void TeaClicked();
    SearchEngine* Engine();
    void SetRunning(bool running);
    void RangsFinished(bool whole);

    CombinaisonsTab& m_tab;
    Session& m_session;
    Services& m_services;
    QPushButton* m_button;  // "&Rangs"
    TTriEcartAvanceBox* m_dialog;
    QTimer* m_timer;
    SearchEngine* m_connected = nullptr;
    bool m_running = false;
};
