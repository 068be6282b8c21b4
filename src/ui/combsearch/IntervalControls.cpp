#include "combsearch/IntervalControls.h"

#include "app/AppTexts.h"
#include "app/DialogService.h"
#include "app/Services.h"
#include "comblists/BufferLists.h"
#include "comblists/CombinaisonsTab.h"
#include "comblists/CombListsTexts.h"
#include "comblists/CurrentCombPanel.h"
#include "combsearch/Comb2Controls.h"
#include "combsearch/CombSearchTexts.h"
#include "combsearch/ImportStats.h"
#include "combsearch/IntervalChange.h"
#include "combsearch/IntervalControlsNames.h"
#include "combsearch/IntervalDialog.h"
#include "combsearch/RankFill.h"
#include "combsearch/SearchEngine.h"
#include "combsearch/TChoixIntervalle.h"
#include "numbers/NumberSelectionPanel.h"
#include "session/Session.h"

#include <QLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <utility>

namespace {
using namespace CombSearchTexts;
QString Tr(const char* text) { return QString::fromUtf8(text); }

}  // namespace

IntervalControls::IntervalControls(CombinaisonsTab& tab, Session& session, Services& services)
    : QObject(&tab), m_tab(tab), m_session(session), m_services(services) {
    setObjectName(QLatin1String(IntervalControlsNames::Controls));
    connect(&tab, &CombinaisonsTab::IntervalleDemande, this, &IntervalControls::IntervalButtonClicked);
    // A buffer list moved back into the main list brought its interval: the same steps follow,
    // without the dialog and the question.
    if (BufferListsPanel* buffers = tab.BufferLists())
        connect(buffers, &BufferListsPanel::IntervalleChange, this, &IntervalControls::IntervalApplied);
}

SearchEngine* IntervalControls::Engine() {
    SearchEngine* e = m_session.MoteurRecherche();
    if (e && e != m_connected) {
        m_connected = e;
        connect(e, &SearchEngine::AdaptationFinished, this, &IntervalControls::AdaptationEnded);
        connect(e, &SearchEngine::Finished, this, &IntervalControls::BoundsTaskEnded);
    }
    return e;
}

void IntervalControls::SetDialog(TChoixIntervalle& dialog) {
    if (m_dialog) disconnect(m_dialog, nullptr, this, nullptr);
    m_dialog = &dialog;
    connect(m_dialog, &QDialog::finished, this, &IntervalControls::DialogFinished);
}

TChoixIntervalle& IntervalControls::Dialog() {
    if (!m_dialog) SetDialog(*new TChoixIntervalle(m_tab.window()));
    return *m_dialog;
}

void IntervalControls::Message(const QString& instruction, const QString& content) {
    m_services.Dialogs->ShowInfoDialog(instruction, Tr(AppTexts::MessageTitle), content);
}

void IntervalControls::IntervalButtonClicked() {
    // While an adaptation or a computation of bounds runs, the button stops it.
    if (const Comb2Controls* comb2 = m_tab.Comb2(); comb2 && comb2->IntervalButtonStops()) {
        if (SearchEngine* e = Engine()) e->RequestStop();
        return;
    }
    const CombEngine& engine = m_session.MoteurComb();
    const DrawData& d = m_session.Draws();
    const int length = d.TirageSup - d.TirageInf + 1;
    switch (IntervalButtonCheck(engine.Busy(), length, d.NbTirages(), engine.Bornes())) {
    case IntervalButtonStep::Busy: Message(Tr(BusyInstruction)); return;
    case IntervalButtonStep::BoundsMissing:
        Message(Tr(GlobalBoundsMissing), Tr(GlobalBoundsMissingContent));
        OfferMissingBounds(PendingSizes(engine.Bornes(), length), Then::OpenDialog);
        return;
    case IntervalButtonStep::OpenDialog: OpenDialog(); return;
    }
}

