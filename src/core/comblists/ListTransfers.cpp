/*
 * Copies, moves and deletes entries between the main combination list and the three buffer lists,
 * and builds the menu captions and buffer labels that go with them. The kernels CopyRows, MoveRows
 * and DeleteRows work on the lists alone, after ValidRows has normalised the selection. The
 * procedures CopyOrMove and DeleteSelected add the busy refusal and the type, capacity and
 * interval rules, then report what the screen must refresh in a TransferEffects. A change to the
 * main list's content resets its sort state. A transfer into the main list also makes the entries'
 * interval the program's draw interval and has the engine apply it.
 */
#include "comblists/ListTransfers.h"

#include "app/AppTexts.h"
#include "comblists/CombEngine.h"
#include "comblists/CombLists.h"
#include "comblists/CombListsTexts.h"
#include "comblists/CombSort.h"
#include "draws/DrawData.h"

#include <algorithm>
#include <cassert>

namespace {
using namespace CombListsTexts;

QString Utf8(const char* text) { return QString::fromUtf8(text); }

DialogMessage Message(const QString& instruction, const QString& content = QString()) {
    return {instruction, Utf8(AppTexts::MessageTitle), content};
}

// The selected rows that name entries, in increasing order, each once.
std::vector<int> ValidRows(std::span<const int> rows, qsizetype count) {
    std::vector<int> valid;
    valid.reserve(rows.size());
    for (const int r : rows)
        if (r >= 0 && r < count)
            valid.push_back(r);
    // Sorting and then removing adjacent repeats drops duplicates. For example, rows {5, 2, 5, 9}
    // with count 6 give {2, 5}, since 9 is out of range.
    std::sort(valid.begin(), valid.end());
    valid.erase(std::unique(valid.begin(), valid.end()), valid.end());
    return valid;
}

// How many of `wanted` rows a target of `count` entries takes under the cap.
qsizetype Room(qsizetype wanted, qsizetype count, qsizetype cap) {
    // A negative cap means no limit: every wanted row is taken.
    if (cap < 0)
        return wanted;
    // The room left is cap minus count, held to 0..wanted. For example, cap 100, count 97 and
    // wanted 5 give 3; a target already at or over the cap gives 0.
    return std::clamp<qsizetype>(cap - count, 0, wanted);
}

// Appends entries `rows[0..taken)` of the source; an empty target first takes the source's parameters.
void AppendRows(const CombList& source, const ListParams& sourceParams, const std::vector<int>& rows, qsizetype taken,
                CombList& target) {
    // An empty target is reset to the source's layout and interval so it can hold the entries. A
    // non-empty target, already of the same type, only takes the source's interval.
    if (target.IsEmpty())
        target.Reset(source.Layout(), sourceParams.Interval);
    else
        target.SetInterval(sourceParams.Interval);
    target.Reserve(target.Count() + taken);
    for (qsizetype i = 0; i < taken; ++i)
        target.Append(source.Record(rows[std::size_t(i)]), source.RangsRemplis());
}

}  // namespace

bool SameType(bool targetEmpty, const ListParams& target, const ListParams& source) {
    // An empty target accepts any source; otherwise k, storage mode and interval must all match.
    return targetEmpty || (target.K == source.K && target.Mode == source.Mode && target.Interval == source.Interval);
}

TransferCount CopyRows(const CombList& source, const ListParams& sourceParams, std::span<const int> rows,
                       CombList& target, const ListParams& targetParams, qsizetype cap) {
    // The kernel requires two distinct lists: it reads the source while appending to the target.
    assert(&source != &target);
    if (!SameType(target.IsEmpty(), targetParams, sourceParams))
        return {false, 0, false};
    const std::vector<int> valid = ValidRows(rows, source.Count());
    const qsizetype taken = Room(qsizetype(valid.size()), target.Count(), cap);
    AppendRows(source, sourceParams, valid, taken, target);
    // RowsLeftOver is true exactly when the cap cut the valid rows short.
    return {true, taken, taken < qsizetype(valid.size())};
}

TransferCount MoveRows(CombList& source, const ListParams& sourceParams, std::span<const int> rows, CombList& target,
                       const ListParams& targetParams, qsizetype cap) {
    const TransferCount copied = CopyRows(source, sourceParams, rows, target, targetParams, cap);
    // Nothing leaves the source when the copy was refused or took no row.
    if (copied.Done > 0) {
        // The rows copied are the first of the valid ones: they leave the source.
        const std::vector<int> valid = ValidRows(rows, source.Count());
        std::vector<bool> keep(std::size_t(source.Count()), true);
        for (qsizetype i = 0; i < copied.Done; ++i)
            keep[std::size_t(valid[std::size_t(i)])] = false;
        // The mask marks the copied rows false, and Keep drops them in one pass.
        source.Keep(keep);
    }
    return copied;
}

