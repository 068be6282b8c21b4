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
    TTriEcartAvanceBox& TeaDialog() { return *m_dialog; }

    void ButtonTriProfondeurClick();
    void ButtonTeaClick();

private:
    SearchEngine* Engine();
    void SetRunning(bool running);
    void RangsFinished(bool adaptation, bool whole);

    CombinaisonsTab& m_tab;
    Session& m_session;
    Services& m_services;
    QPushButton* m_button;
    TTriEcartAvanceBox* m_dialog;
    QTimer* m_timer;
    SearchEngine* m_connected = nullptr;
    bool m_running = false;
};
