#pragma once

#include "comblists/CombEngine.h"
#include "comblists/CombLists.h"

#include <QString>
#include <array>

// The "Séries" switch moves the tab between the study of all combinations and the study of series,
// each side keeping its own interval, bounds and (for all combinations) number selection.
struct SeriesSwitch {
    // A calculation runs: nothing changed and the check box goes back to its former state.
    bool Refused = false;
    // Done here: the side left saved, the main list emptied, the bounds of the side entered given
    // to the engine. The screen then resets the sub-list tools, empties LabelCombEnMemoire, ListBox
    // and LabelCombEnListe, and applies the rest in this order:
    //  - series start: checks Selection (every number unchecked) and validates it (StatsARefaire,
    //    ButtonSelectClick), then ShowCombBounds, then ComboBox1 to kind 0;
    //  - series end: ShowCombBounds, ComboBox1 to kind 0, then checks Selection (the states saved
    //    when series started) and validates it.
    std::array<qint16, 70> Selection{};
    // Series ended on the whole table with a bounds cache file that could not be read.
    QString CacheMessage;
};

// CheckBoxSeriesClick once the box became `checked`. current is TirageInf..TirageSup, nbTirages
// the number of draws in the table, selection the states of the 70 numbers (0 unchecked,
// 1 checked, 2 grayed).
SeriesSwitch SeriesClick(CombLists& lists, CombEngine& engine, bool checked, Intervalle current,
                                 int nbTirages, const std::array<qint16, 70>& selection);

// CheckBoxSeriesMouseUp: the hint that names what the next click does.
QString SeriesHint(bool checked);