qsizetype DeleteRows(CombList& list, std::span<const int> rows) {
    const std::vector<int> valid = ValidRows(rows, list.Count());
    if (valid.empty())
        return 0;
    std::vector<bool> keep(std::size_t(list.Count()), true);
    // The mask is built from the sorted, de-duplicated rows, so the count returned is the number
    // of distinct entries removed.
    for (const int r : valid)
        keep[std::size_t(r)] = false;
    list.Keep(keep);
    return qsizetype(valid.size());
}

DialogMessage CapacityMessage(bool move, qsizetype done) {
    QString content;
    // A count of 0 takes the plural text, preceded by "0".
    if (done == 1)
        content = Utf8(move ? UneCombinaisonDeplacee : UneCombinaisonCopiee);
    else
        content = QString::number(done) + Utf8(move ? CombinaisonsDeplacees : CombinaisonsCopiees);
    return Message(Utf8(CapaciteMaximum), content);
}

CombList& ListOf(CombLists& lists, ListeId id) {
    // Any id but Principale names the buffer at TamponIndex(id), 0..2.
    return IsTampon(id) ? lists.ListeTampon[std::size_t(TamponIndex(id))] : lists.ListeComb;
}

const CombList& ListOf(const CombLists& lists, ListeId id) {
    return IsTampon(id) ? lists.ListeTampon[std::size_t(TamponIndex(id))] : lists.ListeComb;
}

ListParams ParamsOf(const CombLists& lists, const DrawData& draws, ListeId id) {
    const CombList& list = ListOf(lists, id);
    // For the main list, the interval is the program's current draw interval rather than the one
    // stored in the list.
    const Intervalle interval = IsTampon(id) ? list.Interval() : Intervalle{draws.TirageInf, draws.TirageSup};
    return {list.NbNumeros(), list.Mode(), interval};
}

void ResetMainSortState(CombLists& lists) {
    // -1 for type and rank marks no active sort; the storage mode is set to the main list's
    // current mode.
    lists.Tri.TypeTriActif = -1;
    lists.Tri.RangTriActif = -1;
    lists.Tri.ModeStockageActif = int(lists.CombMode());
}

bool RefusedWhileBusy(const CombEngine& engine, std::optional<DialogMessage>& message) {
    if (!engine.Busy())
        return false;
    message = Message(Utf8(BusyInstruction));
    return true;
}

TransferEffects CopyOrMove(CombLists& lists, DrawData& draws, CombEngine& engine, const CombRankTable& ranks,
                           bool move, ListeId source, ListeId target, std::span<const int> rows) {
    TransferEffects effects;
    // A transfer onto the same list is ignored without a message, while a busy engine refuses with
    // one.
    if (source == target || RefusedWhileBusy(engine, effects.Message))
        return effects;
    CombList& from = ListOf(lists, source);
    CombList& to = ListOf(lists, target);
    const std::vector<int> valid = ValidRows(rows, from.Count());
    if (valid.empty())
        return effects;
    const ListParams sourceParams = ParamsOf(lists, draws, source);
    const ListParams targetParams = ParamsOf(lists, draws, target);
    // The entries' interval becomes the program's: it must be one of the draw table.
    const Intervalle interval = sourceParams.Interval;
    // Only a transfer into the main list checks this: Inf must lie in 1..Sup and Sup must be at
    // most NbTirages. For example, with 1500 draws the interval 1..1600 is refused with a message
    // that shows 1, 1600 and 1500.
    if (!IsTampon(target) && (interval.Inf < 1 || interval.Inf > interval.Sup || interval.Sup > draws.NbTirages())) {
        effects.Message = Message(Utf8(IntervalleTamponInvalide)
                                      .arg(interval.Inf)
                                      .arg(interval.Sup)
                                      .arg(draws.NbTirages()));
        return effects;
    }
    // The count is taken before the transfer, for the refill rule below.
    const qsizetype countBefore = to.Count();
    // Buffers are capped at CapaciteListe; the main list has no cap.
    const qsizetype cap = IsTampon(target) ? CapaciteListe : -1;
    const TransferCount count = move ? MoveRows(from, sourceParams, valid, to, targetParams, cap)
                                     : CopyRows(from, sourceParams, valid, to, targetParams, cap);
    // A type mismatch changes nothing and only tells the user.
    if (!count.SameType) {
        effects.Message = Message(Utf8(move ? DeplacementImpossible : CopieImpossible));
        return effects;
    }
    effects.Changed = true;
    if (count.RowsLeftOver)
        effects.Message = CapacityMessage(move, count.Done);
    // A buffer that was already at CapaciteListe before the transfer is not refilled, because it
    // took nothing; the main list is always refilled.
    effects.RefillTarget = countBefore < CapaciteListe || !IsTampon(target);
    if (!IsTampon(target)) {
        // The previous interval is kept both to detect a change and to pass it to the engine.
        const Intervalle previous{draws.TirageInf, draws.TirageSup};
        draws.TirageInf = interval.Inf;
        draws.TirageSup = interval.Sup;
        // The main list's stored interval follows the program's, including when it was non-empty.
        to.SetInterval(interval);
        ResetMainSortState(lists);
        effects.MainIntervalChanged = !(previous == interval);
        // The per-number lists of the interval follow it before the engine applies it.
        if (effects.MainIntervalChanged)
            draws.BuildNumberLists();
        // The engine is told about the interval even when it is unchanged, and only after the
        // per-number lists have been rebuilt.
        engine.ApplyDrawInterval(previous.Inf, previous.Sup);
    }
    if (move && count.Done > 0) {
        // A move that emptied the source runs its clear procedure; otherwise the source's list box
        // is refilled and, for the main list, its sort state is reset.
        if (from.IsEmpty()) {
            ClearList(lists, ranks, source);
            effects.SourceCleared = true;
        } else {
            if (!IsTampon(source))
                ResetMainSortState(lists);
            effects.RefillSource = true;
        }
    }
    return effects;
}

