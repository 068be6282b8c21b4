#pragma once

#include "comblists/CombLists.h"
#include "comblists/StudyKinds.h"
#include "combsearch/Comb2Lists.h"
#include "combsearch/Comb2Searches.h"

#include <QMetaObject>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>

struct AdaptationEnd;
struct DrawData;
class Folders;
class SearchEngine;
class TriEcartAvanceModel;

// What a press of "COMB &2" does, from what the tab shows and the engine holds.
enum class Comb2Action {
    Rien,            // "Manipulation de listes", or no study kind
    Arret,           // the button shows the stop caption: the running task is asked to stop
    Occupe,          // another computation runs: the busy message
    ListeEnCache,    // the bounds hold for the interval: the list cache file is shown
    PlusOuMoins,     // a most and least search starts
    Recalcul,        // the bounds were computed for more draws: the pairs are counted again at once
    Bornes,          // the pairs within the bounds (or the consecutive ones)
    Ecarts,          // the pairs chosen by the gap rule
    Selection,       // a search around the number selection
    SelectionPaire,  // the selection of two numbers becomes its record at once
};

struct Comb2DecisionInput {
    StudyKind Kind = StudyKind::PlusOuMoinsSorties;
    int KindIndex = 0;          // ComboBox1's item (-1: none)
    bool Series = false;        // CheckBoxSeries
    bool Tea = false;           // the gap sort is on for pairs (RxLabel22 shown)
    bool Running = false;       // the button shows the stop caption
    bool Busy = false;          // CalculsEnCours > 0
    int L = 0;                  // the interval's length
    bool Global = false;        // the interval is the whole draw table
    int N = 0;                  // BorneCacheN[2]
    bool ListCached = false;    // the list cache file was written by a search of this interval
    bool Built = false;         // SortiesBaseConstruites: every number came out in the table
    int S = 0;                  // numbers of absolute priority
    int G = 0;                  // numbers of secondary priority
};

struct Comb2Decision {
    Comb2Action Action = Comb2Action::Rien;
    Comb2Kind MostLeast = Comb2Kind::Comb2Search;  // PlusOuMoins, Recalcul
    SelectionKind Selection = SelectionKind::Select1;
    bool Consecutive = false;                       // Bornes
    const char* ListFile = nullptr;                 // ListeEnCache: the cache file's name
    int GaugeMax = 0;
    bool StatusProgress = false;                    // the status bar's progress bar follows too
    friend bool operator==(const Comb2Decision&, const Comb2Decision&) = default;
};

Comb2Decision DecideComb2(const Comb2DecisionInput& in);
// The most and least search for an interval: records with Séries over more than 4 draws, or
// without over more than 50 draws when every number came out; else the MaxOnly lines.
Comb2Kind MostLeastKindFor(bool series, int l, bool built);
// The list cache file of an interval.
const char* Comb2ListFileFor(bool series, bool global);

// The sort controls at the end of a bounds search of pairs, by storage mode and record count.
SortControlsView BoundsSearchSortControls(ModeStockage mode, qsizetype count, bool sortOn,
                                          const CombRankTable& ranks, int k = 2);

// What the controller and its completion change on the tab.
class Comb2View {
public:
    virtual ~Comb2View() = default;
    // Idle: "COMB &2" on 0xC0DCC0; running: the stop caption on 0xC1B7FF.
    virtual void SetRunning(bool running) = 0;
    // CGauge from 0 to max, and the status bar's progress bar when statusBar.
    virtual void SetProgressRange(int max, bool statusBar) = 0;
    // ListBox shows these lines; with showCount LabelCombEnListe gives their number (emptied when
    // there are none) and the first line is shown on the board.
    virtual void ShowLines(const QStringList& lines, bool showCount) = 0;
    // ViderListe and the main list box emptied.
    virtual void ResetMainList() = 0;
    virtual void ShowCombBounds() = 0;
    virtual void ShowSortedCombinationList(int k) = 0;
    virtual void ApplySortControls(const SortControlsView& view) = 0;
    // The sort controls hidden for a selection of two numbers.
    virtual void HidePairSortControls() = 0;
    virtual void ShowElapsed(const QString& text) = 0;
    virtual void ShowMessage(const QString& instruction, const QString& content) = 0;
    // The adaptation of the main list started (ComboBox1 disabled, status text) or ended (how:
    // whole, or stopped with the former interval back or the list emptied).
    virtual void AdaptationStarted() = 0;
    virtual void AdaptationEnded(const AdaptationEnd& end) = 0;
};

