/*
 * Holds the tab's decisions that need no widgets: whether a handler is refused while the
 * CombEngine is busy, how the main list is sorted by the options, which grid cells the last sort
 * highlights, and what the Details dialog shows. ShowSortedCombinationList is the only function
 * here that writes SortState. It records the storage mode, the sort type, the start rank and the
 * criterion. SortHighlight and DetailsSummary read that state back, so they reflect the last sort
 * rather than the current options. SortListClick and Details check engine.Busy() before doing
 * anything. DetailsBusyClosed turns the stop button's result into a stop request.
 */
#include "comblists/CombLists.h"

#include "app/AppTexts.h"
#include "app/DialogService.h"
#include "comblists/CombLines.h"
#include "comblists/CombListsTexts.h"

#include <algorithm>

// The dialog gets an empty QString as its content, so only the instruction and the title are
// shown.
void ShowBusyMessage(DialogService& dialogs) {
    dialogs.ShowInfoDialog(QString::fromUtf8(CombListsTexts::BusyInstruction), QString::fromUtf8(AppTexts::MessageTitle),
                           QString());
}

BusyDecision BusyRefusal(BusyHandler handler, const CombEngine& engine) {
    // An idle engine gives the default BusyDecision {false, false}, so nothing is refused and no
    // message is shown.
    if (!engine.Busy())
        return {};
    switch (handler) {
    // These two handlers are refused silently, with ShowMessage false.
    case BusyHandler::StudyKindChange:
    case BusyHandler::SeriesClick:
        return {true, false};
    case BusyHandler::StudyKindClick:
    case BusyHandler::StorageModeClick:
    case BusyHandler::SeriesMouseDown:
    case BusyHandler::SortListClick:
        return {true, true};
    }
    // A handler value outside the listed enumerators falls through the switch and is refused with
    // the message.
    return {true, true};
}

namespace {
// Past this many entries the sort buffers are given back after each sort.
constexpr qsizetype KeptSortBuffers = qsizetype(1) << 22;
}  // namespace

// Under the criterion sort (type 0), only rank k is highlighted, as Principal. Under the depth
// sort (type 1), the ranks come from DepthRanks of the recorded mode's layout and the start rank.
// The start rank is Principal and the others are Secondaire. No sort, the gains sort and an
// unknown mode give Aucun. Example: type 0, k = 5 gives Principal for rank 5 and Aucun for rank 3.
RankHighlight SortHighlight(const SortState& tri, const CombRankTable& ranks, int k, int rank) {
    if (tri.TypeTriActif == 0)
        return rank == k ? RankHighlight::Principal : RankHighlight::Aucun;
    // The range check comes before the cast to ModeStockage at the next line, so an unrecorded
    // mode (-1) never reaches Layout.
    if (tri.TypeTriActif != 1 || tri.ModeStockageActif < 0 || tri.ModeStockageActif > 2)
        return RankHighlight::Aucun;
    const std::vector<int> compared = DepthRanks(ranks.Layout(ModeStockage(tri.ModeStockageActif), k), tri.RangTriActif);
    if (std::find(compared.begin(), compared.end(), rank) == compared.end())
        return RankHighlight::Aucun;
    return rank == tri.RangTriActif ? RankHighlight::Principal : RankHighlight::Secondaire;
}

// Criteria 0..4 map to grid columns 1, 4, 5, 6, 7, skipping columns 2 and 3. Example: critere 2
// (EcartMax) gives 5. Anything else gives -1.
int HighlightColumn(int critere) {
    static constexpr int columns[5] = {1, 4, 5, 6, 7};
    return critere >= 0 && critere < 5 ? columns[critere] : -1;
}

MainListView ShowSortedCombinationList(CombLists& lists, const CombRankTable& ranks, int k) {
    CombList& list = lists.ListeComb;
    // Only an empty list whose k differs is reset, to the layout for k in its current mode and
    // interval. A list holding entries keeps its own k, so every later step reads list.NbNumeros()
    // rather than k.
    if (list.IsEmpty() && k != list.NbNumeros())
        list.Reset(ranks.Layout(list.Mode(), k), list.Interval());

    MainListView view;
    view.CountInMemory = CountInMemoryText(list.Count(), list.NbNumeros());
    SortState& tri = lists.Tri;
    // The mode is recorded on every call, even when ChooseSort picks no sort.
    tri.ModeStockageActif = int(list.Mode());
    // The criterion and order are copied only while sorting is on. A disabled sort leaves the
    // previous criterion in Tri, and DetailsSummary shows that value. SortOrder 0 means ascending.
    if (lists.Options.SortOn) {
        tri.CritereTri = lists.Options.SortCriterion;
        tri.CritereCroissant = lists.Options.SortOrder == 0;
    }
    const SortOptions options{lists.Options.SortOn, lists.Options.DepthSort, lists.Options.GainsSort};
    const SortChoice choice = ChooseSort(options, list.Mode(), list.NbNumeros(), list.RangsRemplis());
    // TypeTriActif is set from the choice even when choice.Kind is empty, so "no sort" is recorded
    // as well.
    tri.TypeTriActif = choice.TypeTriActif;
    if (choice.Kind) {
        // For a depth sort, the start rank actually used is kept in RangTriActif, which
        // SortHighlight and DetailsSummary rely on.
        if (*choice.Kind == SortKind::Profondeur)
            tri.RangTriActif = tri.RangDebutTri;
        const SortContext context =
            MakeSortContext(list.Layout(), ranks, tri.CritereTri, tri.CritereCroissant, tri.RangDebutTri);
        SortList(list, *choice.Kind, context, &lists.Scratch);
        // Trim receives 1 << 22 (4 194 304 entries), so buffers for lists up to that size stay in
        // Scratch for the next sort.
        lists.Scratch.Trim(KeptSortBuffers);
    }
    view.Lines = ShownLineCount(list.Count());
    view.CountInList = CountInListText(view.Lines);
    return view;
}