TransferEffects DeleteSelected(CombLists& lists, CombEngine& engine, const CombRankTable& ranks, ListeId id,
                               std::span<const int> rows, int listBoxLines) {
    TransferEffects effects;
    if (RefusedWhileBusy(engine, effects.Message))
        return effects;
    CombList& list = ListOf(lists, id);
    const std::vector<int> valid = ValidRows(rows, list.Count());
    if (valid.empty())
        return effects;
    // For a buffer, "every row" is measured against listBoxLines, the lines its list box shows;
    // for the main list it is measured against the entry count. With every row selected, the list
    // is cleared rather than deleted row by row.
    const bool all = IsTampon(id) ? qsizetype(valid.size()) == listBoxLines : qsizetype(valid.size()) == list.Count();
    effects.Changed = true;
    if (all) {
        ClearList(lists, ranks, id);
        effects.SourceCleared = true;
        return effects;
    }
    DeleteRows(list, valid);
    // Only the main list carries a sort state to reset.
    if (!IsTampon(id))
        ResetMainSortState(lists);
    effects.RefillSource = true;
    return effects;
}

void ClearList(CombLists& lists, const CombRankTable& ranks, ListeId id) {
    if (IsTampon(id)) {
        ListOf(lists, id).Clear();
        return;
    }
    CombList& main = lists.ListeComb;
    // CombNbNumeros becomes 0; the storage mode and the interval stay.
    main.Reset(ranks.Layout(main.Mode(), 0), main.Interval());
    // All three fields become -1, unlike ResetMainSortState, which sets the storage mode to the
    // list's mode.
    lists.Tri.TypeTriActif = -1;
    lists.Tri.RangTriActif = -1;
    lists.Tri.ModeStockageActif = -1;
}

QString MenuHeadCaption(int selected) {
    if (selected == 1)
        return Utf8(UneCombinaisonSelectionnee);
    return QString::number(selected) + Utf8(CombinaisonsSelectionnees);
}

bool AcceptsDrop(ListeId target, ListeId source) { return target != source; }

int DragCursorIndex(int selectedRows) { return selectedRows < 2 ? 35 : 36; }

void SortLexicographic(CombLists& lists, ListeId id, bool ascending) {
    CombList& list = ListOf(lists, id);
    SortContext context;
    context.Layout = list.Layout();
    context.Croissant = ascending;
    // The context carries only the list's layout and the direction. The main list's sort state is
    // reset after the reorder.
    SortList(list, SortKind::Numeros, context);
    if (!IsTampon(id))
        ResetMainSortState(lists);
}

qsizetype RemoveMultipleOccurrences(CombLists& lists, ListeId id) {
    // Sorting ascending first brings equal combinations together, so removing adjacent duplicates
    // removes every repeat; for the main list the sort also resets the sort state.
    SortLexicographic(lists, id, true);
    return RemoveAdjacentDuplicates(ListOf(lists, id));
}

TamponInfo ShowTamponInfo(int b, int k, int mode, ::Intervalle interval, int lines) {
    TamponInfo info;
    // The title is the buffer's design title, then " (", k, and the TamponNumeros text.
    info.Titre = Utf8(TamponTitres[b]) + QStringLiteral(" (") + QString::number(k) + Utf8(TamponNumeros);
    info.Nombre = QString::number(lines);
    // A mode outside 0..2 leaves Stockage empty, so the screen keeps the label's current text.
    if (mode >= 0 && mode <= 2)
        info.Stockage = Utf8(TamponStockage[mode]);
    // The interval label is the interval's Length and the TamponTirages text, then Inf and Sup
    // separated by ", " and closed by ']'.
    info.Intervalle = QString::number(interval.Length()) + Utf8(TamponTirages) + QString::number(interval.Inf) +
                      QStringLiteral(", ") + QString::number(interval.Sup) + u']';
    return info;
}

TamponInfo EmptyTamponInfo(int b) {
    // The same empty-list text fills Nombre, Stockage and Intervalle.
    const QString vide = Utf8(ListeVide);
    return {Utf8(TamponTitres[b]), vide, vide, vide};
}
