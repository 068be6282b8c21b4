#include "combsearch/Comb2Controller.h"

#include "app/AppTexts.h"
#include "app/Folders.h"
#include "app/NumberFormat.h"
#include "comblists/CombListsTexts.h"
#include "combsearch/BoundsCache.h"
#include "combsearch/Comb2Lists.h"
#include "combsearch/CombSearchTexts.h"
#include "combsearch/ControllerTask.h"
#include "combsearch/RankFill.h"
#include "combsearch/SearchEngine.h"
#include "draws/DrawData.h"

namespace {

QString Tr(const char* text) { return QString::fromUtf8(text); }

template <class Result>
using Comb2Task = ControllerTask<Comb2Controller, Result>;

// The most and least searches also need to know their kind at the end.
class MostLeastTask final : public EngineTask {
public:
    MostLeastTask(std::weak_ptr<Comb2Controller*> owner, Comb2Kind kind, IntervalRows rows)
        : m_owner(std::move(owner)), m_kind(kind), m_rows(std::move(rows)) {}
    bool Run(TaskControl& control) override {
        m_result = Comb2MostLeastSearch(m_kind, m_rows, control.Parallel());
        return m_result.Completed;
    }
    void Complete(SearchEngine&, const TaskEnd& end) override {
        if (const std::shared_ptr<Comb2Controller*> owner = m_owner.lock())
            (*owner)->MostLeastDone(m_result, m_kind, !end.completed || end.stopRequested, end.elapsedMs);
    }

private:
    std::weak_ptr<Comb2Controller*> m_owner;
    const Comb2Kind m_kind;
    const IntervalRows m_rows;
    Comb2MostLeast m_result;
};

std::vector<int> NumbersWithState(const std::array<qint16, 70>& states, qint16 state) {
    std::vector<int> out;
    for (int n = 1; n <= 70; ++n)
        if (states[size_t(n - 1)] == state) out.push_back(n);
    return out;
}

}  // namespace

Comb2Kind MostLeastKindFor(bool series, int l, bool built) {
    if (series) return l > 4 ? Comb2Kind::Comb2SuccSearch : Comb2Kind::Comb2SuccMaxOnlySearch;
    return l > 50 && built ? Comb2Kind::Comb2Search : Comb2Kind::Comb2MaxOnlySearch;
}

const char* Comb2ListFileFor(bool series, bool global) {
    if (series) return CombSearchTexts::Succ2ListFile;
    return global ? CombSearchTexts::Comb2ListFile : CombSearchTexts::CmbTmp2ListFile;
}

Comb2Decision DecideComb2(const Comb2DecisionInput& in) {
    Comb2Decision d;
    if (in.KindIndex == int(StudyKind::PlusOuMoinsSorties)) {
        if (in.Running) return {Comb2Action::Arret};
        if (in.Busy) return {Comb2Action::Occupe};
        d.MostLeast = MostLeastKindFor(in.Series, in.L, in.Built);
        // The cached list only when a search of this very interval wrote it: bounds that hold for
        // the interval without a list (a bounds task) get a new search.
        if (in.L == in.N && in.ListCached) {
            d.Action = Comb2Action::ListeEnCache;
            d.ListFile = Comb2ListFileFor(in.Series, in.Global);
            return d;
        }
        d.Action = in.L >= in.N ? Comb2Action::PlusOuMoins : Comb2Action::Recalcul;
        d.GaugeMax = 69;
        d.StatusProgress = true;
        return d;
    }
    if (in.KindIndex != int(StudyKind::SelonLesBornes)) return d;
    if (in.Running) return {Comb2Action::Arret};
    if (in.Busy) return {Comb2Action::Occupe};
    if (in.S == 0 || in.S == 70) {
        d.Action = in.Tea ? Comb2Action::Ecarts : Comb2Action::Bornes;
        d.Consecutive = !in.Tea && in.Series;
        d.GaugeMax = 69;
        d.StatusProgress = true;
        return d;
    }
    if (in.S == 2) return {Comb2Action::SelectionPaire};
    d.Action = Comb2Action::Selection;
    if (in.S == 1) {
        d.Selection = in.G > 0 ? SelectionKind::Select1Complementaire : SelectionKind::Select1;
        d.GaugeMax = in.G > 0 ? in.G - 1 : 69 - in.S;
    } else {
        d.Selection = SelectionKind::Combinaison2;
        d.GaugeMax = in.S - 1;
    }
    return d;
}

