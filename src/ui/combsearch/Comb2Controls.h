#pragma once

#include "combsearch/Comb2Controller.h"

#include <QObject>
#include <memory>

class AlertWindow;
class CombinaisonsTab;
class CombListBox;
class QComboBox;
class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class SearchEngine;
class Session;
class TriEcartAvanceModel;
class TUpDown;
struct Services;

// The COMB 2 button of the Combinaisons tab: its press, its colours and stop caption, the list of
// the most and least drawn pairs in ListBox, the progress in CGauge1 and in the status bar.
class Comb2Controls : public QObject, public Comb2View {
    Q_OBJECT
public:
    Comb2Controls(CombinaisonsTab& tab, Session& session, Services& services);
    ~Comb2Controls() override;

    // The gap-sort values (A, B) read when "TEA" shows for pairs.
    void SetTeaModel(const TriEcartAvanceModel* model) { m_tea = model; }
    void Comb2SearchClick();
    // Null while the session's engine is not the search engine.
    Comb2Controller* Controller();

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
    void AdaptationEnded() override;

private:
    SearchEngine* Engine() const;
    QProgressBar* StatusProgress() const;
    QLabel* StatusText() const;
    void Tick();

    CombinaisonsTab& m_tab;
    Session& m_session;
    Services& m_services;
    const TriEcartAvanceModel* m_tea = nullptr;
    QPushButton* m_button;
    QComboBox* m_comboBox1;
    QCheckBox* m_series;
    QLabel* m_teaLabel;
    TUpDown* m_upDownInf;
    TUpDown* m_upDownSup;
    QLabel* m_labelTemps;
    QProgressBar* m_gauge;
    QTimer* m_timer;
    bool m_statusBarProgress = false;
    SearchEngine* m_engine = nullptr;  // the engine m_controller drives
    std::unique_ptr<Comb2Controller> m_controller;
    AlertWindow* m_alert = nullptr;  // made at the first adaptation's end
};