void IntervalControls::OfferMissingBounds(const std::vector<int>& sizes, Then then, int k) {
    SearchEngine* engine = Engine();
    if (!engine || sizes.empty()) return;
    if (m_services.Dialogs->AskYesNo(Tr(ComputeMissingBounds), Tr(AppTexts::MessageTitle), Tr(ComputeMissingBoundsContent)) !=
        DialogResult::Premier)
        return;
    const DrawData& d = m_session.Draws();
    if (!StartComputeMissingBounds(*engine, sizes, d.DrawTable, d.TirageInf, d.TirageSup,
                                   m_session.Dossiers().BoundsCacheFile()))
        return;
    m_then = then;
    m_thenK = k;
    m_boundsRunning = true;
    if (Comb2Controls* comb2 = m_tab.Comb2()) comb2->BoundsTaskStarted();
}

// The bounds task ended: the rows show its bounds, and the operation that waited goes on when
// every size it needed is now computed.
void IntervalControls::BoundsTaskEnded() {
    if (m_adaptationEnded) FinishAdaptation();
    if (m_boundsRunning) {
        m_boundsRunning = false;
        if (Comb2Controls* comb2 = m_tab.Comb2()) comb2->BoundsTaskEnded();
    }
    const Then then = m_then;
    if (then == Then::Nothing) return;
    m_then = Then::Nothing;
    m_tab.ShowCombBounds();
    const DrawData& d = m_session.Draws();
    const int length = d.TirageSup - d.TirageInf + 1;
    if (then == Then::OpenDialog && PendingSizes(m_session.MoteurComb().Bornes(), length).empty()) OpenDialog();
    if (then == Then::ImportGrilles && m_session.MoteurComb().Bornes().HoldsFor(m_thenK, length)) ImportGrilles(m_thenK);
}

void IntervalControls::OpenDialog() {
    const DrawData& d = m_session.Draws();
    m_previousInf = d.TirageInf;
    m_previousSup = d.TirageSup;
    TChoixIntervalle& dialog = Dialog();
    dialog.Prepare(d.DrawTable, d.TirageInf, d.TirageSup, m_session.Echelles());
    dialog.open();  // window-modal, no nested loop
}

void IntervalControls::DialogFinished(int result) {
    if (result != QDialog::Accepted || m_session.MoteurComb().Busy()) return;
    DrawData& d = m_session.Draws();
    d.TirageInf = m_dialog->Model().Inf();
    d.TirageSup = m_dialog->Model().Sup();
    ApplyChange(m_previousInf, m_previousSup);
}

// What follows the bounds of a new interval, whoever applied it: the output lists of the
// interval, the caption, the bound rows, the number selection, the TEA markers and the current
// combination's figures.
void IntervalControls::IntervalApplied() {
    DrawData& d = m_session.Draws();
    d.SortiesIntervalle = BuildIntervalOutputLists(d.DrawTable, d.TirageInf, d.TirageSup);
    ShowInterval();
    m_tab.SwitchOffTeaSort();
    if (CurrentCombPanel* current = m_tab.CombCourante()) current->RefreshCombi();
}

// The caption, the bound rows and the number selection of the program's interval.
void IntervalControls::ShowInterval() {
    const DrawData& d = m_session.Draws();
    m_tab.ShowIntervalCaption();
    m_tab.ShowCombBounds();
    if (SelectionRevalidated(d.TirageSup - d.TirageInf + 1 == d.NbTirages(), m_tab.SeriesOn()))
        m_tab.SelectionPanel().Validate();
}

void IntervalControls::ApplyChange(int previousInf, int previousSup) {
    // What the change replaces, put back as a whole when the adaptation that follows is stopped:
    // the list then keeps the figures of the former interval.
    const IntervalBefore before{Intervalle{previousInf, previousSup}, m_session.MoteurComb().Bornes()};
    const ShownBefore shown{m_tab.ShownMainList(), m_tab.TeaSort()};
    m_tab.ClearMainList();
    m_session.MoteurComb().SetSeries(m_tab.SeriesOn());
    m_session.MoteurComb().ApplyDrawInterval(previousInf, previousSup);
    IntervalApplied();
    // The Stats page this brings to the front shows the grid over the new interval.
    m_tab.SetStudyKind(StudyKind::PlusOuMoinsSorties);

    CombList& list = m_session.ListesComb().ListeComb;
    if (list.IsEmpty()) return;
    if (m_services.Dialogs->AskYesNo(Tr(AdaptQuestion), Tr(AdaptQuestionTitle), Tr(AdaptQuestionContent)) ==
        DialogResult::Premier) {
        if (BeginAdaptation(before)) m_shownBefore = shown;
        return;
    }
    list.Clear();
    if (BufferListsPanel* buffers = m_tab.BufferLists()) buffers->ResetSousListes();
    m_tab.ClearCountInMemory();
}