std::optional<MainListView> SortListClick(CombLists& lists, const CombRankTable& ranks, const CombEngine& engine,
                                           DialogService& dialogs) {
    const BusyDecision busy = BusyRefusal(BusyHandler::SortListClick, engine);
    if (busy.Refused) {
        if (busy.ShowMessage)
            ShowBusyMessage(dialogs);
        return std::nullopt;
    }
    // The list's own k is passed, so the reset condition in ShowSortedCombinationList is false
    // here and the list keeps its layout.
    return ShowSortedCombinationList(lists, ranks, lists.CombNbNumeros());
}

QString DetailsBusyContent(qsizetype count) {
    return QString::fromUtf8(CombListsTexts::DetailsCount) + QString::number(count);
}

QString DetailsBusyContent(const CombLists& lists, const CombEngine& engine) {
    // While a search runs, RecordsFound gives its progress. When it is nullopt, the main list's
    // current count is shown instead.
    const std::optional<int> found = engine.RecordsFound();
    return DetailsBusyContent(found ? qsizetype(*found) : lists.ListeComb.Count());
}

// Builds a multi-line text. Example: 1234 entries of 2 numbers start with DetailsCount + "1234" +
// " à " + "2" + " numéros", then the memory line and the sort lines.
QString DetailsSummary(const CombLists& lists) {
    using namespace CombListsTexts;
    const CombList& list = lists.ListeComb;
    if (list.IsEmpty())
        return QString::fromUtf8(DetailsEmpty);
    const SortState& tri = lists.Tri;
    QString text = QString::fromUtf8(DetailsCount) + QString::number(list.Count()) + QString::fromUtf8(CountJoin) +
                   QString::number(list.NbNumeros()) + QString::fromUtf8(CountNumbers);
    text += QString::fromUtf8(DetailsMemory);
    // A mode outside 0..2, such as -1 before any sort, leaves the memory label with nothing after
    // it.
    if (tri.ModeStockageActif >= 0 && tri.ModeStockageActif <= 2)
        text += QString::fromUtf8(DetailsMemoryModes[tri.ModeStockageActif]);
    text += QString::fromUtf8(DetailsSortType);
    switch (tri.TypeTriActif) {
    case -1:
        text += QString::fromUtf8(DetailsSortNone);
        break;
    case 0:
        text += QString::fromUtf8(DetailsSortSimple);
        break;
    case 1:
        text += QString::fromUtf8(DetailsSortDepth);
        // Mode 1 adds the gain-ranks phrase and mode 2 the all-ranks phrase. Mode 0 adds neither.
        if (tri.ModeStockageActif == 1)
            text += QString::fromUtf8(DetailsDepthGainRanks);
        else if (tri.ModeStockageActif == 2)
            text += QString::fromUtf8(DetailsDepthAllRanks);
        text += QString::fromUtf8(DetailsStartRank) + QString::number(tri.RangTriActif) + u'\n';
        break;
    case 2:
        text += QString::fromUtf8(DetailsSortGains);
        break;
    default:
        break;
    }
    // The criterion line is skipped for the gains sort and when there is no sort. The order line
    // appears for every sort type except -1.
    if (tri.TypeTriActif != -1) {
        if (tri.TypeTriActif != 2 && tri.CritereTri >= 0 && tri.CritereTri <= 4)
            text += QString::fromUtf8(DetailsCriterion) + QString::fromUtf8(CriterionItems[tri.CritereTri]) + u'\n';
        // OrderItems index 0 ("Croissant") is used when CritereCroissant is true, else index 1.
        // This line ends the text without a trailing newline.
        text += QString::fromUtf8(DetailsOrder) + QString::fromUtf8(OrderItems[tri.CritereCroissant ? 0 : 1]);
    }
    return text;
}

DetailsDialog Details(const CombLists& lists, const CombEngine& engine) {
    DetailsDialog dialog;
    dialog.Instruction = QString::fromUtf8(CombListsTexts::DetailsInstruction);
    // The busy dialog returns early with live content and a stop button. The idle dialog leaves
    // StopButton empty and Busy false.
    if (engine.Busy()) {
        dialog.Busy = true;
        dialog.Content = DetailsBusyContent(lists, engine);
        dialog.StopButton = QString::fromUtf8(CombListsTexts::DetailsStopButton);
        return dialog;
    }
    dialog.Content = DetailsSummary(lists);
    return dialog;
}

bool DetailsBusyClosed(int result, CombEngine& engine) {
    // Only the stop button's result, DialogResult::Premier, asks for a stop. The return value is
    // whatever RequestStop reports.
    if (result != DialogResult::Premier)
        return false;
    return engine.RequestStop();
}