SortControlsView BoundsSearchSortControls(ModeStockage mode, qsizetype count, bool sortOn,
                                          const CombRankTable& ranks, int k) {
    SortControlsView v;
    v.SortInForce = Tr(CombListsTexts::SortSimpleOneLine);
    v.DepthControlsEnabled = false;
    v.UpDownRang = RangRangeFor(mode, k, ranks);
    if (mode == ModeStockage::PremierRang) {
        v.DepthControlsVisible = false;
        v.ButtonTriVisible = count > 1 && sortOn;
        return v;
    }
    if (count <= 1) {
        v.DepthControlsVisible = false;
        v.ButtonTriVisible = false;
    } else if (sortOn) {
        v.DepthControlsVisible = true;
        v.ButtonTriVisible = true;
    }
    return v;
}

bool SortiesBaseConstruites(const DrawTable& table) {
    NumberMask all;
    for (int r = 0; r < table.Count(); ++r) {
        const NumberMask& m = table.Mask(r);
        all.Lo |= m.Lo;
        all.Hi |= m.Hi;
    }
    return all.Size() == DrawRules::NumberCount;
}

Comb2Controller::Comb2Controller(SearchEngine& engine, CombLists& lists, const DrawData& draws,
                                 const CombRankTable& ranks, const Folders& folders, Comb2View& view)
    : m_engine(engine), m_lists(lists), m_draws(draws), m_ranks(ranks), m_folders(folders), m_view(view),
      m_self(std::make_shared<Comb2Controller*>(this)) {
    m_adaptationEnd = QObject::connect(&m_engine, &SearchEngine::AdaptationFinished,
                                       [this](const AdaptationEnd& end) { ChainedAdaptationEnded(end); });
}

Comb2Controller::~Comb2Controller() { QObject::disconnect(m_adaptationEnd); }

int Comb2Controller::IntervalLength() const { return m_draws.TirageSup - m_draws.TirageInf + 1; }

bool Comb2Controller::Global() const {
    return m_draws.TirageInf == 1 && m_draws.TirageSup == m_draws.NbTirages() && m_draws.NbTirages() > 0;
}

Comb2DecisionInput Comb2Controller::Input(const Comb2Press& press) const {
    Comb2DecisionInput in;
    in.KindIndex = press.KindIndex;
    in.Series = press.Series;
    in.Tea = press.Tea;
    in.Running = m_running;
    in.Busy = m_engine.Busy();
    in.L = IntervalLength();
    in.Global = Global();
    in.N = m_engine.Bornes().N(2);
    in.Built = SortiesBaseConstruites(m_draws.DrawTable);
    if (press.KindIndex == int(StudyKind::PlusOuMoinsSorties) && in.L == in.N)
        in.ListCached = Comb2ListStampHolds(m_folders.DataFile(Tr(Comb2ListFileFor(in.Series, in.Global))),
                                            CurrentStamp());
    int s = 0, g = 0;
    for (qint16 state : press.Selection) {
        if (state == 1) ++s;
        else if (state == 2) ++g;
    }
    in.S = s;
    in.G = g;
    return in;
}

