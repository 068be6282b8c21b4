#pragma once

#include "comblists/CombEngine.h"
#include "comblists/CombList.h"
#include "comblists/CombRecord.h"
#include "comblists/CombSort.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

class DialogService;

// The study kinds of ComboBox1.
enum class StudyKind { PlusOuMoinsSorties = 0, SelonLesBornes = 1, ManipulationDeListes = 2 };

// The options of the Combinaisons tab that the lists' decisions read, as the screen holds them.
struct CombListOptions {
    ModeStockage StorageMode = ModeStockage::PremierRang;  // the mode the next bounds search gives the main list
    bool SortOn = false;
    int SortCriterion = 0;  // criterion 0..4
    int SortOrder = 0;      // 0 "Croissant", 1 "Décroissant"
    bool DepthSort = true;
    bool GainsSort = false;
};

// How the main list was last sorted and shown.
struct SortState {
    int CritereTri = 0;
    bool CritereCroissant = true;
    int RangDebutTri = 0;         // the start rank of EditRang
    int TypeTriActif = -1;        // -1 none, 0 criterion, 1 depth, 2 gains
    int RangTriActif = -1;        // the start rank of the last depth sort
    int ModeStockageActif = -1;   // the storage mode of the main list at that sort
    friend bool operator==(const SortState&, const SortState&) = default;
};

// What the "Séries" switch saves of the side it leaves.
struct SeriesState {
    Intervalle IntervalleToutes;
    Intervalle IntervalleSeries;
    BorneCacheState BornesToutes;
    BorneCacheState BornesSeries;
    std::array<qint16, 70> SelectionHorsSeries{};  // 0 unchecked, 1 checked, 2 grayed, numbers 1..70
};

// The combination lists and the options of the Combinaisons tab; the session owns one.
class CombLists {
public:
    CombList ListeComb;                        // the main list ("Mémoire")
    std::vector<Comb2Record> ListeComb2;       // pair counts of the last COMB 2 most/least search
    std::array<CombList, 3> ListeTampon;       // buffer lists I, II, III
    CombListOptions Options;
    SortState Tri;
    StudyKind ComboBox1Precedent = StudyKind::PlusOuMoinsSorties;
    SeriesState Series;
    SortScratch Scratch;  // the buffers of the main list's sorts, kept for lists of moderate size

    // CombNbNumeros and CombMode: the main list's k (0 while it has none) and storage mode.
    int CombNbNumeros() const { return ListeComb.NbNumeros(); }
    ModeStockage CombMode() const { return ListeComb.Mode(); }

    // Free every record of a list; its parameters stay.
    void ViderListe() { ListeComb.Clear(); }
    void ViderListe2() { ListeComb2.clear(); }
    void ViderListeTampon1() { ListeTampon[0].Clear(); }
    void ViderListeTampon2() { ListeTampon[1].Clear(); }
    void ViderListeTampon3() { ListeTampon[2].Clear(); }
};

// The highlight of the statistics grid of a combination of the main list: the cells of the
// criterion's column in the rows of the ranks that the last sort compared. Principal: rank k
// under the criterion sort, the start rank under the depth sort. The screen applies it only in
// the kinds 1 and 2 and while the grid shows an entry of the main list.
enum class RankHighlight { Aucun, Principal, Secondaire };
RankHighlight SortHighlight(const SortState& tri, const CombRankTable& ranks, int k, int rank);
// The grid column of a criterion: NbFois 1, Ecart 4, EcartMax 5, Suite 6, SuiteMax 7.
int HighlightColumn(int critere);

// The refusal while a calculation runs: the busy instruction, the program's message title, no content.
void ShowBusyMessage(DialogService& dialogs);

// The handlers of the tab that a running calculation stops.
enum class BusyHandler {
    StudyKindClick,    // message; the study kind box goes back to ComboBox1Precedent
    StudyKindChange,   // does nothing, silently
    StorageModeClick,  // message; the storage mode goes back to CombMode
    SeriesMouseDown,   // message
    SeriesClick,       // does nothing, silently; the check box goes back
    SortListClick,     // message; nothing is sorted
};
struct BusyDecision {
    bool Refused = false;
    bool ShowMessage = false;
    friend bool operator==(const BusyDecision&, const BusyDecision&) = default;
};
BusyDecision BusyRefusal(BusyHandler handler, const CombEngine& engine);

// The main list once sorted, for its list box and labels.
struct MainListView {
    QString CountInMemory;
    int Lines = 0;             // lines the list box shows: entries 0 .. Lines - 1
    QString CountInList;
};

// ShowSortedCombinationList(k), without the list box: records k (when the list is empty; a list
// that holds entries keeps its own), sorts the main list by the options and keeps how.
MainListView ShowSortedCombinationList(CombLists& lists, const CombRankTable& ranks, int k);

// "&Tri Liste": refused with the busy message while a calculation runs (nullopt), else
// ShowSortedCombinationList with the main list's k.
std::optional<MainListView> SortListClick(CombLists& lists, const CombRankTable& ranks, const CombEngine& engine,
                                           DialogService& dialogs);

// "&Détails". Idle: an information dialog with the summary. Busy: a dialog whose content follows
// the list being made (DetailsBusyContent at each tick), with the stop button.
struct DetailsDialog {
    bool Busy = false;
    QString Instruction;
    QString Content;
    QString StopButton;  // busy only: its result is DialogResult::Premier
};
DetailsDialog Details(const CombLists& lists, const CombEngine& engine);
QString DetailsSummary(const CombLists& lists);
QString DetailsBusyContent(qsizetype count);
// What it shows at each tick: the records the running search has found so far, or else the count
// of the main list.
QString DetailsBusyContent(const CombLists& lists, const CombEngine& engine);
// The busy dialog closed with `result`: the stop button stops the running calculation.
// True when a stop was asked.
bool DetailsBusyClosed(int result, CombEngine& engine);

