#pragma once

#include "comblists/CombEngine.h"

#include <QString>
#include <vector>

class DrawTable;
class SearchEngine;

// The sizes 2..10 whose bounds do not hold for an interval of intervalLength draws.
std::vector<int> PendingSizes(const BorneCacheState& bornes, int intervalLength);

// What a press of "Sélectionner un &Intervalle" does first.
enum class IntervalButtonStep {
    Busy,           // a computation runs: the busy message
    BoundsMissing,  // over the global interval some size is pending: the bounds must be computed first
    OpenDialog,
};
// The interval is global when it holds every draw of the table (drawCount draws).
IntervalButtonStep IntervalButtonCheck(bool busy, int intervalLength, int drawCount, const BorneCacheState& bornes);

// After a change of interval the number selection is validated again, except for a change to the
// global interval in the Séries mode.
bool SelectionRevalidated(bool global, bool series);

// Computes the bounds of every size of `sizes` over draws tirageInf..tirageSup as one task of the
// engine (in the Séries mode, size 2 is the consecutive pairs'). Its completion writes the bounds
// it found with their length, each size at once, and over the global interval (every draw of the
// table) saves the cache file unless cachePath is empty. A stop keeps the sizes already computed.
// False when refused (busy, no size).
bool StartComputeMissingBounds(SearchEngine& engine, const std::vector<int>& sizes, const DrawTable& table,
                               int tirageInf, int tirageSup, const QString& cachePath);
