#pragma once

#include "app/DialogMessage.h"
#include "comblists/CombList.h"

#include <QString>
#include <optional>
#include <span>
#include <vector>

class CombEngine;
class CombLists;
class CombRankTable;
struct DrawData;

// The four lists of the Combinaisons tab: the main list and the buffer lists I, II, III.
enum class ListeId { Principale = 0, Tampon1 = 1, Tampon2 = 2, Tampon3 = 3 };
inline bool IsTampon(ListeId id) { return id != ListeId::Principale; }
inline int TamponIndex(ListeId id) { return int(id) - 1; }

// What decides whether two lists may share entries: k, storage mode and interval.
struct ListParams {
    int K = 0;
    ModeStockage Mode = ModeStockage::PremierRang;
    Intervalle Interval;
};

// The target is empty, or both lists have the same k, storage mode and interval.
bool SameType(bool targetEmpty, const ListParams& target, const ListParams& source);

// What a transfer kernel did.
struct TransferCount {
    bool SameType = true;
    qsizetype Done = 0;           // entries copied or moved
    bool RowsLeftOver = false;    // the target reached the cap with selected rows left
    friend bool operator==(const TransferCount&, const TransferCount&) = default;
};

// The kernels. rows are the selected rows of the source's list box (entries of the same
// numbers); rows past the source's end are ignored, the others are taken in increasing order.
// cap: the most entries the target may hold (CapaciteListe for a buffer), or -1 for none.
// On success the target takes the source's parameters (its k, mode and interval).
TransferCount CopyRows(const CombList& source, const ListParams& sourceParams, std::span<const int> rows,
                       CombList& target, const ListParams& targetParams, qsizetype cap);
// As CopyRows, the entries leaving the source; the entries left keep their order. Linear.
TransferCount MoveRows(CombList& source, const ListParams& sourceParams, std::span<const int> rows, CombList& target,
                       const ListParams& targetParams, qsizetype cap);
// DeleteSelectedItems: removes the entries of the rows; the others keep their order. Linear.
qsizetype DeleteRows(CombList& list, std::span<const int> rows);

// The capacity message: "1 combinaison copiée..." or "N combinaisons copiées..." (also 0).
DialogMessage CapacityMessage(bool move, qsizetype done);

// What the screen refreshes after a procedure; the core has changed the lists already.
struct TransferEffects {
    std::optional<DialogMessage> Message;
    bool Changed = false;          // some list changed (or took parameters)
    bool RefillTarget = false;     // the target's list box and its labels
    bool RefillSource = false;     // the source's list box and its count
    bool SourceCleared = false;    // the source was emptied: its clear procedure's captions
    bool MainIntervalChanged = false;
};

// The procedures of the menus and drops. rows: the selected rows of the source's list box.
// Every procedure refuses (nothing changes, the busy message) while a calculation runs.
// A procedure with no selected row does nothing. Into the main list the source's interval must
// lie in the draw table; it becomes the current interval and the engine applies it.
TransferEffects CopyOrMove(CombLists& lists, DrawData& draws, CombEngine& engine, const CombRankTable& ranks,
                           bool move, ListeId source, ListeId target, std::span<const int> rows);
// Deletes the selected rows; with every row selected the list is cleared instead.
TransferEffects DeleteSelected(CombLists& lists, CombEngine& engine, const CombRankTable& ranks, ListeId list,
                               std::span<const int> rows, int listBoxLines);
// The clear procedures: ViderlaListe1Click for the main list (k becomes 0, sort state -1), and
// Viderlaliste2Click, MenuItem13Click, MenuItem26Click for the buffers (parameters kept).
void ClearList(CombLists& lists, const CombRankTable& ranks, ListeId list);

// The list and its parameters (the main list's interval is the current one).
CombList& ListOf(CombLists& lists, ListeId id);
const CombList& ListOf(const CombLists& lists, ListeId id);
ListParams ParamsOf(const CombLists& lists, const DrawData& draws, ListeId id);
// The main list's sort state after a change of its content: -1, -1, CombMode.
void ResetMainSortState(CombLists& lists);

// The busy refusal of the transfer, menu, drop and filter handlers: true (and the message) when a
// calculation runs.
bool RefusedWhileBusy(const CombEngine& engine, std::optional<DialogMessage>& message);

// The head of a popup menu: "1 combinaison sélectionnée" or "N combinaisons sélectionnées".
QString MenuHeadCaption(int selected);

// Drag and drop between the four list boxes: a list box accepts the three others, never itself.
bool AcceptsDrop(ListeId target, ListeId source);
// The drag cursor: 35 for fewer than two rows, 36 for more.
int DragCursorIndex(int selectedRows);

// Lexicographic sort of a list by its numbers (stable); the main list's sort state is reset.
void SortLexicographic(CombLists& lists, ListeId id, bool ascending);
// "&Retirer occurrences multiples": sorted ascending, then the last of each run of equal numbers
// kept. Returns the number removed.
qsizetype RemoveMultipleOccurrences(CombLists& lists, ListeId id);

// The four labels of a buffer list (ShowTamponInfo), from its parameters and its line count.
struct TamponInfo {
    QString Titre;
    QString Nombre;
    std::optional<QString> Stockage;  // nullopt: a mode outside 0..2 leaves the label as it is
    QString Intervalle;
    friend bool operator==(const TamponInfo&, const TamponInfo&) = default;
};
TamponInfo ShowTamponInfo(int b, int k, int mode, ::Intervalle interval, int lines);
// The labels of a cleared buffer: its design title and "liste vide..." three times.
TamponInfo EmptyTamponInfo(int b);
