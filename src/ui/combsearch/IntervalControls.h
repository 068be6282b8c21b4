#pragma once

#include "comblists/CombinaisonsTab.h"
#include "combsearch/RankFill.h"
#include "combsearch/SearchEngine.h"

#include <QObject>
#include <optional>
#include <vector>

class Session;
class TChoixIntervalle;
struct ImportPlan;
struct Services;

// "Sélectionner un &Intervalle" of the Combinaisons tab and the imports of grids and systems into
// the combination statistics: the refusals, the offer to compute missing bounds first, the
// interval dialog, the change of interval with its adaptation question, and the end of the
// adaptation that brings an imported list on screen.
class IntervalControls : public QObject {
    Q_OBJECT
public:
    IntervalControls(CombinaisonsTab& tab, Session& session, Services& services);

    // The interval dialog the program makes at start-up, beside its main window; without one, the
    // first use of the button makes it.
    void SetDialog(TChoixIntervalle& dialog);

    // "Importer vers Statistiques": the grids of k numbers in memory, the system in memory.
    void ImportGrilles(int k);
    void ImportSysteme();

private:
    enum class Then { Nothing, OpenDialog, ImportGrilles };

    // "Sélectionner un &Intervalle" (BitBtnWithColor4).
    void IntervalButtonClicked();
    TChoixIntervalle& Dialog();

    SearchEngine* Engine();
    void Message(const QString& instruction, const QString& content = {});
    // Asks whether to compute the bounds of `sizes` now; on "Oui " starts them and goes on with
    // `then` once they are computed.
    void OfferMissingBounds(const std::vector<int>& sizes, Then then, int k = 0);
    // The engine is idle again: the end of an adaptation, or the operation that waited for bounds.
    void BoundsTaskEnded();
    void OpenDialog();
    void DialogFinished(int result);
    // Steps after the dialog: lists, caption, bounds, the tab's first mode, the adaptation question.
    void ApplyChange(int previousInf, int previousSup);
    void IntervalApplied();
    void ShowInterval();
    void StartImport(const ImportPlan& plan);
    // Adapts the main list to the interval; `before`: the change of interval it follows, undone
    // if the adaptation is stopped.
    bool BeginAdaptation(std::optional<IntervalBefore> before = std::nullopt);
    void AdaptationEnded(const AdaptationEnd& end);
    void FinishAdaptation();

    // What the tab showed before a change of interval.
    struct ShownBefore {
        CombinaisonsTab::MainListShown List;
        CombinaisonsTab::TeaSortShown Tea;
    };

    CombinaisonsTab& m_tab;
    Session& m_session;
    Services& m_services;
    TChoixIntervalle* m_dialog = nullptr;
    SearchEngine* m_connected = nullptr;
    Then m_then = Then::Nothing;
    bool m_adapting = false;        // an adaptation this class started runs
    bool m_adaptationEnded = false;  // its completion came; the end follows once the engine is idle
    AdaptationEnd m_adaptationEnd;   // how it ended
    std::optional<ShownBefore> m_shownBefore;  // the adaptation follows a change of interval
    bool m_boundsRunning = false;    // a computation of missing bounds this class started runs
    int m_thenK = 0;
    int m_previousInf = 0;
    int m_previousSup = 0;
};
