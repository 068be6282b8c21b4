#pragma once

class QTableView;

// Enter on the gap table: the row (from 0) is shown one row below the top, or the end of the
// table is shown when the row is too near it; the row is selected.
void ShowRowNearTop(QTableView* table, int row);
