#pragma once

#include "draws/DrawTable.h"
#include "draws/LotteryClock.h"
#include "draws/NumberStats.h"

#include <QString>

// The draws and what the start-up derives from them, owned once and read by every statistics
// screen. Nothing here changes while a background search runs.
struct DrawData {
    ::DrawTable DrawTable;
    ::PositionTable PositionTable;
    ::GapMatrix GapMatrix;
    int TirageInf = 1;  // the statistics interval, draws counted from 1
    int TirageSup = 1;
    NumberListSet SortiesBase;
    NumberListSet MultiplicateursBase;
    NumberListSet SortiesIntervalle;
    LotteryTime HeureLoterie;  // taken at start-up; the date picker's latest date comes from it

    int NbTirages() const { return DrawTable.Count(); }

    // Fills the table with the built-in draws; throws DrawDataError when they are unusable.
    void LoadBuiltIn();
    // What the start-up derives from the table: the position table and the gap matrix of the whole
    // table, the interval set to every draw, the per-number lists of the table and of the interval.
    void BuildPositionsAndGaps();
    void SetWholeInterval();
    void BuildNumberLists();
    // The interval label of the Combinaisons tab.
};

class DrawDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