Comb2Decision Comb2Controller::Press(const Comb2Press& press) {
    // The storage mode follows RadioGroup1 while nothing runs, even for a press refused later.
    if (press.KindIndex == int(StudyKind::SelonLesBornes) && !m_engine.Busy() && !m_running)
        m_pendingMode = m_lists.Options.StorageMode;
    const Comb2Decision d = DecideComb2(Input(press));
    SearchEngineState& state = m_engine.State();
    const int l = IntervalLength();
    switch (d.Action) {
    case Comb2Action::Rien:
        break;
    case Comb2Action::Arret:
        if (press.KindIndex == int(StudyKind::PlusOuMoinsSorties))
            state.Set(2, state.BorneEnCoursN, state.Borne(2));
        m_engine.RequestStop();
        break;
    case Comb2Action::Occupe:
        m_view.ShowMessage(Tr(CombSearchTexts::BusyInstruction), QString());
        break;
    case Comb2Action::ListeEnCache:
        ShowCachedList(d.ListFile);
        break;
    case Comb2Action::PlusOuMoins:
        state.BorneEnCoursN = state.N(2);
        state.Set(2, l, state.Borne(2));
        m_series = press.Series;
        StartMostLeast(d.MostLeast);
        break;
    case Comb2Action::Recalcul: {
        m_series = press.Series;
        state.Set(2, l, state.Borne(2));
        const IntervalRows rows(m_draws.DrawTable, m_draws.TirageInf, m_draws.TirageSup);
        m_lists.ViderListe2();
        m_view.ShowLines({}, false);
        MostLeastListEnd(Comb2MostLeastSearch(d.MostLeast, rows), d.MostLeast);
        break;
    }
    case Comb2Action::Bornes:
    case Comb2Action::Ecarts:
    case Comb2Action::Selection: {
        m_tea = press.Tea;
        const bool ecarts = d.Action == Comb2Action::Ecarts || (d.Action == Comb2Action::Selection && press.Tea);
        SelectionSearchInput sel;
        sel.Kind = d.Selection;
        sel.Absolue = NumbersWithState(press.Selection, 1);
        sel.Secondaire = NumbersWithState(press.Selection, 2);
        sel.Ecarts = ecarts;
        // The gap rule's rank never exceeds the combination's size.
        const int k = d.Action == Comb2Action::Selection ? SelectionRecordSize(sel) : 2;
        sel.Low = ecarts ? press.TeaA : press.Low;
        sel.High = ecarts ? std::clamp(press.TeaB, 0, k) : press.High;
        ResetMainList(k);
        const CombLayout layout = m_lists.ListeComb.Layout();
        const IntervalRows rows(m_draws.DrawTable, m_draws.TirageInf, m_draws.TirageSup);
        const int inf = m_draws.TirageInf, sup = m_draws.TirageSup;
        DistanceTable backward;
        if (ecarts) backward = BuildNextOccurrenceTable(m_draws.DrawTable, sup);
        std::function<RecordBatch(const ParallelRun&)> work;
        if (d.Action == Comb2Action::Bornes) {
            const bool consecutive = d.Consecutive;
            work = [rows, layout, consecutive, sel](const ParallelRun& run) {
                return Comb2BornesSearch(consecutive, rows, layout, sel.Low, sel.High, run);
            };
        } else if (d.Action == Comb2Action::Ecarts) {
            work = [backward = std::move(backward), inf, sup, layout, sel](const ParallelRun& run) {
                return Comb2EcartsSearch(backward, inf, sup, layout, sel.Low, sel.High, run);
            };
        } else {
            work = [rows, backward = std::move(backward), layout, sel](const ParallelRun& run) {
                return SelectionSearch(sel, rows, backward, layout, run);
            };
        }
        Start(std::make_unique<Comb2Task<RecordBatch>>(m_self, std::move(work), &Comb2Controller::RecordsDone),
              d.GaugeMax, d.StatusProgress);
        break;
    }
    case Comb2Action::SelectionPaire:
        BuildSelectionPair(NumbersWithState(press.Selection, 1), press.Low, press.High);
        m_view.HidePairSortControls();
        m_view.ShowSortedCombinationList(2);
        break;
    }
    return d;
}

void Comb2Controller::ResetMainList(int k) {
    m_lists.ListeComb.Reset(m_ranks.Layout(m_pendingMode, k), Intervalle{m_draws.TirageInf, m_draws.TirageSup});
    m_view.ResetMainList();
}

void Comb2Controller::Start(std::unique_ptr<EngineTask> task, int gaugeMax, bool statusBar) {
    if (!m_engine.Start(std::move(task))) {
        m_view.ShowMessage(Tr(CombSearchTexts::BusyInstruction), QString());
        return;
    }
    m_running = true;
    m_view.SetRunning(true);
    m_view.SetProgressRange(gaugeMax, statusBar);
}

void Comb2Controller::StartMostLeast(Comb2Kind kind) {
    m_lists.ViderListe2();
    m_lines.clear();
    m_view.ShowLines({}, false);
    Start(std::make_unique<MostLeastTask>(m_self, kind,
                                          IntervalRows(m_draws.DrawTable, m_draws.TirageInf, m_draws.TirageSup)),
          69, true);
}

void Comb2Controller::ShowCachedList(const char* file) {
    const QString path = m_folders.DataFile(Tr(file));
    // Read with its stamp, in turn with the runs of the program that save it: one may have saved
    // another interval's list since the press looked.
    const std::optional<OutcomeOf<QStringList>> read = ReadStampedComb2List(path, CurrentStamp());
    if (!read || !*read) {
        // The bounds of pairs become pending: the next press computes the list again.
        SearchEngineState& state = m_engine.State();
        state.Set(2, BorneCacheState::BorneAucunN, state.Borne(2));
        m_lines.clear();
        m_view.ShowLines({}, true);
        m_view.ShowCombBounds();
        if (read) m_view.ShowMessage(read->message(), QString());
        return;
    }
    m_lines = read->value();
    m_view.ShowLines(m_lines, true);
}

Comb2ListStamp Comb2Controller::CurrentStamp() const {
    return {m_draws.TirageInf, m_draws.TirageSup, m_draws.NbTirages(), DrawsFingerprint(m_draws.DrawTable)};
}

QString ElapsedText(int64_t ms) {
    return Tr(CombSearchTexts::ElapsedLeadIn) + NumberFormat::FormatGeneral(double(ms) * 0.001) +
           Tr(CombSearchTexts::ElapsedUnit);
}

void Comb2Controller::ShowElapsed(int64_t ms) { m_view.ShowElapsed(ElapsedText(ms)); }

