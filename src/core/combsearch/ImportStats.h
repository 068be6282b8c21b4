#pragma once

#include "comblists/CombEngine.h"
#include "comblists/CombList.h"
#include "comblists/CombRecord.h"

#include <QString>
#include <vector>

class GrilleList;
class SystemeEnMemoire;

// What an import of grids or of a system into the combination statistics will put into the main
// list, or why it does not: one record per grid, its rank blocks {0, -1, 0, 0, 0} for the
// adaptation to compute, its numbers in the grid's order.
struct ImportPlan {
    // Not empty: the import is refused with this message (instruction, content).
    QString Instruction;
    QString Content;
    // The refusal is for the bounds of size K, pending over the interval: they can be computed.
    bool BoundsPending = false;
    int K = 0;
    CombLayout Layout;
    std::vector<qint16> Words;  // Count records of Layout.Size words
    int Count = 0;
    // Not empty: said once the import has started (a system cut to the list's capacity).
    QString Notice;

    bool Refused() const { return !Instruction.isEmpty(); }
};

// "&Importer grilles vers Statistiques": the grids of k numbers among `grilles`, in their order,
// equal ones as often as they occur. Refused while a computation runs, without grids, while the
// bounds of k do not hold for the interval of intervalLength draws, and without a grid of k.
ImportPlan PlanGrillesImport(const GrilleList& grilles, int k, bool busy, const BorneCacheState& bornes,
                             int intervalLength, const CombRankTable& ranks, ModeStockage mode);

// "Importer vers Statistiques": every grid of the system in memory, at most `capacity` of them
// (the Notice then says so). Refused while a computation runs and without a system.
ImportPlan PlanSystemeImport(const SystemeEnMemoire& systeme, bool busy, const CombRankTable& ranks,
                             ModeStockage mode, int capacity = CapaciteListe);

// Empties the main list (ViderListe), gives it the plan's size and storage mode and adds the records.
void ApplyImport(const ImportPlan& plan, CombList& list);
