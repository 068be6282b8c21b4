#pragma once

#include "comblists/CombLists.h"
#include "comblists/StudyKinds.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

struct DrawData;
class Folders;
class SearchEngine;
struct CombKMostLeast;
struct CombKBornes;

// What the COMB 3 to COMB 10 buttons change on the tab.
class CombKView {
public:
    virtual ~CombKView() = default;
    // Idle: the button's caption on 0xC0DCC0; running: the stop caption on 0xC1B7FF.
    virtual void SetCombKRunning(int k, bool running) = 0;
    // CGauge and the status bar's progress bar follow the task's own progress.
    virtual void FollowTaskProgress() = 0;
    virtual void ResetMainList() = 0;
    virtual void ShowCombBounds() = 0;
    virtual void ShowSortedCombinationList(int k) = 0;
    virtual void ApplySortControls(const SortControlsView& view) = 0;
    virtual void ShowElapsed(const QString& text) = 0;
    virtual void ShowMessage(const QString& instruction, const QString& content) = 0;
};

// What a press of COMB k reads from the tab.
struct CombKPress {
    int K = 3;
    int KindIndex = 0;  // ComboBox1's item
    int Low = 0;        // the bounds of size k (its two up-downs)
    int High = 0;
    std::vector<int> Absolue;  // the validated numbers of absolute priority, ascending
    bool Tea = false;          // the gap rule is on for size k (its "TEA" mark shown)
    int TeaA = 0;              // "Ecart supérieur ou égal à"
    int TeaB = 0;              // "sur le Rang"
};

enum class CombKAction { Rien, Arret, Occupe, PlusOuMoins, Bornes };

// The COMB 3 to COMB 10 buttons. "Combinaisons les plus ou moins sorties": the exact bounds of
// size k over the interval (kept with their length, and saved over the whole table), then the
// combinations at the upper bound and, above 0, at the lower bound in the main list.
// "Combinaisons selon les bornes": the combinations of k numbers within the bounds of size k,
// holding the validated selection when it has fewer than k numbers, taken inside it otherwise;
// with the gap rule on for size k, those it selects instead of those within the bounds.
class CombKController {
public:
    CombKController(SearchEngine& engine, CombLists& lists, const DrawData& draws, const CombRankTable& ranks,
                    const Folders& folders, CombKView& view);
    ~CombKController();
    CombKController(const CombKController&) = delete;
    CombKController& operator=(const CombKController&) = delete;

    CombKAction Press(const CombKPress& press);
    // The size whose search runs, 0 for none.
    int Running() const { return m_running; }

    // Task completions, on the user-interface thread. A search that ended replaces the main list
    // with a list of `mode`, the mode chosen when it started; a stopped one changes nothing.
    void MostLeastDone(int k, ModeStockage mode, const CombKMostLeast& result, int length, bool stopped,
                       int64_t elapsedMs);
    void BornesDone(int k, ModeStockage mode, const CombKBornes& result, bool stopped, int64_t elapsedMs);

private:
    void Started(int k);
    void Ended(int k, int64_t elapsedMs);
    void ResetMainList(int k, ModeStockage mode);
    // cutMessage, when not empty, is shown with the cap in place of %1.
    void ReplaceMainList(int k, ModeStockage mode, const struct RecordBatch& records, const QString& cutMessage);

    SearchEngine& m_engine;
    CombLists& m_lists;
    const DrawData& m_draws;
    const CombRankTable& m_ranks;
    const Folders& m_folders;
    CombKView& m_view;
    int m_running = 0;
    std::shared_ptr<CombKController*> m_self;  // tasks complete only while the controller lives
};
