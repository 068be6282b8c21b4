#pragma once

#include <QString>
#include <optional>

struct GapTableRow;
struct HistoryStudy;

// What the gap table says under the mouse and does on a double-click. Columns are the table's
// indexes (0..19); in the "Descriptif" view column 19 stands where "TE" stands in the plain view.

// The hint of a header; empty for none.
QString GapHeaderHint(int column);

// The hint of a cell ("short|long" for the gaps) and its cursor.
struct GapCellHint {
    enum class Cursor { Default, Link, Unchanged };
    QString Hint;
    Cursor Curseur = Cursor::Default;
    bool operator==(const GapCellHint&) const = default;
};
// row: the row's place on screen (from 1) among rowCount rows.
GapCellHint GapRowHint(int column, const GapTableRow& row, int rowOnScreen, int rowCount);

// A double-click: nothing; the zoom into the table of all gaps; the listing of the draws at which
// the gap was reached ("Atteintes") or at which it broke ("Brises") on the Historiques tab, with
// the draw to put in view.
struct GapNavAction {
    enum class Kind { Rien, Zoom, Atteintes, Brises };
    Kind Genre = Kind::Rien;
    int Ecart = 0;
    // The draw (from 1) to put in view; none: the listing's own (the latest reach).
    std::optional<int> Focus;
    bool MettreEnVue = false;  // the draw is put in view in the history table
    bool CocherSP = false;     // the perfect runs shown first
    bool operator==(const GapNavAction&) const = default;
};
GapNavAction ResolveGapDoubleClick(int column, const GapTableRow& row, const HistoryStudy& study);
