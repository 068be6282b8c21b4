#pragma once

#include "combsearch/Comb2Controller.h"
#include "combsearch/CombKController.h"

#include <QObject>
#include <array>
#include <memory>

class AlertWindow;
class CombinaisonsTab;
class CombListBox;
class QProgressBar;
class QPushButton;
class QTimer;
class SearchEngine;
class Session;
class TriEcartAvanceModel;
struct Services;

// The COMB 2 to COMB 10 buttons of the Combinaisons tab: their presses, their colours and stop
// caption, the list of the most and least drawn pairs in ListBox, the combinations of COMB 3 to
// COMB 10 in the main list, the progress in CGauge1 and in the status bar.
class Comb2Controls : public QObject, public Comb2View, public CombKView {
    Q_OBJECT
public:
    Comb2Controls(CombinaisonsTab& tab, Session& session, Services& services);
    ~Comb2Controls() override;

    // The gap-sort values (A, B) read when "TEA" shows for pairs.
    void SetTeaModel(const TriEcartAvanceModel* model) { m_tea = model; }

    // Comb2View.
    void SetRunning(bool running) override;
    void SetProgressRange(int max, bool statusBar) override;
    void ShowLines(const QStringList& lines, bool showCount) override;
    void ResetMainList() override;
    void ShowCombBounds() override;
    void ShowSortedCombinationList(int k) override;
    void ApplySortControls(const SortControlsView& view) override;
    void HidePairSortControls() override;
    void ShowElapsed(const QString& text) override;
    void ShowMessage(const QString& instruction, const QString& content) override;
    void AdaptationStarted() override;
    void AdaptationEnded(const AdaptationEnd& end) override;

    // The computation of missing bounds (the interval button's offer, an import's): progress in
    // the bars, "Sélectionner un &Intervalle" stops it; at its end the elapsed time.
    void BoundsTaskStarted();
    void BoundsTaskEnded();
    // "Sélectionner un &Intervalle" shows "&Arrêter" while an adaptation or a computation of
    // bounds runs: a click then stops it.
    bool IntervalButtonStops() const { return m_intervalStops; }
    // CombKView (the other members are shared with Comb2View).
    void SetCombKRunning(int k, bool running) override;
    void FollowTaskProgress() override;

private:
    void Comb2Clicked();
    // "COMB 3" .. "COMB 10".
    void CombKClicked(int k);
    // Null while the session's engine is not the search engine.
    Comb2Controller* Controller();
    // The interval button stops the running task: the stop caption on the running colour, enabled;
    // afterwards its own caption, colour and enabled state again.
    void SetIntervalStopLook(bool running);
    SearchEngine* Engine() const;
    // The validated numbers of absolute priority (0 unchecked, 1 green, 2 grey per number).
    std::array<qint16, 70> ValidatedSelection() const;
    void Tick();

    CombinaisonsTab& m_tab;
    Session& m_session;
    Services& m_services;
    const TriEcartAvanceModel* m_tea = nullptr;
    QPushButton* m_button;  // "COMB 2"
    QProgressBar* m_gauge;
    QTimer* m_timer;
    bool m_statusBarProgress = false;
    SearchEngine* m_engine = nullptr;  // the engine m_controller drives
    std::unique_ptr<Comb2Controller> m_controller;
    std::unique_ptr<CombKController> m_combK;
    std::array<QPushButton*, 8> m_combKButtons{};  // k = 3..10 at k - 3
    bool m_followTask = false;  // the bars take the task's own maximum
    bool m_intervalStops = false;        // the interval button shows "&Arrêter"
    bool m_intervalIdleEnabled = false;  // its enabled state before
    AlertWindow* m_alert = nullptr;  // made at the first adaptation's end
};