void Comb2Controller::MostLeastDone(const Comb2MostLeast& result, Comb2Kind kind, bool stopped, int64_t elapsedMs) {
    ShowElapsed(elapsedMs);
    m_running = false;
    m_view.SetRunning(false);
    m_view.SetProgressRange(0, true);
    if (stopped) {
        // What the search found stays: its records, or the lines of its maxima.
        m_lists.ListeComb2 = result.Records;
        if (Comb2MaxOnly(kind)) {
            m_lines = result.Lines;
            m_view.ShowLines(m_lines, false);
        }
        return;
    }
    MostLeastListEnd(result, kind);
}

void Comb2Controller::MostLeastListEnd(Comb2MostLeast result, Comb2Kind kind) {
    SearchEngineState& state = m_engine.State();
    const int l = IntervalLength();
    // Every search counts every pair it examines: both bounds are exact.
    BornePair bornes = result.Bornes;
    QStringList lines;
    Outcome kept = Outcome::Ok();
    if (!Comb2MaxOnly(kind)) {
        m_lists.ListeComb2 = std::move(result.Records);
        lines = FillComb2ListBox(m_lists.ListeComb2, bornes);
        m_lists.ViderListe2();
    } else {
        lines = std::move(result.Lines);
        // The lines are those that reached the running maximum: pairs never drawn together may
        // be among them (the first pairs scanned), and are never listed.
        kept = bornes.Inf == 0 ? KeepUpperBoundLines(lines, bornes) : KeepBoundLines(lines, bornes);
    }
    state.Set(2, l, bornes);
    emit m_engine.BoundsChanged(2);
    m_lines = lines;
    m_view.ShowLines(m_lines, true);
    const bool global = Global();
    const QString listPath = m_folders.DataFile(Tr(Comb2ListFileFor(m_series, global)));
    const Outcome saved = SaveComb2ListAndStamp(listPath, m_lines, CurrentStamp());
    Outcome cache = Outcome::Ok();
    if (!m_series && global)
        cache = SaveBoundsCache(m_folders.BoundsCacheFile(), state, m_draws.NbTirages(),
                                DrawsFingerprint(m_draws.DrawTable));
    m_view.ShowCombBounds();
    for (const Outcome* o : std::initializer_list<const Outcome*>{&kept, &saved, &cache})
        if (!*o) m_view.ShowMessage(o->message(), QString());
}

void Comb2Controller::RecordsDone(const RecordBatch& batch, bool stopped, int64_t elapsedMs) {
    (void)stopped;
    ShowElapsed(elapsedMs);
    m_running = false;
    m_view.SetRunning(false);
    m_view.SetProgressRange(0, true);
    CombList& list = m_lists.ListeComb;
    batch.AppendTo(list);
    const ModeStockage mode = list.Mode();
    if (mode != ModeStockage::PremierRang) list.SetRangsRemplis(false);
    m_view.ApplySortControls(BoundsSearchSortControls(mode, list.Count(), m_lists.Options.SortOn, m_ranks));
    if (m_tea && !list.IsEmpty()) {
        // The gap rule computes no figures: the list names no interval, and is shown (and sorted)
        // once the adaptation has computed them.
        list.SetInterval(Intervalle{});
        m_chained = StartRankFill(m_engine, list, RankFillKind::Adaptation, m_draws.DrawTable, m_draws.TirageInf,
                                  m_draws.TirageSup);
        if (m_chained) {
            m_view.AdaptationStarted();
            return;
        }
        list.Clear();
    }
    m_view.ShowSortedCombinationList(2);
}

void Comb2Controller::ChainedAdaptationEnded(const AdaptationEnd& end) {
    if (!m_chained) return;
    m_chained = false;
    const CombList& list = m_lists.ListeComb;
    if (end.Whole) {
        m_view.ShowSortedCombinationList(2);
        return;
    }
    m_view.ApplySortControls(BoundsSearchSortControls(list.Mode(), list.Count(), m_lists.Options.SortOn, m_ranks));
    m_view.ResetMainList();
}

void Comb2Controller::BuildSelectionPair(const std::vector<int>& pair, int low, int high) {
    ResetMainList(2);
    if (pair.size() != 2) return;
    const IntervalRows rows(m_draws.DrawTable, m_draws.TirageInf, m_draws.TirageSup);
    const std::vector<int16_t> common = CombinationRows(rows, pair);
    const int c = int(common.size());
    if (c < low || c > high || !m_lists.ListeComb.Layout().IsValid()) return;
    m_lists.ListeComb.Append(CountRecord(m_lists.ListeComb.Layout(), pair, common, m_draws.TirageInf,
                                         m_draws.TirageSup));
}
