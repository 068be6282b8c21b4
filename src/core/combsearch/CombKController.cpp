#include "combsearch/CombKController.h"

#include "app/Folders.h"
#include "app/NumberFormat.h"
#include "combsearch/BoundsCache.h"
#include "combsearch/Comb2Controller.h"
#include "combsearch/CombKSearch.h"
#include "combsearch/CombSearchTexts.h"
#include "combsearch/ControllerTask.h"
#include "combsearch/SearchEngine.h"
#include "draws/DrawData.h"

#include <functional>

namespace {

QString Tr(const char* text) { return QString::fromUtf8(text); }

template <class Result>
using CombKTask = ControllerTask<CombKController, Result>;

}  // namespace

CombKController::CombKController(SearchEngine& engine, CombLists& lists, const DrawData& draws,
                                 const CombRankTable& ranks, const Folders& folders, CombKView& view)
    : m_engine(engine), m_lists(lists), m_draws(draws), m_ranks(ranks), m_folders(folders), m_view(view),
      m_self(std::make_shared<CombKController*>(this)) {}

CombKController::~CombKController() = default;

CombKAction CombKController::Press(const CombKPress& press) {
    const int k = press.K;
    if (k < 3 || k > CombSizes::Max) return CombKAction::Rien;
    const bool mostLeast = press.KindIndex == int(StudyKind::PlusOuMoinsSorties);
    if (!mostLeast && press.KindIndex != int(StudyKind::SelonLesBornes)) return CombKAction::Rien;
    if (m_running == k) {
        m_engine.RequestStop();
        return CombKAction::Arret;
    }
    if (m_engine.Busy()) {
        m_view.ShowMessage(Tr(CombSearchTexts::BusyInstruction), QString());
        return CombKAction::Occupe;
    }
    // The storage mode follows RadioGroup1 for the list the search makes.
    const ModeStockage mode = m_lists.Options.StorageMode;
    const CombLayout layout = m_ranks.Layout(mode, k);
    const IntervalRows rows(m_draws.DrawTable, m_draws.TirageInf, m_draws.TirageSup);
    std::unique_ptr<EngineTask> task;
    // The list held now stays until a search that ends replaces it.
    if (mostLeast) {
        const int length = rows.Count();
        task = std::make_unique<CombKTask<CombKMostLeast>>(
            m_self, [k, rows, layout](const ParallelRun& run) { return CombKMostLeastSearch(k, rows, layout, run); },
            [k, length, mode](CombKController& c, const CombKMostLeast& r, bool stopped, int64_t ms) {
                c.MostLeastDone(k, mode, r, length, stopped, ms);
            });
    } else {
        // Fewer numbers than k: each combination holds them all; as many or more: the combinations
        // are taken inside the selection. None (or all 70): every combination.
        const int s = int(press.Absolue.size());
        std::vector<int> required, inside;
        if (s > 0 && s < k) required = press.Absolue;
        else if (s >= k && s < 70) inside = press.Absolue;
        const bool tea = press.Tea;
        const int low = tea ? press.TeaA : press.Low, high = tea ? press.TeaB : press.High;
        task = std::make_unique<CombKTask<CombKBornes>>(
            m_self,
            [k, rows, layout, required, inside, low, high, tea](const ParallelRun& run) {
                return tea ? CombKEcartsSearch(k, required, inside, rows, layout, low, high, run)
                           : CombKBornesSearch(k, required, inside, rows, layout, low, high, run);
            },
            [k, mode](CombKController& c, const CombKBornes& r, bool stopped, int64_t ms) {
                c.BornesDone(k, mode, r, stopped, ms);
            });
    }
    if (!m_engine.Start(std::move(task))) {
        m_view.ShowMessage(Tr(CombSearchTexts::BusyInstruction), QString());
        return CombKAction::Occupe;
    }
    Started(k);
    return mostLeast ? CombKAction::PlusOuMoins : CombKAction::Bornes;
}

void CombKController::Started(int k) {
    m_running = k;
    m_view.SetCombKRunning(k, true);
    m_view.FollowTaskProgress();
}

void CombKController::Ended(int k, int64_t elapsedMs) {
    m_running = 0;
    m_view.SetCombKRunning(k, false);
    m_view.ShowElapsed(ElapsedText(elapsedMs));
}

void CombKController::ResetMainList(int k, ModeStockage mode) {
    m_lists.ListeComb.Reset(m_ranks.Layout(mode, k), Intervalle{m_draws.TirageInf, m_draws.TirageSup});
    m_view.ResetMainList();
}

void CombKController::ReplaceMainList(int k, ModeStockage mode, const RecordBatch& records, const QString& cutMessage) {
    ResetMainList(k, mode);
    CombList& list = m_lists.ListeComb;
    records.AppendTo(list);
    if (mode != ModeStockage::PremierRang) list.SetRangsRemplis(false);
    m_view.ApplySortControls(BoundsSearchSortControls(mode, list.Count(), m_lists.Options.SortOn, m_ranks, k));
    m_view.ShowSortedCombinationList(k);
    if (!cutMessage.isEmpty())
        m_view.ShowMessage(cutMessage.arg(NumberFormat::FormatFloatPattern(double(CombKListCap), "#,##0")), QString());
}

void CombKController::MostLeastDone(int k, ModeStockage mode, const CombKMostLeast& result, int length, bool stopped,
                                    int64_t elapsedMs) {
    Ended(k, elapsedMs);
    // A stopped search keeps nothing: the bounds and the list stay as they were.
    if (stopped || !result.Completed) return;
    SearchEngineState& state = m_engine.State();
    state.Set(k, length, result.Bornes);
    emit m_engine.BoundsChanged(k);
    const bool global = m_draws.TirageInf == 1 && m_draws.TirageSup == m_draws.NbTirages() && length > 0;
    m_view.ShowCombBounds();
    if (global) {
        const Outcome saved = SaveBoundsCache(m_folders.BoundsCacheFile(), state, m_draws.NbTirages(),
                                              DrawsFingerprint(m_draws.DrawTable));
        if (!saved) m_view.ShowMessage(saved.message(), QString());
    }
    ReplaceMainList(k, mode, result.Records, result.Cut ? Tr(CombSearchTexts::CombKMostLeastListCut) : QString());
}

void CombKController::BornesDone(int k, ModeStockage mode, const CombKBornes& result, bool stopped,
                                 int64_t elapsedMs) {
    Ended(k, elapsedMs);
    if (stopped || !result.Completed) return;
    ReplaceMainList(k, mode, result.Records, result.Cut ? Tr(CombSearchTexts::CombKListCut) : QString());
}