// What a press reads from the tab besides the engine and the lists.
struct Comb2Press {
    int KindIndex = 0;
    bool Series = false;
    bool Tea = false;
    int TeaA = 0;  // "Ecart supérieur ou égal à"
    int TeaB = 0;  // "sur le Rang"
    int Low = 0;   // the bounds of pairs (UpDown3, UpDown7)
    int High = 0;
    std::array<qint16, 70> Selection{};  // 0 unchecked, 1 absolute priority, 2 secondary
};

// The COMB 2 button: dispatch of a press, the starts, the stop and the completions. Lives on the
// user-interface thread with the engine.
class Comb2Controller {
public:
    Comb2Controller(SearchEngine& engine, CombLists& lists, const DrawData& draws, const CombRankTable& ranks,
                    const Folders& folders, Comb2View& view);
    ~Comb2Controller();
    Comb2Controller(const Comb2Controller&) = delete;
    Comb2Controller& operator=(const Comb2Controller&) = delete;

    // Comb2SearchClick. Returns what it decided.
    Comb2Decision Press(const Comb2Press& press);
    bool Running() const { return m_running; }
    // The lines the list box shows for the last search of the most and least kind.
    const QStringList& Lines() const { return m_lines; }

    // The record of a selection of two numbers over the interval when its count is in low..high
    // (the statistics of the pair computed like the searches').
    void BuildSelectionPair(const std::vector<int>& pair, int low, int high);

    // Task completions (on the user-interface thread, while the engine still counts the task).
    void MostLeastDone(const Comb2MostLeast& result, Comb2Kind kind, bool stopped, int64_t elapsedMs);
    void RecordsDone(const RecordBatch& batch, bool stopped, int64_t elapsedMs);

private:
    Comb2DecisionInput Input(const Comb2Press& press) const;
    int IntervalLength() const;
    bool Global() const;
    void Start(std::unique_ptr<class EngineTask> task, int gaugeMax, bool statusBar);
    void StartMostLeast(Comb2Kind kind);
    void ShowCachedList(const char* file);
    // The interval and the draws a list file written now belongs to.
    Comb2ListStamp CurrentStamp() const;
    // The end of a completed most and least search: bounds, lines, files.
    void MostLeastListEnd(Comb2MostLeast result, Comb2Kind kind);
    void ResetMainList(int k);
    void ShowElapsed(int64_t ms);
    // The end of the adaptation that a gap-rule search chained: the list shown once its records
    // have their figures, or emptied with them never computed.
    void ChainedAdaptationEnded(const AdaptationEnd& end);

    SearchEngine& m_engine;
    CombLists& m_lists;
    const DrawData& m_draws;
    const CombRankTable& m_ranks;
    const Folders& m_folders;
    Comb2View& m_view;
    bool m_running = false;
    bool m_tea = false;     // the gap sort was on when the running search started
    bool m_series = false;  // Séries when the running search started
    bool m_chained = false;  // the adaptation this controller chained runs
    QMetaObject::Connection m_adaptationEnd;
    ModeStockage m_pendingMode = ModeStockage::PremierRang;  // CombMode for the next bounds search
    QStringList m_lines;
    std::shared_ptr<Comb2Controller*> m_self;  // tasks complete only while the controller lives
};

// LabelTemps after a computation of ms milliseconds: the lead-in, then the seconds.
QString ElapsedText(int64_t ms);

// Every number 1..70 came out at least once in the table (SortiesBaseConstruites).
bool SortiesBaseConstruites(const DrawTable& table);
