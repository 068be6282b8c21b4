#include "gapstudy/GapTableScroll.h"

#include "numbers/NumbersTableRules.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

void ShowRowNearTop(QTableView* table, int row) {
    const int rowHeight = table->verticalHeader()->defaultSectionSize();
    const int rowCount = table->model()->rowCount() + 1;  // with the header row
    const std::optional<int> top = EnterTopRow(table->height(), rowHeight, rowCount, row + 1);
    if (top)
        table->verticalScrollBar()->setValue(*top - 1);
    else
        table->scrollToBottom();
    table->setCurrentIndex(table->model()->index(row, 0));
    table->selectRow(row);
}