bool IntervalControls::BeginAdaptation(std::optional<IntervalBefore> before) {
    SearchEngine* engine = Engine();
    if (!engine) return false;
    CombList& list = m_session.ListesComb().ListeComb;
    if (!StartAdaptation(*engine, list, m_session.Draws(), std::move(before))) return false;
    m_adapting = true;
    m_shownBefore.reset();
    // The mode box disabled and the status text, as for every adaptation.
    if (Comb2Controls* comb2 = m_tab.Comb2()) comb2->AdaptationStarted();
    return true;
}

// The adaptation's completion runs while the engine still counts it: the end waits for Finished.
void IntervalControls::AdaptationEnded(const AdaptationEnd& end) {
    if (!m_adapting) return;
    m_adaptationEnded = true;
    m_adaptationEnd = end;
}

void IntervalControls::FinishAdaptation() {
    m_adaptationEnded = false;
    m_adapting = false;
    const std::optional<ShownBefore> shown = std::exchange(m_shownBefore, std::nullopt);
    if (m_adaptationEnd.IntervalRestored) {
        // The change undone: the tab shows the former interval and what it showed before.
        ShowInterval();
        if (shown) {
            m_tab.ShowTeaSort(shown->Tea);
            m_tab.ShowMainListAgain(shown->List);
        }
        if (CurrentCombPanel* current = m_tab.CombCourante()) current->RefreshCombi();
    }
    if (m_adaptationEnd.ListEmptied) {
        if (BufferListsPanel* buffers = m_tab.BufferLists()) buffers->ResetSousListes();
        m_tab.ClearMainList();
        m_tab.ClearCountInMemory();
    }
    // The mode box back, the status text emptied and the notice of the end.
    if (Comb2Controls* comb2 = m_tab.Comb2()) comb2->AdaptationEnded(m_adaptationEnd);
    // A disabled mode box is what tells that an adaptation (or a computation of bounds) runs.
    m_tab.SetStudyKindEnabled(true);
    SearchEngine* engine = Engine();
    if (!engine || !engine->State().ImportStatsActif) return;
    // The imported list, now computed over the interval, is shown in the bounds mode.
    m_services.Onglets->ShowTab(MainTab::Combinaisons);
    m_tab.SetStudyKind(StudyKind::SelonLesBornes);
    engine->State().ImportStatsActif = false;
    m_tab.ShowSortedCombinationList(m_session.ListesComb().ListeComb.NbNumeros());
}

void IntervalControls::ImportGrilles(int k) {
    const CombEngine& engine = m_session.MoteurComb();
    const DrawData& d = m_session.Draws();
    const ImportPlan plan =
        PlanGrillesImport(m_session.Grilles().Grilles, k, engine.Busy(), engine.Bornes(), d.TirageSup - d.TirageInf + 1,
                          m_session.RangsComb(), m_session.ListesComb().Options.StorageMode);
    if (plan.Refused()) {
        Message(plan.Instruction, plan.Content);
        if (plan.BoundsPending) OfferMissingBounds({plan.K}, Then::ImportGrilles, plan.K);
        return;
    }
    StartImport(plan);
}

void IntervalControls::ImportSysteme() {
    const ImportPlan plan = PlanSystemeImport(m_session.Systemes().Memoire, m_session.MoteurComb().Busy(),
                                              m_session.RangsComb(), m_session.ListesComb().Options.StorageMode);
    if (plan.Refused()) {
        Message(plan.Instruction, plan.Content);
        return;
    }
    StartImport(plan);
}

void IntervalControls::StartImport(const ImportPlan& plan) {
    SearchEngine* engine = Engine();
    if (!engine || plan.Count == 0) return;
    // Painted at once: the adaptation's text replaces it as soon as the records are copied.
    m_services.BarreEtat->ShowTextNow(Tr(ImportEnCours));
    CombList& list = m_session.ListesComb().ListeComb;
    ApplyImport(plan, list);
    m_tab.ClearMainList();
    engine->State().ImportStatsActif = true;
    BeginAdaptation();
    if (!plan.Notice.isEmpty()) Message(plan.Notice);
}
